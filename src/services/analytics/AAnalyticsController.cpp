/*
 * Collects one analytics event through chained calls and hands it to the provider on Flush. Create
 * sets the name, SubEvent adds nesting levels, and the SetParameter family fills the parameters as
 * text. A separate storage map carries values from one event to a later one: Flush leaves it
 * alone, and entries go only when a retrieving call asks for removal. An empty _eventName means
 * that no event is open.
 */
#include "services/analytics/AAnalyticsController.h"

#include "platform/core/Exception.h"
#include "services/logging/NumberText.h"

#include <memory>
#include <utility>

namespace Zelk::Analytics {

// Does not test for an open event, unlike the overload with parameters. Children and parameters
// gathered so far stay and go out under the new name.
IAnalytics& AAnalyticsController::Create(const std::string& eventName) {
    _eventName = eventName;
    return *this;
}

IAnalytics& AAnalyticsController::Create(const std::string& eventName, const AnalyticsParameters& parameters) {
    // Tested before anything changes, so a refused call leaves the open event as it was.
    if (!_eventName.empty()) {
        throw Platform::Exception("Flush \"" + _eventName + "\" event before create new \"" + eventName + "\"!");
    }
    _eventName = eventName;
    // Adds to the parameters already gathered instead of starting from an empty map, and writes to
    // the map directly, so an overridden SetParameter does not see these entries.
    for (const auto& [name, value] : parameters.Entries()) _parameters.Set(name, value);
    return *this;
}

IAnalytics& AAnalyticsController::SubEvent(const std::string& eventName) {
    if (_eventChild.size() >= 3) {
        throw Platform::Exception("Event children count is larger than 2! Analytics work best at 5(2+3) level deep.");
    }
    _eventChild.push_back(eventName);
    return *this;
}

IAnalytics& AAnalyticsController::StoreValue(const std::string& storageKey, const std::string& value) {
    _storage.Set(storageKey, value);
    return *this;
}

IAnalytics& AAnalyticsController::StoreValue(const std::string& storageKey, std::int32_t value) {
    return StoreValue(storageKey, std::to_string(value));
}

IAnalytics& AAnalyticsController::StoreValue(const std::string& storageKey, float value, std::int32_t precision) {
    return StoreValue(storageKey, Logging::Fixed(value, precision));
}

bool AAnalyticsController::HasValue(const std::string& storageKey) const { return _storage.Contains(storageKey); }

IAnalytics& AAnalyticsController::StoreAndRetrieveValue(const std::string& storageKey, const std::string& value,
                                                        const std::string& asParameter) {
    StoreValue(storageKey, value);
    return SetParameter(asParameter, value);
}

// The result refers into _storage, so a caller that goes on to erase the entry has to copy the
// text first.
const std::string& AAnalyticsController::Stored(const std::string& storageKey) const {
    const std::string* value = _storage.Find(storageKey);
    if (!value) throw Platform::Exception("Parameter " + storageKey + " not stored!");
    return *value;
}

IAnalytics& AAnalyticsController::RetrieveValue(const std::string& storageKey, const std::string& asParameter,
                                                bool andRemove) {
    // A copy: the parameter setter may be overridden, and removal follows.
    std::string value = Stored(storageKey);
    SetParameter(asParameter, value);
    // Erased only after SetParameter has returned: if that throws, the stored value is still
    // there.
    if (andRemove) _storage.Erase(storageKey);
    return *this;
}

IAnalytics& AAnalyticsController::TryRetrieveValue(const std::string& storageKey, const std::string& asParameter,
                                                   const std::string& defaultValue, bool andRemove) {
    const std::string* stored = _storage.Find(storageKey);
    // A missing key is no error here: the default becomes the parameter and the storage stays
    // unchanged.
    if (!stored) return SetParameter(asParameter, defaultValue);
    return RetrieveValue(storageKey, asParameter, andRemove);
}

IAnalytics& AAnalyticsController::RetrieveValue(const std::string& storageKey, OutValue value, bool andRemove) {
    value.value = Stored(storageKey);
    if (andRemove) _storage.Erase(storageKey);
    return *this;
}

std::string AAnalyticsController::GetValue(const std::string& storageKey) const {
    const std::string* value = _storage.Find(storageKey);
    // Looks the key up itself instead of calling Stored, so a missing key gives a different
    // message from RetrieveValue's.
    if (!value) throw Platform::Exception("The given key '" + storageKey + "' was not present in the dictionary.");
    return *value;
}

// The integer and float overloads, the retrieving calls and AddTimestamp all end here, so an
// override of this one method sees their values.
IAnalytics& AAnalyticsController::SetParameter(const std::string& parameterName, const std::string& value) {
    _parameters.Set(parameterName, AnalyticsValue(value));
    return *this;
}

IAnalytics& AAnalyticsController::SetParameter(const std::string& parameterName, std::int32_t value) {
    return SetParameter(parameterName, std::to_string(value));
}

IAnalytics& AAnalyticsController::SetParameter(const std::string& parameterName, float value, std::int32_t precision) {
    return SetParameter(parameterName, Logging::Fixed(value, precision));
}

IAnalytics& AAnalyticsController::AddTimestamp() {
    return SetParameter("timestamp", Logging::Fixed(SecondsSinceStart(), 2));
}

IAnalytics& AAnalyticsController::Flush(std::source_location) {
    // Parameters alone do not make an event: without a name nothing is sent and they stay
    // gathered.
    if (_eventName.empty()) throw Platform::Exception("Create event before flush it.");
    if (!_eventChild.empty()) {
        if (_eventChild.size() > 2) throw Platform::Exception("To much children here!");
        // The parameters move into the nested map for the call and come back whatever happens, so a
        // failing provider leaves the event open as it was.
        auto inner = std::make_shared<AnalyticsParameters>(std::move(_parameters));
        // Declared after inner, so it is destroyed first, while inner still exists, both on a
        // normal exit and on an exception. The nested map therefore holds the parameters only
        // until this block ends.
        struct Restore {
            AnalyticsParameters& parameters;
            std::shared_ptr<AnalyticsParameters>& moved;
            ~Restore() { parameters = std::move(*moved); }
        } restore{_parameters, inner};
        AnalyticsParameters children;
        if (_eventChild.size() == 1) {
            children.Set(_eventChild[0], AnalyticsValue(AnalyticsValue::Map(inner)));
        } else {
            // Built from the inside out. With event E, children A and B and parameter p = 1, the
            // provider receives E with {A: {B: {p: 1}}}; with A alone it receives {A: {p: 1}}.
            auto middle = std::make_shared<AnalyticsParameters>();
            middle->Set(_eventChild[1], AnalyticsValue(AnalyticsValue::Map(inner)));
            children.Set(_eventChild[0], AnalyticsValue(AnalyticsValue::Map(std::move(middle))));
        }
        _provider.Log(_eventName, children);
    } else if (_parameters.Count() > 0) {
        _provider.Log(_eventName, _parameters);
    } else {
        _provider.Log(_eventName);
    }
    // Reached only when Log has returned. Emptying the name is what lets the next Create with
    // parameters through.
    _eventChild.clear();
    _parameters.Clear();
    _eventName.clear();
    return *this;
}

IAnalytics& AAnalyticsController::Revenue(const std::string& productId, double price, const std::string& currency,
                                          const std::string& receipt) {
    // Goes straight to the provider, so an event that is open at the time is neither needed nor
    // changed.
    _provider.Revenue(productId, price, currency, receipt);
    return *this;
}

} // namespace Zelk::Analytics
