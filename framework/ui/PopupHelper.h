// Makes popups from templates under the scene's popup root, newest drawn on top.
//   auto* confirm = PopupHelper::CreateConfirm(tmpl, "Reset", "Are you sure?",
//                                              Delegate<bool>::Bind(this, &Settings::OnReset));
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/Callback.h"

namespace PFramework {

class PopupBehaviour;
class PopupConfirm;
class PopupMessage;

// Marks the transform popups are made under (one per scene).
class PopupRootSetter : public CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<PopupRootSetter>&) {}

protected:
    void Awake() override;
};

class PopupHelper {
public:
    // The root popups go under; found again through PopupRootSetter whenever it is gone.
    [[nodiscard]] static rq::Transform* PopupRoot();
    static void SetPopupRoot(rq::Transform* root);

    template <class T>
    static T* Create(const rq::GameObject* popupTemplate) {
        rq::GameObject* made = Instantiate(popupTemplate);
        return made ? made->GetComponent<T>() : nullptr;
    }
    static PopupBehaviour* Create(const rq::GameObject* popupTemplate);
    static PopupConfirm* CreateConfirm(const rq::GameObject* popupTemplate, const std::string& header,
                                       const std::string& content, Listener<bool> onConfirm);
    static PopupMessage* CreateMessage(const rq::GameObject* popupTemplate, const std::string& msg);

private:
    static rq::GameObject* Instantiate(const rq::GameObject* popupTemplate);
};

}  // namespace PFramework
