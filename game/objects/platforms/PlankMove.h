// A plank following a polyline of points: one kinematic sequence over the whole path (eased as a
// whole), looping on its own or driven by a switch.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/objects/SwitchableObject.h"

namespace Game {

class PlankMove : public SwitchableObject {
public:
    struct Point {
        rq::Vector2 _delta;        // offset from the previous point
        float _stopDuration = 0;   // pause after arriving
        [[nodiscard]] rq::Vector2 Delta() const { return _delta; }
        [[nodiscard]] float StopDuration() const { return _stopDuration; }
        static void Reflect(rq::TypeBuilder<Point>& t) {
            t.Field("_delta", &Point::_delta).Field("_stopDuration", &Point::_stopDuration);
        }
    };

    [[nodiscard]] const std::vector<Point>& Points() const { return _points; }
    [[nodiscard]] rq::Sequence Sequence() const { return _sequence; }
    [[nodiscard]] bool IsLoop() const { return _isLoop; }

    // Looping: on plays, off pauses where it is. Otherwise on runs to the last point, off back
    // to the first.
    void Switch(bool isOn) override;

    static void Reflect(rq::TypeBuilder<PlankMove>& t);

protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    float _length = 2;  // the authored plank length; the art carries it, motion does not read it
    std::vector<Point> _points;
    float _speed = 1;
    rq::Ease _ease = rq::Ease::InOutSine;
    bool _isLoop = false;
    rq::LoopType _loopType = rq::LoopType::Yoyo;
    rq::Sequence _sequence;
};

}  // namespace Game
