// Sounds of switches, doors and keys that the world sounds do not already cover.
#include "Patches.h"
#include "Score.h"
#include "SoundKit.h"
#include "Sounds.h"

namespace rq::audiogen::sounds {

Buffer KeyUnlock() {
    // A key turning in its lock: two metal clicks and a bolt sliding back, then a short bright
    // chime that says the way is open.
    auto m = Shot(1.1);
    m.Add(NoiseBurst(0.03f, 4200, 2.2f, 0.0005f, 0.006f, 141), 0.0, 0.8f);
    m.Add(NoiseBurst(0.03f, 3400, 2.2f, 0.0005f, 0.006f, 142), 0.07, 0.9f);
    m.Add(Sweep(0.12f, 520, 300, 0.002f, 0.04f), 0.08, 0.6f);
    auto bell = patches::Bell();
    const int notes[3] = {88, 91, 96};  // E6 G6 C7
    for (int i = 0; i < 3; ++i)
        m.Add(RenderNote(bell, static_cast<float>(notes[i]), 0.1f + 0.1f * i, 0.55f), 0.18 + 0.07 * i, 1.0f, 0,
              {0.35f, 0.1f});
    return m.Mix({});
}

}  // namespace rq::audiogen::sounds
