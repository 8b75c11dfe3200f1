#pragma once

#include "services/analytics/IAnalyticsProvider.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Support::Analytics {

// The shape of a parameter map as text: {"B": {"C": {"p": "5"}}}, texts quoted, in map order.
inline std::string Shape(const Zelk::Analytics::AnalyticsParameters& parameters) {
    std::string text = "{";
    bool first = true;
    for (const auto& [name, value] : parameters.Entries()) {
        if (!first) text += ", ";
        first = false;
        text += "\"" + name + "\": ";
        if (const auto* nested = value.Nested()) {
            text += Shape(*nested);
        } else if (const auto* inner = value.Text()) {
            text += "\"" + *inner + "\"";
        } else {
            text += value.ToText();
        }
    }
    return text + "}";
}

// Keeps every call as one line of text; while failure is set, every call fails with it after
// being recorded.
class RecordingAnalyticsProvider final : public Zelk::Analytics::IAnalyticsProvider {
public:
    std::vector<std::string> calls;
    std::optional<std::string> failure;

    void Log(const std::string& eventName) override { Record("Log(" + eventName + ")"); }
    void Log(const std::string& eventName, const Zelk::Analytics::AnalyticsParameters& parameters) override {
        // Rendered now: the builder empties the live map once this returns.
        Record("Log(" + eventName + ", " + Shape(parameters) + ")");
    }
    void Revenue(const std::string& productId, double price, const std::string& currency,
                 const std::string& receipt) override {
        Record("Revenue(" + productId + ", " + std::to_string(price) + ", " + currency + ", " + receipt + ")");
    }
    void AdRevenue(const std::string& adSourceName, double revenue, const std::string& currencyCode) override {
        Record("AdRevenue(" + adSourceName + ", " + std::to_string(revenue) + ", " + currencyCode + ")");
    }
    void AllowStatisticsSending(bool allowed) override {
        Record(std::string("AllowStatisticsSending(") + (allowed ? "true" : "false") + ")");
    }

private:
    void Record(std::string call) {
        calls.push_back(std::move(call));
        if (failure) throw std::runtime_error(*failure);
    }
};

} // namespace Support::Analytics
