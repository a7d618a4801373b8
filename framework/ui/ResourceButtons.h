// Buttons over the wallet: one that pays a resource in, one that spends a price.
#pragma once

#include "engine/ui/Text.h"
#include "framework/core/Callback.h"
#include "framework/core/data/PResourceValue.h"
#include "framework/ui/ButtonBase.h"

namespace PFramework {

// Pays _resourceValue into the wallet on each click, then raises OnEarn.
class PButtonEarnResource : public ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<PButtonEarnResource>& t);
    void Construct(PResourceValue value);
    // Button_OnClicked checks enabled(), so switching the component off stops the payout.
    void SetEnabled(bool enabled) { rq::Component::SetEnabled(enabled); }
    Callback<> OnEarn;

    rq::Ref<rq::Text> _txtMain;
    PResourceValue _resourceValue;

protected:
    void Button_OnClicked() override;
    virtual void UpdateUI();
    virtual void EarnResource();

private:
    // Set only by Construct; a _resourceValue filled in through reflection doesn't arm the button
    // by itself.
    bool hasValue_ = false;
};

class PButtonSpendResource : public ButtonBase {
public:
    static void Reflect(rq::TypeBuilder<PButtonSpendResource>& t);
    void Construct(PResourceValue value);
    // Raised after every accepted click: true once the price is paid, false when the wallet is
    // short.
    Callback<bool> OnSpend;

    rq::Ref<rq::Text> _txtMain;
    PResourceValue _resourceValue;

protected:
    void Button_OnClicked() override;
    void OnDestroy() override;
    virtual void UpdateUI();
    virtual void SpendResource(bool success);

private:
    // The number is ignored; since UpdateUI is virtual, a subclass can redraw itself on every
    // wallet change.
    void OnWalletChanged(int) { UpdateUI(); }
    void StopListening();
    bool hasValue_ = false;
    // Meaningful only while listening_ is true.
    PResourceType listened_ = PResourceType::Free;
    bool listening_ = false;
};

}  // namespace PFramework
