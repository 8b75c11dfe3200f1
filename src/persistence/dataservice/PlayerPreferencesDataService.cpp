/*
 * Turns text and 64-bit reads and writes into calls on the preference store. Longs travel as
 * decimal digits: SetLong writes them and GetLong parses them back, telling an absent key from
 * text that is no number.
 */
#include "persistence/dataservice/PlayerPreferencesDataService.h"

#include "platform/core/Exception.h"

#include <charconv>

namespace Zelk::DataService {

std::string PlayerPreferencesDataService::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = _preferences.GetString(key, defaultValue);
    // Stored empty text counts as missing, so a default of "x" comes back for it too.
    return value.empty() ? defaultValue : value;
}

std::int64_t PlayerPreferencesDataService::GetLong(const std::string& key, std::int64_t defaultValue) {
    if (!_preferences.HasKey(key)) return defaultValue;
    const std::string text = _preferences.GetString(key);
    std::int64_t value = 0;
    // Parsing stops at the first odd character: "12a" gives 12 but end points at the "a", so the
    // check below rejects it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text that is not wholly a number reads as 0, as it always has.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

void PlayerPreferencesDataService::SetLong(const std::string& key, std::int64_t value) {
    _preferences.SetString(key, std::to_string(value));
}

void PlayerPreferencesDataService::SetBinaryObject(const std::string&, const IBinarySerializableObject&) {
    throw Platform::Exception("The method or operation is not implemented.");
}

bool PlayerPreferencesDataService::ReadBinaryObject(const std::string&, IBinarySerializableObject&) {
    throw Platform::Exception("The method or operation is not implemented.");
}

} // namespace Zelk::DataService
