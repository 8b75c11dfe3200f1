/*
 * An event is built up in one piece of text: Create starts it, SubEvent and SetParameter append to
 * it, and Flush moves it into events and empties it. Decimal values bypass that text and go to
 * stored at once, whether or not a Flush follows. The calls that build an event return this same
 * object, so they can be chained.
 */
#pragma once

// An analytics service that writes down each flushed event as one line, "Name/Sub p=v q=w", and
// each stored decimal value; it keeps nothing else.

#include "services/analytics/IAnalytics.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace Support::Analytics {

class RecordingAnalytics final : public Zelk::Analytics::IAnalytics {
public:
    using IAnalytics = Zelk::Analytics::IAnalytics;

    // Replaces the open text, so an event that was begun but not flushed leaves no line.
    IAnalytics& Create(const std::string& name) override {
        _open = name;
        return *this;
    }
    // The parameters are dropped: only those given through SetParameter can show up in the line.
    IAnalytics& Create(const std::string& name, const Zelk::Analytics::AnalyticsParameters&) override {
        return Create(name);
    }
    // Appends at the end, so it belongs before the parameters: after p=1 on Shop, a sub-event Open
    // would give "Shop p=1/Open".
    IAnalytics& SubEvent(const std::string& name) override {
        _open += "/" + name;
        return *this;
    }
    IAnalytics& StoreValue(const std::string&, const std::string&) override { return *this; }
    IAnalytics& StoreValue(const std::string&, std::int32_t) override { return *this; }
    // Written down as "key=value" with the value's given decimals.
    IAnalytics& StoreValue(const std::string& key, float value, std::int32_t precision) override {
        char text[64];
        // to_chars writes no closing zero, so the text's length comes from written.ptr. With
        // precision 2, 1.5 becomes "1.50".
        const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
        stored.push_back(key + "=" + std::string(text, written.ptr));
        return *this;
    }
    bool HasValue(const std::string&) const override { return false; }
    IAnalytics& StoreAndRetrieveValue(const std::string&, const std::string&, const std::string&) override {
        return *this;
    }
    IAnalytics& RetrieveValue(const std::string&, const std::string&, bool) override { return *this; }
    IAnalytics& TryRetrieveValue(const std::string&, const std::string&, const std::string&, bool) override {
        return *this;
    }
    IAnalytics& RetrieveValue(const std::string&, Zelk::Analytics::OutValue, bool) override { return *this; }
    std::string GetValue(const std::string&) const override { return {}; }
    IAnalytics& SetParameter(const std::string& name, const std::string& value) override {
        _open += " " + name + "=" + value;
        return *this;
    }
    IAnalytics& SetParameter(const std::string& name, std::int32_t value) override {
        _open += " " + name + "=" + std::to_string(value);
        return *this;
    }
    // Decimal parameters leave no trace in the line, unlike texts and whole numbers.
    IAnalytics& SetParameter(const std::string&, float, std::int32_t) override { return *this; }
    IAnalytics& AddTimestamp() override { return *this; }
    IAnalytics& Flush(std::source_location) override {
        events.push_back(_open);
        _open.clear();
        return *this;
    }
    IAnalytics& Revenue(const std::string&, double, const std::string&, const std::string&) override { return *this; }

    std::vector<std::string> events;
    std::vector<std::string> stored;

private:
    std::string _open;
};

} // namespace Support::Analytics
