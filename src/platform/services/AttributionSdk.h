#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform::Services {

// The install-attribution SDK: started once with its key, then events, purchases and advert
// revenue. Headless it only records.
class IAttributionSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttributionSdk() = default;
    virtual void Start(const std::string& key) = 0;
    virtual void Event(const std::string& name, const Parameters& parameters) = 0;
    virtual void Revenue(const std::string& name, double amount, const std::string& currency,
                         const Parameters& parameters) = 0;
    virtual void AdRevenue(const std::string& network, double amount, const std::string& currency) = 0;
};

class RecordingAttributionSdk final : public IAttributionSdk {
public:
    struct Entry {
        std::string kind; // "start", "event", "revenue", "ad revenue"
        std::string name;
        double amount = 0.0;
        std::string currency;
        Parameters parameters;
    };

    void Start(const std::string& key) override { _entries.push_back({"start", key, 0.0, {}, {}}); }
    void Event(const std::string& name, const Parameters& parameters) override {
        _entries.push_back({"event", name, 0.0, {}, parameters});
    }
    void Revenue(const std::string& name, double amount, const std::string& currency,
                 const Parameters& parameters) override {
        _entries.push_back({"revenue", name, amount, currency, parameters});
    }
    void AdRevenue(const std::string& network, double amount, const std::string& currency) override {
        _entries.push_back({"ad revenue", network, amount, currency, {}});
    }
    const std::vector<Entry>& Entries() const { return _entries; }
    void Reset() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Platform::Services
