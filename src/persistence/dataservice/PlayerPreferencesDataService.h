/*
 * Puts the data service interface on top of a preference store and holds no copy of any value
 * itself. Integers, floats and strings use the store's own types, while booleans travel as
 * integers and longs as text. The object templates of the base class reach the store through
 * GetString and SetString, with Json() supplying the conversion. Setters only hand values to the
 * store; Save asks it to write them and turns a refusal into a failure.
 */
#pragma once

#include "persistence/dataservice/IDataService.h"
#include "platform/di/Injection.h"
#include "platform/engine/Preferences.h"

namespace Zelk::DataService {

// What PlayerPreferencesDataService keeps.
struct PlayerPreferencesDataServiceNeeds {
    // Both members are references, so the objects behind them must outlive the service that keeps
    // them.
    const IJsonProvider& _json;
    Platform::Engine::IPreferences& _preferences;
};

// Keeps every value in the preference store under the caller's key: longs as decimal text, booleans
// as 1 and 0, objects as JSON text. Binary records are not supported here.
class PlayerPreferencesDataService final : public IDataService,
                                           private Platform::Di::Keeps<PlayerPreferencesDataServiceNeeds> {
public:
    using Keeps::Keeps;

    std::string GetString(const std::string& key) override { return _preferences.GetString(key); }
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override { _preferences.SetString(key, value); }
    std::int32_t GetInt(const std::string& key) override { return _preferences.GetInt(key); }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override {
        return _preferences.GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, std::int32_t value) override { _preferences.SetInt(key, value); }
    std::int64_t GetLong(const std::string& key) override { return GetLong(key, 0); }
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    // An int is kept as an int and a long as text, so a key must be read with the same width it
    // was written with.
    void SetLong(const std::string& key, std::int64_t value) override;
    float GetFloat(const std::string& key) override { return _preferences.GetFloat(key); }
    float GetFloat(const std::string& key, float defaultValue) override {
        return _preferences.GetFloat(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) override { _preferences.SetFloat(key, value); }
    // Only 1 reads as true; a 2 left under the key by SetInt reads as false.
    bool GetBool(const std::string& key) override { return _preferences.GetInt(key) == 1; }
    bool GetBool(const std::string& key, bool defaultValue) override {
        // The default goes in as 1 or 0 so that it meets the same comparison as a stored value.
        return _preferences.GetInt(key, defaultValue ? 1 : 0) == 1;
    }
    void SetBool(const std::string& key, bool value) override { _preferences.SetInt(key, value ? 1 : 0); }
    void SetBinaryObject(const std::string& key, const IBinarySerializableObject& binaryObject) override;
    bool Has(const std::string& key) override { return _preferences.HasKey(key); }
    void Delete(const std::string& key) override { _preferences.DeleteKey(key); }
    Platform::Result<> Save() override {
        if (!_preferences.Save())
            return Platform::Fail("[PlayerPreferencesDataService] The preferences were not written");
        return {};
    }
    // Also removes the keys other parts of the game keep in the store directly.
    void Clear() override { _preferences.DeleteAll(); }

protected:
    const IJsonProvider& Json() const override { return _json; }
    [[nodiscard]] bool ReadBinaryObject(const std::string& key, IBinarySerializableObject& record) override;
};

} // namespace Zelk::DataService
