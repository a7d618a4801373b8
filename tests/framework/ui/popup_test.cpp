/*
 * Tests the popup stack, from opening through input to closing, with real key and touch events on
 * a canvas. A popup takes input only once its opening has finished, and closing first shuts input
 * off, then plays out and destroys the object. The tests therefore run frames between steps and
 * watch popups through rq::Ref, which reads null once the object is gone, where a raw pointer
 * would dangle. The confirm tests build on the same fixture and record the answers they receive.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTestSupport.h"
#include "framework/ui/PopupConfirm.h"
#include "framework/ui/PopupHelper.h"
#include "framework/ui/PopupTransition.h"

using PFramework::PopupBehaviour;
using PFramework::PopupHelper;

namespace {

class Popups : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, RQ_SOURCE_ASSETS, RQ_GENERATED_ASSETS});
        rq::GameObject* canvas = w.MakeCanvas();
        // Has to be on the canvas before a popup is made, since the tests give Create no parent.
        canvas->AddComponent<PFramework::PopupRootSetter>();
    }
    void TearDown() override { rq::Time::SetTimeScale(1); }
    static const rq::GameObject* T(const std::string& name) { return rq::ContentLoader::LoadTemplate(name); }
    void Back() {
        w.Key(SDL_SCANCODE_ESCAPE, true);
        w.Key(SDL_SCANCODE_ESCAPE, false);
    }
    // Presses Escape and runs the frame in which popups read it.
    void BackFrame() {
        // Press and release are both queued before the frame runs, so a popup sees one complete
        // key stroke and the key is not left held for later frames.
        w.events->Post({rq::InputEvent::Type::KeyDown, 0, {}, SDL_SCANCODE_ESCAPE});
        w.events->Post({rq::InputEvent::Type::KeyUp, 0, {}, SDL_SCANCODE_ESCAPE});
        w.Frame();
    }
    // Seconds of real time in 60 Hz frames.
    void Seconds(float s) { w.Frame(int(s * 60.0f + 0.5f)); }
    uitest::UiWorld w;
};

// One key stroke may close only one popup. After the first, b is gone and a must still be there
// with its input back; the second stroke then closes a.
TEST_F(Popups, OnlyTheNewestHearsTheBackKeyAndClosingItReturnsInput) {
    PopupBehaviour* a = PopupHelper::Create(T("PopupPlain"));
    Seconds(0.5f);
    PopupBehaviour* b = PopupHelper::Create(T("PopupPlain"));
    EXPECT_EQ(PopupBehaviour::PopupCount(), 2);
    EXPECT_FALSE(a->InputEnabled());
    // Newest is drawn last: its backdrop sits just behind it, above a.
    EXPECT_GT(b->transform()->GetSiblingIndex(), a->transform()->GetSiblingIndex());
    Seconds(0.5f);
    rq::Ref<PopupBehaviour> ra = a, rb = b;
    BackFrame();
    Seconds(0.3f);
    EXPECT_EQ(rb, nullptr);
    ASSERT_NE(ra, nullptr);
    EXPECT_TRUE(a->InputEnabled());
    EXPECT_EQ(PopupBehaviour::PopupCount(), 1);
    BackFrame();
    Seconds(0.3f);
    EXPECT_EQ(ra, nullptr);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

// OnClose fires as soon as closing starts and OnClosed when it has finished, which is why they are
// counted separately.
TEST_F(Popups, OpensAndClosesOnRealTimeWhileTheGameIsPaused) {
    rq::Time::SetTimeScale(0);
    PopupBehaviour* p = PopupHelper::Create(T("PopupPlain"));
    rq::Ref<PopupBehaviour> ref = p;
    int shown = 0, closing = 0, closed = 0;
    p->OnShow.Add(rq::Delegate<>::Lambda(this, &shown, [&] { ++shown; }));
    p->OnClose.Add(rq::Delegate<>::Lambda(this, &closing, [&] { ++closing; }));
    p->OnClosed.Add(rq::Delegate<>::Lambda(this, &closed, [&] { ++closed; }));
    EXPECT_FALSE(p->CanvasGroup()->interactable());
    Seconds(0.2f);
    BackFrame();  // still opening: ignored
    EXPECT_EQ(closing, 0);
    // With the 12 frames before and the one in BackFrame, this makes 28 frames, or about 0.47 s.
    Seconds(0.25f);  // past 0.4 s
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(p->CanvasGroup()->interactable());
    EXPECT_FLOAT_EQ(p->CanvasGroup()->alpha(), 1.0f);
    BackFrame();
    EXPECT_EQ(closing, 1);
    EXPECT_FALSE(p->CanvasGroup()->interactable());
    Seconds(0.1f);
    ASSERT_NE(ref, nullptr);  // halfway through the 0.2 s close
    EXPECT_LT(p->CanvasGroup()->alpha(), 0.9f);
    p->Close();  // a second request while closing is ignored
    Seconds(0.15f);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(closed, 1);
}

// Tries all three ordinary ways to close, then waits longer than a close takes, so a popup that
// had merely started to close would be noticed.
TEST_F(Popups, AllowCloseFalseIgnoresBackKeyCloseAndBackdropButNotForceClose) {
    PopupBehaviour* p = PopupHelper::Create(T("PopupPlain"));
    p->SetAllowClose(false);
    rq::Ref<PopupBehaviour> ref = p;
    Seconds(0.5f);
    BackFrame();
    p->Close();
    w.Down(1, {20, 20});  // on the backdrop, far from the panel
    w.Up(1, {20, 20});
    Seconds(0.3f);
    ASSERT_NE(ref, nullptr);
    p->ForceClose();
    Seconds(0.3f);
    EXPECT_EQ(ref, nullptr);
}

TEST_F(Popups, BackdropClickClosesAndTheBackdropGoesWithThePopup) {
    PopupBehaviour* p = PopupHelper::Create(T("PopupPlain"));
    rq::Ref<rq::GameObject> bg = p->GetComponent<PFramework::PopupTransitionBackground>()->Backdrop();
    ASSERT_NE(bg, nullptr);
    // The backdrop has to be the sibling directly before its popup: drawn behind it, but above any
    // older popup.
    EXPECT_EQ(bg->transform()->GetSiblingIndex() + 1, p->transform()->GetSiblingIndex());
    rq::Ref<PopupBehaviour> ref = p;
    w.Down(1, {20, 20});  // during the opening the backdrop swallows touches but does nothing
    w.Up(1, {20, 20});
    Seconds(0.5f);
    EXPECT_NEAR(bg->GetComponent<rq::Image>()->color().a, 0.6f, 1e-4f);
    w.Down(1, {640, 360});  // on the panel: not the backdrop
    w.Up(1, {640, 360});
    // Gives a wrongly accepted tap a frame to take effect before the check.
    w.Frame();
    ASSERT_NE(ref, nullptr);
    w.Down(1, {20, 20});
    w.Up(1, {20, 20});
    Seconds(0.3f);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(bg, nullptr);
}

TEST_F(Popups, ZeroOpenDurationClosesInTheSameCallAndNoTransitionsWaitTheDuration) {
    PopupBehaviour* instant = PopupHelper::Create(T("PopupInstant"));
    rq::Ref<PopupBehaviour> ri = instant;
    w.Frame(2);
    EXPECT_TRUE(instant->CanvasGroup()->interactable());
    instant->Close();
    // No frame runs between Close and this check, so the popup must already be destroyed when
    // Close returns. The raw pointer must not be used from here on.
    EXPECT_EQ(ri, nullptr);

    PopupBehaviour* bare = PopupHelper::Create(T("PopupBare"));
    ASSERT_NE(bare->CanvasGroup(), nullptr);  // made when the template has none
    Seconds(0.25f);
    // Without transitions to wait for, the popup still holds input back for its open duration:
    // closed to input after 15 frames, open to it after 21.
    EXPECT_FALSE(bare->CanvasGroup()->interactable());
    Seconds(0.1f);
    EXPECT_TRUE(bare->CanvasGroup()->interactable());
}

// Removes the older popup directly, without Close, so the stack has to drop an entry that is not
// its top and leave b in charge of input.
TEST_F(Popups, DestroyingAPopupBelowTheTopKeepsTheStackRight) {
    PopupBehaviour* a = PopupHelper::Create(T("PopupBare"));
    PopupBehaviour* b = PopupHelper::Create(T("PopupBare"));
    rq::Destroy(a->gameObject());
    w.Frame();
    EXPECT_EQ(PopupBehaviour::PopupCount(), 1);
    EXPECT_TRUE(b->InputEnabled());
}

class Confirms : public Popups {
protected:
    PFramework::PopupConfirm* Make() {
        auto* c = PopupHelper::CreateConfirm(T("UI/PopupConfirm"), "Reset", "Sure?",
                                             rq::Delegate<bool>::Lambda(this, &answers, [this](bool v) { answers.push_back(v); }));
        // Waits out the opening, as clicks are ignored until the popup is interactable.
        Seconds(0.5f);
        return c;
    }
    std::vector<bool> answers;
};

TEST_F(Confirms, ShippedTemplateShowsItsTexts) {
    auto* c = Make();
    EXPECT_EQ(c->_txtHeader->text(), "Reset");
    EXPECT_EQ(c->_txtContent->text(), "Sure?");
}

// An answer is given once, when closing begins, so neither a second click nor ForceClose may add
// another.
TEST_F(Confirms, YesReportsTrueOnceAndNoReportsFalse) {
    auto* c = Make();
    c->_btnYes->Click();
    c->_btnYes->Click();  // not interactable any more
    c->ForceClose();      // already closing: no second answer
    Seconds(0.3f);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // The list belongs to the fixture and would otherwise still hold the first popup's answer.
    answers.clear();
    c = Make();
    c->SetAllowClose(false);  // the buttons bypass it
    c->_btnNo->Click();
    Seconds(0.3f);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

// Backing out counts as a no. The second key stroke falls into the close and must not report
// again.
TEST_F(Confirms, BackKeyReportsFalseExactlyOnce) {
    Make();
    BackFrame();
    BackFrame();
    Seconds(0.3f);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

TEST_F(Confirms, MessageTemplateClosesFromItsOkButton) {
    auto* m = PopupHelper::CreateMessage(T("UI/PopupMessage"), "No video available at the moment.");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_txtContent->text(), "No video available at the moment.");
    rq::Ref<PopupBehaviour> ref = m;
    Seconds(0.5f);
    // Screen y grows downwards, so 130 units below the centre is 360 + 130 = 490. A real touch is
    // used here, which also checks that the button can be hit where the template puts it.
    w.Down(1, {640, 360 + 130});  // the OK button, 130 units below the centre
    w.Up(1, {640, 360 + 130});
    Seconds(0.3f);
    EXPECT_EQ(ref, nullptr);
}

}  // namespace
