#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Services {

// The install-attribution SDK: its debug switch, initialised with the developer key and the store's
// application id, started, then in-app events and purchases; and its ad-revenue module, started
// on its own, which hears the revenue of each advert impression. Headless it only records.
class IAttributionSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using AdRevenueParameters = std::map<std::string, std::string>;

    virtual ~IAttributionSdk() = default;
    virtual void SetDebugLog(bool enabled) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual void Event(const std::string& name, const Parameters& parameters) = 0;
    virtual void Revenue(const std::string& name, double amount, const std::string& currency,
                         const Parameters& parameters) = 0;

    // The ad-revenue module.
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const std::string& network, int mediationNetwork, double revenue,
                              const std::string& currency, const AdRevenueParameters& extra) = 0;
};

// Keeps every call in order. The key and the application id are kept in memory only, for a test
// to compare; nothing here writes them anywhere.
class RecordingAttributionSdk final : public IAttributionSdk {
public:
    struct Entry {
        std::string kind; // "debug", "initialize", "start", "event", "revenue", "ad revenue start", "ad revenue"
        std::string name;
        double amount = 0.0;
        std::string currency;
        Parameters parameters;
    };

    void SetDebugLog(bool enabled) override { _entries.push_back({"debug", enabled ? "True" : "False", 0.0, {}, {}}); }
    void Initialize(const std::string& developerKey, const std::string& appId) override {
        _entries.push_back({"initialize", developerKey, 0.0, {}, {{"appId", appId}}});
    }
    void Start() override { _entries.push_back({"start", {}, 0.0, {}, {}}); }
    void Event(const std::string& name, const Parameters& parameters) override {
        _entries.push_back({"event", name, 0.0, {}, parameters});
    }
    void Revenue(const std::string& name, double amount, const std::string& currency,
                 const Parameters& parameters) override {
        _entries.push_back({"revenue", name, amount, currency, parameters});
    }
    void StartAdRevenue() override { _entries.push_back({"ad revenue start", {}, 0.0, {}, {}}); }
    void LogAdRevenue(const std::string& network, int mediationNetwork, double revenue, const std::string& currency,
                      const AdRevenueParameters& extra) override {
        Parameters parameters{{"mediationNetwork", std::to_string(mediationNetwork)}};
        parameters.insert(parameters.end(), extra.begin(), extra.end());
        _entries.push_back({"ad revenue", network, revenue, currency, std::move(parameters)});
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    void Reset() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Platform::Services
