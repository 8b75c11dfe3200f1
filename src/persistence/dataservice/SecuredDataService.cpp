/*
 * Keeps a map of scrambled values in memory and carries the whole of it inside one text entry of
 * another data service. Typed setters turn a value into bytes, XOR them with the password and file
 * them under a key treated the same way; getters run those steps backwards. The constructor fills
 * the map through Load, and later changes stay in memory until Save. Keys and values both depend
 * on the password, so entries can be found again only with the password they were written with.
 */
#include "persistence/dataservice/SecuredDataService.h"

#include "persistence/binary/Utf8.h"
#include "persistence/dataservice/Base64.h"
#include "persistence/json/JsonRecords.h"
#include "persistence/json/SerializableDictionary.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <bit>
#include <cstring>
#include <limits>

namespace Zelk::DataService {

namespace {

// The span points into text and copies nothing, so the text must outlive it.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Too few bytes throw, and extra ones are ignored: a stored long read as an int gives its low four
// bytes, while a stored int read as a long throws.
template <typename T>
T FromBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < sizeof(T)) {
        throw Platform::Exception("Destination array is not long enough to copy all the items in the collection. "
                                  "Check array index and length.");
    }
    T value{};
    std::memcpy(&value, bytes.data(), sizeof(T)); // little-endian, as the values were stored
    return value;
}

template <typename T>
std::array<std::uint8_t, sizeof(T)> ToBytes(T value) {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

} // namespace

// Values are copied in memory order, so a big-endian build would read a stored 1 (bytes 01 00 00
// 00) as 16777216.
static_assert(std::endian::native == std::endian::little, "stored values are little-endian");

SecuredDataService::SecuredDataService(const Settings& settings, IDataService& service, const IJsonProvider& json)
    : _service(service), _json(json) {
    // Size counts bytes, not characters. The check also keeps an empty password away from
    // Scramble, which takes a remainder by its length.
    if (settings.Password.size() < MinimumPasswordLength) {
        throw Platform::Exception("Password is too short, need at least 32 symbols! Current length is " +
                                  std::to_string(settings.Password.size()));
    }
    _password.assign(settings.Password.begin(), settings.Password.end());
    _key = settings.Key;
    // Comes after _key is set, because Load looks the entry up by it. The password plays no part
    // in loading, so a different one is not noticed here.
    Load();
}

std::vector<std::uint8_t> SecuredDataService::Scramble(std::span<const std::uint8_t> data) const {
    std::vector<std::uint8_t> result(data.begin(), data.end());
    // XOR undoes itself, so this one method both scrambles and restores: 0x41 with password byte
    // 0x20 gives 0x61, and 0x61 with 0x20 gives 0x41 again. Each call starts at the first password
    // byte, so equal input gives equal output, which the lookup by StoredKey relies on.
    for (std::size_t i = 0; i < result.size(); ++i) result[i] ^= _password[i % _password.size()];
    return result;
}

// Base64 turns the scrambled bytes into plain text that can serve as a JSON key.
std::string SecuredDataService::StoredKey(const std::string& key) const { return Base64::Encode(Scramble(Bytes(key))); }

// Nothing means the key is absent; a stored empty value comes back as an empty vector, so
// GetString returns empty text for it and not the default.
std::optional<std::vector<std::uint8_t>> SecuredDataService::Find(const std::string& key) const {
    const std::vector<std::uint8_t>* stored = _database.Find(StoredKey(key));
    if (!stored) return std::nullopt;
    return Scramble(*stored);
}

void SecuredDataService::ForEach(
    const std::function<void(const std::string& key, std::span<const std::uint8_t> value)>& visit) const {
    for (const auto& [stored, value] : _database.Entries()) {
        // Load checks the encoding of values but not of keys, so a malformed key first shows here
        // and costs only its own entry.
        const auto key = Base64::Decode(stored);
        if (!key) {
            D::Error("[SecuredDataService] Passed over an entry whose key is not Base-64 text:", stored);
            continue;
        }
        const std::vector<std::uint8_t> plain = Scramble(value);
        // The value span points at a local buffer, so a visitor must copy what it wants to keep.
        // It should not change the store either, as the walk over the map is still under way.
        visit(QuorvelLib::Utils::Utf8::Decode(Scramble(*key)), plain);
    }
}

// The type is not recorded with the bytes, so a key has to be read with the getter that matches
// its setter.
void SecuredDataService::Store(const std::string& key, std::span<const std::uint8_t> value) {
    _database.Set(StoredKey(key), Scramble(value));
}

