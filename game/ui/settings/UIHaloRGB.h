// The rainbow halo behind the ball after a win: its image runs through red, magenta, blue,
// turquoise, green and yellow back to red forever, while it turns on game time.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class UIHaloRGB : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIHaloRGB>& t);

    // The colours in the order the halo shows them.
    [[nodiscard]] std::array<rq::Color, 6> Colors() const { return {_red, _magenta, _blue, _turqoise, _green, _yellow}; }

    rq::Color _red{1, 0, 0, 1};
    rq::Color _magenta{1, 0, 1, 1};
    rq::Color _blue{0, 0, 1, 1};
    rq::Color _turqoise{0, 1, 1, 1};
    rq::Color _green{0, 1, 0, 1};
    rq::Color _yellow{1, 1, 0, 1};
    float _duration = 0.5f;     // seconds per colour step
    float _rotateSpeed = -15;   // degrees per second
    rq::Sequence _sequence;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    rq::Ref<rq::Image> _image;
    float _angle = 0;
};

}  // namespace Game
