/*
 * Lets a test drive a revive step by step and read back what it caused. HeldPurchaser keeps
 * purchase callbacks until Answer delivers a result, so a test can inspect the state between a
 * press and its outcome. The recorders for listeners and death analytics write through a reference
 * to a log the test owns, so that log must outlive them and shows how their entries interleave.
 * The remaining fakes use plain public fields: inputs are set before acting, counters and lists
 * are read afterwards.
 */
#pragma once

// Stand-ins for what a revive reaches: the purchaser that answers when the test says, revive
// products, the mailbox's kit count, the advert, the free revive and the analytics, each writing
// what it was asked into one shared log where order matters.

#include "creatures/death/DeathScreenServices.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/analytics/StoreAnalyticsInterfaces.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/IStorage.h"
#include "support/economy/MethodProduct.h"
#include "ui/elements/keys/Death/IPlayerDeathAnalytics.h"
#include "ui/revive/AdsReviveProcessor.h"
#include "ui/revive/GiveUpPunishment.h"
#include "ui/revive/IOnReviveSuccessful.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ReviveTests {

using Log = std::vector<std::string>;

// Sets the price and leaves the rest at its defaults. The price comes back as the count of the
// coin purchase, so 37 is recorded as "Product.Currency.Revive 37".
inline Ui::Dead::GiveUpPunishment Punishment(std::int32_t revivePrice) {
    Ui::Dead::GiveUpPunishment punishment;
    punishment.RevivePrice = revivePrice;
    return punishment;
}

using Product = Support::Economy::MethodProduct;

// Keeps each purchase ("id count") and its callback until Answer.
class HeldPurchaser final : public TradeImplementation::IProductPurchaser {
public:
    // A purchase without a count is recorded with count 1, so both overloads leave entries of the
    // same form.
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        Buy(id, 1, std::move(callback));
    }
    void Buy(const Trade::ProductId& id, std::int32_t count,
             TradeImplementation::PurchaseResultEvent callback) override {
        // This list is a full history: Answer shortens pending but leaves bought alone.
        bought.push_back(id.Value() + " " + std::to_string(count));
        pending.push_back(std::move(callback));
    }
    // The oldest purchase ends with that result for that product.
    void Answer(const Trade::IProduct& product, Trade::EPurchaseResult result) {
        // Needs a pending purchase, since front() on an empty vector is undefined. The callback is
        // moved out and its slot erased before it runs, so a callback that buys again appends to a
        // queue already in order.
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        if (callback) callback(product, result);
    }

    std::vector<std::string> bought;
    std::vector<TradeImplementation::PurchaseResultEvent> pending;
};

// Only the revive kit's count matters; removals are written as "item quantity".
class KitMailbox final : public Trade::IStorage {
public:
    std::vector<StorageEntity*> GetItems(const Zelk::Storekeeper::ItemId&) override { return {}; }
    StorageEntity& Add(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return *_context.CreateEntity(); }
    void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        // The count is not held at zero, so taking more kits than there are shows as a negative
        // number.
        kits -= quantity;
        removed.push_back(item.Value() + " " + std::to_string(quantity));
    }
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override {
        return item.Value() == "Booster.Defibrillator" ? kits : 0;
    }
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override { return _none; }
    void MarkAllAsViewed() override {}
    void Load() override {}

    std::int32_t kits = 0;
    std::vector<std::string> removed;

private:
    StorageContext _context;
    // Declared before _none, which is initialised from it; members are built in declaration order.
    std::vector<Platform::Ecs::EntitySet<StorageEntity>::Position> _positions;
    Platform::Ecs::EntitySet<StorageEntity> _none{_positions};
};

class FakeAds final : public Ui::Revive::IAdsReviveProcessor {
public:
    bool IsReady() override { return ready; }
    bool CanRevive() override { return allowed; }
    // Only counts the call. CanRevive goes on answering what the test put in allowed.
    void OnAfterAdsRevive() override { ++locks; }
    bool ready = true;
    bool allowed = true;
    int locks = 0;
};

class FakeFreeRevive final : public Ui::Revive::IFreeRevive {
public:
    bool IsAvailable() override { return available; }
    // Leaves available as it was, so a test that needs the free revive gone must clear it itself.
    void Spend() override { ++spent; }
    void Restart() override {}
    bool available = false;
    int spent = 0;
};

// Writes "OnRevive id result".
class RecordingDeathAnalytics final : public Ecs::Analytics::IPlayerDeathAnalytics {
public:
    explicit RecordingDeathAnalytics(Log& log) : _log(log) {}
    void Select(Ecs::Death::EDeathPanelAnimation, Ecs::Death::ERevive, std::int32_t) override {}
    void OnRevive(const Trade::IProduct& product, Trade::EPurchaseResult result) override {
        // The result is written as its enum number: the expected logs have 0 for Success, 1 for
        // Failure and 2 for NotEnoughCurrency.
        _log.push_back("OnRevive " + product.Id().Value() + " " + std::to_string(static_cast<int>(result)));
    }

private:
    Log& _log;
};

// Writes "name product" ("-" without one).
class RecordingListener final : public Ui::Revive::IOnReviveSuccessful {
public:
    RecordingListener(std::string name, Log& log) : _name(std::move(name)), _log(log) {}
    void OnReviveSuccessful(const Trade::IProduct* product) override {
        // A revive that bought nothing passes null here, which must be tested before the id is
        // read.
        _log.push_back(_name + " " + (product != nullptr ? product->Id().Value() : std::string("-")));
    }

private:
    std::string _name;
    Log& _log;
};

class RecordingReviveAnalytics final : public Ecs::Analytics::IReviveAnalytics {
public:
    void Send(const Trade::IProduct& product) override { sent.push_back(product.Id().Value()); }
    std::vector<std::string> sent;
};

} // namespace ReviveTests
