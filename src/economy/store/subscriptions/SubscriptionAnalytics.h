#pragma once

// The subscription funnel's analytics: which screen led to the offer, and the steps of its window.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"

#include <cstdint>
#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Ecs::Analytics {
class IAttribution;
}
namespace Ui::Subscriptions {
class ISubscriptionProvider;
}
namespace Ecs::Installers {
struct OnApplicationPauseSignal;
}

namespace Ecs::Analytics {

class ISubscriptionAnalytics {
public:
    virtual ~ISubscriptionAnalytics() = default;
    // The player has any subscription.
    virtual bool HasSubscription() const = 0;
    virtual const std::string& SubEvent() const = 0;
    // The screen that leads to the subscription names the funnel; nothing is sent before one has.
    virtual void SubEvent(const std::string& value) = 0;
    virtual bool IsButtonClicked() const = 0;
    virtual void IsButtonClicked(bool value) = 0;
    // "Open" = "Yes", only after a subscription button was clicked.
    virtual void OnOpen() = 0;
    // The building whose item asked for the subscription.
    virtual void SendBuilding(const std::string& buildingId) = 0;
    // The station whose item asked for the subscription.
    virtual void SendStation(const std::string& stationId) = 0;
};

class ISubscriptionPanelAnalytics {
public:
    virtual ~ISubscriptionPanelAnalytics() = default;
    virtual void SetSheet(std::int32_t sheet) = 0;
    virtual void OnContinue(std::int32_t sheet, std::int32_t offset) = 0;
    virtual void OnComplete() = 0;
    virtual void OnClose(std::int32_t sheet) = 0;
    // The subscription panel shows (true) or hides (false).
    virtual void SetOpen(bool open) = 0;
};

// What SubscriptionAnalytics keeps.
struct SubscriptionAnalyticsNeeds {
    ::Zelk::Analytics::IAnalytics& _analytics;
    const ::Ui::Subscriptions::ISubscriptionProvider& _subscriptions;
    Platform::Di::SignalBus& _bus;
};

// Every step goes out as "PurchaseFunnel" / "SubscriptionFunnel" / the kept sub-event. While the
// panel is shown, the application going to the background and back is told for the shown sheet.
class SubscriptionAnalytics : public ISubscriptionAnalytics,
                              public ISubscriptionPanelAnalytics,
                              public Platform::Di::IInitializable,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<SubscriptionAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISubscriptionAnalytics, ISubscriptionPanelAnalytics,
                                               Platform::Di::IInitializable, Platform::Di::IDisposable>;
    static constexpr const char* EventName = "PurchaseFunnel";
    static constexpr const char* FunnelName = "SubscriptionFunnel";

    explicit SubscriptionAnalytics(const SubscriptionAnalyticsNeeds& needs) : Keeps(needs) {}
    ~SubscriptionAnalytics() override;
    SubscriptionAnalytics(const SubscriptionAnalytics&) = delete;
    SubscriptionAnalytics& operator=(const SubscriptionAnalytics&) = delete;

    bool HasSubscription() const override;
    const std::string& SubEvent() const override { return _subEvent; }
    void SubEvent(const std::string& value) override { _subEvent = value; }
    bool IsButtonClicked() const override { return _isClickSubscriptionButton; }
    void IsButtonClicked(bool value) override { _isClickSubscriptionButton = value; }
    void OnOpen() override;
    void SendBuilding(const std::string& buildingId) override;
    void SendStation(const std::string& stationId) override;
    void SetSheet(std::int32_t sheet) override { CurrentSheet = sheet; }
    void OnComplete() override;
    void SetOpen(bool open) override { IsOpenSubscriptionPanel = open; }
    // Declares the pause signal where nobody has yet and listens to it until disposed.
    void Initialize() override;
    void Dispose() override;
    virtual void OnApplicationPause(const Installers::OnApplicationPauseSignal& signal);
    void OnContinue(std::int32_t sheet, std::int32_t offset) override;
    void OnClose(std::int32_t sheet) override;

    void OnShow();
    // Nothing while no screen has named the funnel.
    void Send(const std::string& parameter, const std::string& value);

    // The index of the shown subscription sheet.
    std::int32_t CurrentSheet = 0;
    // The subscription panel is shown.
    bool IsOpenSubscriptionPanel = false;

private:
    std::string _subEvent;
    bool _isClickSubscriptionButton = false;
    Platform::Di::SignalToken _pauseToken = 0;
    bool _subscribed = false;
};

// What CharacterSceneSubscriptionAnalytics keeps beside the funnel's own.
struct CharacterSceneSubscriptionAnalyticsNeeds {
    IAttribution& _attribution;
};

// The funnel as the character scene would report it, with an attribution sink it never uses; no
// installer binds it.
class CharacterSceneSubscriptionAnalytics final
    : public SubscriptionAnalytics,
      private Platform::Di::Keeps<CharacterSceneSubscriptionAnalyticsNeeds> {
public:
    // The base's needs are named in full: its private Keeps hides the short name here.
    CharacterSceneSubscriptionAnalytics(const ::Ecs::Analytics::SubscriptionAnalyticsNeeds& needs,
                                        const CharacterSceneSubscriptionAnalyticsNeeds& own)
        : SubscriptionAnalytics(needs), Platform::Di::Keeps<CharacterSceneSubscriptionAnalyticsNeeds>(own) {}

    void OnApplicationPause(const Installers::OnApplicationPauseSignal& signal) override;
    void OnContinue(std::int32_t sheet, std::int32_t offset) override;
    void OnClose(std::int32_t sheet) override;
    void SendAttributionAnalytics(const std::string& action, std::int32_t index);
};

} // namespace Ecs::Analytics
