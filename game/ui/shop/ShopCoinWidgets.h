// The shop's two coin widgets: the balance and the price of a skin, both in the short count
// format (1.2K) so four digits and more still fit their small frames.
#pragma once

#include "framework/ui/PResourceBarUI.h"
#include "framework/ui/ResourceButtons.h"

namespace Game {

class UIResourceBarCoin : public PFramework::PResourceBarUI {
public:
    static void Reflect(rq::TypeBuilder<UIResourceBarCoin>&) {}

protected:
    void TextUpdate(int value) override;
};

class ButtonSpendResource : public PFramework::PButtonSpendResource {
public:
    static void Reflect(rq::TypeBuilder<ButtonSpendResource>&) {}

protected:
    void UpdateUI() override;
};

}  // namespace Game
