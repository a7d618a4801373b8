// Root of a map's parallax background (made by the level constructor before the level): kept on
// the camera after every frame's updates, handing each layer the camera's movement, and scaled
// with the camera's zoom so the layers keep filling the view.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Camera;
}

namespace Game {

class BackgroundParallax;

class BackgroundManager : public PFramework::CacheComponent {
public:
    [[nodiscard]] const std::vector<BackgroundParallax*>& Layers() const { return _backgroundParallaxes; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Takes the main camera and lays the layers out for its view; false while there is none.
    bool FindCamera();
    void Construct();
    void GameEvent_CameraZoom(float factor);

    rq::Ref<rq::Camera> camera_;
    rq::Transform* _tfCamera = nullptr;  // valid while camera_ is
    std::vector<BackgroundParallax*> _backgroundParallaxes;  // children: they live as long as this
    float constructedAspect_ = 0;
};

}  // namespace Game
