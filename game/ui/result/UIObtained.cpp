/*
 * Spawns the obtained popup from its template and fills it with one item per value. Create makes
 * the popup, looks up this component on it and hands over the list; Construct then settles the
 * grid's line count and adds the items in list order. A callback registered at startup lets the
 * video buttons reach the same path.
 */
#include "game/ui/result/UIObtained.h"

#include "engine/core/GameObject.h"
#include "engine/core/Startup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/ui/PopupBehaviour.h"
#include "framework/ui/PopupHelper.h"
#include "game/data/TemplateFactory.h"
#include "game/services/ButtonVideoAdEarnResource.h"
#include "game/ui/result/ObtainedItemUI.h"

namespace Game {

void UIObtained::Reflect(rq::TypeBuilder<UIObtained>& t) {
    t.Field("_tfContent", &UIObtained::_tfContent).Field("_objItemTemplate", &UIObtained::_objItemTemplate);
}

void UIObtained::Create(const ResourceValue& value) { (void)Create(std::vector<ResourceValue>{value}); }

PFramework::PopupBehaviour* UIObtained::Create(const std::vector<ResourceValue>& values) {
    const rq::GameObject* popupTemplate = TemplateFactory::PopupObtained();
    if (!popupTemplate) return nullptr;
    PFramework::PopupBehaviour* popup = PFramework::PopupHelper::Create(popupTemplate);
    if (!popup) return nullptr;
    // A popup without this component is still opened and returned, just with no items added.
    if (UIObtained* obtained = popup->GetComponent<UIObtained>()) obtained->Construct(values);
    return popup;
}

void UIObtained::Awake() {
    if (rq::GameObject* content = _tfContent.get()) _grid = content->GetComponent<rq::GridLayoutGroup>();
}

void UIObtained::Construct(const std::vector<ResourceValue>& values) {
    // Five values switch the grid to two lines; four leave its authored count alone. The grid is
    // looked up in Awake, so a Construct that ran earlier would skip this step.
    if (rq::GridLayoutGroup* grid = _grid.get(); grid && values.size() > MaxSingleLine) grid->_constraintCount = 2;
    for (const ResourceValue& value : values) AddItem(value);
}

void UIObtained::AddItem(const ResourceValue& value) {
    rq::GameObject* content = _tfContent.get();
    const rq::GameObject* itemTemplate = _objItemTemplate.get();
    if (!content || !itemTemplate) return;
    rq::GameObject* item = rq::Instantiate(itemTemplate, content->transform());
    // The copy is switched on explicitly, so the template itself may stay inactive.
    item->SetActive(true);
    if (ObtainedItemUI* ui = item->GetComponent<ObtainedItemUI>()) ui->Construct(value);
}

}  // namespace Game

RQ_COMPONENT(Game::UIObtained, PFramework::CacheComponent)

// Video buttons below the interface layer show what they paid in this popup.
RQ_STARTUP(EarnResourceObtained, rq::StartupPhase::CodeLoaded, 100, [] {
    Game::ButtonVideoAdEarnResource::SetObtainedSink([](const Game::ResourceValue& v) { Game::UIObtained::Create(v); });
})
