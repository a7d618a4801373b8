// The settings popup's two maintenance buttons. Clear data asks first (a confirm popup), then
// deletes every save and reloads the menu as a first start: level 0 plays. Unlock-all is a
// developer's shortcut, hidden unless the run was started with --developer.
#pragma once

#include "framework/ui/ButtonBase.h"

namespace Game {

class ButtonClearData : public PFramework::ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonClearData>& t);

    // What Yes does: every block deletes itself, and the menu that follows starts as a fresh install.
    static void ClearData();

    rq::Ref<rq::GameObject> _popupConfirm;  // the question's template

protected:
    void Button_OnClicked() override;

private:
    void OnConfirm(bool yes);
};

class ButtonUnlockAllLevel : public PFramework::ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<ButtonUnlockAllLevel>&) {}

    // Set from --developer when the run starts.
    static inline bool DeveloperEnabled = false;
    static void UnlockAll();

protected:
    void Awake() override;
    void Button_OnClicked() override;
};

}  // namespace Game
