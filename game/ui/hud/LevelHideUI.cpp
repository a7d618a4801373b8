/*
 * Plays the title overlay once the level is announced on the message bus. Start notes the image's
 * alpha and subscribes; the level event then either hides text and image at once or builds a
 * single sequence that fades one out and the other in.
 */
#include "game/ui/hud/LevelHideUI.h"

#include "engine/ui/UITweens.h"
#include "framework/core/Messenger.h"
#include "game/level/LevelScript.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void LevelHideUI::Reflect(rq::TypeBuilder<LevelHideUI>& t) {
    t.Field("_imgMain", &LevelHideUI::_imgMain)
        .Field("_txtMain", &LevelHideUI::_txtMain)
        .Field("_textFadeDelay", &LevelHideUI::_textFadeDelay)
        .Field("_textFadeDuration", &LevelHideUI::_textFadeDuration)
        .Field("_imageFadeDuration", &LevelHideUI::_imageFadeDuration);
}

void LevelHideUI::Start() {
    // Must be read before the handler can run, since the handler sets this alpha to 0 and later
    // fades back to the noted value.
    if (rq::Image* image = _imgMain.get()) imageAlpha_ = image->color().a;
    Messenger::AddListener(GameEvent::Level_Construct, this, &LevelHideUI::GameEvent_LevelConstruct);
}

void LevelHideUI::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Level_Construct, this, &LevelHideUI::GameEvent_LevelConstruct);
    _sequence.Kill();
}

void LevelHideUI::GameEvent_LevelConstruct(LevelScript* level) {
    rq::Image* image = _imgMain.get();
    rq::Text* text = _txtMain.get();
    if (level && level->IsBossFight()) {
        if (text) text->SetAlpha(0);
        if (image) image->SetAlpha(0);
        return;
    }
    _sequence.Kill();
    _sequence = rq::Sequence::Create();
    _sequence.AppendInterval(_textFadeDelay);
    if (text) _sequence.Append(rq::UITweens::Fade(text, 0.0f, _textFadeDuration));
    if (image) {
        // Hidden now, not when its turn comes: with the default timings the image stays invisible
        // for 2 + 0.5 seconds and is back at 3.
        image->SetAlpha(0);
        _sequence.Append(rq::UITweens::Fade(image, imageAlpha_, _imageFadeDuration));
    }
    _sequence.SetLink(this);
}

}  // namespace Game

RQ_COMPONENT(Game::LevelHideUI, PFramework::CacheComponent)
