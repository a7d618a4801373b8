// Sounds of the hazards.
#include "SoundKit.h"
#include "Sounds.h"

namespace rq::audiogen::sounds {

Buffer CrusherSlam() {
    // A heavy stone block hitting the floor: a deep falling thump, a gritty crunch and a short
    // metallic ring of its chain, in a small room.
    auto m = Shot(0.8);
    m.Add(Sweep(0.45f, 95, 38, 0.001f, 0.16f), 0.0, 1.0f);
    m.Add(Sweep(0.2f, 210, 120, 0.001f, 0.05f), 0.0, 0.5f);
    m.Add(NoiseBurst(0.25f, 900, 0.8f, 0.0005f, 0.06f, 401), 0.0, 0.7f);
    m.Add(NoiseBurst(0.12f, 3200, 1.2f, 0.0005f, 0.02f, 402), 0.005, 0.35f);
    m.Add(Sweep(0.35f, 1480, 1460, 0.001f, 0.12f), 0.03, 0.12f, 0, {0.3f, 0});
    EffectSettings fx;
    fx.reverbRoom = 0.35f;
    return m.Mix(fx);
}

}  // namespace rq::audiogen::sounds
