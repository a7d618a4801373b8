/*
 * Keeps a resource amount on screen in step with the wallet. Construct sets the first amount and
 * subscribes once; later changes come through OnWalletChanged or AddValue, which store the new
 * amount at once and let a tween bring the text up to it. So `_value` is the target, which the
 * visible number may still be approaching.
 */
#include "framework/ui/PResourceBarUI.h"

#include <cmath>

#include "framework/core/data/PResourceExtensions.h"

namespace PFramework {

void PResourceBarUI::Reflect(rq::TypeBuilder<PResourceBarUI>& t) {
    t.Field("_txtValue", &PResourceBarUI::_txtValue)
        .Field("_type", &PResourceBarUI::_type)
        .Field("_manualConstruct", &PResourceBarUI::_manualConstruct);
}

void PResourceBarUI::Awake() {
    // With `_manualConstruct` the owner has to call Construct, or the wallet is not listened to.
    if (!_manualConstruct) Construct(PResourceExtensions::GetValue(_type));
}

void PResourceBarUI::Construct(int value) {
    _value = value;
    TextUpdate(value);
    if (listening_) return;  // constructing twice must not count every change twice
    if (auto* d = PResourceExtensions::GetData(_type)) {
        d->OnDataChanged.Add(this, &PResourceBarUI::OnWalletChanged);
        listening_ = true;
    }
}

void PResourceBarUI::OnWalletChanged(int n) {
    // Skips an amount already counted through AddValue: at 100, AddValue(50) makes 150, and a
    // wallet report of 150 starts no second tween.
    if (n == _value) return;
    int start = _value;
    _value = n;
    EaseValue(start, n);
}

void PResourceBarUI::AddValue(int addValue) {
    int start = _value;
    _value += addValue;
    EaseValue(start, _value);
}

void PResourceBarUI::EaseValue(int start, int end) {
    OnTrigger.Invoke(start < end ? TriggerPlus : TriggerMinus);
    _tween.Kill();
    _tween = rq::Tween::Virtual(float(start), float(end), EaseValueDuration,
                                [this](float v) { TextUpdate(int(std::lround(v))); })
                 .SetEase(rq::Ease::Linear)
                 .SetUpdate(true)
                 .SetLink(this)
                 .OnComplete([this, end] {
                     // Writes the exact integer, since a float cannot hold every int above
                     // 16777216.
                     TextUpdate(end);
                     OnTrigger.Invoke(TriggerIdle);
                 });
}

void PResourceBarUI::TextUpdate(int value) {
    if (auto* t = _txtValue.get()) t->SetText(std::to_string(value));
}

void PResourceBarUI::StopListening() {
    if (!listening_) return;
    // Looks the wallet up by `_type` again, so `_type` must not change while listening.
    if (auto* d = PResourceExtensions::GetData(_type)) d->OnDataChanged.Remove(this, &PResourceBarUI::OnWalletChanged);
    listening_ = false;
}

void PResourceBarUI::OnDestroy() {
    _tween.Kill();
    StopListening();
}

}  // namespace PFramework

RQ_COMPONENT(PFramework::PResourceBarUI, PFramework::CacheComponent)
