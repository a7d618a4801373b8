// Sounds of the giant crab: the sandy rumble of its shell rolling off, the snap of the claw that
// fires a bubble, and the knock of a blow on its shell.
#include <cmath>

#include "SoundKit.h"
#include "Sounds.h"

namespace rq::audiogen::sounds {

Buffer CrabRoll() {
    // A heavy shell starting to roll over sand: a low rising growl under a long hiss of grit.
    auto m = Shot(1.3);
    m.Add(Sweep(1.1f, 45, 75, 0.08f, 0.3f), 0.0, 0.9f);
    m.Add(NoiseBurst(1.1f, 700, 0.6f, 0.1f, 0.35f, 601), 0.0, 0.7f);
    m.Add(NoiseBurst(0.9f, 2200, 1.0f, 0.05f, 0.3f, 602), 0.1, 0.25f);
    EffectSettings fx;
    fx.reverbRoom = 0.3f;
    return m.Mix(fx);
}

Buffer CrabShot() {
    // The claw snapping shut (a dry click) and the bubble leaving it with a wet plop.
    auto m = Shot(0.5);
    m.Add(NoiseBurst(0.03f, 4200, 2.0f, 0.0002f, 0.01f, 611), 0.0, 0.8f);
    m.Add(Sweep(0.05f, 1400, 700, 0.0005f, 0.02f), 0.0, 0.4f);
    m.Add(Chirp(0.14f, [](float t) { return 260.0f + 900.0f * t * 6; }, 0.003f, 0.06f), 0.03, 0.7f);
    EffectSettings fx;
    fx.reverbRoom = 0.25f;
    return m.Mix(fx);
}

Buffer CrabHit(int variant) {
    // A knock on a hollow shell and a clatter of claws; the variants differ in pitch.
    const float pitch[2] = {1.0f, 1.2f};
    const float p = pitch[variant % 2];
    auto m = Shot(0.7);
    m.Add(Sweep(0.25f, 340 * p, 170 * p, 0.001f, 0.08f), 0.0, 0.9f);
    m.Add(NoiseBurst(0.08f, 2800 * p, 1.4f, 0.0003f, 0.025f, 621 + variant), 0.0, 0.6f);
    for (int i = 0; i < 3; ++i) m.Add(NoiseBurst(0.04f, 3600 * p, 2.0f, 0.0002f, 0.012f, 631 + i), 0.08 + 0.06 * i, 0.3f);
    EffectSettings fx;
    fx.reverbRoom = 0.35f;
    return m.Mix(fx);
}

}  // namespace rq::audiogen::sounds
