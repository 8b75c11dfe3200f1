#pragma once

#include "economy/store/analytics/CohortAnalytics.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/analytics/StoreAnalyticsInterfaces.h"
#include "economy/store/keys/EPurchaseMethod.h"
#include "services/analytics/InventoryAnalytics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Support::Analytics {

// Keeps each cohort report as "Add(<product>, <method>, <whole amount>)".
class RecordingCohortAnalytics final : public Ecs::Analytics::ICohortAnalytics {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Analytics::ICohortAnalytics>;

    // The cast drops the fraction rather than rounding, so an amount of 4.99 is written as 4.
    void Add(const Trade::ProductId& product, Trade::EPurchaseMethod method, double amount) override {
        calls.push_back("Add(" + product.Value() + ", " + Trade::ToString(method) + ", " +
                        std::to_string(static_cast<long long>(amount)) + ")");
    }
    const std::vector<std::string>& Calls() const { return calls; }

    std::vector<std::string> calls;
};

// Reports nothing; a fake overrides the reports it looks at.
class NullPurchaseCurrencyAnalytics : public Ecs::Analytics::IPurchaseCurrencyAnalytics {
public:
    // A fake that overrides one overload of a name hides the others of that name when called
    // through the fake's own type; calls through the interface still reach them all.
    void Send(Key, const Trade::IProduct&) override {}
    void SendNoShop(Key, const Trade::IProduct&) override {}
    void SendNoShop(Key, const Trade::IProduct&, const std::string&) override {}
    void SendNoShop(const std::string&, const Trade::IProduct&, const std::string&) override {}
    void SendPriceTotal(Key, const Trade::IProduct&) override {}
    void SendPriceTotal(const std::string&, const Trade::IProduct&) override {}
};

// Keeps each gain as "<Add|AddFree> <key> <item> <quantity>".
class RecordingInventoryAnalytics final : public Zelk::Analytics::InventoryAnalytics {
public:
    // The base class's Add is not called, so the line is the only effect of the report.
    void Add(Zelk::Analytics::ECoinsAnalyticsKeys key, const std::string& item, std::int32_t quantity) override {
        calls.push_back("Add " + Zelk::Analytics::ToString(key) + " " + item + " " + std::to_string(quantity));
    }
    void AddFree(Zelk::Analytics::ECoinsAnalyticsKeys key, const std::string& item, std::int32_t quantity) override {
        calls.push_back("AddFree " + Zelk::Analytics::ToString(key) + " " + item + " " + std::to_string(quantity));
    }

    std::vector<std::string> calls;
};

// Keeps each report of the platform store's progress as one line.
class RecordingStorePurchaseAnalytics final : public Ecs::Analytics::IStorePurchaseAnalytics {
public:
    void OnStart(const std::string& sku) override { calls.push_back("Start " + sku); }
    // The result is written as its enum number, so reordering the enum changes the expected lines.
    // A result numbered 2 for sku "gems" gives "Purchase gems 2", with " restored" added only when
    // the flag is set.
    void OnPurchase(const std::string& sku, Trade::EPurchaseResult result, bool mayBeRestored) override {
        calls.push_back("Purchase " + sku + " " + std::to_string(static_cast<int>(result)) +
                        (mayBeRestored ? " restored" : ""));
    }
    void OnConfirm(const std::string& sku) override { calls.push_back("Confirm " + sku); }
    // Only the game's product id is kept; the store's product is ignored.
    void OnConfirmPurchaseProduct(const Ecs::Analytics::StoreProduct&, const Trade::ProductId& product) override {
        calls.push_back("ConfirmProduct " + product.Value());
    }
    // The line carries the sku alone, so a test can't read an amount from it.
    void OnRevenue(const std::string& sku, const Ecs::Analytics::StoreProduct&) override {
        calls.push_back("Revenue " + sku);
    }
    void OnFirstSubscription() override { calls.push_back("FirstSubscription"); }
    void OnDeviceId(const std::string& id) override { calls.push_back("DeviceId " + id); }

    // All kinds of report share this list, which lets a test check their order against each other,
    // such as Start before Confirm.
    std::vector<std::string> calls;
};

} // namespace Support::Analytics
