/*
 * Finds the widget a button listens to and, on Awake, hooks its click to the overridable
 * operation.
 */
#include "framework/ui/ButtonBase.h"

#include "engine/core/GameObject.h"

namespace PFramework {

void ButtonBase::Reflect(rq::TypeBuilder<ButtonBase>& t) { t.Field("_button", &ButtonBase::_button); }

rq::Button* ButtonBase::Button() {
    // The search runs at most once, even when it finds nothing; a preset `_button` skips it.
    if (!_button && !looked_) {
        looked_ = true;
        rq::Button* b = GetComponent<rq::Button>();
        if (!b) b = CacheObject()->GetComponentInChildren<rq::Button>(true);
        _button = b;
    }
    return _button.get();
}

void ButtonBase::Awake() {
    if (rq::Button* b = Button()) b->onClick.Add(this, &ButtonBase::OnClickedThunk);
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::ButtonBase, PFramework::CacheComponent)
