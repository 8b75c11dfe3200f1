#pragma once

#include "persistence/dataservice/IDataService.h"
#include "platform/core/InsertionOrderedMap.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zelk::DataService {

// The store of earlier versions: values scrambled in memory and written as one Base64 blob under a
// single key of an inner store. Only the version upgrade still reads it.
class SecuredDataService final : public IDataService {
public:
    // Supplied by the caller: the preference entry that holds the blob, and the scrambling password,
    // a secret of the shipped game that comes from settings, never from code.
    struct Settings {
        std::string Key;
        std::string Password;
    };

    static constexpr std::size_t MinimumPasswordLength = 32;

    SecuredDataService(const Settings& settings, IDataService& service, const IJsonProvider& json);

    std::string GetString(const std::string& key) override { return GetString(key, std::string{}); }
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::int32_t GetInt(const std::string& key) override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::int64_t GetLong(const std::string& key) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    float GetFloat(const std::string& key) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    bool GetBool(const std::string& key) override { return GetBool(key, false); }
    bool GetBool(const std::string& key, bool defaultValue) override;
    void SetBool(const std::string& key, bool value) override;
    void SetBinaryObject(const std::string& key, const IBinarySerializableObject& binaryObject) override;
    bool Has(const std::string& key) override;
    void Delete(const std::string& key) override;
    Platform::Result<> Save() override;
    void Clear() override { _database.Clear(); }

    // Every entry in table order, its key and value unscrambled. A stored key that is not Base64 text
    // matches no key anyone can ask for, so it is logged and passed over.
    void ForEach(const std::function<void(const std::string& key, std::span<const std::uint8_t> value)>& visit) const;

    // XOR with the password repeated along the data; its own inverse.
    std::vector<std::uint8_t> Scramble(std::span<const std::uint8_t> data) const;

protected:
    const IJsonProvider& Json() const override { return _json; }
    [[nodiscard]] bool ReadBinaryObject(const std::string& key, IBinarySerializableObject& record) override;

private:
    std::string StoredKey(const std::string& key) const;
    // The unscrambled value, or null when the key is missing.
    std::optional<std::vector<std::uint8_t>> Find(const std::string& key) const;
    void Store(const std::string& key, std::span<const std::uint8_t> value);
    void Load();

    IDataService& _service;
    const IJsonProvider& _json;
    std::vector<std::uint8_t> _password;
    Platform::InsertionOrderedMap<std::string, std::vector<std::uint8_t>> _database;
    std::string _key;
};

} // namespace Zelk::DataService
