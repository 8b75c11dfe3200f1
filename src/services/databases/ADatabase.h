#pragma once

#include "platform/core/Exception.h"
#include "services/databases/IDatabase.h"
#include "services/databases/KeyTraits.h"
#include "services/databases/MapFailures.h"
#include "services/logging/D.h"

#include <string>
#include <string_view>
#include <utility>

namespace Databases {

// The one implementation of the table contract. A concrete database names itself with its full
// dotted class name (for example "Ecs.Sound.SoundDatabase") for the missing-row message, and fills
// itself in its constructor or is filled right after by its filler.
template <class TKey, class TValue>
class ADatabase : public IDatabase<TKey, TValue> {
public:
    using typename IDatabase<TKey, TValue>::EntriesView;
    using typename IDatabase<TKey, TValue>::ValuesView;

    ADatabase(const ADatabase&) = delete;
    ADatabase& operator=(const ADatabase&) = delete;

    const std::string& FullName() const { return _fullName; }

    EntriesView All() const override { return _database.Entries(); }
    ValuesView Values() const override { return _database.Values(); }

    void Add(const TKey& key, TValue value) override {
        Check(key);
        if (_database.Contains(key)) ThrowDuplicateKey(KeyText(key));
        _database.Insert(key, std::move(value));
    }

    void Remove(const TKey& key) override {
        Check(key);
        _database.Erase(key);
    }

    TValue operator[](const TKey& key) const override {
        Check(key);
        const TValue* value = _database.Find(key);
        if (!value) ThrowMissingKey(KeyText(key));
        return *value;
    }

    TValue Get(const TKey& key) const override {
        Check(key);
        const TValue* value = _database.Find(key);
        if (value) return *value;
        LogMissing(key);
        return TValue{};
    }

    [[nodiscard]] bool TryGet(const TKey& key, TValue& value) const override {
        Check(key);
        const TValue* found = _database.Find(key);
        value = found ? *found : TValue{};
        return found != nullptr;
    }

    bool Has(const TKey& key) const override {
        Check(key);
        return _database.Contains(key);
    }

    // Empties the table; it stays usable.
    virtual void Dispose() { _database.Clear(); }

protected:
    explicit ADatabase(std::string fullName) : _fullName(std::move(fullName)) {}

private:
    // Only this line allocates on a miss: the message is built once, in one buffer.
    void LogMissing(const TKey& key) const {
        std::string message;
        message.reserve(64 + _fullName.size()); // room for a typical key
        message += "The \"";
        KeyTraits<TKey>::AppendText(message, key);
        message += "\" was not found in db ";
        message += _fullName;
        message += '!';
        D::Error(message);
    }

    void Check(const TKey& key) const {
        if (KeyTraits<TKey>::IsMissing(key))
            throw Platform::Exception("A missing key was given to db " + _fullName + "!");
    }

    std::string _fullName;
    Platform::InsertionOrderedMap<TKey, TValue> _database;
};

} // namespace Databases
