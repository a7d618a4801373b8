/*
 * Builds a row of pips by cloning a template and afterwards only switches their grey look.
 * Construct throws away the old row and fills _imgHealths in order; UpdateHealth relies on that
 * order, since a pip's index decides whether it is in colour.
 */
#include "game/ui/hud/UIHealth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/MaterialFactory.h"

namespace Game {

namespace {
// Interface images have no material slot: they take the grey material's luminance switch.
void SetFull(rq::Image* pip, bool full) {
    if (!pip) return;
    const rq::Material* grey = MaterialFactory::MatGrayscale();
    pip->SetGrayscale(!full && grey && grey->grayscale());
}
}  // namespace

void UIHealth::Reflect(rq::TypeBuilder<UIHealth>& t) {
    t.Field("_objHealthTemplate", &UIHealth::_objHealthTemplate)
        .Field("_tfRoot", &UIHealth::_tfRoot)
        .Field("_imgHealths", &UIHealth::_imgHealths);
}

void UIHealth::Construct(int health, bool isFull) {
    for (auto& pip : _imgHealths)
        if (rq::Image* img = pip.get()) {
            // Gone from the layout now, although destroying waits for the frame's end.
            img->gameObject()->SetActive(false);
            rq::Destroy(img->gameObject());
        }
    // Emptied before the check below, so a missing template or container leaves an empty row
    // rather than references to destroyed pips.
    _imgHealths.clear();
    const rq::GameObject* source = _objHealthTemplate.get();
    rq::RectTransform* root = _tfRoot.get();
    if (!source || !root) {
        rq::Log::Warning("UIHealth on \"" + CacheObject()->name() + "\": no pip template or container");
        return;
    }
    _imgHealths.reserve(static_cast<size_t>(health > 0 ? health : 0));
    for (int i = 0; i < health; ++i) {
        rq::GameObject* pip = rq::Instantiate(source, root->transform());
        rq::Image* img = pip ? pip->GetComponentInChildren<rq::Image>(true) : nullptr;
        SetFull(img, isFull);
        // An entry is added even when the clone has no Image, so index i still stands for health
        // point i.
        _imgHealths.emplace_back(img);
    }
}

void UIHealth::UpdateHealth(int health) {
    // With 3 pips and health 2, indexes 0 and 1 are in colour and 2 is grey.
    for (size_t i = 0; i < _imgHealths.size(); ++i) SetFull(_imgHealths[i].get(), static_cast<int>(i) < health);
}

}  // namespace Game

RQ_COMPONENT(Game::UIHealth, PFramework::CacheComponent)
