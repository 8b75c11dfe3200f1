#pragma once

#include "core/strategies/OperateFlags.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "platform/math/Vector3.h"
#include "world/structures/keys/EStructureState.h"

#include <cstdint>
#include <string>

class StructureEntity;

// The small records a persistent structure keeps inside its location's record, under its name.
namespace Saves {

// Every persistent structure: its signal, operate flags, the three state flags and its pick-up state.
struct StructureSave : Zelk::DataService::IBinarySerializableObject {
    double Signal = 0;
    Ecs::Structures::EStructureOperate Operate = Ecs::Structures::EStructureOperate::None;
    bool IsLocked = false;
    bool IsBlocked = false;
    bool IsHidden = false;
    Ecs::Structures::EStructureState State = Ecs::Structures::EStructureState::None;

    StructureSave() = default;
    explicit StructureSave(const StructureEntity& structure);
    void Restore(StructureEntity& structure) const;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
    // Refuses values that read but lie outside their domain; both forms of the record check with it.
    void RequireDomain() const;
};

struct StashSave : Zelk::DataService::IBinarySerializableObject {
    bool IsStashUnlocked = false;

    StashSave() = default;
    explicit StashSave(const StructureEntity& stash);
    void Restore(StructureEntity& stash) const;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

struct CageSave : Zelk::DataService::IBinarySerializableObject {
    bool IsVisible = false;
    // The empty string when the cage holds nobody.
    std::string CapturedNpc;

    CageSave() = default;
    explicit CageSave(const StructureEntity& cage);
    void Restore(StructureEntity& cage) const;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

struct SpawnPointSave : Zelk::DataService::IBinarySerializableObject {
    // Spawn rounds done.
    std::int32_t CurrentCount = 0;

    SpawnPointSave() = default;
    explicit SpawnPointSave(const StructureEntity& spawnPoint);
    void Restore(StructureEntity& spawnPoint) const;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

// A loot pile on the ground: where it lies and its one stack.
struct LootSave : Zelk::DataService::IBinarySerializableObject {
    static constexpr std::uint8_t Version = 1;
    Platform::Vector3 Position{};
    std::string ItemId;
    std::int16_t Quantity = 0;

    LootSave() = default;
    // Refuses a pile without stored items: there is nothing to put back on the ground.
    explicit LootSave(const StructureEntity& pile);
    // The ground-loot loader re-creates piles from the record; nothing goes back onto an entity.
    void Restore(StructureEntity& pile) const;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

} // namespace Saves
