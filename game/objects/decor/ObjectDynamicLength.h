// Stretches a sliced sprite (and the object's box collider) to a length along one axis, then
// re-places the attachments (bolts, ropes, end caps) relative to the stretched sprite, mirrored
// when the object is flipped. Runs only when asked (Construct): the owner sets length and flips.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace Game {

class ObjectDynamicLength : public rq::Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    // A child placed at a point of the sprite: `_pivot` is the point as a fraction of the sprite
    // (0..1 from its bottom-left), `_position` an extra offset from there.
    struct Attachment {
        rq::Ref<rq::GameObject> _transform;
        rq::Vector3 _position;
        rq::Vector2 _pivot;
        static void Reflect(rq::TypeBuilder<Attachment>& t);
    };

    [[nodiscard]] float Length() const { return _length; }
    void SetLength(float length) { _length = length; }
    [[nodiscard]] bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    [[nodiscard]] bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    [[nodiscard]] bool FixLength() const { return false; }

    void Construct();

    static void Reflect(rq::TypeBuilder<ObjectDynamicLength>& t);

private:
    Axis _axis = Axis::Horizontal;
    float _length = 1;
    rq::Vector2 _pivot{0.5f, 0.5f};
    bool _flipX = false;
    bool _flipY = false;
    std::vector<Attachment> _attachments;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::ObjectDynamicLength::Axis, {"Horizontal", Game::ObjectDynamicLength::Axis::Horizontal},
              {"Vertical", Game::ObjectDynamicLength::Axis::Vertical})
