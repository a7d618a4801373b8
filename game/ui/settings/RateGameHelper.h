// The store's in-app review flow run to its end on the persistent routine runner, so that it
// outlives the popup that started it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace Game {

class RateGameHelper {
public:
    // Reports true once the flow launched without error, false when no ticket came or the launch
    // failed. Nothing else happens: no store page, no gate.
    static void Rate(std::function<void(bool)> callback);

    // The popup's routine: the app-open advert stays gated while the store is in front; without a
    // working in-app review, the store page opens instead.
    [[nodiscard]] static rq::Routine ReviewRoutine();

    [[nodiscard]] static std::string ReviewErrorMessage(int error) { return "Show reivew:" + std::to_string(error); }

private:
    static rq::Routine RateRoutine(std::function<void(bool)> callback);
};

}  // namespace Game
