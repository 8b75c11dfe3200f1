/*
 * Keeps the small records of single structures: general flags, stash, cage, spawn point and loot
 * pile. They share one pattern: a constructor copies from a StructureEntity, Serialize and
 * Deserialize carry the fields through bytes in one fixed order, and Restore writes them onto an
 * entity, except for loot, whose Restore does nothing. A missing component becomes a default
 * value, but a loot pile without items throws. Fields are assigned after the reads have succeeded,
 * so a failed read leaves a record as it was.
 */
#include "persistence/saves/location/StructureSaves.h"

#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/RecordBytes.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <cstdint>

namespace Saves {

using Ecs::Structures::EStructureOperate;
using Ecs::Structures::EStructureState;
using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

// A structure without an operate or state component is saved with None, and for None Restore
// leaves what the entity has.
StructureSave::StructureSave(const StructureEntity& structure)
    : Signal(structure.hasSignal() ? structure.signal().Value : 0),
      Operate(structure.hasOperate() ? structure.operate().Type : EStructureOperate::None),
      IsLocked(structure.isLocked()), IsBlocked(structure.isBlocked()), IsHidden(structure.isHidden()),
      State(structure.hasStructureState() ? structure.structureState().State : EStructureState::None) {}

// The signal and the three marks overwrite the entity's values. Operate is held back when it
// equals None or Incident exactly; Incident together with another flag is written back whole.
void StructureSave::Restore(StructureEntity& structure) const {
    structure.ReplaceSignal(Signal);
    structure.isLocked(IsLocked);
    structure.isBlocked(IsBlocked);
    structure.isHidden(IsHidden);
    // The incident mark alone belongs to a running incident, never to the structure's own state.
    if (Operate != EStructureOperate::None && Operate != EStructureOperate::Incident) structure.ReplaceOperate(Operate);
    // This return skips the rest of the method, so anything to be restored whatever the state has
    // to go above it.
    if (State == EStructureState::None) return;
    // An interrupted pick-up comes back idle, a finished one as used.
    EStructureState state = State;
    // The state is changed in a copy, so the record still holds what was saved.
    if (state == EStructureState::PickUp) state = EStructureState::Idle;
    if (state == EStructureState::PickUpEnd) state = EStructureState::Used;
    structure.ReplaceStructureState(state);
}

void StructureSave::Serialize(NetDataWriter& writer) const {
    writer.Put(Signal);
    // Two bytes hold the flags, so a member beyond the 16th bit would be lost here; State has one
    // byte.
    writer.Put(static_cast<std::uint16_t>(Operate));
    writer.Put(IsLocked);
    writer.Put(IsBlocked);
    writer.Put(IsHidden);
    writer.Put(static_cast<std::uint8_t>(State));
}

void StructureSave::Deserialize(NetDataReader& reader) {
    ReadRecord("StructureSave", [&] {
        StructureSave read;
        read.Signal = reader.GetDouble();
        read.Operate = static_cast<EStructureOperate>(reader.GetUShort());
        read.IsLocked = reader.GetBool();
        read.IsBlocked = reader.GetBool();
        read.IsHidden = reader.GetBool();
        read.State = static_cast<EStructureState>(reader.GetByte());
        // The casts above accept numbers that match no member, so the check has to come before the
        // record is taken over.
        read.RequireDomain();
        *this = read;
    });
}

// The bound for Operate is twice Built less one, which admits each mix of flags up to it: if Built
// were 8, 0 to 15 would pass. A new flag above Built needs this bound changed.
void StructureSave::RequireDomain() const {
    RequireFinite(Signal, "StructureSave", "Signal");
    // Flags: any mix of the members, up to Built.
    RequireEnumValue(static_cast<std::int64_t>(Operate), 2 * static_cast<std::int64_t>(EStructureOperate::Built) - 1,
                     "StructureSave", "Operate");
    RequireEnum(State, EStructureState::Used, "StructureSave", "State");
}

StashSave::StashSave(const StructureEntity& stash) : IsStashUnlocked(stash.isStashUnlocked()) {}

void StashSave::Restore(StructureEntity& stash) const { stash.isStashUnlocked(IsStashUnlocked); }

void StashSave::Serialize(NetDataWriter& writer) const { writer.Put(IsStashUnlocked); }

void StashSave::Deserialize(NetDataReader& reader) {
    // The field is assigned after GetBool returns, so a failed read keeps the old value without a
    // local record.
    ReadRecord("StashSave", [&] { IsStashUnlocked = reader.GetBool(); });
}

CageSave::CageSave(const StructureEntity& cage)
    : IsVisible(cage.isVisible()), CapturedNpc(cage.hasCapturedNpc() ? cage.capturedNpc().Id.Value() : std::string{}) {}

void CageSave::Restore(StructureEntity& cage) const {
    cage.isVisible(IsVisible);
    // An empty name does not clear an NPC the cage entity already holds.
    if (!CapturedNpc.empty()) cage.ReplaceCapturedNpc(Ecs::Npc::NpcId(CapturedNpc));
}

void CageSave::Serialize(NetDataWriter& writer) const {
    writer.Put(IsVisible);
    writer.Put(std::string_view{CapturedNpc});
}

void CageSave::Deserialize(NetDataReader& reader) {
    ReadRecord("CageSave", [&] {
        // Visibility waits in a local until the name has been read; assigning it at once would
        // leave a half-new record if the second read failed.
        const bool visible = reader.GetBool();
        CapturedNpc = reader.GetString();
        IsVisible = visible;
    });
}

SpawnPointSave::SpawnPointSave(const StructureEntity& spawnPoint)
    : CurrentCount(spawnPoint.hasSpawnLoopIndex() ? spawnPoint.spawnLoopIndex().Value : 0) {}

// Writes the count even when it is 0, so a spawn point without the component gets one.
void SpawnPointSave::Restore(StructureEntity& spawnPoint) const { spawnPoint.ReplaceSpawnLoopIndex(CurrentCount); }

void SpawnPointSave::Serialize(NetDataWriter& writer) const { writer.Put(CurrentCount); }

void SpawnPointSave::Deserialize(NetDataReader& reader) {
    ReadRecord("SpawnPointSave", [&] { CurrentCount = reader.GetInt(); });
}

// Saves the first stack of the pile; further entries in its list are not stored. The tests run in
// this order so that neither a missing component nor a null list is read through. A pile without a
// position keeps the default Position.
LootSave::LootSave(const StructureEntity& pile) {
    if (!pile.hasStoredItems() || !pile.storedItems().Items || pile.storedItems().Items->empty()) {
        throw Platform::Exception("LootSave: the loot pile " +
                                  (pile.hasName() ? "\"" + pile.name().Value + "\"" : std::string("without a name")) +
                                  " has no stored items to save");
    }
    if (pile.hasPosition()) Position = pile.position().Vector;
    const Blueprints::Ingredient& stack = pile.storedItems().Items->front();
    // Set before the quantity is looked at, because the error below names the item.
    ItemId = stack.Item.Value();
    // The stored quantity is signed 16-bit; a larger pile keeps the most it can say.
    if (stack.Quantity > INT16_MAX) {
        // A pile of 40000 is saved as 32767; the loss is logged and not thrown, so the record is
        // still made.
        D::Error("[LootSave] Quantity " + std::to_string(stack.Quantity) + " of " + ItemId + " is saved as " +
                 std::to_string(INT16_MAX));
        Quantity = INT16_MAX;
    } else {
        Quantity = static_cast<std::int16_t>(stack.Quantity < INT16_MIN ? INT16_MIN : stack.Quantity);
    }
}

void LootSave::Restore(StructureEntity&) const {}

void LootSave::Serialize(NetDataWriter& writer) const {
    writer.Put(Version);
    writer.Put(Position.x);
    writer.Put(Position.y);
    writer.Put(Position.z);
    writer.PutStringByte(ItemId);
    writer.Put(Quantity);
}

void LootSave::Deserialize(NetDataReader& reader) {
    ReadRecord("LootSave", [&] {
        LootSave read;
        // The version byte is read and dropped; without this read the position would start one
        // byte early.
        reader.GetByte();
        read.Position.x = reader.GetFloat();
        read.Position.y = reader.GetFloat();
        read.Position.z = reader.GetFloat();
        read.ItemId = reader.GetStringByte();
        read.Quantity = reader.GetShort();
        RequireFinite(read.Position.x, "LootSave", "Position.x");
        RequireFinite(read.Position.y, "LootSave", "Position.y");
        RequireFinite(read.Position.z, "LootSave", "Position.z");
        RequireNotNegative(read.Quantity, "LootSave", "Quantity");
        *this = std::move(read);
    });
}

} // namespace Saves
