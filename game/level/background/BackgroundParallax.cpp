#include "game/level/background/BackgroundParallax.h"

#include <cmath>

#include "game/objects/mesh/HTiledMesh.h"

namespace Game {

void BackgroundParallax::Reflect(rq::TypeBuilder<BackgroundParallax>& t) {
    t.Field("_parallaxFactor", &BackgroundParallax::_parallaxFactor);
}

void BackgroundParallax::Construct(float cameraWidth, rq::Vector3 startMoveValue) {
    auto* mesh = GetComponent<HTiledMesh>();
    if (!mesh) return;
    _tiledWidth = mesh->TileWidth() + mesh->Space();
    // Without its sprite (already reported by the loader) the layer is left out.
    if (_tiledWidth <= 0) return;
    const int count = int(std::ceil(cameraWidth / _tiledWidth)) + (mesh->Space() > 0 ? 1 : 0) + 1;
    mesh->SetCount(count);
    _right = -cameraWidth / 2;
    _left = cameraWidth / 2 - mesh->TotalWidth();
    rq::Transform* t = CacheTransform();
    rq::Vector3 p = t->localPosition();
    t->SetLocalPosition({_right, p.y, p.z});
    Move(startMoveValue);
}

void BackgroundParallax::Move(rq::Vector3 delta) {
    rq::Transform* t = CacheTransform();
    // The world shift in the root's units, applied to the local position: a round trip through
    // world space would leave a layer that should not move a hair past its range, and wrap it.
    const rq::Transform* parent = t->parent();
    const rq::Vector3 scale = parent ? parent->lossyScale() : rq::Vector3{1, 1, 1};
    rq::Vector3 local = t->localPosition();
    if (scale.x != 0) local.x -= delta.x * _parallaxFactor.x / scale.x;
    if (scale.y != 0) local.y -= delta.y * _parallaxFactor.y / scale.y;
    if (_tiledWidth > 0) {
        if (local.x > _right) local.x -= _tiledWidth;
        else if (local.x < _left) local.x += _tiledWidth;
    }
    t->SetLocalPosition(local);
}

}  // namespace Game

RQ_COMPONENT(Game::BackgroundParallax, PFramework::CacheComponent)
