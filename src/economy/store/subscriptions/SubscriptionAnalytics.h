#pragma once

// The subscription funnel's analytics: which button opened the offer, and the steps of its window.

#include "platform/di/Injection.h"

#include <cstdint>
#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

class ISubscriptionAnalytics {
public:
    virtual ~ISubscriptionAnalytics() = default;
    virtual bool IsButtonClicked() const = 0;
    virtual void IsButtonClicked(bool value) = 0;
    virtual const std::string& SubEvent() const = 0;
    virtual void SubEvent(const std::string& value) = 0;
    // "Open" = "Yes", only after a button click with a sub-event kept.
    virtual void OnOpen() = 0;
    // The building whose item asked for the subscription.
    virtual void SendBuilding(const std::string& buildingId) = 0;
};

class ISubscriptionPanelAnalytics {
public:
    virtual ~ISubscriptionPanelAnalytics() = default;
    virtual void SetSheet(std::int32_t sheet) = 0;
    virtual void SetOpen(bool open) = 0;
    virtual void OnContinue(std::int32_t sheet, std::int32_t offset) = 0;
    virtual void OnComplete() = 0;
    virtual void OnClose(std::int32_t sheet) = 0;
};

// What SubscriptionAnalytics keeps.
struct SubscriptionAnalyticsNeeds {
    ::Zelk::Analytics::IAnalytics& _analytics;
};

// Every step goes out as "PurchaseFunnel" / "SubscriptionFunnel" / the kept sub-event.
class SubscriptionAnalytics final : public ISubscriptionAnalytics,
                                    public ISubscriptionPanelAnalytics,
                                    private Platform::Di::Keeps<SubscriptionAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISubscriptionAnalytics, ISubscriptionPanelAnalytics>;
    static constexpr const char* EventName = "PurchaseFunnel";
    static constexpr const char* FunnelName = "SubscriptionFunnel";

    using Keeps::Keeps;

    bool IsButtonClicked() const override { return _isButtonClicked; }
    void IsButtonClicked(bool value) override { _isButtonClicked = value; }
    const std::string& SubEvent() const override { return _subEvent; }
    void SubEvent(const std::string& value) override { _subEvent = value; }
    void OnOpen() override;
    void SendBuilding(const std::string& buildingId) override;

    void SetSheet(std::int32_t sheet) override { _sheet = sheet; }
    void SetOpen(bool open) override { _isOpen = open; }
    void OnContinue(std::int32_t sheet, std::int32_t offset) override;
    void OnComplete() override;
    void OnClose(std::int32_t sheet) override;
    void OnShow();

    std::int32_t Sheet() const { return _sheet; }
    bool IsOpen() const { return _isOpen; }

private:
    void Send(const std::string& parameter, const std::string& value);

    bool _isButtonClicked = false;
    std::string _subEvent;
    std::int32_t _sheet = 0;
    bool _isOpen = false;
};

} // namespace Ecs::Analytics
