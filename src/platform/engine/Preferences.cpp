/*
 * Keeps typed preferences in memory and stores them as one binary file with a checksum. The
 * constructor runs Load, which fills the entries through Decode or leaves them empty and records
 * the error. Getters and setters then work on memory alone, and changes reach the disk only when
 * Save encodes the whole set. Bytes that fail to decode are held until a Save has written them
 * under the backup name, which it does before replacing the file.
 */
#include "platform/engine/Preferences.h"

#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"

#include <array>
#include <bit>
#include <cstring>
#include <system_error>

namespace Platform::Engine {

namespace {

constexpr std::string_view Magic = "VPRF";
// These tags are written into the file, so renumbering them would make stored entries fail or
// decode as another type.
constexpr std::uint8_t StringType = 1;
constexpr std::uint8_t IntType = 2;
constexpr std::uint8_t FloatType = 3;

// The common reflected CRC-32, one table step per byte; the text "123456789" gives 0xCBF43926.
// Changing any constant makes existing files fail their checksum.
std::uint32_t Crc32(std::string_view bytes) {
    // Each table entry is the effect of eight single-bit steps on one byte value, worked out once
    // on the first call.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> result{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            result[i] = c;
        }
        return result;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Writes the low byte first whatever the machine's own order: 258 becomes 02 01 00 00. Reader::U32
// undoes exactly this.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// The length goes in front, so keys and texts may hold any byte, zero included.
void PutBytes(std::string& out, std::string_view bytes) {
    PutU32(out, static_cast<std::uint32_t>(bytes.size()));
    out.append(bytes);
}

// Reads from the front of a byte range; every read checks what remains.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool U8(std::uint8_t& value) {
        if (_bytes.size() < 1) return false;
        value = static_cast<std::uint8_t>(_bytes[0]);
        _bytes.remove_prefix(1);
        return true;
    }
    bool U32(std::uint32_t& value) {
        if (_bytes.size() < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(_bytes[i])) << (8 * i);
        _bytes.remove_prefix(4);
        return true;
    }
    bool Bytes(std::string_view& value) {
        std::uint32_t length = 0;
        // The length is compared with what remains after its own four bytes, so an oversized one
        // fails here instead of being cut short by substr.
        if (!U32(length) || length > _bytes.size()) return false;
        // The result points into the source bytes; copy it to keep it longer than they live.
        value = _bytes.substr(0, length);
        _bytes.remove_prefix(length);
        return true;
    }
    std::size_t Remaining() const { return _bytes.size(); }

private:
    std::string_view _bytes;
};

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder) : _path(std::move(folder) / FileName) { Load(); }

