// A short text that floats up from a point of the level ("+5", "Magnet Power!") and fades away.
// Items come from a class-wide pool and replay the sequence they built on first use.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class TextRenderer;
}
namespace PFramework {
template <class T>
class BasePool;
}

namespace Game {

class NotificationText : public PFramework::CacheComponent {
public:
    static NotificationText* Create(rq::Vector3 pos, const std::string& msg, rq::Color color);
    void Construct(const std::string& msg, rq::Color color);

    [[nodiscard]] rq::TextRenderer* TextRenderer() const { return _txtMain.get(); }
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsPlaying(); }

    static void Reflect(rq::TypeBuilder<NotificationText>& t);

protected:
    void OnDestroy() override;

private:
    // Builds the sequence ahead of the first showing, which then only replays it.
    void Prepare();
    void BuildSequence();
    void SetAlpha(float a);
    [[nodiscard]] float Alpha() const;

    static PFramework::BasePool<NotificationText>& Pool();
    static inline std::unique_ptr<PFramework::BasePool<NotificationText>> _pool;

    rq::Ref<rq::TextRenderer> _txtMain;
    float _floatHeight = 0;
    float _floatDuration = 0;
    rq::Ease _floatEase = rq::Ease::Unset;
    float _fadeInDelay = 0;
    float _fadeInDuration = 0;
    float _fadeOutDelay = 0;
    float _fadeOutDuration = 0;
    float _scaleOutValue = 1;
    rq::Sequence _sequence;
    rq::Color _color = rq::Color::White();
};

}  // namespace Game
