// A headless engine with tweens, an event system and one empty scene, for interface tests.
// Screen fixed at 1280 x 720, so screen pixels and canvas units coincide (y flipped).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Time.h"

namespace uitest {

inline std::string FixtureRoot() { return std::string(RQ_SOURCE_ASSETS) + "/../tests/engine/ui/fixtures"; }

// Owns the engine and the event system for one test. The engine is given only a raw pointer to the
// event system, so the two have to be torn down in a fixed order.
class UiWorld {
public:
    // Screen size and asset roots are set through static calls, so they come before the engine is
    // built and scene 0 is requested; neither then sees values left by an earlier test.
    explicit UiWorld(rq::Vector2 screen = {1280, 720}) {
        rq::Canvas::OverrideScreenSize(screen);
        rq::Assets::SetRoots({FixtureRoot(), RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        engine = std::make_unique<rq::Engine>();
        rq::TweenSystem::Install(*engine);
        events = std::make_unique<rq::EventSystem>();
        engine->AddSystem(events.get(), rq::EventSystem::kOrder);
        rq::SceneManager::Get().LoadScene(0);
    }
    // The engine goes first because it was handed a raw pointer to events; letting the members
    // destruct by themselves would free events first. The screen override is static and outlives
    // this object, so it is zeroed.
    ~UiWorld() {
        rq::TweenSystem::Uninstall(*engine);
        engine.reset();
        events.reset();
        rq::Canvas::OverrideScreenSize({0, 0});
    }
    void Frame(int n = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine->RunFrame(dt);
    }
    rq::GameObject* MakeCanvas(const std::string& name = "Canvas") {
        rq::GameObject* g = rq::GameObject::Create(name);
        g->AddComponent<rq::RectTransform>();
        g->AddComponent<rq::Canvas>();
        return g;
    }
    // A rect with an image; anchors and pivot default to the parent's centre.
    static rq::GameObject* MakeRect(const std::string& name, rq::GameObject* parent, rq::Vector2 size,
                                    rq::Vector2 pos = {0, 0}, rq::Vector2 anchor = {0.5f, 0.5f}) {
        rq::GameObject* g = rq::GameObject::Create(name, parent->transform());
        auto* rt = g->AddComponent<rq::RectTransform>();
        // Using one point for both anchors means no stretching, so the size delta below is the
        // rect's actual size.
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        g->AddComponent<rq::Image>();
        return g;
    }
    // Screen pixels (y down) and immediate processing.
    void Post(rq::InputEvent::Type type, int id, rq::Vector2 screen,
              rq::PointerEventData::Source src = rq::PointerEventData::Source::Touch) {
        events->Post({type, id, screen, 0, src});
        // Draining the queue here lets a test check the outcome right after the call, without
        // running a frame.
        events->ProcessQueue();
    }
    void Down(int id, rq::Vector2 p) { Post(rq::InputEvent::Type::PointerDown, id, p); }
    void Move(int id, rq::Vector2 p) { Post(rq::InputEvent::Type::PointerMove, id, p); }
    void Up(int id, rq::Vector2 p) { Post(rq::InputEvent::Type::PointerUp, id, p); }
    void Key(int scancode, bool down) {
        // A key event has no pointer, so id and position stay zero and only the SDL scancode
        // matters.
        events->Post({down ? rq::InputEvent::Type::KeyDown : rq::InputEvent::Type::KeyUp, 0, {}, scancode});
        events->ProcessQueue();
    }

    std::unique_ptr<rq::Engine> engine;
    std::unique_ptr<rq::EventSystem> events;
};

}  // namespace uitest
