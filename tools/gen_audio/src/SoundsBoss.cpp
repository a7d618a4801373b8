// Sounds of the bosses: the stone golem's landing from the portal, the thud of each rolling jump,
// its dizzy spell and the cracks of a hit.
#include <cmath>

#include "SoundKit.h"
#include "Sounds.h"

namespace rq::audiogen::sounds {

Buffer BossDrop() {
    // Something very heavy arriving: a deep falling boom, a long rumble of rubble and a crunch.
    auto m = Shot(1.4);
    m.Add(Sweep(0.8f, 70, 28, 0.002f, 0.3f), 0.0, 1.0f);
    m.Add(Sweep(0.3f, 160, 60, 0.001f, 0.08f), 0.0, 0.6f);
    m.Add(NoiseBurst(0.9f, 300, 0.7f, 0.003f, 0.28f, 501), 0.0, 0.8f);
    m.Add(NoiseBurst(0.3f, 1800, 1.0f, 0.0005f, 0.06f, 502), 0.01, 0.45f);
    for (int i = 0; i < 4; ++i) m.Add(NoiseBurst(0.08f, 2400 - 300 * i, 1.5f, 0.0005f, 0.02f, 510 + i), 0.12 + 0.11 * i, 0.25f);
    EffectSettings fx;
    fx.reverbRoom = 0.6f;
    return m.Mix(fx);
}

Buffer BossJump() {
    // A rolling rock landing: a round thump and a short grind of stone, shorter than the drop so a
    // row of them stays clear.
    auto m = Shot(0.6);
    m.Add(Sweep(0.35f, 110, 40, 0.001f, 0.12f), 0.0, 1.0f);
    m.Add(NoiseBurst(0.25f, 600, 0.8f, 0.001f, 0.07f, 521), 0.0, 0.6f);
    m.Add(NoiseBurst(0.15f, 2600, 1.3f, 0.0005f, 0.03f, 522), 0.02, 0.3f);
    EffectSettings fx;
    fx.reverbRoom = 0.4f;
    return m.Mix(fx);
}

Buffer BossStun() {
    // Dizzy: little birds tweeting in a circle over a wobbling, sinking tone.
    auto m = Shot(1.6);
    m.Add(Chirp(1.2f, [](float t) { return 520.0f * std::pow(0.6f, t) * (1 + 0.08f * std::sin(2 * 3.14159f * 7 * t)); },
                0.02f, 0.6f),
          0.0, 0.55f, 0, {0.3f, 0});
    const float tweets[6] = {2600, 3100, 2800, 3300, 2700, 3200};
    for (int i = 0; i < 6; ++i) {
        float f = tweets[i];
        m.Add(Chirp(0.09f, [f](float t) { return f * (1 + 2.5f * t); }, 0.004f, 0.04f), 0.05 + 0.2 * i, 0.4f,
              i % 2 ? 0.5f : -0.5f, {0.2f, 0.3f});
    }
    return m.Mix({});
}

Buffer BossHit(int variant) {
    // Stone cracking under the blow and a low grunt; the variants differ in pitch and grit so a
    // row of hits does not sound like one sample.
    const float pitch[3] = {1.0f, 0.85f, 1.18f};
    const float p = pitch[variant % 3];
    auto m = Shot(0.8);
    m.Add(NoiseBurst(0.12f, 3000 * p, 1.6f, 0.0003f, 0.03f, 531 + variant), 0.0, 0.7f);
    m.Add(NoiseBurst(0.2f, 900 * p, 1.0f, 0.0005f, 0.05f, 541 + variant), 0.005, 0.6f);
    m.Add(Sweep(0.4f, 180 * p, 90 * p, 0.01f, 0.14f), 0.04, 0.9f);
    m.Add(Sweep(0.3f, 260 * p, 130 * p, 0.02f, 0.1f), 0.06, 0.35f, 0, {0.2f, 0});
    EffectSettings fx;
    fx.reverbRoom = 0.35f;
    return m.Mix(fx);
}

}  // namespace rq::audiogen::sounds
