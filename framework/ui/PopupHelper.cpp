/*
 * Instantiates popups under one shared root and hands back the component the caller asked for. The
 * root comes from the PopupRootSetter that woke last, from SetPopupRoot, or from a scene search
 * when neither left a live one. The typed creators go through Create to the private Instantiate,
 * then fill the popup with its texts.
 */
#include "framework/ui/PopupHelper.h"

#include "engine/core/Log.h"
#include "framework/ui/PopupConfirm.h"
#include "framework/ui/PopupMessage.h"

namespace PFramework {

namespace {
rq::Ref<rq::GameObject> g_root;
}

void PopupRootSetter::Awake() { PopupHelper::SetPopupRoot(CacheTransform()); }

void PopupHelper::SetPopupRoot(rq::Transform* root) { g_root = root ? root->gameObject() : nullptr; }

// Searches the scene only while g_root is empty, for instance before the setter's Awake has run,
// and keeps what it finds for later calls.
rq::Transform* PopupHelper::PopupRoot() {
    if (!g_root)
        if (auto* setter = rq::FindObjectOfType<PopupRootSetter>()) g_root = setter->gameObject();
    rq::GameObject* root = g_root.get();
    return root ? root->transform() : nullptr;
}

rq::GameObject* PopupHelper::Instantiate(const rq::GameObject* popupTemplate) {
    if (!popupTemplate) {
        rq::Log::Warning("PopupHelper: no popup template given");
        return nullptr;
    }
    rq::Transform* root = PopupRoot();
    // Only a warning: the popup is still made, with a null parent.
    if (!root) rq::Log::Warning("PopupHelper: no popup root in the scene");
    rq::GameObject* made = rq::Instantiate(popupTemplate, root);
    if (made) made->transform()->SetAsLastSibling();  // drawn over every earlier popup
    return made;
}

PopupBehaviour* PopupHelper::Create(const rq::GameObject* popupTemplate) { return Create<PopupBehaviour>(popupTemplate); }

PopupConfirm* PopupHelper::CreateConfirm(const rq::GameObject* popupTemplate, const std::string& header,
                                         const std::string& content, Listener<bool> onConfirm) {
    auto* p = Create<PopupConfirm>(popupTemplate);
    // p is null when nothing was made or the template's object has no PopupConfirm.
    if (p) p->Construct(header, content, std::move(onConfirm));
    return p;
}

PopupMessage* PopupHelper::CreateMessage(const rq::GameObject* popupTemplate, const std::string& msg) {
    auto* p = Create<PopupMessage>(popupTemplate);
    if (p) p->Construct(msg);
    return p;
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::PopupRootSetter, PFramework::CacheComponent)
