#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Analytics {

// How the SDK is activated.
struct ActivationConfig {
    std::string apiKey;
    int sessionTimeoutSeconds = 10;
    bool logs = false;
    bool firstActivationAsUpdate = false;
    bool statisticsSending = true;
    bool locationTracking = false;
};

// A purchase as the SDK reports it, with the store's receipt.
struct Revenue {
    double price = 0.0;
    std::string currency;
    std::string productId;
    int quantity = 1;
    std::string receiptData;
    std::string signature;
    std::string transactionId;
    std::string payload;
};

struct AdRevenue {
    double amount = 0.0;
    std::string currency;
    std::string network;
};

// The product-analytics SDK: activation, sessions, events (with nested parameters), errors,
// revenue, advert revenue, the statistics switch, and the device's id, answered later through
// the completion, with an error when it could not be had.
class IProductAnalyticsSdk {
public:
    using DeviceIdCompletion = std::function<void(const std::string& id, const std::optional<std::string>& error)>;

    virtual ~IProductAnalyticsSdk() = default;
    virtual void RequestDeviceId(DeviceIdCompletion completion) = 0;

    virtual void Activate(const ActivationConfig& config) = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
    virtual void ReportEvent(const std::string& name) = 0;
    // Parameters as a JSON object whose values may be objects in turn.
    virtual void ReportEvent(const std::string& name, const nlohmann::json& parameters) = 0;
    virtual void ReportError(const std::string& name, const std::string& text) = 0;
    virtual void ReportRevenue(const Revenue& revenue) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetStatisticsSending(bool enabled) = 0;
    // An encoder the SDK uses for values of a type it does not know, by the type's name.
    virtual void AddJsonEncoder(const std::string& typeName) = 0;
};

// No SDK runs headless: everything the game tells it is recorded in order, and the device id is
// the one it was given, answered at once.
class HeadlessProductAnalytics : public IProductAnalyticsSdk {
public:
    struct Entry {
        std::string kind; // "activate", "pause", "resume", "event", "error", "revenue", "ad revenue",
                          // "statistics", "encoder"
        std::string name;
        nlohmann::json data;
    };

    explicit HeadlessProductAnalytics(std::string deviceId = "headless") : _deviceId(std::move(deviceId)) {}

    void RequestDeviceId(DeviceIdCompletion completion) override {
        if (completion) completion(_deviceId, std::nullopt);
    }

    void Activate(const ActivationConfig& config) override {
        // The key is a credential: the record keeps only whether one was given.
        Record("activate", {},
               {{"sessionTimeout", config.sessionTimeoutSeconds},
                {"logs", config.logs},
                {"firstActivationAsUpdate", config.firstActivationAsUpdate},
                {"statisticsSending", config.statisticsSending},
                {"locationTracking", config.locationTracking},
                {"hasKey", !config.apiKey.empty()}});
    }
    void PauseSession() override { Record("pause", {}, {}); }
    void ResumeSession() override { Record("resume", {}, {}); }
    void ReportEvent(const std::string& name) override { Record("event", name, {}); }
    void ReportEvent(const std::string& name, const nlohmann::json& parameters) override {
        Record("event", name, parameters);
    }
    void ReportError(const std::string& name, const std::string& text) override {
        Record("error", name, {{"text", text}});
    }
    void ReportRevenue(const Revenue& revenue) override {
        Record("revenue", revenue.productId,
               {{"price", revenue.price},
                {"currency", revenue.currency},
                {"quantity", revenue.quantity},
                {"receipt", revenue.receiptData},
                {"signature", revenue.signature},
                {"transaction", revenue.transactionId},
                {"payload", revenue.payload}});
    }
    void ReportAdRevenue(const AdRevenue& revenue) override {
        Record("ad revenue", revenue.network, {{"amount", revenue.amount}, {"currency", revenue.currency}});
    }
    void SetStatisticsSending(bool enabled) override { Record("statistics", {}, {{"enabled", enabled}}); }
    void AddJsonEncoder(const std::string& typeName) override { Record("encoder", typeName, {}); }

    const std::vector<Entry>& Entries() const { return _entries; }
    void Reset() { _entries.clear(); }

protected:
    const std::string& DeviceId() const { return _deviceId; }

private:
    void Record(std::string kind, std::string name, nlohmann::json data) {
        _entries.push_back({std::move(kind), std::move(name), std::move(data)});
    }

    std::string _deviceId;
    std::vector<Entry> _entries;
};

} // namespace Platform::Analytics
