/*
 * Maps clip names to the functions that synthesise them and carries a chosen clip from raw mix to
 * file bytes. The table is built on first use and then kept, so a pointer handed out by the lookup
 * stays valid while the program runs. Rendering calls the entry's function and finishes the result
 * according to its kind; encoding is a separate step that expects the finished buffer.
 */
#include "Catalogue.h"

#include "Effects.h"
#include "Music.h"
#include "Sounds.h"
#include "Vorbis.h"

namespace rq::audiogen {

const std::vector<ClipSpec>& Catalogue() {
    using K = ClipKind;
    // Numbered variants need a lambda because the stored function takes no arguments. The name
    // runs one ahead of the index: jump_2 passes 1 and jump_3 passes 2.
    static const std::vector<ClipSpec> clips = {
        {"jump", K::Sound, [] { return sounds::Jump(0); }},
        {"jump_2", K::Sound, [] { return sounds::Jump(1); }},
        {"jump_3", K::Sound, [] { return sounds::Jump(2); }},
        {"coin", K::Sound, sounds::Coin},
        {"star", K::Sound, sounds::Star},
        {"checkpoint", K::Sound, sounds::Checkpoint},
        {"hurt", K::Sound, sounds::Hurt},
        {"die", K::Sound, sounds::Die},
        {"drown", K::Sound, sounds::Drown},
        {"revive", K::Sound, sounds::Revive},
        {"enemy_die", K::Sound, sounds::EnemyDie},
        {"enemy_drown", K::Sound, sounds::EnemyDrown},
        {"switch", K::Sound, sounds::SwitchButton},
        {"switch_handle", K::Sound, sounds::SwitchHandle},
        {"spring", K::Sound, sounds::Spring},
        {"plank_break", K::Sound, sounds::PlankBreak},
        {"level_complete", K::Sound, sounds::LevelComplete},
        {"button_click", K::Sound, sounds::ButtonClick},
        {"cannon_shot", K::Sound, sounds::CannonShot},
        {"crusher_slam", K::Sound, sounds::CrusherSlam},
        {"music_menu", K::Music, music::Menu},
        {"music_game", K::Music, music::Game},
        {"music_boss", K::Music, music::Boss},
        {"key_unlock", K::Sound, sounds::KeyUnlock},
        {"boss_drop", K::Sound, sounds::BossDrop},
        {"boss_jump", K::Sound, sounds::BossJump},
        {"boss_stun", K::Sound, sounds::BossStun},
        {"boss_hit", K::Sound, [] { return sounds::BossHit(0); }},
        {"boss_hit_2", K::Sound, [] { return sounds::BossHit(1); }},
        {"boss_hit_3", K::Sound, [] { return sounds::BossHit(2); }},
        {"boss_crab_roll", K::Sound, sounds::CrabRoll},
        {"boss_crab_shot", K::Sound, sounds::CrabShot},
        {"boss_crab_hit", K::Sound, [] { return sounds::CrabHit(0); }},
        {"boss_crab_hit_2", K::Sound, [] { return sounds::CrabHit(1); }},
        {"boss_yeti_drop", K::Sound, sounds::YetiDrop},
        {"boss_yeti_jump", K::Sound, sounds::YetiJump},
        {"boss_yeti_throw", K::Sound, sounds::YetiThrow},
        {"snowball_land", K::Sound, sounds::SnowballLand},
        {"boss_yeti_stun", K::Sound, sounds::YetiStun},
        {"boss_yeti_hit", K::Sound, [] { return sounds::YetiHit(0); }},
        {"boss_yeti_hit_2", K::Sound, [] { return sounds::YetiHit(1); }},
        {"boss_yeti_hit_3", K::Sound, [] { return sounds::YetiHit(2); }},
    };
    return clips;
}

// Nothing is cached, so each call synthesises the clip again; keep the buffer if it is needed
// twice.
Buffer RenderClip(const ClipSpec& spec) {
    Buffer b = spec.render();
    bool music = spec.kind == ClipKind::Music;
    // The kind decides two things: music is finished as a loop, which leaves its edges unfaded,
    // and peaks at -8 dBFS instead of -3.
    Finalise(b, music, music ? kMusicPeakDb : kSoundPeakDb);
    return b;
}

std::string FileName(const ClipSpec& spec) { return spec.name + ".ogg"; }

// Nothing here levels the samples, so pass the result of RenderClip and not the raw mix.
std::vector<uint8_t> EncodeClip(const ClipSpec&, const Buffer& rendered) { return EncodeVorbis(rendered, kVorbisQuality); }

// Exact, case-sensitive match on the name without its extension. The first match wins, so names
// must stay unique, and an unknown name gives null, which the caller has to check.
const ClipSpec* FindClip(const std::string& name) {
    for (const auto& c : Catalogue())
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace rq::audiogen
