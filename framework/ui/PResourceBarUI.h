// Wallet counter: shows the amount of one resource and counts to a new amount over 0.75 s of real
// time when the wallet changes ("Plus"/"Minus" then "Idle" on an optional animator).
#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/core/CacheComponent.h"
#include "framework/core/Callback.h"
#include "framework/core/data/PResourceType.h"

namespace PFramework {

class PResourceBarUI : public CacheComponent {
public:
    static constexpr float EaseValueDuration = 0.75f;
    static constexpr const char* TriggerPlus = "Plus";
    static constexpr const char* TriggerMinus = "Minus";
    static constexpr const char* TriggerIdle = "Idle";

    static void Reflect(rq::TypeBuilder<PResourceBarUI>& t);
    void Construct(int value);
    void AddValue(int addValue);
    [[nodiscard]] int Value() const { return _value; }

    // Animator stand-in: receives the trigger names (the animator layer is not ours).
    Callback<const std::string&> OnTrigger;

    rq::Ref<rq::Text> _txtValue;
    PResourceType _type = PResourceType::Coin;
    bool _manualConstruct = false;
    int _value = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void TextUpdate(int value);

private:
    void OnWalletChanged(int n);
    void EaseValue(int start, int end);
    void StopListening();
    rq::Tween _tween;
    bool listening_ = false;
};

}  // namespace PFramework