std::string SecuredDataService::GetString(const std::string& key, const std::string& defaultValue) {
    auto value = Find(key);
    return value ? QuorvelLib::Utils::Utf8::Decode(*value) : defaultValue;
}

void SecuredDataService::SetString(const std::string& key, const std::string& value) { Store(key, Bytes(value)); }

std::int32_t SecuredDataService::GetInt(const std::string& key) {
    // A missing key gives the lowest int, not 0, so callers without a default must expect that
    // value.
    return GetInt(key, std::numeric_limits<std::int32_t>::min());
}
std::int32_t SecuredDataService::GetInt(const std::string& key, std::int32_t defaultValue) {
    auto value = Find(key);
    return value ? FromBytes<std::int32_t>(*value) : defaultValue;
}
void SecuredDataService::SetInt(const std::string& key, std::int32_t value) { Store(key, ToBytes(value)); }

std::int64_t SecuredDataService::GetLong(const std::string& key) {
    return GetLong(key, std::numeric_limits<std::int64_t>::min());
}
std::int64_t SecuredDataService::GetLong(const std::string& key, std::int64_t defaultValue) {
    auto value = Find(key);
    return value ? FromBytes<std::int64_t>(*value) : defaultValue;
}
void SecuredDataService::SetLong(const std::string& key, std::int64_t value) { Store(key, ToBytes(value)); }

float SecuredDataService::GetFloat(const std::string& key) {
    // lowest() is the most negative finite float; min() would be the smallest positive normal one.
    return GetFloat(key, std::numeric_limits<float>::lowest());
}
float SecuredDataService::GetFloat(const std::string& key, float defaultValue) {
    auto value = Find(key);
    return value ? FromBytes<float>(*value) : defaultValue;
}
void SecuredDataService::SetFloat(const std::string& key, float value) { Store(key, ToBytes(value)); }

bool SecuredDataService::GetBool(const std::string& key, bool defaultValue) {
    auto value = Find(key);
    // Looks at the first byte only: an int of 256, stored as 00 01 00 00, would read as false.
    return value ? FromBytes<std::uint8_t>(*value) != 0 : defaultValue;
}
void SecuredDataService::SetBool(const std::string& key, bool value) {
    const std::uint8_t byte = value ? 1 : 0;
    // The span points at a local byte, which is fine because Store copies it before returning.
    Store(key, std::span<const std::uint8_t>(&byte, 1));
}

void SecuredDataService::SetBinaryObject(const std::string&, const IBinarySerializableObject&) {
    throw Platform::Exception("The method or operation is not implemented.");
}
bool SecuredDataService::ReadBinaryObject(const std::string&, IBinarySerializableObject&) {
    throw Platform::Exception("The method or operation is not implemented.");
}

bool SecuredDataService::Has(const std::string& key) { return _database.Contains(StoredKey(key)); }
void SecuredDataService::Delete(const std::string& key) { _database.Erase(StoredKey(key)); }

Platform::Result<> SecuredDataService::Save() {
    SerializableDictionary<std::string, std::string> serializable;
    // Keys in the map are Base64 text already, so only the values are encoded here.
    for (const auto& [key, value] : _database.Entries()) serializable.Set(key, Base64::Encode(value));
    _service.SetString(_key, Base64::Encode(Bytes(ToJson(_json, serializable))));
    // SetString only hands the text to the inner service; its own Save decides whether this one
    // succeeded.
    return _service.Save();
}

void SecuredDataService::Load() {
    // Without an entry, as before the first save, the map simply stays empty.
    if (!_service.Has(_key)) return;
    try {
        auto blob = Base64::Decode(_service.GetString(_key, std::string{}));
        if (!blob) throw Platform::DataException("The input is not a valid Base-64 string.");
        const auto dictionary =
            FromJson<SerializableDictionary<std::string, std::string>>(_json, QuorvelLib::Utils::Utf8::Decode(*blob));
        for (const auto& [key, value] : dictionary.Entries()) {
            auto bytes = Base64::Decode(value);
            if (!bytes) throw Platform::DataException("The input is not a valid Base-64 string.");
            // Values go in still scrambled, as Find expects. A bad value ends the loop, and the
            // entries set before it stay in the map.
            _database.Set(key, std::move(*bytes));
        }
    } catch (const Platform::DataException& error) {
        // Only data format errors are logged and passed over; an exception of another type leaves
        // the constructor.
        D::Log("Wrong format: " + std::string(error.what()));
    }
}

} // namespace Zelk::DataService
