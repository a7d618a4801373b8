#include <SDL.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/KeyPointer.h"
#include "engine/ui/PointerEvents.h"

using rq::Vector2;

namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Records every notification it takes as "<kind>:<object>#<pointer>".
class Recorder : public rq::Component,
                 public rq::IPointerDownHandler,
                 public rq::IPointerUpHandler,
                 public rq::IPointerClickHandler,
                 public rq::IPointerEnterHandler,
                 public rq::IPointerExitHandler,
                 public rq::IBeginDragHandler,
                 public rq::IDragHandler,
                 public rq::IEndDragHandler {
public:
    void Note(const char* what, const rq::PointerEventData& e) {
        Log().push_back(std::string(what) + ":" + gameObject()->name() + "#" + std::to_string(e.pointerId));
    }
    void OnPointerDown(rq::PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(rq::PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(rq::PointerEventData& e) override { Note("click", e); }
    void OnPointerEnter(rq::PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(rq::PointerEventData& e) override { Note("exit", e); }
    void OnBeginDrag(rq::PointerEventData& e) override { Note("begindrag", e); }
    void OnDrag(rq::PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(rq::PointerEventData& e) override { Note("enddrag", e); }
};

// Only takes clicks (like a button inside a scroll view).
class ClickOnly : public rq::Component, public rq::IPointerClickHandler {
public:
    void OnPointerClick(rq::PointerEventData&) override { Log().push_back("click:" + gameObject()->name()); }
};

using Strings = std::vector<std::string>;

class Pointers : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        canvas = w.MakeCanvas();
        // Screen (y down) centres: a at (400, 360), b at (880, 360).
        a = uitest::UiWorld::MakeRect("a", canvas, {200, 200}, {-240, 0});
        b = uitest::UiWorld::MakeRect("b", canvas, {200, 200}, {240, 0});
        a->AddComponent<Recorder>();
        b->AddComponent<Recorder>();
    }
    uitest::UiWorld w;
    rq::GameObject *canvas, *a, *b;
};

TEST_F(Pointers, TopMostRectTakesThePressAndLaterSiblingsDrawOnTop) {
    auto* over = uitest::UiWorld::MakeRect("over", canvas, {100, 100}, {-240, 0});
    over->AddComponent<Recorder>();
    w.Down(1, {400, 360});
    w.Up(1, {400, 360});
    EXPECT_EQ(Log(), (Strings{"enter:over#1", "down:over#1", "up:over#1", "click:over#1", "exit:over#1"}));

    // Moving it first in sibling order puts it underneath: a takes the press.
    Log().clear();
    over->transform()->SetAsFirstSibling();
    w.Down(2, {400, 360});
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log()[1], "down:a#2");
}

TEST_F(Pointers, RaycastSkipsNonTargetsGroupsThatDoNotBlockAndMaskedParts) {
    // A label on top that is no raycast target lets the press through to a.
    auto* label = uitest::UiWorld::MakeRect("label", canvas, {200, 200}, {-240, 0});
    label->GetComponent<rq::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(w.events->Raycast({400, 360}), a);
    // A mask clips its child's hit area to the mask's own rect.
    auto* mask = uitest::UiWorld::MakeRect("mask", canvas, {100, 100}, {0, 0});
    mask->AddComponent<rq::Mask>();
    auto* content = uitest::UiWorld::MakeRect("content", mask, {400, 100}, {150, 0});
    EXPECT_EQ(w.events->Raycast({680, 360}), content);  // inside the mask
    EXPECT_EQ(w.events->Raycast({780, 360}), b);        // content sticks out here, but is clipped
    // A group that does not block hides b from pointers.
    b->AddComponent<rq::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(w.events->Raycast({880, 360}), nullptr);
}

TEST_F(Pointers, EventsBubbleToTheNearestParentWithAHandler) {
    auto* icon = uitest::UiWorld::MakeRect("icon", a, {50, 50});
    (void)icon;
    w.Down(3, {400, 360});
    EXPECT_EQ(Log(), (Strings{"enter:a#3", "down:a#3"}));
}

TEST_F(Pointers, SlidingFingerExitsAndEntersAndOnlyThePressedRectGetsUp) {
    w.Down(1, {400, 360});
    w.Move(1, {880, 360});
    w.Up(1, {880, 360});
    EXPECT_EQ(Log(), (Strings{"enter:a#1", "down:a#1", "exit:a#1", "enter:b#1", "begindrag:a#1", "drag:a#1",
                              "up:a#1", "enddrag:a#1", "exit:b#1"}));
}

TEST_F(Pointers, DragBeginsPastTheThresholdAndSwallowsNothingOfItsOwnTaker) {
    w.Down(1, {400, 360});
    w.Move(1, {405, 360});  // under the threshold: no drag
    w.Move(1, {420, 360});
    w.Up(1, {420, 360});
    EXPECT_EQ(Log(), (Strings{"enter:a#1", "down:a#1", "begindrag:a#1", "drag:a#1", "up:a#1", "click:a#1",
                              "enddrag:a#1", "exit:a#1"}));
}

TEST_F(Pointers, ADragTakenByAParentCancelsTheChildsClick) {
    auto* child = uitest::UiWorld::MakeRect("child", a, {100, 100});
    child->AddComponent<ClickOnly>();
    w.Down(1, {400, 360});
    w.Move(1, {440, 360});
    w.Up(1, {440, 360});
    for (auto& s : Log()) EXPECT_NE(s, "click:child");
    EXPECT_NE(std::find(Log().begin(), Log().end(), "begindrag:a#1"), Log().end());
}

TEST_F(Pointers, FingersAreIndependent) {
    w.Down(1, {400, 360});
    w.Down(2, {880, 360});
    w.Up(2, {880, 360});
    // Finger 1 still holds a: its release comes later and still clicks.
    w.Up(1, {400, 360});
    EXPECT_EQ(Log(), (Strings{"enter:a#1", "down:a#1", "enter:b#2", "down:b#2", "up:b#2", "click:b#2", "exit:b#2",
                              "up:a#1", "click:a#1", "exit:a#1"}));
}

// A finger pressed again without its release (the release got lost) finishes the old press
// first: the release lets the finger's record go, and the new press must not write into it.
TEST_F(Pointers, APressWhoseReleaseWasLostIsFinishedBeforeTheNextOne) {
    w.Down(1, {400, 360});
    w.Down(1, {880, 360});
    w.Up(1, {880, 360});
    EXPECT_EQ(Log(), (Strings{"enter:a#1", "down:a#1", "up:a#1", "click:a#1", "exit:a#1", "enter:b#1", "down:b#1",
                              "up:b#1", "click:b#1", "exit:b#1"}));
    EXPECT_EQ(w.events->pointer(1), nullptr);
}

TEST_F(Pointers, MouseHoversAndComesBackUnpressedAfterARelease) {
    using S = rq::PointerEventData::Source;
    int m = rq::EventSystem::kMousePointer;
    w.Post(rq::InputEvent::Type::PointerMove, m, {400, 360}, S::Mouse);
    EXPECT_EQ(Log(), (Strings{"enter:a#-1"}));
    EXPECT_FALSE(w.events->pointer(m)->pressed);
    w.Post(rq::InputEvent::Type::PointerDown, m, {400, 360}, S::Mouse);
    w.Post(rq::InputEvent::Type::PointerUp, m, {400, 360}, S::Mouse);
    EXPECT_EQ(Log(), (Strings{"enter:a#-1", "down:a#-1", "up:a#-1", "click:a#-1", "exit:a#-1", "enter:a#-1"}));
}

TEST_F(Pointers, HeldKeyPressesTheCentreOfItsRectThroughTheSamePath) {
    auto* kp = b->AddComponent<rq::KeyPointer>();
    kp->_keys = {"Right", "D"};
    // Bindings are read when the component is created; re-run by toggling the object.
    auto* c = uitest::UiWorld::MakeRect("c", canvas, {100, 100}, {0, -200});
    auto* kc = c->AddComponent<rq::KeyPointer>();
    (void)kc;
    b->SetActive(false);
    b->SetActive(true);
    Log().clear();
    w.Key(SDL_SCANCODE_RIGHT, true);
    w.Key(SDL_SCANCODE_RIGHT, true);  // a repeat changes nothing
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[1].substr(0, 7), "down:b#");
    EXPECT_TRUE(w.events->GetKey(SDL_SCANCODE_RIGHT));
    EXPECT_TRUE(w.events->GetKeyDown(SDL_SCANCODE_RIGHT));
    w.Key(SDL_SCANCODE_RIGHT, false);
    EXPECT_EQ(Log().size(), 5u);  // up, click, exit
    EXPECT_EQ(Log()[2].substr(0, 5), "up:b#");
    // Key-down flags last one frame.
    w.Key(SDL_SCANCODE_ESCAPE, true);
    EXPECT_TRUE(rq::EventSystem::BackKeyDown());
    w.Frame();
    EXPECT_FALSE(rq::EventSystem::BackKeyDown());
}

