/*
 * Gathers one attribution event through chained calls and passes it to the SDK on Flush. Create
 * sets the name, while SetParameter and the retrieving calls fill a flat map of texts. A second
 * map, _storage, keeps values between events until a retrieving call removes them. An empty
 * _eventName marks that nothing is pending; both forms of Create and Flush test it, but setting a
 * parameter does not.
 */
#include "services/analytics/AAttributionController.h"

#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "services/logging/NumberText.h"

namespace Ecs::Analytics {

namespace {

// The same words as the product-analytics builder's refusal.
std::string FlushBeforeCreate(const std::string& pending, const std::string& next) {
    return "Flush \"" + pending + "\" event before create new \"" + next + "\"!";
}

} // namespace

IAttribution& AAttributionController::Create(const std::string& eventName) {
    // Execution goes on after the log line, so parameters gathered for the earlier name are sent
    // with the new one.
    if (!_eventName.empty()) D::Error(Tag, FlushBeforeCreate(_eventName, eventName));
    _eventName = eventName;
    return *this;
}

IAttribution& AAttributionController::Create(const std::string& eventName,
                                             const Zelk::Analytics::AnalyticsParameters& parameters) {
    // Throws before the name or the parameters change, so the pending event can still be flushed.
    if (!_eventName.empty()) throw Platform::Exception(FlushBeforeCreate(_eventName, eventName));
    _eventName = eventName;
    // Parameters are plain texts here, so each analytics value is converted with ToText. The
    // entries join those already gathered.
    for (const auto& [name, value] : parameters.Entries()) _parameters.Set(name, value.ToText());
    return *this;
}

IAttribution& AAttributionController::StoreValue(const std::string& storageKey, const std::string& value) {
    _storage.Set(storageKey, value);
    return *this;
}

IAttribution& AAttributionController::StoreValue(const std::string& storageKey, std::int32_t value) {
    // Numbers become text before they are stored, so a value saved as 12 comes back as "12".
    return StoreValue(storageKey, std::to_string(value));
}

IAttribution& AAttributionController::StoreValue(const std::string& storageKey, float value, std::int32_t precision) {
    return StoreValue(storageKey, Logging::Fixed(value, precision));
}

bool AAttributionController::HasValue(const std::string& storageKey) const { return _storage.Contains(storageKey); }

IAttribution& AAttributionController::StoreAndRetrieveValue(const std::string& storageKey, const std::string& value,
                                                            const std::string& asParameter) {
    StoreValue(storageKey, value);
    // Uses the caller's value directly, with no need to read it back from the storage.
    return SetParameter(asParameter, value);
}

// The result refers into _storage and is only good while the entry stays there.
const std::string& AAttributionController::Stored(const std::string& storageKey) const {
    const std::string* value = _storage.Find(storageKey);
    if (!value) throw Platform::Exception("Parameter " + storageKey + " not stored!");
    return *value;
}

IAttribution& AAttributionController::RetrieveValue(const std::string& storageKey, const std::string& asParameter,
                                                    bool andRemove) {
    // A copy: the value is removed right after.
    std::string value = Stored(storageKey);
    SetParameter(asParameter, value);
    // Comes last, so a SetParameter that throws does not cost the stored value.
    if (andRemove) _storage.Erase(storageKey);
    return *this;
}

IAttribution& AAttributionController::TryRetrieveValue(const std::string& storageKey, const std::string& asParameter,
                                                       bool andRemove) {
    // There is no default to fall back on: a missing key adds no parameter and the chain simply
    // continues.
    if (!_storage.Contains(storageKey)) return *this;
    return RetrieveValue(storageKey, asParameter, andRemove);
}

IAttribution& AAttributionController::RetrieveValue(const std::string& storageKey, Zelk::Analytics::OutValue value,
                                                    bool andRemove) {
    value.value = Stored(storageKey);
    if (andRemove) _storage.Erase(storageKey);
    return *this;
}

std::string AAttributionController::GetValue(const std::string& storageKey) const {
    const std::string* value = _storage.Find(storageKey);
    // Worded differently from the refusal in Stored, so the message tells which kind of read
    // failed.
    if (!value) throw Platform::Exception("The given key '" + storageKey + "' was not present in the dictionary.");
    return *value;
}

// The other overloads, the retrieving calls and AddTimestamp pass through here; Create with a
// table writes to the map itself.
IAttribution& AAttributionController::SetParameter(const std::string& parameterName, const std::string& value) {
    _parameters.Set(parameterName, value);
    return *this;
}

IAttribution& AAttributionController::SetParameter(const std::string& parameterName, std::int32_t value) {
    return SetParameter(parameterName, std::to_string(value));
}

IAttribution& AAttributionController::SetParameter(const std::string& parameterName, float value,
                                                   std::int32_t precision) {
    return SetParameter(parameterName, Logging::Fixed(value, precision));
}

IAttribution& AAttributionController::AddTimestamp() {
    // Stored under the fixed name "timestamp" like an ordinary parameter, taken at the moment of
    // this call and not at Flush.
    return SetParameter("timestamp", Logging::Fixed(static_cast<float>(_time.RealtimeSinceStartup()), 2));
}

IAttribution& AAttributionController::Flush() {
    if (_eventName.empty()) throw Platform::Exception("Create event before flush it.");
    // The SDK takes a list of name and value pairs, so the map is copied in its own order. With no
    // parameters the list is empty and the event is still sent.
    Platform::Services::IAttributionSdk::Parameters parameters;
    parameters.reserve(_parameters.Count());
    for (const auto& [name, value] : _parameters.Entries()) parameters.emplace_back(name, value);
    // A failing SDK leaves the event pending as it was.
    _sdk.Event(_eventName, parameters);
    // Runs only once the SDK call has returned. _storage is left out on purpose of keeping values
    // for later events.
    _parameters.Clear();
    _eventName.clear();
    return *this;
}

} // namespace Ecs::Analytics
