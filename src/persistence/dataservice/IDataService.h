#pragma once

#include "persistence/dataservice/IBinarySerializableObject.h"
#include "persistence/json/JsonRecords.h"
#include "platform/core/Result.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>

namespace Zelk::DataService {

// The key-value store of saved game state. Every operation takes the key first. JSON objects and
// binary records are templates over the store's text and record primitives.
class IDataService {
public:
    virtual ~IDataService() = default;

    virtual std::string GetString(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::int32_t GetInt(const std::string& key) = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual std::int64_t GetLong(const std::string& key) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    virtual float GetFloat(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;

    // The default of T when the key is missing or its text is empty.
    template <typename T>
    T GetObject(const std::string& key) {
        return GetObject<T>(key, T{});
    }
    template <typename T>
    T GetObject(const std::string& key, T defaultValue) {
        std::string text = ObjectText(key);
        if (text.empty()) return defaultValue;
        try {
            return FromJson<T>(Json(), text);
        } catch (const std::exception& failure) {
            OnRecordUnreadable(key, failure.what());
            throw;
        }
    }
    template <typename T>
    void SetObject(const std::string& key, const T& value) {
        SetString(key, ToJson(Json(), value));
    }

    // Stores the record's bytes; when Serialize throws nothing is stored and the error reaches the caller.
    virtual void SetBinaryObject(const std::string& key, const IBinarySerializableObject& binaryObject) = 0;
    // A new record read from the stored bytes, or defaultValue when the key holds none.
    template <typename T>
    requires std::derived_from<T, IBinarySerializableObject> && std::default_initializable<T>
        T GetBinaryObject(const std::string& key, T defaultValue) {
        T record{};
        if (!ReadBinaryObject(key, record)) return defaultValue;
        return record;
    }

    virtual bool Has(const std::string& key) = 0;
    virtual void Delete(const std::string& key) = 0;
    // Writes the values. Every way of not writing them (no room, a refused write) is a failure with
    // its reason, logged by the store, so nothing unwritten is ever taken for a save.
    virtual Platform::Result<> Save() = 0;
    virtual void Clear() = 0;

protected:
    // The text a JSON object is read from; empty when missing.
    virtual std::string ObjectText(const std::string& key) { return GetString(key, std::string{}); }
    virtual const IJsonProvider& Json() const = 0;
    // Told of every stored record that failed to read, before the failure reaches the reader: a store
    // that was loaded from a file then knows the file held damage.
    virtual void OnRecordUnreadable(const std::string& /*key*/, const std::string& /*why*/) {}
    // False when the key holds no record; otherwise fills record from the stored bytes.
    [[nodiscard]] virtual bool ReadBinaryObject(const std::string& key, IBinarySerializableObject& record) = 0;
};

} // namespace Zelk::DataService
