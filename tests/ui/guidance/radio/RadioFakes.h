#pragma once

// The radio's collaborators, each as small as its tests need.

#include "economy/store/keys/IInventory.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/services/LocalTime.h"
#include "support/services/analytics/RecordingAnalytics.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace RadioTests {

// The phone's clock seen in a zone the test picks; only the zone is read.
class ZoneClock final : public Platform::Services::ILocalClock {
public:
    Platform::Services::LocalDateTime Now() const override { return {}; }
    const Platform::Services::TimeZone& Zone() const override { return zone; }
    Platform::Services::TimeZone zone;
};

// Trade counts; a hook runs before each Set so a test can look at the world at that moment.
class Trades final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override {
        if (beforeSet) beforeSet(id.Value());
        counts[id.Value()] = quantity;
    }
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = counts.find(id.Value());
        return found != counts.end() ? found->second : 0;
    }
    bool Has(const Trade::TradeItemId& id) const override { return Count(id) > 0; }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }

    std::map<std::string, std::int32_t> counts;
    std::function<void(const std::string&)> beforeSet;
};

// Items handed to the player, as "id xN".
class Gifts final : public ::Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    bool Give(InstanceId, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        return GiveToPlayer(item, quantity);
    }
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        given.push_back(item.Value() + " x" + std::to_string(quantity));
        return true;
    }
    std::vector<std::string> given;
};

// Each flushed event as "Event/Sub/Sub name=value ...".
using EventLines = Support::Analytics::RecordingAnalytics;

class Funnel final : public Ecs::Analytics::ISubscriptionAnalytics {
public:
    bool HasSubscription() const override { return subscribed; }
    const std::string& SubEvent() const override { return subEvent; }
    void SubEvent(const std::string& value) override { subEvent = value; }
    bool IsButtonClicked() const override { return clicked; }
    void IsButtonClicked(bool value) override { clicked = value; }
    void OnOpen() override { ++opened; }
    void SendBuilding(const std::string&) override {}
    void SendStation(const std::string&) override {}

    bool subscribed = false;
    bool clicked = true;
    int opened = 0;
    std::string subEvent;
};

} // namespace RadioTests
