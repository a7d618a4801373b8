/*
 * Stretches a sprite and a box collider along one axis to a set length, then places attachments
 * relative to the stretched sprite. Construct works out the sprite's size and centre first,
 * because the attachment positions are built from both.
 */
#include "game/objects/decor/ObjectDynamicLength.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

void ObjectDynamicLength::Attachment::Reflect(rq::TypeBuilder<Attachment>& t) {
    t.Field("_transform", &Attachment::_transform)
        .Field("_position", &Attachment::_position)
        .Field("_pivot", &Attachment::_pivot);
}

void ObjectDynamicLength::Reflect(rq::TypeBuilder<ObjectDynamicLength>& t) {
    t.Field("_axis", &ObjectDynamicLength::_axis)
        .Field("_length", &ObjectDynamicLength::_length)
        .Field("_pivot", &ObjectDynamicLength::_pivot)
        .Field("_flipX", &ObjectDynamicLength::_flipX)
        .Field("_flipY", &ObjectDynamicLength::_flipY)
        .Field("_attachments", &ObjectDynamicLength::_attachments);
}

namespace {
// An angle folded onto 0..180 degrees, whichever way it turned.
float Fold(float degrees) {
    // fmod keeps the sign, so both directions need folding: 350 becomes -10 and returns 10, while
    // -200 becomes 160.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return std::fabs(a);
}
}  // namespace

void ObjectDynamicLength::Construct() {
    const bool horizontal = _axis == Axis::Horizontal;
    auto* sprite = gameObject()->GetComponentInChildren<rq::SpriteRenderer>(true);
    rq::Vector2 size;
    rq::Vector3 spritePos;
    if (sprite) {
        sprite->SetFlipX(_flipX);
        sprite->SetFlipY(_flipY);
        size = sprite->size();
        if (horizontal) size.x = _length;
        else size.y = _length;
        sprite->SetSize(size);
        rq::Transform* st = sprite->transform();
        // Puts the pivot point at the parent's origin: width 4 with pivot.x 0.25 centres the
        // sprite at 4 * 0.25 = 1, so it spans -1 to 3.
        spritePos = {size.x * (0.5f - _pivot.x), size.y * (0.5f - _pivot.y), st->localPosition().z};
        st->SetLocalPosition(spritePos);
    }
    if (auto* box = GetComponent<rq::BoxCollider2D>()) {
        rq::Vector2 s = box->size(), o = box->offset();
        if (horizontal) s.x = _length, o.x = _length * (0.5f - _pivot.x);
        else s.y = _length, o.y = _length * (0.5f - _pivot.y);
        box->SetSize(s);
        box->SetOffset(o);
    }
    for (const Attachment& a : _attachments) {
        rq::GameObject* g = a._transform.get();
        if (!g) continue;
        rq::Vector3 pos = a._position;
        rq::Vector2 pivot = a._pivot;
        // The flip mirrors the anchor too: pivot.x 0.25 becomes 0.75.
        if (horizontal && _flipX) {
            pos.x = -pos.x;
            pivot.x = 1 - pivot.x;
        }
        rq::Transform* t = g->transform();
        // Goes from the sprite's centre back to its lower left corner, then forward by the pivot.
        // For the sprite spanning -1 to 3, pivot.x 1 with no offset lands at 1 - 2 + 4 = 3, the
        // right end.
        t->SetLocalPosition({pos.x + spritePos.x - size.x / 2 + pivot.x * size.x,
                             pos.y + spritePos.y - size.y / 2 + pivot.y * size.y, pos.z + spritePos.z});
        rq::Vector3 euler = t->localEulerAngles();
        float h = Fold(euler.z);
        // Magnitude first, sign second: an angle already negated by an earlier call is not flipped
        // back. The scales below follow the same rule.
        t->SetLocalEulerAngles({euler.x, euler.y, _flipX ? -h : h});
        rq::Vector3 scale = t->localScale();
        scale.x = _flipX ? -std::fabs(scale.x) : std::fabs(scale.x);
        scale.y = _flipY ? -std::fabs(scale.y) : std::fabs(scale.y);
        t->SetLocalScale(scale);
    }
}

}  // namespace Game

RQ_COMPONENT(Game::ObjectDynamicLength, rq::Component)
