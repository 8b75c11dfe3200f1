/*
 * Platform services whose time and answers are set by the test. Sign-in requests queue up and are
 * answered from the oldest, while review operations are handed out unfinished and completed later
 * through the pointer kept here. Nothing finishes by itself, so a test can look at the state
 * between a request and its answer.
 */
#pragma once

#include "platform/services/GameServices.h"
#include "platform/services/LocalTime.h"
#include "platform/services/ReviewPrompt.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Support::Services {

// A local clock the test sets: a wall-clock time in a zone, moved on by hand.
class ManualLocalClock final : public Platform::Services::ILocalClock {
public:
    explicit ManualLocalClock(Platform::Services::LocalDateTime now = Platform::Services::LocalDateTime::From(2026, 1,
                                                                                                              1))
        : _now(now) {}
    Platform::Services::LocalDateTime Now() const override { return _now; }
    const Platform::Services::TimeZone& Zone() const override { return _zone; }
    void Set(Platform::Services::LocalDateTime now) { _now = now; }
    // Moves on from the current value, so repeated calls add up; time stands still between calls.
    void Advance(double seconds) { _now = _now.AddSeconds(seconds); }

private:
    Platform::Services::LocalDateTime _now;
    Platform::Services::TimeZone _zone;
};

// Sign-in answered as the test says: each request waits until Respond, in order.
class ScriptedGameServices final : public Platform::Services::IGameServices {
public:
    explicit ScriptedGameServices(
        Platform::Services::EGameServicesKind kind = Platform::Services::EGameServicesKind::Android)
        : _kind(kind) {}

    Platform::Services::EGameServicesKind Kind() const override { return _kind; }
    void SignIn(Answer answer) override { _pending.push_back({std::move(answer), false}); }
    void SignInSilently(Answer answer) override { _pending.push_back({std::move(answer), true}); }
    void SignOut() override {
        // Signing out twice tells the listeners once. The flag is cleared before they are called,
        // so they already see IsSignedIn as false.
        if (!_signedIn) return;
        _signedIn = false;
        Tell(false);
    }
    bool IsSignedIn() const override { return _signedIn; }
    // The stored id survives SignOut but is hidden until the next successful sign-in replaces it.
    std::string PlayerId() const override { return _signedIn ? _playerId : std::string(); }
    void OnStatusChanged(StatusChanged callback) override { _changed.push_back(std::move(callback)); }

    // Answers the oldest request; a success signs in as the player.
    void Respond(Platform::Services::ESignInResult result, std::string playerId = "player-1") {
        if (_pending.empty()) throw std::logic_error("no sign-in is waiting");
        // The request is taken off the queue before its answer runs, so an answer that signs in
        // again adds a new request and leaves this one finished.
        Request request = std::move(_pending.front());
        _pending.pop_front();
        // Remembered so that listeners hear only of a change: a success while already signed in
        // updates the player id without telling them, and a failure leaves an existing sign-in as
        // it is.
        const bool was = _signedIn;
        if (result == Platform::Services::ESignInResult::Success) {
            _signedIn = true;
            _playerId = std::move(playerId);
        }
        // The requester hears first, the status listeners after; both find the new state already
        // set.
        if (request.answer) request.answer(result);
        if (_signedIn != was) Tell(_signedIn);
    }
    std::size_t PendingCount() const { return _pending.size(); }
    // Looks at the newest waiting request, whereas Respond serves the oldest. False when none is
    // waiting.
    bool LastWasSilent() const { return !_pending.empty() && _pending.back().silent; }
    // Drops waiting requests without answering them and signs out without telling the listeners,
    // which stay registered.
    void Reset() {
        _pending.clear();
        _signedIn = false;
        _playerId.clear();
    }

private:
    struct Request {
        IGameServices::Answer answer;
        bool silent;
    };
    void Tell(bool signedIn) {
        for (const auto& callback : _changed) callback(signedIn);
    }

    Platform::Services::EGameServicesKind _kind;
    std::deque<Request> _pending;
    std::vector<StatusChanged> _changed;
    bool _signedIn = false;
    std::string _playerId;
};

// The review prompt's two steps finish when the test says, with the error it gives.
class ScriptedReviewManager final : public Platform::Services::IReviewManager {
public:
    // The caller gets a read-only view of an operation that is also kept here, so it sees the
    // result once FinishRequest fills it in.
    std::shared_ptr<const Platform::Services::ReviewOperation<Platform::Services::ReviewInfo>>
    RequestReviewFlow() override {
        _requests.push_back(std::make_shared<Platform::Services::ReviewOperation<Platform::Services::ReviewInfo>>());
        return _requests.back();
    }
    std::shared_ptr<const Platform::Services::ReviewOperation<Platform::Services::ReviewLaunched>>
    LaunchReviewFlow(const Platform::Services::ReviewInfo& info) override {
        launchedWith.push_back(info.flow);
        _launches.push_back(
            std::make_shared<Platform::Services::ReviewOperation<Platform::Services::ReviewLaunched>>());
        return _launches.back();
    }

    void FinishRequest(Platform::Services::EReviewErrorCode error, int flow = 1) {
        // Finishes the newest request. With no request made, the index wraps round to a huge value
        // and at() throws std::out_of_range.
        auto& request = *_requests.at(_requests.size() - 1);
        request.error = error;
        request.result.flow = flow;
        // Set last, after the error and the flow are in place.
        request.done = true;
    }
    void FinishLaunch(Platform::Services::EReviewErrorCode error) {
        auto& launch = *_launches.at(_launches.size() - 1);
        launch.error = error;
        launch.done = true;
    }
    // Operations already handed out stay alive with their holders, but can no longer be finished
    // from here.
    void Reset() {
        _requests.clear();
        _launches.clear();
        launchedWith.clear();
    }

    // The flow of each launch in order: finishing a request with flow 7 and launching with its
    // result adds 7.
    std::vector<int> launchedWith;

private:
    std::vector<std::shared_ptr<Platform::Services::ReviewOperation<Platform::Services::ReviewInfo>>> _requests;
    std::vector<std::shared_ptr<Platform::Services::ReviewOperation<Platform::Services::ReviewLaunched>>> _launches;
};

} // namespace Support::Services
