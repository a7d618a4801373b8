// Tween shortcuts for interface objects (the tween stops without touching a destroyed target).
//   rq::UITweens::Fade(group, 1.0f, 0.4f).SetUpdate(true);   // real time: runs while paused
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace rq::UITweens {

[[nodiscard]] Tween AnchorPos(RectTransform* rt, Vector2 end, float duration);
[[nodiscard]] Tween SizeDelta(RectTransform* rt, Vector2 end, float duration);
[[nodiscard]] Tween ColorTo(Graphic* g, Color end, float duration);
[[nodiscard]] Tween Fade(Graphic* g, float alpha, float duration);
[[nodiscard]] Tween Fade(CanvasGroup* group, float alpha, float duration);

}  // namespace rq::UITweens
