// Sounds of the ball itself and of the end of a level.
#include "Patches.h"
#include "Score.h"
#include "SoundKit.h"
#include "Sounds.h"

namespace rq::audiogen::sounds {

Buffer Jump(int variant) {
    // A quick upward "bwip": glides up from a fifth below and keeps rising a little.
    Patch p;
    p.wave.triangle = 0.75f, p.wave.square = 0.25f;
    p.cutoff = 3200;
    p.pitchFrom = -7, p.pitchTime = 0.035f, p.slideTo = 4;
    p.amp = {0.003f, 0.08f, 0.55f, 0.09f};
    auto m = Shot(0.32);
    const int notes[3] = {72, 74, 76};  // C5, D5, E5
    m.Add(RenderNote(p, static_cast<float>(notes[variant % 3]), 0.1f, 1.0f), 0.0, 1.0f, 0, {0.15f, 0});
    EffectSettings fx;
    fx.reverbRoom = 0.6f;
    return m.Mix(fx);
}

Buffer Hurt() {
    // A growled downward buzz with a noisy knock: unmistakably bad, never harsh.
    Patch p;
    p.wave.square = 0.5f, p.wave.saw = 0.4f, p.wave.pulseWidth = 0.3f;
    p.cutoff = 1800, p.cutoffEnv = 1500, p.cutoffDecay = 0.1f;
    p.slideTo = -10;
    p.vibratoRate = 28, p.vibratoDepth = 0.6f;
    p.amp = {0.003f, 0.15f, 0.5f, 0.1f};
    auto m = Shot(0.45);
    m.Add(RenderNote(p, 67, 0.22f, 1.0f), 0.0, 0.8f);
    m.Add(NoiseBurst(0.12f, 900, 0.8f, 0.001f, 0.03f, 41), 0.0, 0.9f);
    return m.Mix({});
}

Buffer Die() {
    // The classic descending "wah wah wah waaah", last note sliding down with a wobble.
    Patch p;
    p.wave.triangle = 0.6f, p.wave.square = 0.3f;
    p.cutoff = 700, p.cutoffEnv = 1800, p.cutoffDecay = 0.12f;
    p.amp = {0.01f, 0.2f, 0.7f, 0.1f};
    auto m = Shot(1.6);
    const int notes[3] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) m.Add(RenderNote(p, static_cast<float>(notes[i]), 0.16f, 0.9f), 0.2 * i, 1.0f, 0, {0.25f, 0});
    Patch last = p;
    last.slideTo = -4, last.vibratoRate = 6, last.vibratoDepth = 0.35f, last.vibratoDelay = 0.1f;
    last.amp.release = 0.25f;
    m.Add(RenderNote(last, 64, 0.7f, 1.0f), 0.6, 1.0f, 0, {0.25f, 0});
    return m.Mix({});
}

Buffer Drown() {
    // Bubbles rising while the ball sinks: their pitch falls and they thin out, under a gurgle.
    auto m = Shot(1.6);
    Rng rng(51);
    double at = 0;
    for (int i = 0; i < 16; ++i) {
        float hz = (900.0f - 35.0f * i) * (0.8f + 0.4f * rng.Uniform());
        float len = 0.04f + 0.05f * rng.Uniform();
        m.Add(Bubble(hz, len), at, 0.7f - 0.025f * i, 0, {0.2f, 0});
        at += 0.045 + 0.05 * rng.Uniform() + 0.004 * i;
    }
    m.Add(NoiseBurst(1.3f, 300, 2.0f, 0.05f, 0.4f, 52), 0.0, 0.6f);
    EffectSettings fx;
    fx.reverbDamp = 0.6f;
    return m.Mix(fx);
}

Buffer Revive() {
    // A rising, opening swell under a bright major arpeggio: back in the game.
    Patch swell = patches::Pad();
    swell.slideTo = 12;
    swell.cutoff = 500, swell.cutoffEnv = 0;
    swell.amp = {0.3f, 0.4f, 0.9f, 0.4f};
    auto m = Shot(2.0);
    m.Add(RenderNote(swell, 60, 0.7f, 0.5f), 0.0, 1.0f, 0, {0.4f, 0});
    Patch up = swell;
    up.cutoff = 3000;
    m.Add(RenderNote(up, 48, 0.7f, 0.25f), 0.0, 1.0f, 0, {0.4f, 0});
    auto bell = patches::Bell();
    const int arp[5] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) m.Add(RenderNote(bell, static_cast<float>(arp[i]), 0.2f, 0.6f), 0.35 + 0.09 * i, 1.0f, 0, {0.4f, 0.3f});
    return m.Mix({});
}

Buffer LevelComplete() {
    // A two-bar fanfare in C: pickup run, a held high C, a turn and a full final chord with bass.
    auto lead = patches::SquareLead();
    lead.vibratoDepth = 0.08f;
    auto m = Shot(3.4);
    const char* run = "G4:1 C5:1 E5:1 G5:1 C6:3 A5:1 B5:1 C6:6";
    double step = 0.11;
    for (const auto& n : ParseLine(run).notes)
        m.Add(RenderNote(lead, static_cast<float>(n.midi), static_cast<float>(n.length * step * 0.9), 0.5f),
              n.step * step, 1.0f, 0, {0.3f, 0.2f});
    double end = 9 * step;
    auto piano = patches::EPiano();
    for (int note : Chord("C4 E4 G4 C5")) m.Add(RenderNote(piano, static_cast<float>(note), 0.9f, 0.3f), end, 1.0f, 0, {0.3f, 0});
    m.Add(RenderNote(patches::Bass(), 36, 0.9f, 0.7f), end, 1.0f);
    auto bell = patches::Bell();
    const int sparkle[4] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        m.Add(RenderNote(bell, static_cast<float>(sparkle[i]), 0.1f, 0.25f), end + 0.1 * i, 1.0f, 0, {0.5f, 0.2f});
    EffectSettings fx;
    fx.echoSeconds = 0.22f;
    return m.Mix(fx);
}

}  // namespace rq::audiogen::sounds
