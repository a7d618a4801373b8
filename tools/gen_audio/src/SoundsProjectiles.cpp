// Sounds of cannons and their shots.
#include "SoundKit.h"
#include "Sounds.h"

namespace rq::audiogen::sounds {

Buffer CannonShot() {
    // A toy cannon's "pomf": a round low thump dropping in pitch, a puff of air and a small
    // bright pop on top so it reads over the music without sounding like a gun.
    auto m = Shot(0.45);
    m.Add(Sweep(0.22f, 180, 55, 0.001f, 0.09f), 0.0, 1.0f);
    m.Add(Sweep(0.08f, 900, 420, 0.0005f, 0.02f), 0.0, 0.35f);
    m.Add(NoiseBurst(0.25f, 1400, 0.8f, 0.002f, 0.06f, 211), 0.004, 0.55f);
    m.Add(NoiseBurst(0.04f, 5000, 1.2f, 0.0003f, 0.006f, 212), 0.0, 0.3f);
    EffectSettings fx;
    fx.reverbRoom = 0.35f;
    return m.Mix(fx);
}

}  // namespace rq::audiogen::sounds
