// Sounds of the snow yeti: its drop from the portal, the soft heavy thump of its jumps in snow, the
// grunt and whoosh of a throw, a snowball bursting, its dizzy spell and its yelps when hit. Lower,
// fluffier and more animal than the stone golem's, so the two bosses never sound alike.
#include <cmath>

#include "SoundKit.h"
#include "Sounds.h"

namespace rq::audiogen::sounds {

namespace {

// A deep animal voice: a falling growl with a little vibrato.
Mono Growl(float seconds, float fromHz, float toHz, float wobbleHz) {
    return Chirp(seconds,
                 [=](float t) {
                     const float f = fromHz * std::pow(toHz / fromHz, t / seconds);
                     return f * (1 + 0.05f * std::sin(2 * 3.14159f * wobbleHz * t));
                 },
                 0.02f, seconds * 0.35f);
}

}  // namespace

Buffer YetiDrop() {
    // A huge body landing in deep snow: a muffled boom, a hiss of powder and a roar.
    auto m = Shot(1.5);
    m.Add(Sweep(0.7f, 60, 30, 0.004f, 0.28f), 0.0, 1.0f);
    m.Add(NoiseBurst(1.0f, 1400, 0.5f, 0.004f, 0.35f, 601), 0.0, 0.7f);
    m.Add(Growl(0.7f, 150, 95, 9), 0.18, 0.55f, 0, {0.2f, 0});
    EffectSettings fx;
    fx.reverbRoom = 0.55f;
    return m.Mix(fx);
}

Buffer YetiJump() {
    // Landing from a roll: a soft thump packed with snow, short so a row of them stays clear.
    auto m = Shot(0.55);
    m.Add(Sweep(0.3f, 90, 38, 0.003f, 0.11f), 0.0, 1.0f);
    m.Add(NoiseBurst(0.3f, 1800, 0.6f, 0.002f, 0.09f, 611), 0.0, 0.55f);
    m.Add(NoiseBurst(0.12f, 4200, 1.0f, 0.001f, 0.03f, 612), 0.01, 0.2f);
    EffectSettings fx;
    fx.reverbRoom = 0.3f;
    return m.Mix(fx);
}

Buffer YetiThrow() {
    // The wind-up grunt and the whoosh of a snowball leaving the paw.
    auto m = Shot(0.6);
    m.Add(Growl(0.22f, 180, 140, 12), 0.0, 0.6f);
    m.Add(FilteredNoise(0.35f, 1200, 0.7f, NoiseBand::Band, 0.12f, 0.12f, 621), 0.08, 0.7f, 0, {0.1f, 0});
    m.Add(Sweep(0.25f, 500, 1400, 0.08f, 0.1f), 0.1, 0.15f);
    return m.Mix({});
}

Buffer SnowballLand() {
    // A snowball bursting: a dull pat and a spray of powder.
    auto m = Shot(0.45);
    m.Add(Sweep(0.12f, 220, 90, 0.001f, 0.04f), 0.0, 0.8f);
    m.Add(NoiseBurst(0.35f, 2600, 0.6f, 0.001f, 0.1f, 631), 0.0, 0.75f);
    m.Add(FilteredNoise(0.3f, 6000, 0.8f, NoiseBand::High, 0.01f, 0.08f, 632), 0.02, 0.3f);
    return m.Mix({});
}

Buffer YetiStun() {
    // Dizzy: a woozy, wobbling moan under tinkling ice crystals circling round.
    auto m = Shot(1.6);
    m.Add(Chirp(1.3f, [](float t) { return 230.0f * std::pow(0.7f, t) * (1 + 0.12f * std::sin(2 * 3.14159f * 4 * t)); },
                0.05f, 0.6f),
          0.0, 0.6f, 0, {0.25f, 0});
    const float tinkles[6] = {3400, 4100, 3700, 4400, 3600, 4200};
    for (int i = 0; i < 6; ++i) {
        const float f = tinkles[i];
        m.Add(Chirp(0.12f, [f](float) { return f; }, 0.002f, 0.05f), 0.06 + 0.2 * i, 0.3f, i % 2 ? 0.5f : -0.5f,
              {0.25f, 0.35f});
    }
    return m.Mix({});
}

Buffer YetiHit(int variant) {
    // A thump into thick fur and a hurt yelp; the variants differ in pitch.
    const float pitch[3] = {1.0f, 0.88f, 1.14f};
    const float p = pitch[variant % 3];
    auto m = Shot(0.7);
    m.Add(Sweep(0.18f, 140 * p, 60 * p, 0.001f, 0.06f), 0.0, 0.8f);
    m.Add(NoiseBurst(0.15f, 1500 * p, 0.7f, 0.001f, 0.04f, 641 + variant), 0.0, 0.5f);
    m.Add(Growl(0.35f, 320 * p, 210 * p, 14), 0.04, 0.7f);
    EffectSettings fx;
    fx.reverbRoom = 0.3f;
    return m.Mix(fx);
}

}  // namespace rq::audiogen::sounds
