// Alpha and input gate for a whole subtree: alpha multiplies down the tree, interactable and
// blocksRaycasts are anded (until a group that ignores its parents).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace rq {

class GameObject;

class CanvasGroup : public Component {
public:
    static void Reflect(TypeBuilder<CanvasGroup>& t);

    [[nodiscard]] float alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = Mathf::Clamp01(a); }
    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    [[nodiscard]] bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

    // Whether the groups on `object` and above let its widgets take input.
    [[nodiscard]] static bool AllowsInteraction(const GameObject* object);

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// Clips the drawing and the pointer hits of its children to its own rect (scroll views).
class Mask : public Component {
public:
    static void Reflect(TypeBuilder<Mask>& t);
    // Whether the mask's own graphic is drawn (the clip applies either way).
    bool _showMaskGraphic = true;
};

}  // namespace rq
