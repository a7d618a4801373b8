// Fits the view to the game's standard view size when created and eases the view size toward a
// zoom factor of that fitted size, announcing each change (Camera_Zoom) for the backgrounds.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class Camera;
}

namespace Game {

class CameraZoom : public PFramework::CacheComponent {
public:
    // Width 9.92 units, or height 5.58 when that width would show less height (wide screens).
    void FitView();
    // Moves the size toward origin x factor by _zoomSpeed x frame time, never past it.
    void UpdateZoomSize(float factor);

    [[nodiscard]] float OriginSize() const { return _originSize; }
    [[nodiscard]] float ZoomSpeed() const { return _zoomSpeed; }
    [[nodiscard]] float Factor() const;

    static void Reflect(rq::TypeBuilder<CameraZoom>& t);

protected:
    void Awake() override;

private:
    // The window may be resized (or a phone turned): refit, keeping the current zoom factor.
    void RefitOnAspectChange();

    float _zoomSpeed = 1;
    rq::Ref<rq::Camera> _camera;
    float _originSize = 0;
    float _fittedAspect = 0;
};

}  // namespace Game
