/*
 * Turns the named characters' save into bytes and back. Three nested layouts each start with their
 * own version byte: the save, its entries and the variable values inside an entry. The save's and
 * the values' versions must match exactly, while an entry's version decides which trailing fields
 * are read, so older entries still load. Over-long strings are filtered out before the count in
 * front of them is written. Nothing in the bytes names a field, so each Serialize and its
 * Deserialize must keep the same order and widths.
 */
#include "ai/npc/unique/UniqueNpcSave.h"

#include "persistence/binary/Utf8.h"
#include "persistence/saves/RecordBytes.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace Ecs::Npc {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;
using ValueType = ::Orvantis::Languages::Talmis::Value::EType;

namespace {

constexpr std::string_view RecordName = "Npc.Unique.Data";
// What one stored element takes at the least, so a damaged count is refused before anything is read.
constexpr std::int64_t MinEntryBytes = 1 + 1 + 1 + 1 + 1 + 2;
// The smallest value is a Null under an empty key: 4 bytes for the key, one for the version and
// one for the type, 6 in all.
constexpr std::int64_t MinValueBytes = 4 + 1 + 1;
constexpr std::int64_t MinItemBytes = 1;
// The entry count is stored as a signed 16-bit number, so 32767 is its ceiling.
constexpr std::size_t MaxSignedCount = std::numeric_limits<std::int16_t>::max();

// The limit applies to encoded bytes, not characters, so an accented letter that takes two bytes
// counts as two.
bool FitsShortString(std::string_view text) {
    bool wellFormed = true;
    return QuorvelLib::Utils::Utf8::EncodedSize(text, wellFormed) <=
           static_cast<std::size_t>(NetDataWriter::MaxStringByteLength);
}

// A type added here also needs a case in both SerializableValueLayout::Serialize and Deserialize;
// without one, Serialize would write no payload and Deserialize would refuse the record.
bool IsStoredType(ValueType type) {
    return type == ValueType::Number || type == ValueType::String || type == ValueType::Bool || type == ValueType::Null;
}

[[noreturn]] void ThrowType(ValueType type) {
    throw Platform::ArgumentOutOfRangeException(
        "Type", "A variable's value of type " + std::to_string(static_cast<std::int32_t>(type)) + " cannot be stored");
}

} // namespace

// --- SerializableValueLayout ---

void SerializableValueLayout::Serialize(const SerializableValue& value, NetDataWriter& writer) {
    // Checked before the first Put, so a refused value writes none of its own bytes.
    if (!IsStoredType(value.Type)) ThrowType(value.Type);
    writer.Put(static_cast<std::uint8_t>(SerializableValue::Version));
    writer.Put(static_cast<std::uint8_t>(value.Type));
    switch (value.Type) {
    case ValueType::Number:
        writer.Put(value.Number);
        break;
    case ValueType::String:
        // The length is not checked here; UniqueNpcEntry::Serialize leaves out longer strings
        // before it calls this.
        writer.PutStringByte(value.String);
        break;
    case ValueType::Bool:
        writer.Put(value.Boolean);
        break;
    // After the check at the top only Null gets here, and its type byte is all it needs.
    default:
        break;
    }
}

SerializableValue SerializableValueLayout::Deserialize(NetDataReader& reader) {
    if (reader.GetByte() != SerializableValue::Version) throw Platform::DataException("Different versions!");
    SerializableValue value;
    value.Type = static_cast<ValueType>(reader.GetByte());
    switch (value.Type) {
    case ValueType::Number:
        value.Number = reader.GetDouble();
        break;
    case ValueType::String:
        value.String = reader.GetStringByte();
        break;
    case ValueType::Bool:
        value.Boolean = reader.GetBool();
        break;
    case ValueType::Null:
        break;
    default:
        // Stored bytes, not a caller's value: a damaged record.
        throw Platform::DataException(std::string(RecordName) + ": a variable's value of type " +
                                      std::to_string(static_cast<std::int32_t>(value.Type)) + " is never stored");
    }
    return value;
}

// Covers the string length as well as the type, whereas Serialize itself tests only the type.
bool SerializableValueLayout::CanStore(const SerializableValue& value) {
    return IsStoredType(value.Type) && (value.Type != ValueType::String || FitsShortString(value.String));
}

