/*
 * Answers review requests with shared operation objects that callers poll through their done flag.
 * The desktop service returns operations that are already finished, while the scripted one
 * finishes them at once or queues them until Finish. One static slot owns the active service.
 */
#include "engine/platform/Review.h"

namespace rq {

namespace {
std::shared_ptr<ReviewOperation> Done(ReviewError error) {
    auto op = std::make_shared<ReviewOperation>();
    op->done = true;
    op->error = error;
    return op;
}

std::unique_ptr<ReviewService>& Current() {
    static std::unique_ptr<ReviewService> service;
    return service;
}
}  // namespace

std::shared_ptr<ReviewOperation> DesktopReviewService::RequestReviewFlow() { return Done(ReviewError::NotAvailable); }

std::shared_ptr<ReviewOperation> DesktopReviewService::LaunchReviewFlow(ReviewTicket) {
    return Done(ReviewError::NotAvailable);
}

std::shared_ptr<ReviewOperation> ScriptedReviewService::Answer(ReviewError error, bool giveTicket) {
    auto op = std::make_shared<ReviewOperation>();
    // Ids start at 1 because a ticket with id 0 tests as false. A held request carries its ticket
    // already, so callers must wait for done.
    if (giveTicket && error == ReviewError::None) op->ticket.id = nextTicket_++;
    if (hold) {
        // The error waits beside the shared operation, which shows None until Finish copies it
        // over.
        pending_.push_back({op, error});
    } else {
        op->done = true;
        op->error = error;
    }
    return op;
}

std::shared_ptr<ReviewOperation> ScriptedReviewService::RequestReviewFlow() {
    ++requests;
    return Answer(requestError, true);
}

std::shared_ptr<ReviewOperation> ScriptedReviewService::LaunchReviewFlow(ReviewTicket) {
    ++launches;
    return Answer(launchError, false);
}

void ScriptedReviewService::Finish() {
    for (Pending& p : pending_) {
        p.op->error = p.error;
        p.op->done = true;
    }
    pending_.clear();
}

namespace Review {
ReviewService* Service() {
    // Also recreates the desktop service after SetService(nullptr). Replacing a service destroys
    // the old one, so don't keep this pointer.
    if (!Current()) Current() = std::make_unique<DesktopReviewService>();
    return Current().get();
}
void SetService(std::unique_ptr<ReviewService> service) { Current() = std::move(service); }
}  // namespace Review

}  // namespace rq
