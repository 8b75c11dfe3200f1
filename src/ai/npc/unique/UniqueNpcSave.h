#pragma once

// The stored record "Npc.Unique.Data": one entry per named character, with where it is, its story
// state, its items and weapon, its character sheet and the pet's counters.

#include "ai/npc/SerializableValue.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/EPetStateDuringMutantAttack.h"
#include "combat/keys/EWeaponType.h"
#include "ecs/components/Ecs/Shared/SaveCharacterComponent.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "persistence/saves/keys/ItemSaveEntry.h"
#include "platform/core/InsertionOrderedMap.h"
#include "startup/scenes/keys/LocationId.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ecs::Npc {

using ValueMap = Platform::InsertionOrderedMap<std::string, SerializableValue>;

// The stored form of a script variable's value: a version byte (0), the type byte and the content.
// Only Number, String, Bool and Null can be stored: writing any other type is a range error,
// reading one is a damaged record (Platform::DataException).
struct SerializableValueLayout {
    static void Serialize(const SerializableValue& value, QuorvelLib::Utils::NetDataWriter& writer);
    // Throws "Different versions!" when the version byte is not 0.
    static SerializableValue Deserialize(QuorvelLib::Utils::NetDataReader& reader);
    // Whether the value can be written: a stored type, and a string within a short string's length.
    static bool CanStore(const SerializableValue& value);
};

// One named character. Entries are always written as version 6; an older entry stops at the last
// field its version carried and keeps the defaults below for the rest.
struct UniqueNpcEntry final : Zelk::DataService::IBinarySerializableObject {
    static constexpr std::uint8_t Version = 6;

    std::string Name;
    ::Plan::LocationId Scene{std::string("Location.Base")};
    std::string Point;
    ENpcState State = ENpcState::None;
    // Absent until read or set; read back as an empty map at the least.
    std::optional<ValueMap> Values;
    std::vector<::Saves::ItemSaveEntry> Inventory;
    ::Ecs::Shared::EWeaponType LastWeaponType = ::Ecs::Shared::EWeaponType::Melee;
    // No sheet yet: stored as a level-0 sheet, which reads back as none (no character is level 0).
    std::shared_ptr<::Ecs::Shared::SaveCharacterComponent> Character;
    std::int32_t TakeCount = 0;
    EPetStateDuringMutantAttack PetStateDuringMutantAttack = EPetStateDuringMutantAttack::None;

    // Whether the entry's strings fit the short strings they are stored in.
    bool CanStore() const;

    // Values that cannot be stored (a string too long for its short string) are left out with an
    // error naming them, and the count says how many follow.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

class UniqueNpcSave final : public Zelk::DataService::IBinarySerializableObject {
public:
    static constexpr const char* Key = "Npc.Unique.Data";
    static constexpr std::uint8_t Version = 0;

    UniqueNpcSave() { Entries.reserve(10); }

    std::vector<UniqueNpcEntry> Entries;

    // The first entry of that name, or null.
    UniqueNpcEntry* Find(const std::string& name);
    const UniqueNpcEntry* Find(const std::string& name) const;

    // A new name appends an entry with these values and an empty Values map; a known one keeps its
    // name, inventory and values and takes the rest.
    UniqueNpcEntry& Set(const std::string& name, const ::Plan::LocationId& scene, const std::string& point,
                        ENpcState state, std::vector<::Saves::ItemSaveEntry> inventory,
                        ::Ecs::Shared::EWeaponType lastWeaponType,
                        std::shared_ptr<::Ecs::Shared::SaveCharacterComponent> character, std::int32_t takeCount,
                        EPetStateDuringMutantAttack petState);

    // An entry whose name, location or point is too long for its short string is left out with an
    // error naming it; past 32767 entries the first that fit are written. The count says how many
    // follow.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    // Throws "Wrong version!" when the version byte is not 0. Reads into a new record first, so
    // damaged bytes leave this one as it was.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

} // namespace Ecs::Npc