// --- UniqueNpcEntry ---

bool UniqueNpcEntry::CanStore() const {
    // These are the strings an entry cannot do without, so one that is too long costs the whole
    // entry. An over-long variable is dropped on its own in Serialize.
    return FitsShortString(Name) && FitsShortString(Scene.ToString()) && FitsShortString(Point);
}

void UniqueNpcEntry::Serialize(NetDataWriter& writer) const {
    writer.Put(Version);
    writer.PutStringByte(Name);
    writer.PutStringByte(Scene.ToString());
    writer.PutStringByte(Point);
    writer.Put(static_cast<std::uint8_t>(State));

    // Over-long strings are left out first, so the count says exactly how many follow.
    std::vector<const ValueMap::Entry*> values;
    // A missing map and an empty one are written alike, and both read back as an empty map.
    if (Values) {
        for (const auto& pair : Values->Entries()) {
            if (pair.second.Type == ValueType::String && !FitsShortString(pair.second.String)) {
                D::Error("[" + std::string(RecordName) + "] the variable \"" + pair.first + "\" of \"" + Name +
                         "\" is too long to be saved; left out");
                continue;
            }
            values.push_back(&pair);
        }
    }
    // The loop runs to the returned count rather than values.size(), so it writes as many values
    // as the count allows for.
    const std::size_t valueCount = Saves::PutListCount(writer, values.size(), RecordName, "Values");
    for (std::size_t i = 0; i < valueCount; ++i) {
        // The key is written with Put and read with GetString, unlike the strings above, and is
        // not tested against the short-string limit.
        writer.Put(std::string_view(values[i]->first));
        SerializableValueLayout::Serialize(values[i]->second, writer);
    }

    const std::size_t items = Saves::PutUShortCount(writer, Inventory.size(), RecordName, "Inventory");
    for (std::size_t i = 0; i < items; ++i) Inventory[i].Serialize(writer);
    writer.Put(static_cast<std::uint8_t>(LastWeaponType));
    // There is no flag for a missing sheet: an empty one is written in its place, and Deserialize
    // turns any sheet of level 0 into null.
    if (Character) {
        Character->Serialize(writer);
    } else {
        ::Ecs::Shared::SaveCharacterComponent none;
        none.Serialize(writer);
    }
    writer.Put(TakeCount);
    writer.Put(static_cast<std::uint8_t>(PetStateDuringMutantAttack));
}

void UniqueNpcEntry::Deserialize(NetDataReader& reader) {
    const std::uint8_t version = reader.GetByte();
    Name = reader.GetStringByte();
    Scene = ::Plan::LocationId(reader.GetStringByte());
    Point = reader.GetStringByte();
    State = static_cast<ENpcState>(reader.GetByte());

    const std::int32_t valueCount = Saves::GetListCount(reader, MinValueBytes, RecordName, "Values");
    ValueMap values;
    for (std::int32_t i = 0; i < valueCount; ++i) {
        // Read in a statement of its own because C++ does not fix the order in which call
        // arguments are evaluated, and the key's bytes come before the value's.
        std::string key = reader.GetString();
        Saves::AddStored(values, key, SerializableValueLayout::Deserialize(reader), RecordName, "Values");
    }
    Values = std::move(values);

    // Later versions only append fields. A version 3 entry, for example, has an inventory and a
    // weapon type but no sheet, take count or pet state, and those members keep the values they
    // had before the call. A new field belongs at the end, with a higher Version and its own test
    // here.
    if (version >= 2) {
        const std::int32_t count = Saves::GetUShortCount(reader, MinItemBytes, RecordName, "Inventory");
        Inventory.clear();
        Inventory.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            ::Saves::ItemSaveEntry item;
            item.Deserialize(reader);
            Inventory.push_back(std::move(item));
        }
    }
    if (version >= 3) LastWeaponType = static_cast<::Ecs::Shared::EWeaponType>(reader.GetByte());
    if (version >= 4) {
        auto character = std::make_shared<::Ecs::Shared::SaveCharacterComponent>();
        character->Deserialize(reader);
        Character = character->Level == 0 ? nullptr : std::move(character);
    }
    if (version >= 5) TakeCount = reader.GetInt();
    if (version >= 6) PetStateDuringMutantAttack = static_cast<EPetStateDuringMutantAttack>(reader.GetByte());
}

