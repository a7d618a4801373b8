// The generic pool and the audio manager's pool of players, in a headless engine.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/core/GameObject.h"
#include "framework/core/audio/AudioManager.h"
#include "framework/core/audio/BasePool.h"

namespace Fx {
class PoolItem : public rq::Component {};
}  // namespace Fx
RQ_COMPONENT(Fx::PoolItem, rq::Component)

namespace {

using PFramework::AudioConfig;
using PFramework::AudioManager;
using PFramework::AudioScript;
using PFramework::AudioType;

using audiotest::Clip;
using PoolTest = audiotest::AudioTest;

TEST_F(PoolTest, PlainPoolHandsOutInactiveItemsAndGrowsWhenAllAreBusy) {
    auto* root = rq::GameObject::Create("root");
    PFramework::BasePool<Fx::PoolItem> pool(nullptr, root, 2);
    ASSERT_EQ(pool.Count(), 2u);
    for (auto& item : pool.Items()) {
        EXPECT_FALSE(item->gameObject()->activeSelf());
        EXPECT_EQ(item->transform()->parent(), root->transform());
    }
    Fx::PoolItem* a = pool.GetItem();
    Fx::PoolItem* b = pool.GetItem();
    Fx::PoolItem* c = pool.GetItem();  // both busy: a third is made
    EXPECT_NE(a, b);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(pool.Count(), 3u);
    EXPECT_TRUE(a->gameObject()->activeSelf() && b->gameObject()->activeSelf() && c->gameObject()->activeSelf());

    a->gameObject()->SetActive(false);  // handed back
    EXPECT_EQ(pool.GetItem(), a);
    EXPECT_EQ(pool.Items().back().get(), a);  // most recently handed out last
}

TEST_F(PoolTest, DestroyedItemsAreDroppedAndTemplateCopiesComeOutActive) {
    auto* tmpl = rq::GameObject::Create("template");
    tmpl->AddComponent<Fx::PoolItem>();
    tmpl->SetActive(false);  // a stored template is inactive: its copies still must be usable
    PFramework::BasePool<Fx::PoolItem> pool(tmpl, nullptr, 1);
    rq::Ref<Fx::PoolItem> first = pool.Items()[0];
    rq::Destroy(first->gameObject());
    Frames(1);

    Fx::PoolItem* item = pool.GetItem();
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->gameObject(), tmpl);
    EXPECT_EQ(item->gameObject()->name(), "template");
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(pool.Count(), 1u);  // the destroyed entry went, the new copy came
    EXPECT_NE(pool.GetItem(), item);  // still busy: not handed out twice
}

TEST_F(PoolTest, SixthOverlappingSoundGrowsThePoolAndFinishedPlayersAreReused) {
    AudioConfig jump{Clip(1.0), AudioType::Sound};
    AudioManager* manager = AudioManager::SafeInstance();
    ASSERT_EQ(manager->Pool().Count(), static_cast<size_t>(AudioManager::PoolInitCount));
    EXPECT_EQ(manager->transform()->children().size(), 5u);

    std::vector<AudioScript*> players;
    for (int i = 0; i < 6; ++i) players.push_back(AudioManager::Play(jump, false));
    EXPECT_EQ(manager->Pool().Count(), 6u);
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) EXPECT_NE(players[i], players[j]);
    for (AudioScript* p : players) EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(players[5]->transform()->parent(), manager->transform());

    Frames(5);  // 1.25 s: every one-shot has finished
    AudioScript* again = AudioManager::Play(jump, false);
    EXPECT_EQ(again, players[0]);  // the first free one, not a new player
    EXPECT_EQ(manager->Pool().Count(), 6u);
}

TEST_F(PoolTest, LoopsAndMutedPlayersStayBusy) {
    AudioConfig music{Clip(0.5), AudioType::Music};
    AudioConfig coin{Clip(0.5), AudioType::Sound};
    AudioScript* loop = AudioManager::Play(music, true);
    audiotest::SetEnabled(AudioType::Sound, false);
    AudioScript* muted = AudioManager::Play(coin, false);
    audiotest::SetEnabled(AudioType::Sound, true);
    AudioScript* next = AudioManager::Play(coin, false);
    EXPECT_NE(next, muted);  // muted, but still playing
    Frames(4);               // 1 s: the one-shots are over, the loop is not
    EXPECT_TRUE(loop->IsPlaying());
    AudioScript* reused = AudioManager::Play(coin, false);
    EXPECT_NE(reused, loop);
    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(PoolTest, ManagerIsCreatedOnFirstUseAndOnlyOnce) {
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    AudioScript* p = AudioManager::Play(AudioConfig{Clip(0.2), AudioType::Sound}, false);
    ASSERT_NE(p, nullptr);
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "PFramework.AudioManager (Singleton)");
    AudioManager::PlayFadeIn(AudioConfig{Clip(0.2), AudioType::Music}, 1.0f, false);
    EXPECT_EQ(rq::FindObjectsOfType<AudioManager>().size(), 1u);
}

}  // namespace
