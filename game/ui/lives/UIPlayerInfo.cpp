/*
 * Keeps the panel in step with two sources: health arrives as a Messenger event, lives through the
 * OnDataChanged callback of the lives resource. Start fills in the lives before it listens, while
 * the pips keep their look until the first health event. OnDestroy undoes both subscriptions.
 */
#include "game/ui/lives/UIPlayerInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Messenger.h"
#include "framework/core/data/PResourceExtensions.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;
using PFramework::PResourceExtensions;
using PFramework::PResourceType;

void UIPlayerInfo::Reflect(rq::TypeBuilder<UIPlayerInfo>& t) {
    t.Field("_imgHealths", &UIPlayerInfo::_imgHealths)
        .Field("_objLiveInfinity", &UIPlayerInfo::_objLiveInfinity)
        .Field("_txtLive", &UIPlayerInfo::_txtLive);
}

void UIPlayerInfo::Start() {
    UpdateLive();
    Messenger::AddListener(GameEvent::Player_Health, this, &UIPlayerInfo::UpdateHealth);
    if (auto* live = PResourceExtensions::GetData(PResourceType::Live)) {
        live->OnDataChanged.Add(this, &UIPlayerInfo::OnLiveChanged);
        // GetData may give none, so this records that the callback was really added; OnDestroy
        // skips the removal otherwise.
        listening_ = true;
    }
}

void UIPlayerInfo::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Player_Health, this, &UIPlayerInfo::UpdateHealth);
    if (!listening_) return;
    if (auto* live = PResourceExtensions::GetData(PResourceType::Live))
        live->OnDataChanged.Remove(this, &UIPlayerInfo::OnLiveChanged);
    listening_ = false;
}

void UIPlayerInfo::UpdateHealth(int health) {
    // With 3 pips and health 2, only index 2 turns grey. The cast keeps the comparison signed, so
    // a negative health greys the whole row.
    for (size_t i = 0; i < _imgHealths.size(); ++i)
        if (rq::Image* pip = _imgHealths[i].get()) pip->SetGrayscale(static_cast<int>(i) >= health);
}

void UIPlayerInfo::UpdateLive() {
    // The count is kept in the text for a display that drops the marker; lives read as unlimited.
    if (rq::Text* text = _txtLive.get()) {
        text->SetText(std::to_string(PResourceExtensions::GetValue(PResourceType::Live)));
        text->gameObject()->SetActive(false);
    }
    if (rq::GameObject* marker = _objLiveInfinity.get()) marker->SetActive(true);
}

}  // namespace Game

RQ_COMPONENT(Game::UIPlayerInfo, PFramework::CacheComponent)
