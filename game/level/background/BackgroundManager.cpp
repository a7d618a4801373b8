#include "game/level/background/BackgroundManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/core/Messenger.h"
#include "game/level/background/BackgroundParallax.h"
#include "game/level/camera/CameraView.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void BackgroundManager::Start() {
    CacheObject()->GetComponentsInChildren(_backgroundParallaxes, true);
    FindCamera();
    Messenger::AddListener(GameEvent::Camera_Zoom, this, &BackgroundManager::GameEvent_CameraZoom);
}

void BackgroundManager::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Camera_Zoom, this, &BackgroundManager::GameEvent_CameraZoom);
}

void BackgroundManager::Construct() {
    rq::Transform* root = CacheTransform();
    const rq::Vector3 cam = _tfCamera->position();
    root->SetPosition({cam.x, cam.y, root->position().z});
    // The view's width in the root's units: the zoom is the root's scale.
    const float scale = root->localScale().x;
    const float width = CameraView::Width(*camera_.get()) / (scale != 0 ? scale : 1);
    for (BackgroundParallax* layer : _backgroundParallaxes) layer->Construct(width, {});
    constructedAspect_ = camera_->aspect();
}

bool BackgroundManager::FindCamera() {
    rq::Camera* cam = rq::Camera::main();
    if (!cam) return false;
    camera_ = cam;
    _tfCamera = cam->transform();
    Construct();
    return true;
}

void BackgroundManager::LateUpdate() {
    // A camera that came after the background (or replaced the one it had) is taken up here.
    if (!camera_ && !FindCamera()) return;
    // A resized window (a phone turned) shows another width: lay the rows out again.
    if (camera_->aspect() != constructedAspect_) {
        Construct();
        return;
    }
    rq::Transform* root = CacheTransform();
    const rq::Vector3 cam = _tfCamera->position(), at = root->position();
    const rq::Vector3 delta{cam.x - at.x, cam.y - at.y, 0};
    for (BackgroundParallax* layer : _backgroundParallaxes) layer->Move(delta);
    root->SetPosition({cam.x, cam.y, at.z});
}

void BackgroundManager::GameEvent_CameraZoom(float factor) { CacheTransform()->SetLocalScale({factor, factor, 1}); }

}  // namespace Game

RQ_COMPONENT(Game::BackgroundManager, PFramework::CacheComponent)
