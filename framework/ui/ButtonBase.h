// Base of the framework's buttons: routes the click of the clickable widget on the same object
// (or the first one among its children) to one overridable operation.
#pragma once

#include "engine/ui/Button.h"
#include "framework/core/CacheComponent.h"

namespace PFramework {

class ButtonBase : public CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<ButtonBase>& t);
    [[nodiscard]] rq::Button* Button();

    rq::Ref<rq::Button> _button;

protected:
    // Subclasses that override call the base first.
    void Awake() override;
    virtual void Button_OnClicked() {}

private:
    void OnClickedThunk() { Button_OnClicked(); }
    bool looked_ = false;
};

}  // namespace PFramework
