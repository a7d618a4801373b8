// A video button that pays a reward itself: when the video was watched to the end it grants its
// value (coins, lives or a skin) and shows it in the obtained popup.
#pragma once

#include "game/data/ResourceValue.h"
#include "game/services/ButtonVideoAd.h"

namespace Game {

class ButtonVideoAdEarnResource : public ButtonVideoAd {
public:
    // The interface layer opens the obtained popup (this layer cannot reach it directly).
    using ObtainedSink = void (*)(const ResourceValue& value);
    static void SetObtainedSink(ObtainedSink sink) { _obtainedSink = sink; }

    void Construct(ResourceValue value) { _value = std::move(value); }
    [[nodiscard]] const ResourceValue& Value() const { return _value; }

    static void Reflect(rq::TypeBuilder<ButtonVideoAdEarnResource>& t);

protected:
    void AdManager_OnReward(bool rewarded) override;

private:
    static inline ObtainedSink _obtainedSink = nullptr;

    ResourceValue _value;
};

}  // namespace Game
