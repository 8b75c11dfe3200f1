/*
 * Reports the steps of the subscription funnel as analytics events. The public calls reduce to
 * Send, which puts the current sub-event and one parameter into an event and flushes it.
 * Initialize also listens for application pauses, which are reported against the sheet remembered
 * by OnContinue, until Dispose ends the listening.
 */
#include "economy/store/subscriptions/SubscriptionAnalytics.h"

#include "economy/store/keys/ISubscriptionProvider.h"
#include "services/analytics/IAnalytics.h"
#include "startup/project/ApplicationSignals.h"

namespace Ecs::Analytics {

SubscriptionAnalytics::~SubscriptionAnalytics() { Dispose(); }

bool SubscriptionAnalytics::HasSubscription() const { return _subscriptions.HasAnySubscription(); }

void SubscriptionAnalytics::Send(const std::string& parameter, const std::string& value) {
    // Without a sub-event there is no funnel branch to report under, so the call is dropped
    // silently.
    if (_subEvent.empty()) return;
    _analytics.Create(EventName).SubEvent(FunnelName).SubEvent(_subEvent).SetParameter(parameter, value).Flush();
}

void SubscriptionAnalytics::OnOpen() {
    // An opening counts only when the flag for the subscription button is set.
    if (_isClickSubscriptionButton) Send("Open", "Yes");
}

void SubscriptionAnalytics::SendBuilding(const std::string& buildingId) { Send("Building", buildingId); }

void SubscriptionAnalytics::SendStation(const std::string& stationId) { Send("Station", stationId); }

void SubscriptionAnalytics::OnComplete() { Send("Complete", "Complete"); }

void SubscriptionAnalytics::Initialize() {
    if (_subscribed) return;
    // The signal may already be declared on this bus, so it is declared only when absent.
    if (!_bus.IsDeclared<Installers::OnApplicationPauseSignal>())
        _bus.DeclareSignal<Installers::OnApplicationPauseSignal>().OptionalSubscriber();
    _pauseToken = _bus.Subscribe<Installers::OnApplicationPauseSignal>(
        [this](const Installers::OnApplicationPauseSignal& signal) { OnApplicationPause(signal); });
    _subscribed = true;
}

void SubscriptionAnalytics::Dispose() {
    // Makes repeated calls harmless: the destructor calls Dispose too, perhaps after an explicit
    // one.
    if (!_subscribed) return;
    _subscribed = false;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_bus.Unsubscribe<Installers::OnApplicationPauseSignal>(_pauseToken);
}

void SubscriptionAnalytics::OnApplicationPause(const Installers::OnApplicationPauseSignal& signal) {
    if (!IsOpenSubscriptionPanel) return;
    // Sheets count from zero and screens from one: sheet 0 is reported as "Screen_1".
    Send("Screen_" + std::to_string(CurrentSheet + 1), signal.IsPaused ? "Minimize" : "Maximize");
}

void SubscriptionAnalytics::OnContinue(std::int32_t sheet, std::int32_t offset) {
    // Stored even if Send drops the event, so a later pause names this sheet. The caller picks the
    // offset: sheet 2 with offset 1 gives "Screen_3".
    CurrentSheet = sheet;
    Send("Screen_" + std::to_string(sheet + offset), "Continue");
}

void SubscriptionAnalytics::OnClose(std::int32_t sheet) { Send("Screen_" + std::to_string(sheet + 1), "Close"); }

void SubscriptionAnalytics::OnShow() { Send("Show", "Show"); }

// The character scene reports the funnel as the base does.
void CharacterSceneSubscriptionAnalytics::OnApplicationPause(const Installers::OnApplicationPauseSignal& signal) {
    SubscriptionAnalytics::OnApplicationPause(signal);
}

void CharacterSceneSubscriptionAnalytics::OnContinue(std::int32_t sheet, std::int32_t offset) {
    SubscriptionAnalytics::OnContinue(sheet, offset);
}

void CharacterSceneSubscriptionAnalytics::OnClose(std::int32_t sheet) { SubscriptionAnalytics::OnClose(sheet); }

// Attribution is not reported from this scene: the override ignores both arguments.
void CharacterSceneSubscriptionAnalytics::SendAttributionAnalytics(const std::string&, std::int32_t) {}

} // namespace Ecs::Analytics
