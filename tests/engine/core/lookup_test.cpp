// Component lookups: registered types answer through the registry's base chain, everything else
// (interfaces, types that never registered) through the language; both must give the same answers.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace Lk {

class IPing {
public:
    virtual ~IPing() = default;
    virtual int Ping() const = 0;
};
class Base : public rq::Component {};
class Mid : public Base {};
class Leaf : public Mid, public IPing {
public:
    int Ping() const override { return 7; }
};
// Never registered, though its base is: found only through the language.
class Stray : public Base {};
// An unregistered link in the middle of a registered chain.
class Gap : public rq::Component {};
class PastGap : public Gap, public IPing {
public:
    int Ping() const override { return 9; }
};

}  // namespace Lk

RQ_COMPONENT(Lk::Base, rq::Component)
RQ_COMPONENT(Lk::Mid, Lk::Base)
RQ_COMPONENT(Lk::Leaf, Lk::Mid)
RQ_COMPONENT(Lk::PastGap, rq::Component)

namespace {

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<rq::Engine>(); }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<rq::Engine> engine;
};

TEST_F(LookupTest, FirstMatchInOrderThroughBasesInterfacesAndUnregisteredTypes) {
    auto* g = rq::GameObject::Create("g");
    auto* stray = g->AddComponent<Lk::Stray>();
    auto* mid = g->AddComponent<Lk::Mid>();
    auto* gap = g->AddComponent<Lk::PastGap>();
    auto* leaf = g->AddComponent<Lk::Leaf>();
    auto* base = g->AddComponent<Lk::Base>();

    EXPECT_EQ(g->GetComponent<rq::Component>(), stray);
    EXPECT_EQ(g->GetComponent<Lk::Base>(), stray);
    EXPECT_EQ(g->GetComponent<Lk::Mid>(), mid);
    EXPECT_EQ(g->GetComponent<Lk::Leaf>(), leaf);
    EXPECT_EQ(g->GetComponent<Lk::Stray>(), stray);
    EXPECT_EQ(g->GetComponent<Lk::Gap>(), gap);
    EXPECT_EQ(g->GetComponent<Lk::IPing>(), static_cast<Lk::IPing*>(gap));

    EXPECT_EQ(g->GetComponents<Lk::Base>(), (std::vector<Lk::Base*>{stray, mid, leaf, base}));
    EXPECT_EQ(g->GetComponents<Lk::Mid>(), (std::vector<Lk::Mid*>{mid, leaf}));
    EXPECT_EQ(g->GetComponents<Lk::IPing>(), (std::vector<Lk::IPing*>{gap, leaf}));
    EXPECT_EQ(g->GetComponents<rq::Component>().size(), 5u);
    // The pointer handed back is the object itself at the asked-for type, not a reinterpretation.
    EXPECT_EQ(g->GetComponent<Lk::IPing>()->Ping(), 9);
}

TEST_F(LookupTest, DestroyedComponentsAreSkippedAtOnceAndRemovedOnesAreGone) {
    auto* g = rq::GameObject::Create("g");
    auto* first = g->AddComponent<Lk::Leaf>();
    auto* second = g->AddComponent<Lk::Leaf>();
    rq::Destroy(first);  // freed at the end of the frame, unseen from now on
    EXPECT_EQ(g->GetComponent<Lk::Base>(), second);
    EXPECT_EQ(g->GetComponent<Lk::IPing>(), static_cast<Lk::IPing*>(second));
    EXPECT_EQ(g->GetComponents<Lk::Mid>(), (std::vector<Lk::Mid*>{second}));
    rq::DestroyImmediate(second);
    EXPECT_EQ(g->GetComponent<Lk::Base>(), nullptr);
    EXPECT_EQ(g->GetComponent<Lk::IPing>(), nullptr);
    auto* later = g->AddComponent<Lk::Mid>();
    EXPECT_EQ(g->GetComponent<Lk::Base>(), later);
}

TEST_F(LookupTest, ParentAndChildLookupsWalkTheTreeAndSkipInactiveChildrenUnlessAsked) {
    auto* root = rq::GameObject::Create("root");
    auto* a = rq::GameObject::Create("a", root->transform());
    auto* b = rq::GameObject::Create("b", root->transform());
    auto* aLeaf = a->AddComponent<Lk::Leaf>();
    auto* bMid = b->AddComponent<Lk::Mid>();
    auto* rootBase = root->AddComponent<Lk::Base>();

    EXPECT_EQ(a->GetComponentInParent<Lk::Base>(), aLeaf);     // this object first
    EXPECT_EQ(b->GetComponentInParent<Lk::Leaf>(), nullptr);   // a sibling is no parent
    EXPECT_EQ(b->GetComponentInParent<Lk::IPing>(), nullptr);
    auto* bLeaf = b->AddComponent<Lk::Leaf>();
    EXPECT_EQ(b->GetComponentInParent<Lk::IPing>(), static_cast<Lk::IPing*>(bLeaf));
    EXPECT_EQ(root->GetComponentInChildren<Lk::Mid>(), aLeaf);  // depth first, siblings in order
    EXPECT_EQ(root->GetComponentInChildren<Lk::Base>(), rootBase);

    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Lk::Mid>(), bMid);
    EXPECT_EQ(root->GetComponentInChildren<Lk::Mid>(true), aLeaf);
    EXPECT_EQ(root->GetComponentsInChildren<Lk::IPing>(),
              (std::vector<Lk::IPing*>{static_cast<Lk::IPing*>(bLeaf)}));
    EXPECT_EQ(root->GetComponentsInChildren<Lk::IPing>(true).size(), 2u);
}

// The registry's base chain is what lookups trust; a registration naming the wrong base would make
// GetComponent miss (or find) components silently. Every registered component type linked into
// this test is checked against the language's answer.
TEST_F(LookupTest, RegisteredBaseChainsAgreeWithTheLanguageForEveryComponentType) {
    int checked = 0;
    for (const rq::TypeInfo* dyn : rq::TypeRegistry::Get().All()) {
        if (!dyn->isComponent || !dyn->create) continue;
        std::unique_ptr<rq::Object> made(dyn->toObject(dyn->create()));
        for (const rq::TypeInfo* want : rq::TypeRegistry::Get().All()) {
            if (!want->isObject || !want->isInstance) continue;
            EXPECT_EQ(dyn->IsA(want), want->isInstance(made.get())) << dyn->name << " is-a " << want->name;
        }
        ++checked;
    }
    EXPECT_GT(checked, 3);
}

}  // namespace
