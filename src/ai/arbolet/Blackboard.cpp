/*
 * Keeps keyed values in a vector, tells observers about changes and converts the entries to and
 * from a stored text form. A key is absent, present but unset, or set, and a set key may still
 * hold none. Writers change the entry first and then call NotifyObservers, which runs callbacks
 * synchronously, so a callback may read, write, observe or unobserve in the middle of a notice.
 * Locals therefore carry the key and value to observers, and removed observer slots are dropped
 * only when the outermost notice ends.
 */
#include "ai/arbolet/Blackboard.h"

#include "ecs/Game/GameContext.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityRef.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace Arbolet::Core {

namespace {

void AppendShortest(std::string& out, float value) {
    char digits[32];
    // The shortest form of any float fits well within 32 characters, so the result needs no error
    // check. The output ignores the locale: 0.1f gives "0.1" and 1.0f gives "1".
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

const char* KindName(const BlackboardValue& value) {
    // The case numbers are positions in the BlackboardValue variant, so reordering its
    // alternatives means renumbering them here.
    switch (value.index()) {
    case 1:
        return "String";
    case 2:
        return "Single";
    case 3:
        return "Vector3";
    case 4:
        return "GameEntity";
    default:
        return "none";
    }
}

} // namespace

RetainedGameEntity::RetainedGameEntity(GameEntity* entity) {
    // Copies of the value share this one reference through the shared_ptr, and the last copy to go
    // releases it. A null entity leaves it empty, which IsNone reports as none.
    if (entity != nullptr) _ref = std::make_shared<Platform::Ecs::EntityRef<GameEntity>>("Blackboard", entity);
}

GameEntity* RetainedGameEntity::Get() const { return _ref ? _ref->Get() : nullptr; }

// An entity value that yields no entity is none too. An empty text is not, although the typed Get
// returns the default for it.
bool IsNone(const BlackboardValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return true;
    if (const auto* entity = std::get_if<RetainedGameEntity>(&value)) return entity->Get() == nullptr;
    return false;
}

std::optional<std::string> ValueText(const BlackboardValue& value) {
    if (IsNone(value)) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    std::string out;
    if (const auto* number = std::get_if<float>(&value)) {
        AppendShortest(out, *number);
    } else if (const auto* position = std::get_if<Platform::Vector3>(&value)) {
        out += '(';
        AppendShortest(out, position->x);
        out += ", ";
        AppendShortest(out, position->y);
        out += ", ";
        AppendShortest(out, position->z);
        out += ')';
    } else {
        // Only an entity is left at this point, and IsNone has already ruled out a null one.
        out = std::get<RetainedGameEntity>(value).Get()->ToString();
    }
    return out;
}

std::unique_ptr<Blackboard> Blackboard::CopyOf(const Blackboard& source) {
    auto copy = std::make_unique<Blackboard>();
    // The rows come from the live entries, not from the source's last saved data. A position
    // therefore arrives in the copy as text such as "(1, 2.5, 0)", while a number written with the
    // Float type is parsed back to a float.
    copy->_blackboardData = source.StoredEntries();
    copy->OnAfterDeserialize();
    return copy;
}

int Blackboard::ObserverCount() const {
    // Slots with token 0 were removed during a notice and still wait to be dropped.
    return static_cast<int>(std::count_if(_observers.begin(), _observers.end(),
                                          [](const std::unique_ptr<ObserverSlot>& slot) { return slot->Token != 0; }));
}

// The pointer is good only until a key is added or removed, since either can move the entries.
Blackboard::Entry* Blackboard::Find(std::string_view key) {
    for (Entry& entry : _memory)
        if (entry.Key == key) return &entry;
    return nullptr;
}

const Blackboard::Entry* Blackboard::Find(std::string_view key) const {
    for (const Entry& entry : _memory)
        if (entry.Key == key) return &entry;
    return nullptr;
}

void Blackboard::Set(std::string_view key, BlackboardValue value, EBlackboardValueType type) {
    Entry* entry = Find(key);
    if (entry == nullptr) {
        _memory.push_back(Entry{std::string(key), BlackboardObject{type, value}, true});
        // Observers may add keys, which moves the entries: announce copies.
        const std::string addedKey(key);
        NotifyObservers(EventType::Add, addedKey, &value);
        return;
    }
    // An unset key counts as holding none.
    const bool storedNone = !entry->IsSet || IsNone(entry->Object.Object);
    // Writing an equal value is silent and leaves the stored type as it was: 3 over 3 announces
    // nothing, 3 over 4 announces Change. Writing none to an unset key keeps it unset. Values of
    // different kinds are never equal, so the text "1" over the number 1 is a change.
    if (storedNone ? IsNone(value) : entry->Object.Object == value) return;
    entry->Object = BlackboardObject{type, value};
    entry->IsSet = true;
    const std::string changedKey = entry->Key;
    // Observers get the local value, which stays valid even if one of them overwrites or removes
    // this entry.
    NotifyObservers(EventType::Change, changedKey, &value);
}

void Blackboard::Set(std::string_view key) {
    // An existing key keeps its value and state, and nothing is announced.
    if (Find(key) != nullptr) return;
    _memory.push_back(Entry{std::string(key), BlackboardObject{}, false});
    const std::string addedKey(key);
    NotifyObservers(EventType::Add, addedKey, nullptr);
}

const BlackboardValue* Blackboard::Get(std::string_view key) const {
    const Entry* entry = Find(key);
    if (entry == nullptr || !entry->IsSet) return nullptr;
    // A set key that holds none gives a pointer to an empty variant, not null. The pointer does
    // not survive adding or removing keys.
    return &entry->Object.Object;
}

bool Blackboard::IsSet(std::string_view key) const {
    const Entry* entry = Find(key);
    return entry != nullptr && entry->IsSet;
}

// An absent key is neither set nor unset, so this is not the opposite of IsSet.
bool Blackboard::IsUnset(std::string_view key) const {
    const Entry* entry = Find(key);
    return entry != nullptr && !entry->IsSet;
}

void Blackboard::Unset(std::string_view key) {
    Entry* entry = Find(key);
    if (entry == nullptr) return;
    entry->IsSet = false;
    entry->Object.Object = std::monostate{};
    // Change is announced even if the key was unset already.
    const std::string changedKey = entry->Key;
    NotifyObservers(EventType::Change, changedKey, nullptr);
}

void Blackboard::Remove(std::string_view key) {
    const auto it =
        std::find_if(_memory.begin(), _memory.end(), [key](const Entry& entry) { return entry.Key == key; });
    if (it == _memory.end()) return;
    // The key is taken out before the erase because the caller's view may point into this very
    // entry. Observers are told once the key is gone.
    const std::string removedKey = std::move(it->Key);
    _memory.erase(it);
    NotifyObservers(EventType::Remove, removedKey, nullptr);
}

Blackboard::ObserverToken Blackboard::AddObserver(Observer observer) {
    const ObserverToken token = _nextToken++;
    // Zero marks a removed slot, so the counter skips it when it wraps.
    if (_nextToken == 0) _nextToken = 1;
    std::unique_ptr<ObserverSlot> slot;
    if (_spareSlots.empty()) {
        slot = std::make_unique<ObserverSlot>();
    } else {
        slot = std::move(_spareSlots.back());
        _spareSlots.pop_back();
    }
    slot->Token = token;
    slot->Callback = std::move(observer);
    _observers.push_back(std::move(slot));
    return token;
}

void Blackboard::RemoveObserver(ObserverToken token) {
    if (token == 0) return;
    const auto it = std::find_if(_observers.begin(), _observers.end(),
                                 [token](const std::unique_ptr<ObserverSlot>& slot) { return slot->Token == token; });
    if (it == _observers.end()) return;
    (*it)->Token = 0;
    // The callback is left in place during a notice: it may be the one running now, and clearing
    // it would destroy its captures under it.
    if (_delivering > 0) {
        _removedWhileDelivering = true; // the list is being walked: the slot goes afterwards
        return;
    }
    (*it)->Callback = nullptr;
    _spareSlots.push_back(std::move(*it));
    _observers.erase(it);
}

void Blackboard::NotifyObservers(EventType type, std::string_view key, const BlackboardValue* value) {
    if (_observers.empty()) return;
    const KeyEvent event{type, key, value};
    const std::size_t count = _observers.size(); // observers added by this notice wait for the next
    ++_delivering;
    // The guard lowers the count even when a callback throws. Notices can nest, and only the
    // outermost may drop slots: with two running, the inner one takes the count from 2 to 1 and
    // leaves the list alone, so the outer loop's indices still hold.
    struct Guard {
        Blackboard& board;
        ~Guard() {
            if (--board._delivering == 0 && board._removedWhileDelivering) board.DropRemovedObservers();
        }
    } guard{*this};
    for (std::size_t i = 0; i < count; ++i) {
        ObserverSlot* slot = _observers[i].get(); // re-read: the list may have grown
        if (slot->Token != 0) slot->Callback(event);
    }
}

void Blackboard::DropRemovedObservers() {
    for (auto& slot : _observers) {
        if (slot->Token != 0) continue;
        slot->Callback = nullptr;
        // Moving a slot out leaves a null in the list; the erase below removes those nulls and
        // keeps the remaining observers in order.
        _spareSlots.push_back(std::move(slot));
    }
    std::erase_if(_observers, [](const std::unique_ptr<ObserverSlot>& slot) { return slot == nullptr; });
    _removedWhileDelivering = false;
}

std::vector<ObjectByKey> Blackboard::StoredEntries() const {
    std::vector<ObjectByKey> stored;
    stored.reserve(_memory.size());
    for (const Entry& entry : _memory) {
        // An unset key and a set key holding none both become a row without a value.
        stored.push_back(
            ObjectByKey{entry.Key, entry.Object.Type, entry.IsSet ? ValueText(entry.Object.Object) : std::nullopt});
    }
    return stored;
}

void Blackboard::OnAfterDeserialize() {
    // Rebuilding announces nothing to observers. If a row throws, the rows before it stay loaded.
    _memory.clear();
    for (const ObjectByKey& row : _blackboardData) {
        BlackboardValue value;
        switch (row.Type) {
        case EBlackboardValueType::String:
        case EBlackboardValueType::Object:
            if (row.Value) value = *row.Value;
            break;
        case EBlackboardValueType::Float:
            if (row.Value) {
                float number = 0.0f;
                const char* end = row.Value->data() + row.Value->size();
                const auto result = std::from_chars(row.Value->data(), end, number);
                // The whole text must be a number: "1.5" passes, while "1.5x", an empty text or a
                // leading space throws.
                if (result.ec != std::errc() || result.ptr != end)
                    throw Platform::DataException("Blackboard entry \"" + row.Key + "\": \"" + *row.Value +
                                                  "\" is not a number");
                value = number;
            }
            break;
        default:
            throw Platform::ArgumentOutOfRangeException("Type",
                                                        "Blackboard entry \"" + row.Key + "\" has the value type " +
                                                            std::to_string(static_cast<std::int32_t>(row.Type)));
        }
        // When a key occurs twice, the later row wins but keeps the position of the first.
        if (Entry* existing = Find(row.Key); existing != nullptr)
            *existing = Entry{row.Key, BlackboardObject{row.Type, std::move(value)}, true};
        else
            _memory.push_back(Entry{row.Key, BlackboardObject{row.Type, std::move(value)}, true});
    }
}

void Blackboard::ThrowInvalidCast(std::string_view key, const BlackboardValue& value, const char* wanted) {
    // Reading a number "speed" as text gives: Invalid cast: the blackboard value "speed" is a
    // Single, not a String.
    throw Platform::Exception("Invalid cast: the blackboard value \"" + std::string(key) + "\" is a " +
                              KindName(value) + ", not a " + wanted);
}

} // namespace Arbolet::Core
