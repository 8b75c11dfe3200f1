/*
 * Runs the verbs that work without the dialogue window. Arguments are read by position, and an
 * absent one that a verb needs throws out of ArgumentAt before the verb has any effect. Verbs run
 * for their effect return null, the others return their result. No verb here keeps state between
 * calls; whatever lasts lives in the services behind their references.
 */
#include "progression/dialogues/runtime/verbs/GeneralTalmisFunctions.h"

#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "services/logging/D.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Dialogs {

using Orvantis::Languages::Talmis::Value;

namespace {

// Every piece between the commas, empty ones too: an empty text is one empty piece.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    // "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            // After a trailing comma start equals the text's length, for which substr returns an
            // empty string instead of throwing.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace

Value NewScopeTalmisFunction::Execute(const TalmisValues& values) {
    _variables.AddScope(ArgumentAt(values, 0).AsString());
    return Value::Null();
}

Value HasVariableTalmisFunction::Execute(const TalmisValues& values) {
    // Only a count of exactly one means a bare name. No arguments at all fall through to
    // ArgumentAt, which throws; a third argument is ignored.
    if (values.size() == 1) return Value(_variables.Has(values[0].AsString()));
    return Value(_variables.Has(ArgumentAt(values, 0).AsString(), ArgumentAt(values, 1).AsString()));
}

Value RandomTalmisFunction::Execute(const TalmisValues&) { return Value(_random.Value()); }

Value RandomRangeTalmisFunction::Execute(const TalmisValues& values) {
    const std::int32_t min = IntegerAt(values, 0);
    const std::int32_t max = IntegerAt(values, 1);
    // An empty or reversed range never reaches the generator: (5, 5) gives 5 and (3, 1) gives 3.
    if (max <= min) return Value(min);
    return Value(_random.Range(min, max));
}

Value BinaryOrTalmisFunction::Execute(const TalmisValues& values) {
    const std::int32_t a = IntegerAt(values, 0);
    const std::int32_t b = IntegerAt(values, 1);
    // For example 5 and 2 give 7. Fractions were cut off before this, so 5.9 counts as 5.
    return Value(a | b);
}

Value LogTalmisFunction::Execute(const TalmisValues& values) {
    std::string text;
    for (const Value& value : values) {
        text += ' ';
        text += value.AsString();
    }
    D::Log("[LogTalmisFunction]", text);
    return Value::Null();
}

Value LocalizationTalmisFunction::Execute(const TalmisValues& values) {
    // A key that no row has reads as the key itself.
    const std::string key = ArgumentAt(values, 0).AsString();
    // The text is copied into a string within this expression, so the result does not depend on
    // how long the found entry lives.
    return Value(std::string(_localization.Find(key).View()));
}

Value AnalyticsFunction::Execute(const TalmisValues& values) {
    std::string eventName = ArgumentAt(values, 0).AsString();
    // With "Town" as the SceneName value, both "" and "Scene" become "SceneTown"; other names pass
    // unchanged.
    if (eventName.empty() || eventName == "Scene") eventName = "Scene" + _analytics.GetValue("SceneName");
    const std::string subEventsText = ArgumentAt(values, 1).AsString();
    const std::vector<std::string> subEvents = SplitAtCommas(subEventsText);
    const std::vector<std::string> names = SplitAtCommas(ArgumentAt(values, 2).AsString());
    const std::vector<std::string> parameters = SplitAtCommas(ArgumentAt(values, 3).AsString());
    // Names and values are paired by index below, so their counts must agree. Testing this before
    // Create means that a mismatch leaves no half-built event behind. Two empty lists pass, as one
    // empty piece each.
    if (names.size() != parameters.size()) {
        D::Error("[AnalyticsFunction]", eventName + "." + subEventsText +
                                            ": Количество имен параметров не совпадает с количеством параметров");
        return Value::Null();
    }
    // Sub-events and parameters carry no event name, so they must come after Create and before
    // Flush.
    _analytics.Create(eventName);
    for (const std::string& subEvent : subEvents) _analytics.SubEvent(subEvent);
    for (std::size_t i = 0; i < names.size(); ++i) _analytics.SetParameter(names[i], parameters[i]);
    _analytics.Flush();
    return Value::Null();
}

Value StartAutoTalmisFunction::Execute(const TalmisValues&) {
    throw Orvantis::Languages::Talmis::NotImplementedException();
}

} // namespace Dialogs
