// Press feedback: grows a control while a pointer holds it (and it is under the pointer), on
// real time, with the button-click sound on the press.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "framework/core/CacheComponent.h"

namespace PFramework {

class ButtonScale : public CacheComponent,
                    public rq::IPointerDownHandler,
                    public rq::IPointerUpHandler,
                    public rq::IPointerEnterHandler,
                    public rq::IPointerExitHandler {
public:
    static void Reflect(rq::TypeBuilder<ButtonScale>& t);

    void OnPointerDown(rq::PointerEventData& e) override;
    void OnPointerUp(rq::PointerEventData& e) override;
    void OnPointerEnter(rq::PointerEventData& e) override;
    void OnPointerExit(rq::PointerEventData& e) override;
    [[nodiscard]] bool IsDown() const { return _isDown; }

    rq::Ref<rq::GameObject> _tfTarget;  // own object when empty
    rq::Vector2 _scaleValue{1.0f, 1.1f};  // rest scale, held scale
    float _scaleSpeed = 1.0f;             // scale units per second
    bool _playSound = true;
    bool _isDown = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ScaleTo(float target);
    rq::Transform* target_ = nullptr;
    rq::Tween _tween;
};

}  // namespace PFramework
