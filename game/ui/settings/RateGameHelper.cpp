#include "game/ui/settings/RateGameHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Review.h"
#include "framework/core/utils/PRoutineRunner.h"
#include "framework/ui/Buttons.h"
#include "game/services/AppOpenShow.h"

namespace Game {

namespace {
// The store page takes over when the in-app flow cannot.
void FallBackToStore(rq::ReviewError error) {
    rq::Log::Warning(RateGameHelper::ReviewErrorMessage(static_cast<int>(error)));
    (void)rq::Application::OpenURL(PFramework::ButtonRate::StoreUrl());
}
}  // namespace

void RateGameHelper::Rate(std::function<void(bool)> callback) {
    (void)PFramework::PRoutineRunner::PStartRoutine(RateRoutine(std::move(callback)));
}

// The waits capture plain pointers: the operations live in the routine's own locals, and g++ 12
// has been seen to release a shared owner captured by a lambda temporary of a co_await too early.
rq::Routine RateGameHelper::RateRoutine(std::function<void(bool)> callback) {
    auto request = rq::Review::Service()->RequestReviewFlow();
    co_await rq::WaitUntil([op = request.get()] { return op->done; });
    bool launched = false;
    if (request->error == rq::ReviewError::None) {
        auto launch = rq::Review::Service()->LaunchReviewFlow(request->ticket);
        co_await rq::WaitUntil([op = launch.get()] { return op->done; });
        launched = launch->error == rq::ReviewError::None;
    }
    if (callback) callback(launched);
}

rq::Routine RateGameHelper::ReviewRoutine() {
    AppOpenShow::canshow += 1;
    auto request = rq::Review::Service()->RequestReviewFlow();
    co_await rq::WaitUntil([op = request.get()] { return op->done; });
    if (request->error != rq::ReviewError::None) {
        FallBackToStore(request->error);
        AppOpenShow::canshow -= 1;
        co_return;
    }
    // Asked again: a service replaced while the request ran must not be called through.
    auto launch = rq::Review::Service()->LaunchReviewFlow(request->ticket);
    co_await rq::WaitUntil([op = launch.get()] { return op->done; });
    if (launch->error != rq::ReviewError::None) FallBackToStore(launch->error);
    AppOpenShow::canshow -= 1;
    if (launch->error == rq::ReviewError::None) rq::Log::Error("AppOpenShow.canshow:" + std::to_string(AppOpenShow::canshow));
}

}  // namespace Game
