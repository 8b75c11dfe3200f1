/*
 * Reads an analytics value back out of its variant, either as a nested map or as display text.
 * Text is built by appending to one string that is passed down through nested maps.
 */
#include "services/analytics/AnalyticsValue.h"

#include "services/logging/NumberText.h"

namespace Zelk::Analytics {

// Another alternative and an empty map handle both give null. The pointer is borrowed and lasts
// only while some handle still owns the map.
const AnalyticsParameters* AnalyticsValue::Nested() const {
    const Map* map = std::get_if<Map>(&_value);
    return map ? map->get() : nullptr;
}

void AnalyticsValue::AppendText(std::string& out) const {
    struct Printer {
        std::string& out;
        void operator()(const std::string& text) const { out += text; }
        void operator()(std::int64_t number) const { out += std::to_string(number); }
        void operator()(double number) const { Logging::AppendNumber(out, number); }
        void operator()(bool flag) const { out += flag ? "True" : "False"; }
        void operator()(const Map& map) const {
            out += '{';
            if (map) {
                bool first = true;
                for (const auto& [name, value] : map->Entries()) {
                    if (!first) out += ", ";
                    first = false;
                    out += name;
                    out += " -> ";
                    // Recursion handles maps within maps: a = 1 and b = {c = true} print as "{a ->
                    // 1, b -> {c -> True}}".
                    value.AppendText(out);
                }
            }
            out += '}';
        }
    };
    std::visit(Printer{out}, _value);
}

std::string AnalyticsValue::ToText() const {
    std::string text;
    AppendText(text);
    return text;
}

} // namespace Zelk::Analytics
