#pragma once

#include "persistence/dataservice/IBinarySerializableObject.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/json/SerializableDictionary.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

namespace Zelk::Statistics {

// A value a storage keeps: its own fixed-size stored form.
template <typename T>
concept StoredStatistic = std::default_initializable<T> && std::copyable<T> &&
    requires(const T& value, T& target, QuorvelLib::Utils::NetDataWriter& writer,
             QuorvelLib::Utils::NetDataReader& reader) {
    { T::StoredSize } -> std::convertible_to<std::int32_t>;
    value.Serialize(writer);
    target.Deserialize(reader);
};

// The stored form of one layer: an int32 count, then per entry the key (int32 UTF-8 byte count and
// the bytes) and the value, in the dictionary's order. Reading adds to what the record holds, a
// repeated key keeping the later value.
template <StoredStatistic T>
class StatisticsRecord final : public DataService::IBinarySerializableObject {
public:
    using Entries = DataService::SerializableDictionary<std::string, T>;

    StatisticsRecord() = default;
    explicit StatisticsRecord(const Entries* source) : _source(source) {}

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        const Entries& entries = _source ? *_source : _entries;
        writer.Put(static_cast<std::int32_t>(entries.Count()));
        for (const auto& [key, value] : entries.Entries()) {
            writer.Put(std::string_view(key));
            value.Serialize(writer);
        }
    }

    // Counts are checked against the bytes that remain before anything is taken, so a damaged
    // record is refused without a read past its end.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        const std::int32_t count = reader.GetInt();
        if (count < 0) throw Platform::DataException("an entry count of " + std::to_string(count));
        constexpr std::int64_t smallestEntry = 4 + T::StoredSize;
        if (static_cast<std::int64_t>(count) * smallestEntry > reader.AvailableBytes()) {
            throw Platform::DataException(std::to_string(count) + " entries in " +
                                          std::to_string(reader.AvailableBytes()) + " bytes");
        }
        for (std::int32_t i = 0; i < count; ++i) {
            std::string key = reader.GetString();
            T value{};
            value.Deserialize(reader);
            _entries.Set(key, std::move(value));
        }
    }

    Entries& Read() { return _entries; }

private:
    const Entries* _source = nullptr; // written from, when set
    Entries _entries;                 // read into
};

// One layer of counters kept under one key of the save store.
template <StoredStatistic T>
class StatisticsStorage {
public:
    using Entries = DataService::SerializableDictionary<std::string, T>;
    using AddOperation = T (*)(const T& existing, const T& added);

    StatisticsStorage(std::string key, DataService::IDataService& dataService, AddOperation add)
        : _key(std::move(key)), _dataService(&dataService), _add(add) {}

    const std::string& Key() const { return _key; }

    // Merges into an existing entry of the key, else stores the entry; gives the stored entry, valid
    // until the layer changes.
    const T& Add(const std::string& key, const T& entry) {
        if (T* existing = _entries.Find(key)) {
            *existing = _add(*existing, entry);
            return *existing;
        }
        _entries.Insert(key, entry);
        return *_entries.Find(key);
    }
    // The entry, or an all-zero one when missing.
    T Get(const std::string& key) const {
        const T* found = _entries.Find(key);
        return found ? *found : T{};
    }
    const T* Find(const std::string& key) const { return _entries.Find(key); }
    bool Has(const std::string& key) const { return _entries.Contains(key); }
    std::size_t Count() const { return _entries.Count(); }

    // Into the save store's record of the key, in memory; the store writes its file when it saves.
    void Save() const { _dataService->SetBinaryObject(_key, StatisticsRecord<T>(&_entries)); }

    // Empties the layer, then takes the stored record when there is one. A damaged record is
    // refused naming its key and merges nothing: the layer stays empty and the bytes stay stored.
    void Load() {
        _entries.Clear();
        StatisticsRecord<T> record;
        try {
            record = _dataService->GetBinaryObject(_key, StatisticsRecord<T>{});
        } catch (const Platform::DataException& damaged) {
            throw Platform::DataException("[Statistics] The record \"" + _key + "\" is damaged: " + damaged.what());
        }
        for (const auto& [key, value] : record.Read().Entries()) _entries.Set(key, value);
    }

    void Delete() {
        _entries.Clear();
        _dataService->Delete(_key);
    }
    void Clear() { _entries.Clear(); }
    void Remove(const std::string& key) { _entries.Erase(key); }

    void DebugAllKeys() const {
        for (const auto& entry : _entries.Entries()) {
            Platform::LogSink::Instance().Write(Platform::ELogLevel::Log, "[Storage] Key: " + entry.first);
        }
    }

    auto begin() const { return _entries.Entries().begin(); }
    auto end() const { return _entries.Entries().end(); }
    const Entries& Items() const { return _entries; }

private:
    std::string _key;
    DataService::IDataService* _dataService;
    AddOperation _add;
    Entries _entries;
};

} // namespace Zelk::Statistics
