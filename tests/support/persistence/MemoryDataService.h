/*
 * Keeps a save store in maps, one for each stored value type and one for serialized records. A
 * value can be read back as soon as it is set; Save writes nothing and only reports success or the
 * chosen failure. Records go through the binary writer on the way in and the reader on the way
 * out, so a load decodes bytes and never hands back the stored object. Tests can inspect or
 * replace those bytes in between.
 */
#pragma once

#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/dataservice/ILoadReport.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "platform/core/Exception.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Support::Persistence {

// A store held in memory whose saves fail while saveFailure is set, for the callers that must not
// take an unwritten save for a written one. It keeps what the loaders reported passing over.
class MemoryDataService final : public Zelk::DataService::IDataService, public Zelk::DataService::ILoadReport {
public:
    // The text becomes the error that Save returns. It stays in force until the test resets it,
    // and an empty string still counts as set.
    std::optional<std::string> saveFailure;
    int saves = 0;
    std::vector<std::string> dropped;

    void Dropped(const std::string& what) override { dropped.push_back(what); }

    std::string GetString(const std::string& key) override { return Find(_strings, key); }
    std::string GetString(const std::string& key, const std::string& d) override { return Find(_strings, key, d); }
    // The maps are independent: setting a string leaves an integer under the same key in place,
    // and each getter sees only its own map.
    void SetString(const std::string& key, const std::string& value) override { _strings[key] = value; }
    std::int32_t GetInt(const std::string& key) override { return Find(_ints, key); }
    std::int32_t GetInt(const std::string& key, std::int32_t d) override { return Find(_ints, key, d); }
    void SetInt(const std::string& key, std::int32_t value) override { _ints[key] = value; }
    std::int64_t GetLong(const std::string& key) override { return Find(_longs, key); }
    std::int64_t GetLong(const std::string& key, std::int64_t d) override { return Find(_longs, key, d); }
    void SetLong(const std::string& key, std::int64_t value) override { _longs[key] = value; }
    float GetFloat(const std::string& key) override { return Find(_floats, key); }
    float GetFloat(const std::string& key, float d) override { return Find(_floats, key, d); }
    void SetFloat(const std::string& key, float value) override { _floats[key] = value; }
    // Booleans live in the integer map. A missing key reads as false here, where the other getters
    // without a default throw, and any integer but 0 reads as true.
    bool GetBool(const std::string& key) override { return GetInt(key, 0) != 0; }
    bool GetBool(const std::string& key, bool d) override { return GetInt(key, d ? 1 : 0) != 0; }
    void SetBool(const std::string& key, bool value) override { SetInt(key, value ? 1 : 0); }
    void SetBinaryObject(const std::string& key, const Zelk::DataService::IBinarySerializableObject& record) override {
        // Serialized at once, so later changes to the record don't reach the store until it is set
        // again.
        QuorvelLib::Utils::NetDataWriter writer;
        record.Serialize(writer);
        _records[key] = writer.CopyData();
    }
    bool Has(const std::string& key) override {
        // Each count is 0 or 1, so the sum is above 0 as soon as one of the five maps holds the
        // key.
        return _strings.count(key) + _ints.count(key) + _longs.count(key) + _floats.count(key) + _records.count(key) !=
               0;
    }
    void Delete(const std::string& key) override {
        // One key may sit in several maps, so it is erased from all of them; erasing a missing key
        // does nothing.
        _strings.erase(key);
        _ints.erase(key);
        _longs.erase(key);
        _floats.erase(key);
        _records.erase(key);
    }
    Platform::Result<> Save() override {
        // Counted before the failure check, so refused saves are included. A refused save rolls
        // nothing back: the values set earlier stay readable.
        ++saves;
        if (saveFailure) return Platform::Fail(*saveFailure);
        return {};
    }
    // The bytes held for a record, or null; and bytes put in place as a record, for damaged-input tests.
    const std::vector<std::uint8_t>* RecordBytes(const std::string& key) const {
        const auto it = _records.find(key);
        // The pointer leads into the map. Changes to other keys leave it valid, but deleting this
        // key or clearing the store ends it.
        return it == _records.end() ? nullptr : &it->second;
    }
    // The bytes are not checked here; damage shows only when a record is read from them.
    void SetRecordBytes(const std::string& key, std::vector<std::uint8_t> bytes) { _records[key] = std::move(bytes); }
    // The bytes of a record the test expects to be held; one that is not fails the test.
    const std::vector<std::uint8_t>& HeldBytes(const std::string& key) const {
        const std::vector<std::uint8_t>* bytes = RecordBytes(key);
        if (bytes == nullptr) throw Platform::Exception("no record \"" + key + "\" is held");
        return *bytes;
    }

    // Empties the stored values only; saves, saveFailure and dropped keep what they hold.
    void Clear() override {
        _strings.clear();
        _ints.clear();
        _longs.clear();
        _floats.clear();
        _records.clear();
    }

protected:
    const Zelk::DataService::IJsonProvider& Json() const override { return _json; }
    bool ReadBinaryObject(const std::string& key, Zelk::DataService::IBinarySerializableObject& record) override {
        const auto it = _records.find(key);
        // With no entry the record is left untouched, and false tells the caller that it was
        // missing.
        if (it == _records.end()) return false;
        QuorvelLib::Utils::NetDataReader reader{std::span<const std::uint8_t>(it->second)};
        // An exception from Deserialize goes straight to the caller, and the record may by then be
        // partly filled.
        record.Deserialize(reader);
        return true;
    }

private:
    template <typename T>
    static T Find(const std::map<std::string, T>& map, const std::string& key) {
        const auto it = map.find(key);
        // Throwing keeps a missing key apart from a stored 0 or empty string.
        if (it == map.end())
            throw Platform::Exception("The given key '" + key + "' was not present in the dictionary.");
        return it->second;
    }
    template <typename T>
    static T Find(const std::map<std::string, T>& map, const std::string& key, T fallback) {
        const auto it = map.find(key);
        return it == map.end() ? fallback : it->second;
    }

    Zelk::DataService::BuiltinJsonProvider _json;
    std::map<std::string, std::string> _strings;
    std::map<std::string, std::int32_t> _ints;
    std::map<std::string, std::int64_t> _longs;
    std::map<std::string, float> _floats;
    std::map<std::string, std::vector<std::uint8_t>> _records;
};

} // namespace Support::Persistence
