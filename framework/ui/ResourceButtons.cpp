/*
 * Implements the two wallet buttons. Construct hands a button its resource type and amount and
 * draws the label; a click then changes the wallet through PResourceExtensions and raises the
 * button's event. The spend button also subscribes to its resource's data, redraws on each change,
 * and drops the subscription on a new Construct or on destruction.
 */
#include "framework/ui/ResourceButtons.h"

#include <string>

#include "framework/core/data/PResourceExtensions.h"

namespace PFramework {

void PButtonEarnResource::Reflect(rq::TypeBuilder<PButtonEarnResource>& t) {
    t.Field("_txtMain", &PButtonEarnResource::_txtMain).Field("_resourceValue", &PButtonEarnResource::_resourceValue);
}

void PButtonEarnResource::Construct(PResourceValue value) {
    _resourceValue = value;
    hasValue_ = true;
    UpdateUI();
}

void PButtonEarnResource::UpdateUI() {
    if (auto* t = _txtMain.get()) t->SetText(std::to_string(_resourceValue.Count()));
}

void PButtonEarnResource::Button_OnClicked() {
    // Clicks do nothing until Construct has supplied a value.
    if (!enabled() || !hasValue_) return;
    EarnResource();
}

void PButtonEarnResource::EarnResource() {
    PResourceExtensions::AddValue(_resourceValue.Type(), _resourceValue.Count());
    OnEarn.Invoke();
}

void PButtonSpendResource::Reflect(rq::TypeBuilder<PButtonSpendResource>& t) {
    t.Field("_txtMain", &PButtonSpendResource::_txtMain).Field("_resourceValue", &PButtonSpendResource::_resourceValue);
}

void PButtonSpendResource::StopListening() {
    if (!listening_) return;
    // Uses listened_, not _resourceValue, because that public field may have changed type since
    // the subscription.
    if (auto* d = PResourceExtensions::GetData(listened_)) d->OnDataChanged.Remove(this, &PButtonSpendResource::OnWalletChanged);
    listening_ = false;
}

void PButtonSpendResource::Construct(PResourceValue value) {
    // The old subscription goes first, or a button rebuilt for another resource would still react
    // to the former one.
    StopListening();
    if (auto* d = PResourceExtensions::GetData(value.Type())) {
        d->OnDataChanged.Add(this, &PButtonSpendResource::OnWalletChanged);
        listened_ = value.Type();
        listening_ = true;
    }
    _resourceValue = value;
    hasValue_ = true;
    UpdateUI();
}

void PButtonSpendResource::UpdateUI() {
    if (auto* t = _txtMain.get())
        t->SetText(_resourceValue.Count() == 0 ? "FREE" : std::to_string(_resourceValue.Count()));
}

void PButtonSpendResource::Button_OnClicked() {
    if (!hasValue_) return;
    // A price of 50 against a wallet of 30 passes false: nothing is taken, but OnSpend still
    // fires.
    SpendResource(PResourceExtensions::GetValue(_resourceValue.Type()) >= _resourceValue.Count());
}

void PButtonSpendResource::SpendResource(bool success) {
    // A price of 0 leaves the wallet untouched, so it raises no change there.
    if (success && _resourceValue.Count() != 0)
        PResourceExtensions::AddValue(_resourceValue.Type(), -_resourceValue.Count());
    OnSpend.Invoke(success);
}

void PButtonSpendResource::OnDestroy() { StopListening(); }

}  // namespace PFramework

RQ_COMPONENT(PFramework::PButtonEarnResource, PFramework::ButtonBase)
RQ_COMPONENT(PFramework::PButtonSpendResource, PFramework::ButtonBase)
