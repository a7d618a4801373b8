#include <gtest/gtest.h>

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
