// A yes/no question. OnConfirm fires once per closing: true only for Yes; No, the back key, a
// backdrop click or a forced close report false.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/PopupBehaviour.h"

namespace PFramework {

class PopupConfirm : public PopupBehaviour {
public:
    static void Reflect(rq::TypeBuilder<PopupConfirm>& t);
    void Construct(const std::string& header, const std::string& content, Listener<bool> onConfirm);

    Callback<bool> OnConfirm;

    rq::Ref<rq::Text> _txtHeader;
    rq::Ref<rq::Text> _txtContent;
    rq::Ref<rq::Button> _btnYes;
    rq::Ref<rq::Button> _btnNo;

protected:
    void Awake() override;
    void HandleClose() override;

private:
    void OnYes();
    void OnNo();
    void Report(bool confirmed);
    bool reported_ = false;
};

// A message with one text.
class PopupMessage : public PopupBehaviour {
public:
    static void Reflect(rq::TypeBuilder<PopupMessage>& t);
    void Construct(const std::string& msg);
    rq::Ref<rq::Text> _txtContent;
};

}  // namespace PFramework
