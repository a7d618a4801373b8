// Keeps its UI rect fitted to the device's safe area (the screen without notches and rounded
// corners): the rect's anchors follow the area as fractions of the screen, checked every frame.
// An axis whose conform flag is off spans the whole screen.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class RectTransform;
}

namespace PFramework {

class SafeArea : public CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<SafeArea>& t);

    // Screen pixels from the bottom-left corner. Desktop windows have no insets, so the whole
    // screen unless a platform shell (or a test) reports an area; it is clipped to the screen.
    [[nodiscard]] static rq::Rect DeviceSafeArea(rq::Vector2 screen);
    static void OverrideDeviceSafeArea(std::optional<rq::Rect> area);

    bool ConformX = true;
    bool ConformY = true;

protected:
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] rq::Vector2 ScreenSize() const;
    void Refresh();
    void Apply(rq::Rect area, rq::Vector2 screen);

    rq::RectTransform* rect_ = nullptr;
    rq::Rect lastArea_{0, 0, 0, 0};
    rq::Vector2 lastScreen_{0, 0};
};

}  // namespace PFramework
