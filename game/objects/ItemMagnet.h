// The magnet pick-up: switches on the ball's coin-pulling field for the rest of the run, free or
// after a rewarded video.
#pragma once

#include "game/objects/ItemCollectable.h"

namespace Game {

class ItemMagnet : public ItemCollectable {
public:
    [[nodiscard]] bool WatchAds() const { return _watchAds; }

    static void Reflect(rq::TypeBuilder<ItemMagnet>& t);

protected:
    void OnCollected(PlayerScript* player) override;

private:
    void Grant(PlayerScript* player);
    void Ads_OnReward(bool rewarded);

    bool _watchAds = false;
    // Which ball asked while its video plays (the ball may be gone when the video closes).
    rq::Ref<PFramework::CacheComponent> _pendingPlayer;
};

}  // namespace Game
