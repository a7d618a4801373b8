// The store's in-app review flow as the game sees it: ask for a ticket, then launch the flow with
// it. Both steps finish later (a phone's store answers asynchronously), each with an error code;
// callers poll the returned operation from a routine.
//
// On the desktop there is no in-app review: every request finishes at once with NotAvailable, so
// callers fall back to opening the store page. Tests install a ScriptedReviewService.
#pragma once

#include <memory>
#include <vector>

namespace rq {

enum class ReviewError { None = 0, NotAvailable = 1, Failed = 2 };

struct ReviewTicket {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

struct ReviewOperation {
    bool done = false;
    ReviewError error = ReviewError::None;
    ReviewTicket ticket;  // set by a successful request
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    [[nodiscard]] virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    [[nodiscard]] virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewTicket ticket) = 0;
};

class DesktopReviewService : public ReviewService {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewTicket ticket) override;
};

// Answers as told. With `hold` set, operations stay pending until Finish(), so a test can look at
// the state in between.
class ScriptedReviewService : public ReviewService {
public:
    ReviewError requestError = ReviewError::None;
    ReviewError launchError = ReviewError::None;
    bool hold = false;
    int requests = 0;
    int launches = 0;

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewTicket ticket) override;
    // Completes every pending operation with its scripted error.
    void Finish();

private:
    struct Pending {
        std::shared_ptr<ReviewOperation> op;
        ReviewError error;
    };
    std::shared_ptr<ReviewOperation> Answer(ReviewError error, bool giveTicket);
    std::vector<Pending> pending_;
    int nextTicket_ = 1;
};

namespace Review {
// The service of this run (the desktop one unless replaced); never null once the plugins are up.
[[nodiscard]] ReviewService* Service();
void SetService(std::unique_ptr<ReviewService> service);
}  // namespace Review

}  // namespace rq
