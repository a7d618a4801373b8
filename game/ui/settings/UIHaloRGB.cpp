/*
 * Cycles an image through a ring of colours and turns it at a steady speed. Awake builds one
 * endless tween sequence for the colour, while Update handles the rotation by itself, so without
 * an image the object still turns. The colours and the step duration are read when the sequence is
 * built; the rotation speed is read on each update.
 */
#include "game/ui/settings/UIHaloRGB.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Game {

void UIHaloRGB::Reflect(rq::TypeBuilder<UIHaloRGB>& t) {
    t.Field("_red", &UIHaloRGB::_red)
        .Field("_magenta", &UIHaloRGB::_magenta)
        .Field("_blue", &UIHaloRGB::_blue)
        .Field("_turqoise", &UIHaloRGB::_turqoise)
        .Field("_green", &UIHaloRGB::_green)
        .Field("_yellow", &UIHaloRGB::_yellow)
        .Field("_duration", &UIHaloRGB::_duration)
        .Field("_rotateSpeed", &UIHaloRGB::_rotateSpeed);
}

void UIHaloRGB::Awake() {
    _image = GetComponent<rq::Image>();
    // Starts from the angle the object was placed with, so the first frame doesn't jump.
    _angle = CacheTransform()->localEulerAngles().z;
    rq::Image* image = _image.get();
    if (!image) return;
    const auto colors = Colors();
    image->SetColor(colors[0]);
    _sequence = rq::Sequence::Create();
    // Each step names both ends, so every loop starts again from red whatever the image shows.
    for (size_t i = 0; i < colors.size(); ++i) {
        // The modulo closes the ring: at i = 5 the target is (5 + 1) % 6 = 0, so yellow runs back
        // to red. Six steps of 0.5 s make a 3 s loop.
        const rq::Color from = colors[i], to = colors[(i + 1) % colors.size()];
        rq::Ref<rq::Image> target = _image;
        _sequence.Append(rq::Tween::Virtual(from, to, _duration, [target](rq::Color c) {
                             if (rq::Image* img = target.get()) img->SetColor(c);
                         }).SetEase(rq::Ease::Linear));
    }
    _sequence.SetLoops(-1).SetLink(this);
}

void UIHaloRGB::Update() {
    // At -15 degrees per second a full turn takes 24 s. fmod keeps the sign, so -360.25 becomes
    // -0.25 and the picture doesn't jump.
    _angle += _rotateSpeed * rq::Time::deltaTime();
    // Kept in one turn so a halo left on for hours keeps its precision.
    if (_angle >= 360 || _angle <= -360) _angle = std::fmod(_angle, 360.0f);
    rq::Vector3 e = CacheTransform()->localEulerAngles();
    CacheTransform()->SetLocalEulerAngles({e.x, e.y, _angle});
}

void UIHaloRGB::OnDestroy() { _sequence.Kill(); }

}  // namespace Game

RQ_COMPONENT(Game::UIHaloRGB, PFramework::CacheComponent)
