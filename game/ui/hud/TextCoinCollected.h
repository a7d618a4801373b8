// The coins picked up in this run so far (they reach the wallet only when the run ends), so the
// HUD can show what a run is worth while it is played.
#pragma once

#include "framework/ui/TextBase.h"

namespace Game {

class TextCoinCollected : public PFramework::TextBase {
public:
    static void Reflect(rq::TypeBuilder<TextCoinCollected>&) {}
    void GameEvent_CoinCollected(int coins);
    [[nodiscard]] int Coins() const { return coins_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    int coins_ = 0;
};

}  // namespace Game
