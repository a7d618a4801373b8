/*
 * Turns a reward list into a short label, and clones a reward together with the amount it points
 * to.
 */
#include "game/ui/rewards/RewardText.h"

#include <memory>

#include "game/ui/result/CoinReward.h"

namespace Game {

std::string RewardText(const std::vector<ResourceValue>& values) {
    std::string out;
    for (const ResourceValue& v : values) {
        std::string part;
        if (v.Type() == ResourceType::Currency && v.Value()) part = PlusText(v.Value()->Count());
        else if (v.Type() == ResourceType::Skin) part = "Skin";
        // Values without a text, such as a currency with no amount, are skipped before the
        // separator is added. 100 coins and a skin read "+100 + Skin"; an empty list gives an
        // empty string.
        if (part.empty()) continue;
        if (!out.empty()) out += " + ";
        out += part;
    }
    return out;
}

ResourceValue DetachedCopy(const ResourceValue& value) {
    ResourceValue copy(value);
    // A value without an amount needs no more than the plain copy.
    if (const PFramework::PResourceValue* amount = value.Value())
        copy.SetValue(std::make_shared<PFramework::PResourceValue>(*amount));
    return copy;
}

}  // namespace Game
