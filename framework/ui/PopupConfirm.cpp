/*
 * Turns each way out of the question into one answer. Yes and No report first and then call
 * InternalClose directly; Close, ForceClose and the back key come through HandleClose, which
 * reports false. `reported_` lets only the first answer through.
 */
#include "framework/ui/PopupConfirm.h"

namespace PFramework {

void PopupConfirm::Reflect(rq::TypeBuilder<PopupConfirm>& t) {
    t.Field("_txtHeader", &PopupConfirm::_txtHeader)
        .Field("_txtContent", &PopupConfirm::_txtContent)
        .Field("_btnYes", &PopupConfirm::_btnYes)
        .Field("_btnNo", &PopupConfirm::_btnNo);
}

void PopupConfirm::Awake() {
    // Builds the stack entry, canvas group and opening sequence that closing relies on.
    PopupBehaviour::Awake();
    if (auto* no = _btnNo.get()) no->onClick.Add(this, &PopupConfirm::OnNo);
    if (auto* yes = _btnYes.get()) yes->onClick.Add(this, &PopupConfirm::OnYes);
}

void PopupConfirm::Construct(const std::string& header, const std::string& content, Listener<bool> onConfirm) {
    if (auto* h = _txtHeader.get()) h->SetText(header);
    if (auto* c = _txtContent.get()) c->SetText(content);
    // An empty listener is not added; calling Construct again adds a further one.
    if (onConfirm) OnConfirm.Add(std::move(onConfirm));
}

void PopupConfirm::Report(bool confirmed) {
    // A forced close while already closing must not report a second answer.
    if (reported_) return;
    reported_ = true;
    // The flag is already set here, so a listener that closes the popup cannot trigger a second
    // report.
    OnConfirm.Invoke(confirmed);
}

void PopupConfirm::OnYes() {
    Report(true);
    InternalClose();
}

void PopupConfirm::OnNo() {
    Report(false);
    InternalClose();
}

void PopupConfirm::HandleClose() { Report(false); }

void PopupMessage::Reflect(rq::TypeBuilder<PopupMessage>& t) { t.Field("_txtContent", &PopupMessage::_txtContent); }

void PopupMessage::Construct(const std::string& msg) {
    if (auto* c = _txtContent.get()) c->SetText(msg);
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::PopupConfirm, PFramework::PopupBehaviour)
RQ_COMPONENT(PFramework::PopupMessage, PFramework::PopupBehaviour)
