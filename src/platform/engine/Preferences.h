#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform::Engine {

// The small persistent store of string, 32-bit integer and float values by key. A read of a
// missing key, or of a key that holds another type, gives the default.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the values to disk; false (and logged) when that failed, the old file kept.
    [[nodiscard]] virtual bool Save() = 0;
    // Whether the stored values could be reached at start: fails with why they were out of reach
    // (not damaged: perhaps fine, only unreadable this time); ok when they were read or there were none.
    virtual const Result<>& ReadAtStart() const = 0;
};

// The store backed by one file in the data folder, read when constructed and replaced atomically
// on Save, so a crash while saving keeps the previous file. A damaged file, or one that can't be
// read, is logged as such and read as empty; the first Save keeps a damaged file's bytes as
// "preferences.dat.bak" before it replaces them.
//
// File format, version 1, all integers little-endian:
//   "VPRF"            4 bytes, magic
//   version           uint32, 1
//   count             uint32, number of entries
//   count entries:    uint8 type (1 string, 2 int32, 3 float), uint32 key length, key bytes,
//                     then the value: int32 | float (IEEE binary32 bits) | uint32 length + bytes
//   crc               uint32, CRC-32 (IEEE) of every byte before it
// Keys are unique and written in byte order. Every length is checked against what remains.
class PreferenceStore final : public IPreferences {
public:
    static constexpr std::string_view FileName = "preferences.dat";
    static constexpr std::string_view BackupFileName = "preferences.dat.bak";
    static constexpr std::uint32_t FormatVersion = 1;

    explicit PreferenceStore(std::filesystem::path folder);

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    [[nodiscard]] bool Save() override;
    const Result<>& ReadAtStart() const override { return _readAtStart; }

    const std::filesystem::path& FilePath() const { return _path; }
    // Whether the file was loaded at start: fails with why it could not be read or was damaged; ok
    // when it was fine or absent.
    const Result<>& Loaded() const { return _loaded; }

    using Value = std::variant<std::string, std::int32_t, float>;
    using Entries = std::map<std::string, Value, std::less<>>;

    // The file form of a set of entries, and back; Decode gives the reason on bad input.
    static std::string Encode(const Entries& entries);
    static Platform::Result<Entries> Decode(std::string_view bytes);

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    void Load();

    std::filesystem::path _path;
    Entries _entries;
    Result<> _loaded;
    Result<> _readAtStart;
    // The bytes of a file that failed to decode, to be kept before the first save over them.
    std::optional<std::string> _damagedFile;
};

} // namespace Platform::Engine
