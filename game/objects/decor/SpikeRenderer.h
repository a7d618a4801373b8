// A row of spikes drawn as a tiled sprite. The row's width is authored once, on the sprite, so the
// box that hurts (the object's BoxCollider2D, with its ObjectDamageable) is fitted to the drawn row
// when it is created: the tips' half of the height, a little narrower than the row.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace Game {

class SpikeRenderer : public rq::Component {
public:
    static constexpr float HurtWidth = 0.9f;   // of the drawn width
    static constexpr float HurtHeight = 0.6f;  // of the drawn height, from the base

    static void Reflect(rq::TypeBuilder<SpikeRenderer>&) {}

protected:
    void Awake() override;
};

}  // namespace Game
