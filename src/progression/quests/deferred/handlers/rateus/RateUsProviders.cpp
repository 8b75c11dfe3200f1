/*
 * Runs the store's review as two coroutines that meet in _info: Opening fetches the flow's
 * information while the prompt shows, Requesting waits for it after a rating and launches the
 * review. Both wait with the _lifetime token, which the destructor cancels.
 */
#include "progression/quests/deferred/handlers/rateus/RateUsProviders.h"

#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"

#include <string>

namespace Ui::RateUs {

void RateUsAndroidProvider::OnOpened() { Opening().Own(_lifetime.Token()); }

void RateUsAndroidProvider::RequestReview() { Requesting().Own(_lifetime.Token()); }

Platform::Tasks::Task<> RateUsAndroidProvider::Opening() {
    if (_manager == nullptr) {
        D::Error(std::string(ErrorTag), std::string(NoManagerText));
        co_return;
    }
    const auto request = _manager->RequestReviewFlow();
    while (!request->done) co_await _scheduler.WaitForFrames(1, _lifetime.Token());
    if (request->error != Platform::Services::EReviewErrorCode::NoError) {
        D::Error(std::string(ErrorTag), std::string(Platform::Services::ToString(request->error)));
        co_return;
    }
    // A launch meanwhile let the manager go: its information is of no use any more.
    if (_manager != nullptr) _info = request->result;
}

Platform::Tasks::Task<> RateUsAndroidProvider::Requesting() {
    // Counted from the rating, not from the opening: a rating at second 50 gives up in the first
    // frame at or after second 60.
    const double start = _time.RealtimeSinceStartup();
    while (!_info) {
        // Checked every frame, as another rating may launch the review during this wait.
        if (_manager == nullptr) {
            D::Error(std::string(ErrorTag), std::string(NoManagerText));
            co_return;
        }
        if (_time.RealtimeSinceStartup() - start >= InfoTimeout) {
            D::Error(std::string(ErrorTag), std::string(TimeoutText));
            co_return;
        }
        co_await _scheduler.WaitForFrames(1, _lifetime.Token());
    }
    // Information is held only while the manager is: Opening stores none without it, and both are
    // let go together below.
    const auto launch = _manager->LaunchReviewFlow(*_info);
    // Taken now, so a second rating while this one runs finds no information and no manager.
    _info.reset();
    _manager = nullptr;
    while (!launch->done) co_await _scheduler.WaitForFrames(1, _lifetime.Token());
    if (launch->error != Platform::Services::EReviewErrorCode::NoError)
        D::Error(std::string(ErrorTag), std::string(Platform::Services::ToString(launch->error)));
}

} // namespace Ui::RateUs
