#include "ui/hud/startup/StartupQueue.h"

#include "economy/store/keys/ISubscriptionProvider.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/tasks/Scheduler.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <algorithm>

namespace Ui::Hud::Startup {

StartupModel::StartupModel(const StartupModelNeeds& needs) : Keeps(needs) {
    std::erase(_windows, nullptr);
    std::sort(_windows.begin(), _windows.end(),
              [](const IStartupWindow* left, const IStartupWindow* right) { return left->Order() < right->Order(); });
}

StartupModel::~StartupModel() { Dispose(); }

void StartupModel::CollectQueue() {
    _isFirstWindow = true;
    // What an earlier collection left waiting stays in front.
    for (IStartupWindow* window : _windows)
        if (window->IsAvailable()) _queue.push_back(window);
}

void StartupModel::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    if (dynamic_cast<Tarvesk::Windows::IMainWindow*>(window) != nullptr) Show();
}

void StartupModel::Show() {
    if (_lifetime.IsCancelled()) return;
    while (!_queue.empty()) {
        IStartupWindow* member = _queue.front();
        _queue.pop_front();
        // Only the first of a collection may show it: dropped, and the next is tried at once.
        if (member->IsOnlyFirst() && !_isFirstWindow) continue;
        _isFirstWindow = false;
        // Left to run on its own; a failure is reported as one of a task nobody awaited.
        Showing(*member, _lifetime.Token()).Own(_lifetime.Token());
        return;
    }
}

Platform::Tasks::Task<> StartupModel::Showing(IStartupWindow& member, Platform::Tasks::CancellationToken token) {
    // Real time: a paused game does not hold the notice back.
    co_await _scheduler.WaitMilliseconds(ShowDelayMilliseconds, Platform::Tasks::ETimeKind::Real, token);
    member.Show();
}

void StartupModel::Dispose() {
    _lifetime.Cancel();
    _windows.clear();
    _queue.clear();
}

void SubscriptionStartupWindow::Show() {
    _subscriptions.ShowLastSheet();
    _statistics.IncrementValue(ShowCountKey, _statistics.GetEntry(StartGameCountKey).Count);
}

void VipStartupWindow::Show() {
    _statistics.IncrementValue(ShowCountKey, 1);
    _analytics.StoreValue(SourceKey, std::string(AutoOpen));
    _analytics.StoreValue(SourceValueKey, _statistics.GetEntry(ShowCountKey).Count);
    DeferredMessageEntity* message = nullptr;
    // Refused only while the same message already waits, which says the same.
    (void)Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
        _deferred, Ecs::DeferredMessage::EDeferredMessageType::Vip, message, true);
}

} // namespace Ui::Hud::Startup