// Gives nullptr both for a missing key and for a value of another type, so GetInt on a stored
// string returns the default and converts nothing.
template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // Replaces the old value whatever its type: a key holds one value, not one per type.
    _entries.insert_or_assign(std::string(key), Value(std::string(value)));
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    _entries.insert_or_assign(std::string(key), Value(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    _entries.insert_or_assign(std::string(key), Value(value));
}

bool PreferenceStore::HasKey(std::string_view key) const { return _entries.find(key) != _entries.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _entries.find(key);
    if (it != _entries.end()) _entries.erase(it);
}

void PreferenceStore::DeleteAll() { _entries.clear(); }

bool PreferenceStore::Save() {
    // The damaged bytes must be stored before the write below replaces the file they came from. If
    // that fails, Save stops and keeps them, so the next Save tries again.
    if (_damagedFile) {
        const Platform::Result<> kept = Files::WriteAtomically(_path.parent_path() / BackupFileName, *_damagedFile);
        if (!kept) {
            LogSink::Instance().Write(
                ELogLevel::Error, "[PreferenceStore] Save failed: the damaged file could not be kept: " + kept.Error());
            return false;
        }
        // Cleared only once the backup is written, so later saves do not write it again.
        _damagedFile.reset();
    }
    const Platform::Result<> result = Files::WriteAtomically(_path, Encode(_entries));
    if (!result) LogSink::Instance().Write(ELogLevel::Error, "[PreferenceStore] Save failed: " + result.Error());
    return result.Ok();
}

void PreferenceStore::Load() {
    // A link, FIFO or folder at the file's name is no store of ours: it goes aside, and the store
    // starts empty as on a first start.
    std::filesystem::path unsafe = _path;
    unsafe += ".unsafe";
    if (const auto moved = Files::SetAsideIfNotFile(_path, unsafe); !moved) {
        _loaded = Fail(moved.Error());
        _readAtStart = Fail(moved.Error());
        LogSink::Instance().Write(ELogLevel::Error,
                                  "[PreferenceStore] " + moved.Error() + ". Starting with no preferences.");
        return;
    } else if (*moved) {
        LogSink::Instance().Write(ELogLevel::Warning, "[PreferenceStore] \"" + _path.string() +
                                                          "\" was not a file; it is moved to \"" + (*moved)->string() +
                                                          "\"");
    }
    std::error_code code;
    if (!std::filesystem::exists(_path, code)) return; // a first start: nothing stored yet
    const auto bytes = Files::ReadWhole(_path);
    if (!bytes) {
        // Not the same as damaged: the bytes may be fine, only out of reach this time.
        _loaded = Fail(bytes.Error());
        _readAtStart = Fail(bytes.Error());
        LogSink::Instance().Write(ELogLevel::Error,
                                  "[PreferenceStore] " + bytes.Error() + ". Starting with no preferences.");
        return;
    }
    auto entries = Decode(*bytes);
    if (entries) {
        // Decode returns either the full set or an error, so a damaged file never leaves some of
        // its entries behind.
        _entries = std::move(entries).Value();
        return;
    }
    // Only _loaded fails here; _readAtStart is left alone because the bytes themselves were read.
    _loaded = Fail(entries.Error());
    _damagedFile = *bytes;
    LogSink::Instance().Write(ELogLevel::Error, "[PreferenceStore] Damaged preference file \"" + _path.string() +
                                                    "\": " + entries.Error() + ". Starting with no preferences.");
}

// Writes the magic, version, entry count, entries and checksum in that order, the layout Decode
// expects. A single int under the key "ab" takes 12 bytes of header, 11 of entry (1 + 4 + 2 + 4)
// and 4 of checksum, 27 in all.
std::string PreferenceStore::Encode(const Entries& entries) {
    std::string out;
    out.append(Magic);
    PutU32(out, FormatVersion);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            out.push_back(static_cast<char>(StringType));
            PutBytes(out, key);
            PutBytes(out, *text);
        } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
            out.push_back(static_cast<char>(IntType));
            PutBytes(out, key);
            PutU32(out, static_cast<std::uint32_t>(*number));
        } else {
            out.push_back(static_cast<char>(FloatType));
            PutBytes(out, key);
            // Stores the float's bits rather than a text form, so the same value comes back
            // without rounding.
            PutU32(out, std::bit_cast<std::uint32_t>(std::get<float>(value)));
        }
    }
    // The checksum is computed before PutU32 appends it, so it covers everything but itself.
    PutU32(out, Crc32(out));
    return out;
}

Platform::Result<PreferenceStore::Entries> PreferenceStore::Decode(std::string_view bytes) {
    Entries entries;
    auto fail = [](std::string text) -> Platform::Result<Entries> { return Platform::Fail(std::move(text)); };
    // The 12 bytes are version, count and checksum. This check keeps the subtraction below from
    // wrapping and lets the three header reads go without testing their results.
    if (bytes.size() < Magic.size() + 12 || bytes.substr(0, Magic.size()) != Magic)
        return fail("not a preference file");
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    std::uint32_t storedCrc = 0;
    Reader tail(bytes.substr(bytes.size() - 4));
    tail.U32(storedCrc);
    // Checked before the contents are interpreted, so accidental damage is reported as such and
    // not as some odd entry.
    if (Crc32(body) != storedCrc) return fail("checksum mismatch");

    Reader reader(body.substr(Magic.size()));
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    reader.U32(version);
    reader.U32(count);
    if (version != FormatVersion) return fail("unsupported format version " + std::to_string(version));
    // The smallest entry is 9 bytes: type, key length, an empty key and a 4-byte value.
    if (count > reader.Remaining() / 9) return fail("entry count " + std::to_string(count) + " exceeds the file");
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t type = 0;
        std::string_view key;
        if (!reader.U8(type) || !reader.Bytes(key)) return fail("truncated entry " + std::to_string(i));
        Value value;
        if (type == StringType) {
            std::string_view text;
            if (!reader.Bytes(text)) return fail("truncated value of entry " + std::to_string(i));
            // Copied, because the view points into the caller's bytes.
            value = std::string(text);
        } else if (type == IntType || type == FloatType) {
            std::uint32_t raw = 0;
            if (!reader.U32(raw)) return fail("truncated value of entry " + std::to_string(i));
            if (type == IntType) {
                value = static_cast<std::int32_t>(raw);
            } else {
                value = std::bit_cast<float>(raw);
            }
        } else {
            return fail("unknown value type " + std::to_string(type) + " in entry " + std::to_string(i));
        }
        // emplace refuses a key that is already there, so a repeated key fails the file instead of
        // silently dropping a value.
        if (!entries.emplace(std::string(key), std::move(value)).second) {
            return fail("duplicate key in entry " + std::to_string(i));
        }
    }
    // A count lower than the number of entries written would otherwise lose the rest unnoticed.
    if (reader.Remaining() != 0) return fail("trailing bytes after the last entry");
    return entries;
}

} // namespace Platform::Engine
