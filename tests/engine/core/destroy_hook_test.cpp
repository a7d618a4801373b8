#include <gtest/gtest.h>

#include "engine/core/Callback.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Owns an object beside it and destroys that object when it goes (a popup's backdrop).
class DestroysPartner : public rq::Component {
public:
    rq::Ref<rq::GameObject> partner;

protected:
    void OnDestroy() override {
        if (auto* p = partner.get()) rq::Destroy(p);
    }
};

TEST(DestroyHooks, QueueingASiblingWhileTheirParentIsFreedIsSafe) {
    rq::Engine engine;
    rq::GameObject* parent = rq::GameObject::Create("parent");
    rq::GameObject* partner = rq::GameObject::Create("partner", parent->transform());
    rq::GameObject* owner = rq::GameObject::Create("owner", parent->transform());
    owner->AddComponent<DestroysPartner>()->partner = partner;
    rq::Ref<rq::GameObject> watch = partner;
    // The parent (and with it the partner) is freed at once; the hook's queued destroy of the
    // partner must be dropped rather than run on freed memory at the end of the frame.
    rq::DestroyImmediate(parent);
    EXPECT_EQ(watch, nullptr);
    engine.RunFrame(1.0f / 60.0f);
}

}  // namespace

namespace {

// A source that says goodbye to its listener from its destroy hook (a popup's closed callback),
// and a listener that counts the goodbyes it hears.
class Listener : public rq::Component {
public:
    int heard = 0;
    void Goodbye() { ++heard; }
};
class Source : public rq::Component {
public:
    rq::Callback<> closed;

protected:
    void OnDestroy() override { closed.Invoke(); }
};

TEST(DestroyHooks, TearingDownEveryRootRunsAllHooksBeforeFreeingAny) {
    // Both orders of the two roots: the listener's tree may go first.
    for (bool listenerFirst : {true, false}) {
        SCOPED_TRACE(listenerFirst ? "listener first" : "source first");
        int heard = -1;
        {
            rq::Engine engine;
            rq::GameObject* a = rq::GameObject::Create(listenerFirst ? "listener" : "source");
            rq::GameObject* b = rq::GameObject::Create(listenerFirst ? "source" : "listener");
            Listener* listener = (listenerFirst ? a : b)->AddComponent<Listener>();
            Source* source = (listenerFirst ? b : a)->AddComponent<Source>();
            source->closed.Add(rq::Delegate<>::Bind(listener, &Listener::Goodbye));
            // The listener's count is read through its own goodbye, before its memory goes.
            source->closed.Add(rq::Delegate<>::Lambda(source, nullptr, [&heard, listener] { heard = listener->heard; }));
            engine.RunFrame(1.0f / 60.0f);
        }  // the engine tears down every root, persistent or not
        EXPECT_EQ(heard, 1);
    }
}

}  // namespace
