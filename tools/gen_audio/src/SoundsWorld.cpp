// Sounds of pick-ups, enemies, level objects and the interface.
#include "Drums.h"
#include "Patches.h"
#include "Score.h"
#include "SoundKit.h"
#include "Sounds.h"

namespace rq::audiogen::sounds {

Buffer Coin() {
    // Two quick bright notes a fourth apart (B5 -> E6), the second ringing out with a short echo.
    Patch p;
    p.wave.square = 0.4f, p.wave.triangle = 0.5f;
    p.cutoff = 5000;
    p.amp = {0.002f, 0.25f, 0.35f, 0.2f};
    auto m = Shot(0.7);
    m.Add(RenderNote(p, 83, 0.06f, 0.8f), 0.0, 1.0f, 0, {0.1f, 0.2f});
    m.Add(RenderNote(p, 88, 0.25f, 1.0f), 0.07, 1.0f, 0, {0.1f, 0.2f});
    EffectSettings fx;
    fx.echoSeconds = 0.09f, fx.echoFeedback = 0.3f;
    return m.Mix(fx);
}

Buffer Star() {
    // A sparkling rising arpeggio of bells with a glitter of high blips around it.
    auto bell = patches::Bell();
    auto m = Shot(1.5);
    const int arp[5] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i)
        m.Add(RenderNote(bell, static_cast<float>(arp[i]), 0.12f, 0.7f), 0.065 * i, 1.0f, 0, {0.4f, 0.2f});
    Rng rng(61);
    Patch glint;
    glint.wave.sine = 1;
    glint.amp = {0.002f, 0.05f, 0.0f, 0.05f};
    for (int i = 0; i < 10; ++i)
        m.Add(RenderNoteHz(glint, 3000.0f + 4000.0f * rng.Uniform(), 0.03f, 0.2f), 0.05 + 0.07 * i, 1.0f, 0,
              {0.5f, 0});
    return m.Mix({});
}

Buffer Checkpoint() {
    // A two-chord chime, dominant then tonic (G -> C), bright and reassuring.
    auto bell = patches::Bell();
    bell.fmIndex = 1.2f;
    auto m = Shot(1.8);
    for (int n : Chord("G5 B5 D6")) m.Add(RenderNote(bell, static_cast<float>(n), 0.15f, 0.5f), 0.0, 1.0f, 0, {0.4f, 0});
    for (int n : Chord("C6 E6 G6 C7"))
        m.Add(RenderNote(bell, static_cast<float>(n), 0.5f, 0.5f), 0.16, 1.0f, 0, {0.4f, 0.15f});
    return m.Mix({});
}

Buffer EnemyDie() {
    // Stomp: a soft thump and squash, then a little upward pop as the enemy vanishes.
    auto m = Shot(0.5);
    m.Add(Sweep(0.25f, 180, 55, 0.002f, 0.07f), 0.0, 1.0f);
    m.Add(NoiseBurst(0.1f, 800, 1.0f, 0.002f, 0.025f, 71), 0.0, 0.8f);
    m.Add(Sweep(0.08f, 600, 1300, 0.003f, 0.03f), 0.07, 0.5f, 0, {0.2f, 0});
    return m.Mix({});
}

Buffer EnemyDrown() {
    // A downward glug and a few bubbles: the enemy sinks away.
    auto m = Shot(1.0);
    m.Add(Sweep(0.4f, 400, 120, 0.01f, 0.12f), 0.0, 0.8f, 0, {0.2f, 0});
    const float bubbles[5] = {520, 700, 610, 820, 560};
    for (int i = 0; i < 5; ++i) m.Add(Bubble(bubbles[i], 0.06f), 0.12 + 0.09 * i, 0.5f, 0, {0.3f, 0});
    return m.Mix({});
}

Buffer SwitchButton() {
    // A pressed button: a firm click and a short rising two-tone blip.
    Patch p;
    p.wave.square = 0.4f, p.wave.sine = 0.5f;
    p.cutoff = 3000;
    p.amp = {0.002f, 0.05f, 0.4f, 0.04f};
    auto m = Shot(0.3);
    m.Add(NoiseBurst(0.03f, 3000, 1.2f, 0.0005f, 0.004f, 81), 0.0, 1.0f);
    m.Add(RenderNote(p, 81, 0.04f, 0.6f), 0.015, 1.0f);
    m.Add(RenderNote(p, 88, 0.06f, 0.6f), 0.07, 1.0f);
    return m.Mix({});
}

Buffer SwitchHandle() {
    // A lever thrown: three ratchet clicks and a low clunk as it locks.
    auto m = Shot(0.45);
    for (int i = 0; i < 3; ++i) m.Add(NoiseBurst(0.03f, 2200.0f + 300.0f * i, 2.0f, 0.0005f, 0.005f, 82 + i), 0.035 * i, 0.7f);
    m.Add(Sweep(0.2f, 240, 150, 0.002f, 0.05f), 0.11, 1.0f);
    m.Add(drums::Tom(160, 85), 0.11, 0.4f);
    return m.Mix({});
}

Buffer Spring() {
    // "Boing": a rising tone with a wide, fading wobble.
    Patch p;
    p.wave.sine = 0.7f, p.wave.triangle = 0.3f;
    p.slideTo = 9;
    p.vibratoRate = 13, p.vibratoDepth = 1.4f;
    p.amp = {0.003f, 0.35f, 0.0f, 0.12f};
    auto m = Shot(0.75);
    m.Add(RenderNoteHz(p, 190, 0.5f, 1.0f), 0.0, 1.0f, 0, {0.1f, 0});
    m.Add(NoiseBurst(0.02f, 1500, 1.0f, 0.0005f, 0.004f, 91), 0.0, 0.5f);
    return m.Mix({});
}

Buffer PlankBreak() {
    // Splintering wood: a crackle of short bright bursts, hollow knocks and a low thud.
    auto m = Shot(0.7);
    Rng rng(101);
    double at = 0;
    for (int i = 0; i < 7; ++i) {
        float hz = 1500.0f + 2000.0f * rng.Uniform();
        m.Add(NoiseBurst(0.05f, hz, 1.5f, 0.0005f, 0.008f + 0.01f * rng.Uniform(), 102 + i), at, 0.9f - 0.08f * i);
        at += 0.012 + 0.025 * rng.Uniform();
    }
    m.Add(Sweep(0.15f, 330, 300, 0.001f, 0.03f), 0.0, 0.5f);
    m.Add(Sweep(0.15f, 490, 450, 0.001f, 0.025f), 0.03, 0.4f);
    m.Add(Sweep(0.3f, 110, 60, 0.002f, 0.08f), 0.02, 0.9f);
    EffectSettings fx;
    fx.reverbRoom = 0.5f;
    m.Add(NoiseBurst(0.3f, 600, 0.7f, 0.01f, 0.08f, 120), 0.05, 0.3f, 0, {0.3f, 0});
    return m.Mix(fx);
}

Buffer ButtonClick() {
    // A soft, short pop for interface buttons.
    Patch p;
    p.wave.sine = 1;
    p.pitchFrom = 12, p.pitchTime = 0.006f;
    p.amp = {0.001f, 0.025f, 0.0f, 0.02f};
    auto m = Shot(0.09);
    m.Add(RenderNoteHz(p, 1200, 0.03f, 1.0f), 0.0, 1.0f);
    m.Add(NoiseBurst(0.01f, 4000, 1.0f, 0.0003f, 0.0015f, 131), 0.0, 0.2f);
    return m.Mix({});
}

}  // namespace rq::audiogen::sounds
