/*
 * Covers how content turns into live objects: templates are loaded by name, copied with their
 * references remapped, composed from includes with overrides, and wired to methods through event
 * lists. Each test gets its own engine, with the asset roots pointed at the fixtures folder. The
 * copy tests compare pointers, since a reference is right only if it names the exact object in the
 * right tree. The event and lenient tests drive the readers by hand with a load context, where
 * reading comes first and fixups second.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/EventList.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"

namespace {

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES});
        engine = std::make_unique<rq::Engine>();
    }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<rq::Engine> engine;
};

TEST_F(ContentTest, CopyRemapsReferencesInsideTheTreeOnly) {
    rq::GameObject* tpl = rq::ContentLoader::LoadTemplate("Coin");
    auto* outside = rq::GameObject::Create("outside")->AddComponent<Fx::Linker>();
    // This target has no parent and is not part of the template, so the copier has one reference
    // that it must carry over as it stands.
    tpl->GetComponent<Fx::Linker>()->_list = {outside};

    rq::GameObject* copy = rq::Instantiate(tpl, {3, 4, 0}, rq::Quaternion::identity());
    auto* link = copy->GetComponent<Fx::Linker>();
    auto* shine = copy->transform()->Find("Shine")->gameObject();
    EXPECT_EQ(link->_other.get(), shine->GetComponent<Fx::Linker>());
    EXPECT_EQ(link->_otherObject.get(), shine);
    EXPECT_NE(link->_other.get(), tpl->transform()->Find("Shine")->gameObject()->GetComponent<Fx::Linker>());
    ASSERT_EQ(link->_list.size(), 1u);
    EXPECT_EQ(link->_list[0].get(), outside);  // outside the copied tree: unchanged
    EXPECT_EQ(copy->transform()->position(), (rq::Vector3{3, 4, 0}));
    // The copy stands at y 4, so 4.5 means Shine keeps its 0.5 offset from the new root.
    EXPECT_NEAR(shine->transform()->position().y, 4.5f, 1e-5);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FALSE(tpl->activeInHierarchy());  // templates never take part in the frame
}

TEST_F(ContentTest, CopyOfALiveObjectAndItsComponent) {
    auto* a = rq::GameObject::Create("a");
    auto* b = rq::GameObject::Create("b", a->transform());
    auto* la = a->AddComponent<Fx::Linker>();
    auto* lb = b->AddComponent<Fx::Linker>();
    la->_other = lb;
    lb->_other = la;
    lb->_value = 42;
    // Passing a component copies its object and returns the matching component on the copy, so the
    // result can be used without a lookup.
    Fx::Linker* copyOfB = rq::Instantiate(lb);  // copies b's whole object, not its parent
    ASSERT_NE(copyOfB, nullptr);
    EXPECT_NE(copyOfB, lb);
    EXPECT_EQ(copyOfB->_value, 42);
    EXPECT_EQ(copyOfB->_other.get(), la);  // a is outside the copied tree
}

TEST_F(ContentTest, IncludeWithOverrides) {
    rq::GameObject* row = rq::Instantiate(rq::ContentLoader::LoadTemplate("Row"));
    auto* a = row->transform()->Find("Coin A");
    auto* b = row->transform()->Find("Coin B");
    ASSERT_TRUE(a && b);
    // The two includes differ in the coin's own value (1 against 5) and in the child's (9 against
    // 7), so an override meant for one must not reach the other.
    EXPECT_EQ(a->gameObject()->GetComponent<Fx::Linker>()->_value, 1);
    EXPECT_EQ(b->gameObject()->GetComponent<Fx::Linker>()->_value, 5);
    EXPECT_EQ(b->Find("Shine")->gameObject()->GetComponent<Fx::Linker>()->_value, 9);
    EXPECT_EQ(a->Find("Shine")->gameObject()->GetComponent<Fx::Linker>()->_value, 7);
    EXPECT_EQ(b->gameObject()->tag(), "Coin");
    // Internal references of each include point into that include.
    EXPECT_EQ(b->gameObject()->GetComponent<Fx::Linker>()->_other.get(),
              b->Find("Shine")->gameObject()->GetComponent<Fx::Linker>());
}

TEST_F(ContentTest, EventListsCallRegisteredMethods) {
    struct Holder : rq::Component {
        rq::EventList _events;
    };
    rq::Json j = rq::Json::parse(R"({"id":"root","components":[{"type":"Fx.Linker","id":"l"}],
        "children":[{"id":"kid","name":"Kid"}]})");
    // A detached tree takes no part in the engine until Place and Activate run further down, which
    // leaves time to resolve references against it.
    rq::GameObject* g = rq::ContentLoader::BuildDetached(j, "events.json");
    // Read an event list against the same ids through a resolver over the built tree.
    struct Resolver : rq::ReferenceResolver {
        rq::GameObject* root;
        // Ids arrive here without the leading "#" used in the JSON. An unknown id gives null.
        rq::Object* ResolveLocal(const std::string& id, const rq::TypeInfo*) override {
            if (id == "l") return root->GetComponent<Fx::Linker>();
            if (id == "kid") return root->transform()->Find("Kid")->gameObject();
            return nullptr;
        }
        rq::GameObject* ResolveTemplate(const std::string&) override { return nullptr; }
    } resolver;
    resolver.root = g;
    rq::LoadContext ctx;
    ctx.file = "events.json";
    ctx.resolver = &resolver;
    rq::EventList list;
    rq::FieldTraits<rq::EventList>::Read(rq::Json::parse(R"([
        {"target":"#l","component":"Fx.Linker","method":"SetValue","arg":12},
        {"target":"#kid","method":"SetActive","arg":false}])"),
                                         list, ctx);
    // Method lookup waits for this call: the bad list at the end of the test throws from
    // RunFixups, not from Read. A list therefore has to stay alive between the two calls.
    ctx.RunFixups();
    rq::ContentLoader::Place(g, nullptr, nullptr);
    rq::ContentLoader::Activate(g);
    list.Invoke();
    EXPECT_EQ(g->GetComponent<Fx::Linker>()->_value, 12);
    EXPECT_FALSE(g->transform()->Find("Kid")->gameObject()->activeSelf());

    // An argument that never went through loading still does not convert out of range.
    auto* numbers = g->AddComponent<Fx::Numbers>();
    // Starting from 5 shows that the 0 expected below comes from a call that did happen, with the
    // oversized argument replaced, and not from a skipped entry.
    numbers->count = 5;
    rq::EventList direct;
    const rq::TypeInfo* owner = nullptr;
    const rq::MethodInfo* setCount = rq::TypeRegistry::Get().Of<Fx::Numbers>()->FindMethod("SetCount", &owner);
    ASSERT_NE(setCount, nullptr);
    direct.mutableEntries().push_back({numbers, setCount, owner, rq::Json(1e300)});
    direct.Invoke();
    EXPECT_EQ(numbers->count, 0);

    rq::EventList bad;
    rq::FieldTraits<rq::EventList>::Read(rq::Json::parse(R"([{"target":"#l","component":"Fx.Linker","method":"Nope"}])"),
                                         bad, ctx);
    EXPECT_THROW(ctx.RunFixups(), rq::ContentError);
}

TEST_F(ContentTest, LenientReadingKeepsDefaultsForWhatDoesNotFit) {
    Fx::Linker l;
    l._value = 3;
    rq::LoadContext ctx;
    ctx.lenient = true;
    const rq::TypeInfo* t = rq::TypeRegistry::Get().Of<Fx::Linker>();
    // Two separate problems, a string for an integer field and a field the type does not have,
    // give one warning each, hence the count of 2. In lenient mode neither one throws.
    t->ReadFields(&l, rq::Json::parse(R"({"_value":"x","_extra":1})"), ctx);
    EXPECT_EQ(l._value, 3);
    EXPECT_EQ(ctx.warnings.size(), 2u);
}

}  // namespace
