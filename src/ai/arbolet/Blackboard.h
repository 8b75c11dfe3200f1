#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class GameEntity;

namespace Platform::Ecs {
template <typename TEntity>
class EntityRef;
}

namespace Arbolet::Core {

enum class EBlackboardValueType : std::int32_t { String = 0, Float = 1, Object = 2 };

// A Game entity held by a blackboard value: retained while any copy of the value lives, so a
// creature destroyed while a tree still names it stays a valid (disabled) entity.
class RetainedGameEntity {
public:
    RetainedGameEntity() = default;
    explicit RetainedGameEntity(GameEntity* entity);

    GameEntity* Get() const;
    friend bool operator==(const RetainedGameEntity& a, const RetainedGameEntity& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<Platform::Ecs::EntityRef<GameEntity>> _ref;
};

// One value a blackboard holds: none, a text, a number, a position or a Game entity. Values compare
// by their own equality (entities by identity).
using BlackboardValue = std::variant<std::monostate, std::string, float, Platform::Vector3, RetainedGameEntity>;

bool IsNone(const BlackboardValue& value);
// The value as the stored form writes it: a text as itself, a number in the shortest form that
// reads back to the same float ("." as the point), a position as "(x, y, z)", an entity by its
// text; none for none.
std::optional<std::string> ValueText(const BlackboardValue& value);

// One entry's value and the type it was written with.
struct BlackboardObject {
    EBlackboardValueType Type = EBlackboardValueType::Object;
    BlackboardValue Object;
};

// One stored entry.
struct ObjectByKey {
    std::string Key;
    EBlackboardValueType Type = EBlackboardValueType::Object;
    std::optional<std::string> Value;

    friend bool operator==(const ObjectByKey&, const ObjectByKey&) = default;
};

// A key a node holds as a parameter.
class BlackboardId {
public:
    BlackboardId() : _value("-1") {}
    explicit BlackboardId(std::string value) : _value(std::move(value)) {}

    static BlackboardId None() { return BlackboardId(); }

    const std::string& ToString() const { return _value; }
    operator const std::string&() const { return _value; }
    friend bool operator==(const BlackboardId&, const BlackboardId&) = default;

private:
    std::string _value;
};

class Blackboard {
public:
    enum class EventType : std::int32_t { Add = 0, Remove = 1, Change = 2 };

    // What an observer is told. Key and value are valid for the call only; a null value is none.
    struct KeyEvent {
        EventType Type;
        std::string_view Key;
        const BlackboardValue* Value;
    };

    using Observer = std::function<void(const KeyEvent&)>;
    using ObserverToken = std::uint32_t;

    Blackboard() = default;
    Blackboard(const Blackboard&) = delete;
    Blackboard& operator=(const Blackboard&) = delete;

    // The engine's copy: the copy is rebuilt from the stored form of the entries, so an entity
    // survives only as its text. Observers are not copied.
    static std::unique_ptr<Blackboard> CopyOf(const Blackboard& source);

    int Count() const { return static_cast<int>(_memory.size()); }
    int ObserverCount() const;

    void Set(std::string_view key, BlackboardValue value, EBlackboardValueType type);
    void Set(std::string_view key, BlackboardValue value) { Set(key, std::move(value), EBlackboardValueType::Object); }
    void Set(std::string_view key, std::string value) {
        Set(key, BlackboardValue(std::move(value)), EBlackboardValueType::String);
    }
    void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }
    void Set(std::string_view key, float value) { Set(key, BlackboardValue(value), EBlackboardValueType::Float); }
    // Adds the key unset when it is absent.
    void Set(std::string_view key);

    // The value of a set key; null for an absent or unset key.
    const BlackboardValue* Get(std::string_view key) const;
    // The value as T (std::string, float, Platform::Vector3 or GameEntity*): T's default for none,
    // an absent or unset key and an empty text; a value of another type is refused.
    template <typename T>
    T Get(std::string_view key) const;

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    bool IsSet(std::string_view key) const;
    bool IsUnset(std::string_view key) const;
    void Unset(std::string_view key);
    void Remove(std::string_view key);
    // Removes every key and announces nothing.
    void Clear() { _memory.clear(); }

    // Observers are called in the order they were added. One added while a notice is delivered
    // hears from the next notice on; one removed is not called again, even by the notice in progress.
    ObserverToken AddObserver(Observer observer);
    void RemoveObserver(ObserverToken token);

    // The stored form, in key order of first writing.
    const std::vector<ObjectByKey>& BlackboardData() const { return _blackboardData; }
    std::vector<ObjectByKey> StoredEntries() const;
    void OnBeforeSerialize() { _blackboardData = StoredEntries(); }
    // Rebuilds the entries from the stored form; a type number outside 0..2 stops at that entry.
    void OnAfterDeserialize();
    void SetBlackboardData(std::vector<ObjectByKey> data) { _blackboardData = std::move(data); }

private:
    struct Entry {
        std::string Key;
        BlackboardObject Object;
        bool IsSet = true; // false: present but unset (its type is kept)
    };
    struct ObserverSlot {
        ObserverToken Token = 0; // 0 once removed
        Observer Callback;
    };

    Entry* Find(std::string_view key);
    const Entry* Find(std::string_view key) const;
    void NotifyObservers(EventType type, std::string_view key, const BlackboardValue* value);
    void DropRemovedObservers();
    [[noreturn]] static void ThrowInvalidCast(std::string_view key, const BlackboardValue& value, const char* wanted);

    std::vector<Entry> _memory;
    std::vector<ObjectByKey> _blackboardData;
    // Slots live on their own, so a callback that runs stays put while observers come and go; freed
    // slots are kept for reuse, so observing and unobserving allocate nothing once warm.
    std::vector<std::unique_ptr<ObserverSlot>> _observers;
    std::vector<std::unique_ptr<ObserverSlot>> _spareSlots;
    ObserverToken _nextToken = 1;
    int _delivering = 0;
    bool _removedWhileDelivering = false;
};

template <typename T>
T Blackboard::Get(std::string_view key) const {
    const BlackboardValue* value = Get(key);
    if (value == nullptr || IsNone(*value)) return T{};
    if (const auto* text = std::get_if<std::string>(value); text != nullptr && text->empty()) return T{};
    if constexpr (std::is_same_v<T, GameEntity*>) {
        if (const auto* entity = std::get_if<RetainedGameEntity>(value)) return entity->Get();
        ThrowInvalidCast(key, *value, "GameEntity");
    } else {
        if (const auto* typed = std::get_if<T>(value)) return *typed;
        ThrowInvalidCast(key, *value,
                         std::is_same_v<T, std::string> ? "String"
                         : std::is_same_v<T, float>     ? "Single"
                                                        : "Vector3");
    }
}

} // namespace Arbolet::Core

template <>
struct std::hash<Arbolet::Core::BlackboardId> {
    std::size_t operator()(const Arbolet::Core::BlackboardId& id) const noexcept {
        return std::hash<std::string>{}(id.ToString());
    }
};
