// The game camera rig's root: on Level_Construct it starts following the ball inside the level's
// area; after every per-frame update it zooms, follows and clamps, in that order; on Game_End it
// stops (a running shake still plays out). Others reach the camera through Instance()->Camera().
#pragma once

#include "engine/core/Object.h"
#include "framework/core/Singleton.h"

namespace rq {
class Camera;
}

namespace Game {

class CameraBounds;
class CameraFollowHorizontal;
class CameraFollowVertical;
class CameraShake;
class CameraZoom;
class LevelScript;

class CameraScript : public PFramework::Singleton<CameraScript> {
public:
    [[nodiscard]] rq::Camera* Camera() const { return _camera.get(); }
    [[nodiscard]] CameraBounds* Bounds() const { return _cameraBounds; }
    [[nodiscard]] CameraFollowHorizontal* FollowHorizontal() const { return _cameraFollowHorizontal; }
    [[nodiscard]] CameraFollowVertical* FollowVertical() const { return _cameraFollowVertical; }
    [[nodiscard]] CameraZoom* Zoom() const { return _cameraZoom; }
    [[nodiscard]] CameraShake* Shake() const { return _cameraShake; }

    void GameEvent_LevelConstruct(LevelScript* level);
    void GameEvent_GameEnd(bool isWin);
    void GameEvent_CameraShake();

    // The zoom factor the ball's position asks for: the first zoom area holding it, else 1.
    [[nodiscard]] static float ZoomFactorAt(const rq::Transform* ball);

    static void Reflect(rq::TypeBuilder<CameraScript>&) {}

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateZoom();

    // Companions live on the rig itself and never change, so plain pointers are safe.
    CameraBounds* _cameraBounds = nullptr;
    CameraFollowHorizontal* _cameraFollowHorizontal = nullptr;
    CameraFollowVertical* _cameraFollowVertical = nullptr;
    CameraZoom* _cameraZoom = nullptr;
    CameraShake* _cameraShake = nullptr;
    rq::Ref<rq::Camera> _camera;
};

}  // namespace Game
