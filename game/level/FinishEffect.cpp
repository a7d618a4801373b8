/*
 * Places two copies of the template in world space from the main camera's current view; without a
 * camera or a template it does nothing.
 */
#include "game/level/FinishEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Game {

void FinishEffect::Reflect(rq::TypeBuilder<FinishEffect>& t) { t.Field("_objFxTemplate", &FinishEffect::_objFxTemplate); }

void FinishEffect::Play() {
    rq::Camera* camera = rq::Camera::main();
    rq::GameObject* fx = _objFxTemplate;
    if (!camera || !fx) return;
    // orthographicSize is half the view's height: size 5 with aspect 1.6 gives h = 10 and w = 16,
    // so the corners lie 8 units sideways and 5 below the camera's centre.
    const float h = 2.0f * camera->orthographicSize();
    const float w = h * camera->aspect();
    const rq::Vector3 cam = camera->transform()->position();
    const rq::Vector3 own = fx->transform()->localPosition();
    const rq::Quaternion rot = fx->transform()->localRotation();
    rq::Vector3 left = cam + rq::Vector3(-w / 2, -h / 2, 0) + own;
    rq::Vector3 right = cam + rq::Vector3(w / 2, -h / 2, 0) + own;
    // Keeps the template's depth instead of adding the camera's z to it.
    left.z = own.z;
    right.z = own.z;
    rq::Instantiate(fx, left, rot);
    rq::GameObject* mirrored = rq::Instantiate(fx, right, rot);
    rq::Vector3 s = mirrored->transform()->localScale();
    s.x = -s.x;
    mirrored->transform()->SetLocalScale(s);
}

}  // namespace Game

RQ_COMPONENT(Game::FinishEffect, PFramework::CacheComponent)
