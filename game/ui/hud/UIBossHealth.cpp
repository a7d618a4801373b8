/*
 * Drives the boss's health bar from three bus events. The level event shows or hides the bar and
 * sets up its pips and portrait, the boss's start queues a timed fill-up, and each health event
 * sets the pips directly. The fill-up and the health updates both go through UpdateHealth, so the
 * sequence is killed whenever a newer event takes over.
 */
#include "game/ui/hud/UIBossHealth.h"

#include "engine/render/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Messenger.h"
#include "game/data/GameConfig.h"
#include "game/level/LevelScript.h"
#include "game/ui/hud/BossPortrait.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void UIBossHealth::Reflect(rq::TypeBuilder<UIBossHealth>& t) { t.Field("_sgBoss", &UIBossHealth::_sgBoss); }

void UIBossHealth::Start() {
    Messenger::AddListener(GameEvent::Level_Construct, this, &UIBossHealth::GameEvent_LevelConstruct);
    Messenger::AddListener(GameEvent::Boss_Start, this, &UIBossHealth::GameEvent_BossStart);
    Messenger::AddListener(GameEvent::Boss_Health, this, &UIBossHealth::GameEvent_BossHealth);
}

void UIBossHealth::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Level_Construct, this, &UIBossHealth::GameEvent_LevelConstruct);
    Messenger::RemoveListener(GameEvent::Boss_Start, this, &UIBossHealth::GameEvent_BossStart);
    Messenger::RemoveListener(GameEvent::Boss_Health, this, &UIBossHealth::GameEvent_BossHealth);
    _sequence.Kill();
}

void UIBossHealth::GameEvent_LevelConstruct(LevelScript* level) {
    const bool boss = level && level->IsBossFight();
    // Runs for every level event, so an ordinary or null level also hides a bar that was showing.
    if (rq::RectTransform* root = _tfRoot.get()) root->gameObject()->SetActive(boss);
    if (!boss) return;
    Construct(GameConfig::EnemyBossHealth(), false);
    if (rq::SkeletonGraphic* portrait = _sgBoss.get()) CopyBossPortrait(*level, *portrait);
}

void UIBossHealth::GameEvent_BossStart() {
    // A repeated start drops the fill-up in progress and counts from 1 again.
    _sequence.Kill();
    _sequence = rq::Sequence::Create();
    for (int i = 1; i <= GameConfig::EnemyBossHealth(); ++i) {
        // Each step captures its own i by value, as the loop is long over when the callbacks run.
        // With a health of 3, UpdateHealth gets 1, 2 and 3 at 0, 0.1 and 0.2 seconds.
        _sequence.AppendCallback([this, i] { UpdateHealth(i); });
        _sequence.AppendInterval(HealthStartDelayBetween);
    }
    _sequence.SetLink(this);
}

void UIBossHealth::GameEvent_BossHealth(int health) {
    // A hit during the fill-up must not be undone by the pips still to light.
    _sequence.Kill();
    UpdateHealth(health);
}

}  // namespace Game

RQ_COMPONENT(Game::UIBossHealth, Game::UIHealth)