TEST_F(Pointers, LosingFocusReleasesEverythingHeld) {
    b->AddComponent<rq::KeyPointer>()->_keys = {"Right"};
    b->SetActive(false);
    b->SetActive(true);
    Log().clear();
    w.Key(SDL_SCANCODE_RIGHT, true);
    w.Down(1, {400, 360});
    w.events->Post({rq::InputEvent::Type::ReleaseAll});
    w.events->ProcessQueue();
    EXPECT_FALSE(w.events->GetKey(SDL_SCANCODE_RIGHT));
    EXPECT_EQ(std::count_if(Log().begin(), Log().end(), [](auto& s) { return s.rfind("up:", 0) == 0; }), 2);
}

// --- input scripts ---------------------------------------------------------------------------

TEST(InputScriptFile, ReplaysOnTheFrameClockThroughTheEventQueue) {
    Log().clear();
    uitest::UiWorld w({2560, 1440});
    auto* canvas = w.MakeCanvas();
    auto* target = uitest::UiWorld::MakeRect("t", canvas, {200, 200});
    target->AddComponent<Recorder>();
    auto script = rq::InputScript::Parse("0.1 tap 640 360\n", "s.txt");
    w.events->beforeInput = [&] { script.Pump(*w.events, rq::Time::unscaledTime(), {2560, 1440}); };
    w.Frame(5);  // 0.083 s
    EXPECT_TRUE(Log().empty());
    w.Frame();   // 0.1 s: the press, scaled to the real screen's centre
    EXPECT_EQ(Log(), (Strings{"enter:t#5001", "down:t#5001"}));
    w.Frame();   // the release follows a frame later
    EXPECT_EQ(Log().size(), 5u);
    EXPECT_TRUE(script.finished());
    w.events->beforeInput = nullptr;
}

}  // namespace
