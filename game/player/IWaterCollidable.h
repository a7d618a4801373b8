// Bodies that react to water. The water volume finds the implementer on the entering collider's
// object or its parents and calls it; it hands itself over as the surface to measure against.
#pragma once

namespace Game {

class IWaterVolume {
public:
    virtual ~IWaterVolume() = default;
    // World y of the water's surface.
    [[nodiscard]] virtual float SurfaceY() const = 0;
};

class IWaterCollidable {
public:
    virtual ~IWaterCollidable() = default;
    virtual void OnWaterEnter(IWaterVolume* water) = 0;
    virtual void OnWaterExit(IWaterVolume* water) = 0;
};

}  // namespace Game
