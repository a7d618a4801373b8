#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Logs its object's name when it wakes up, and may switch another tree on from there.
class Switcher : public rq::Component {
public:
    rq::GameObject* other = nullptr;

protected:
    void OnEnable() override {
        Log().push_back(gameObject()->name());
        if (other) other->SetActive(true);
    }
};

rq::GameObject* Node(const char* name, rq::GameObject* parent) {
    rq::GameObject* g = rq::GameObject::Create(name, parent ? parent->transform() : nullptr);
    g->AddComponent<Switcher>();
    return g;
}

// The walk over a tree's children works on a snapshot kept for its level of nesting; a component
// that switches another tree on in the middle of the walk must leave the outer walk intact.
TEST(Activation, SwitchingATreeOnFromInsideAnotherWalkKeepsBothWalks) {
    rq::Engine engine;
    std::vector<std::string>& log = Log();
    rq::GameObject* a = Node("a", nullptr);
    rq::GameObject* b = Node("b", nullptr);
    a->SetActive(false);
    b->SetActive(false);
    rq::GameObject* a1 = Node("a1", a);
    Node("a2", a);
    Node("a3", a);
    for (const char* n : {"b1", "b2", "b3", "b4"}) Node(n, b);
    a1->GetComponent<Switcher>()->other = b;
    log.clear();

    a->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a1", "b", "b1", "b2", "b3", "b4", "a2", "a3"}));
    // And off and on again, as a pooled object goes.
    a->SetActive(false);
    b->SetActive(false);
    log.clear();
    a->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a1", "b", "b1", "b2", "b3", "b4", "a2", "a3"}));
}

}  // namespace