// --- UniqueNpcSave ---

namespace {

// The return type follows the constness of the vector, so both Find overloads share this search.
// The front() inside decltype is never evaluated, so an empty vector is fine and gives null.
template <typename TEntries>
auto FindEntry(TEntries& entries, const std::string& name) -> decltype(&entries.front()) {
    for (auto& entry : entries)
        if (entry.Name == name) return &entry;
    return nullptr;
}

} // namespace

UniqueNpcEntry* UniqueNpcSave::Find(const std::string& name) { return FindEntry(Entries, name); }

const UniqueNpcEntry* UniqueNpcSave::Find(const std::string& name) const { return FindEntry(Entries, name); }

// Adds or updates the entry of that name. The returned reference, like a pointer from Find, holds
// only until another entry is added, since Entries may then reallocate.
UniqueNpcEntry& UniqueNpcSave::Set(const std::string& name, const ::Plan::LocationId& scene, const std::string& point,
                                   ENpcState state, std::vector<::Saves::ItemSaveEntry> inventory,
                                   ::Ecs::Shared::EWeaponType lastWeaponType,
                                   std::shared_ptr<::Ecs::Shared::SaveCharacterComponent> character,
                                   std::int32_t takeCount, EPetStateDuringMutantAttack petState) {
    UniqueNpcEntry* entry = Find(name);
    // Name, values and inventory are set only on a new entry; for a known name the passed
    // inventory is not used and the fields below are overwritten.
    if (entry == nullptr) {
        entry = &Entries.emplace_back();
        entry->Name = name;
        entry->Values = ValueMap{};
        entry->Inventory = std::move(inventory);
    }
    entry->Scene = scene;
    entry->Point = point;
    entry->Character = std::move(character);
    entry->State = state;
    entry->LastWeaponType = lastWeaponType;
    entry->TakeCount = takeCount;
    entry->PetStateDuringMutantAttack = petState;
    return *entry;
}

void UniqueNpcSave::Serialize(NetDataWriter& writer) const {
    writer.Put(Version);
    // The count comes before the entries, so it must be known first: of three entries with one
    // over-long name, the count is 2 and two entries follow.
    std::vector<const UniqueNpcEntry*> stored;
    stored.reserve(Entries.size());
    for (const UniqueNpcEntry& entry : Entries) {
        if (!entry.CanStore()) {
            // The cut to 64 bytes keeps the log line short, as either string may be the over-long
            // one.
            D::Error("[" + std::string(RecordName) + "] the character \"" + entry.Name.substr(0, 64) + "\" at \"" +
                     entry.Scene.ToString().substr(0, 64) + "\" has a name, location or point too long to be saved; " +
                     "left out");
            continue;
        }
        stored.push_back(&entry);
    }
    // MaxSignedCount is passed as the bound because the count is cast to 16 bits on the next line.
    const std::size_t count = Saves::StoredCount(stored.size(), MaxSignedCount, RecordName, "Entries");
    writer.Put(static_cast<std::int16_t>(count));
    for (std::size_t i = 0; i < count; ++i) stored[i]->Serialize(writer);
}

void UniqueNpcSave::Deserialize(NetDataReader& reader) {
    if (reader.GetByte() != Version) throw Platform::DataException("Wrong version!");
    const std::int32_t count = Saves::GetListCount(reader, MinEntryBytes, RecordName, "Entries");
    // Entries are read into a local vector and moved in at the end, so an exception halfway leaves
    // the old Entries in place.
    std::vector<UniqueNpcEntry> entries;
    // Room for at least 10, so a save of 2 entries can take 8 more before it reallocates.
    entries.reserve(std::max<std::size_t>(10, static_cast<std::size_t>(count)));
    for (std::int32_t i = 0; i < count; ++i) entries.emplace_back().Deserialize(reader);
    Entries = std::move(entries);
}

} // namespace Ecs::Npc
