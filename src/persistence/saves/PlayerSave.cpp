/*
 * Writes a player record as bytes and reads it back, including records of older versions. The
 * bytes carry no field names, so Serialize and ReadFields must go through the fields in the same
 * order and with the same widths; one mismatch shifts everything after it. Serialize puts the
 * version first, and ReadFields uses it to choose the item layout and the point to stop.
 * Deserialize works on a separate object, checks its values with RequireDomain and takes it over
 * only when both steps succeed.
 */
#include "persistence/saves/PlayerSave.h"

#include "persistence/saves/RecordBytes.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Saves {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

namespace {

constexpr std::string_view RecordName = "Player.SaveData";

// The smallest stored item entry, station, offer and drop-box entry: what a count must leave room for.
constexpr std::int64_t MinEntryBytes = 1;
// Each sum follows the fields of an entry: 4 bytes for the id text at its shortest, then 1 for the
// level or 8 for the timestamp. Ten stations thus need at least 50 bytes.
constexpr std::int64_t MinStationBytes = 4 + 1;
constexpr std::int64_t MinOfferBytes = 4 + 8;

void PutIntList(NetDataWriter& writer, const std::vector<std::int32_t>& list, std::string_view field) {
    // The loop runs to the count the helper returned, not to list.size(), so the number of
    // elements written agrees with the count in front of them. The other lists in Serialize do the
    // same.
    const std::size_t count = PutListCount(writer, list.size(), RecordName, field);
    for (std::size_t i = 0; i < count; ++i) writer.Put(list[i]);
}

std::vector<std::int32_t> GetIntList(NetDataReader& reader, std::string_view field) {
    // The 4 is the size of one stored integer. The count is obtained before the reserve, so the
    // allocation below relies on a number already held against the remaining bytes.
    const std::int32_t count = GetListCount(reader, 4, RecordName, field);
    std::vector<std::int32_t> list;
    list.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) list.push_back(reader.GetInt());
    return list;
}

} // namespace

// Serialize and ReadFields use these three objects without a null check, so they must exist from
// the start. Each default-made save gets its own objects and its own mutation list.
PlayerSave::PlayerSave()
    : Character(std::make_shared<Ecs::Shared::SaveCharacterComponent>()),
      Skin(std::make_shared<Ecs::Shared::SkinComponent>()),
      Mutations(std::make_shared<Ecs::Shared::MutationsComponent>()) {
    Mutations->List = std::make_shared<std::vector<Ecs::Shared::MutationElement>>();
}

void PlayerSave::Serialize(NetDataWriter& writer) const {
    // The current version is written, not the Version member, so a record read from an old layout
    // is stored in the new one. A change to the fields below needs a higher number and a matching
    // step in ReadFields.
    writer.Put(CurrentVersion);
    writer.Put(std::string_view(Preset));
    writer.Put(std::string_view(Location.ToString()));
    writer.Put(std::string_view(LastLocation.ToString()));
    writer.Put(FirstRunTimestamp);
    writer.Put(LatestPurchaseTimestamp);
    writer.Put(IsPaymentCompliant);
    writer.Put(static_cast<std::uint8_t>(Cohort));

    const std::size_t items = PutUShortCount(writer, Inventory.size(), RecordName, "Inventory");
    for (std::size_t i = 0; i < items; ++i) Inventory[i].Serialize(writer);

    Character->Serialize(writer);
    Skin->Serialize(writer);

    const std::size_t stations = PutUShortCount(writer, Stations.size(), RecordName, "Stations");
    for (std::size_t i = 0; i < stations; ++i) {
        writer.Put(std::string_view(Stations[i].Id.Value()));
        // Only the low 8 bits are stored, and ReadFields reads them as an unsigned byte. Levels 0
        // to 255 come back unchanged, while 300 would come back as 44.
        writer.Put(static_cast<std::uint8_t>(static_cast<std::uint32_t>(Stations[i].Level)));
    }

    Mutations->Serialize(writer);

    // The low 16 bits are stored and read back as a signed short, so levels from -32768 to 32767
    // survive; 40000 would return as -25536.
    writer.Put(static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(ArenaLevel))));
    writer.Put(std::string_view(ArenaBatch));
    PutIntList(writer, ArenaRewardsReceived, "ArenaRewardsReceived");
    PutIntList(writer, ArenaRewardsAvailable, "ArenaRewardsAvailable");
    writer.Put(static_cast<std::uint8_t>(Customer));
    writer.Put(ArenaIsRestarted);
    writer.Put(static_cast<std::uint8_t>(LastWeaponType));
    writer.Put(Position.x);
    writer.Put(Position.y);
    writer.Put(Position.z);
    writer.Put(Rotation);
    writer.Put(DeathOnArena);
    writer.Put(MaxGearScore);

    const std::size_t offers =
        PutUShortCount(writer, SituationalOffersData.size(), RecordName, "SituationalOffersData");
    for (std::size_t i = 0; i < offers; ++i) {
        writer.Put(std::string_view(SituationalOffersData[i].OfferId.Value()));
        writer.Put(SituationalOffersData[i].ResetTimestamp);
    }

    // The two drop-box lists use the byte count, whereas items, stations and offers use the ushort
    // count. Each must be read with the matching Get helper.
    const std::size_t guaranteed =
        PutByteCount(writer, GuaranteedDropboxRewards.size(), RecordName, "GuaranteedDropboxRewards");
    for (std::size_t i = 0; i < guaranteed; ++i) GuaranteedDropboxRewards[i].Serialize(writer);
    const std::size_t counted = PutByteCount(writer, CountDropboxRewards.size(), RecordName, "CountDropboxRewards");
    for (std::size_t i = 0; i < counted; ++i) CountDropboxRewards[i].Serialize(writer);
}

void PlayerSave::Deserialize(NetDataReader& reader) {
    ReadRecord(RecordName, [&] {
        // A throw from either step leaves this object as it was. The fresh object also matters
        // because ReadFields appends to its lists without clearing them, and because fields an old
        // record lacks must keep their defaults rather than values from an earlier load.
        PlayerSave read;
        read.ReadFields(reader);
        read.RequireDomain();
        *this = std::move(read);
    });
}

std::vector<ItemSaveEntry> PlayerSave::ReadInventory(NetDataReader& reader, std::uint8_t version) {
    const std::int32_t count = GetUShortCount(reader, MinEntryBytes, RecordName, "Inventory");
    std::vector<ItemSaveEntry> items;
    items.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // Version 5 and below use the Old item layout, version 6 and up the current one. Old
        // derives from ItemSaveEntry, so once it is read only its base part is moved into the
        // list.
        if (version <= 5) {
            ItemSaveEntry::Old old;
            old.Deserialize(reader);
            items.push_back(std::move(static_cast<ItemSaveEntry&>(old)));
        } else {
            ItemSaveEntry entry;
            entry.Deserialize(reader);
            items.push_back(std::move(entry));
        }
    }
    return items;
}

// ReadFields casts raw bytes straight to enums and takes floating-point values as they come, so
// this is where they are checked. It runs once after the whole read, also for old records, so the
// defaults of unread fields must pass too.
void PlayerSave::RequireDomain() const {
    RequireEnum(Cohort, TradeImplementation::ECohortType::Vip, RecordName, "Cohort");
    RequireEnum(Customer, Ecs::Shared::ECustomerType::Vip, RecordName, "Customer");
    RequireEnum(LastWeaponType, Ecs::Shared::EWeaponType::Fists, RecordName, "LastWeaponType");
    // A NaN must not get through: LoadPlayer replaces first-run times below 1.0, and a NaN
    // compares false there and would reach the player.
    RequireFinite(FirstRunTimestamp, RecordName, "FirstRunTimestamp");
    RequireFinite(LatestPurchaseTimestamp, RecordName, "LatestPurchaseTimestamp");
    RequireFinite(Position.x, RecordName, "Position.x");
    RequireFinite(Position.y, RecordName, "Position.y");
    RequireFinite(Position.z, RecordName, "Position.z");
    RequireFinite(Rotation, RecordName, "Rotation");
    for (const Ecs::Shared::SituationalOfferData& offer : SituationalOffersData)
        RequireNotNegative(offer.ResetTimestamp, RecordName, "SituationalOffersData.ResetTimestamp");
}

void PlayerSave::ReadFields(NetDataReader& reader) {
    // Newer records than this build knows are read as far as it knows them.
    const std::uint8_t version = std::min(reader.GetByte(), CurrentVersion);
    Version = version;
    Preset = reader.GetString();
    Location = Plan::LocationId(reader.GetString());
    LastLocation = Plan::LocationId(reader.GetString());
    FirstRunTimestamp = reader.GetDouble();
    LatestPurchaseTimestamp = reader.GetDouble();
    IsPaymentCompliant = reader.GetBool();
    Cohort = static_cast<TradeImplementation::ECohortType>(reader.GetByte());

    Inventory = ReadInventory(reader, version);

    Character->Deserialize(reader);
    Skin->Deserialize(reader);
    const std::int32_t stations = GetUShortCount(reader, MinStationBytes, RecordName, "Stations");
    Stations.reserve(static_cast<std::size_t>(stations));
    for (std::int32_t i = 0; i < stations; ++i) {
        Ecs::Shared::StationSaveEntry station;
        station.Id = ::Stations::StationId(reader.GetString());
        station.Level = reader.GetByte();
        Stations.push_back(std::move(station));
    }
    Mutations->Deserialize(reader);

    // Each return below ends the read after the last field its version holds. Version 1 stops
    // here, version 2 after the arena batch, version 3 after the reward lists and version 4 after
    // Customer. The equality tests suffice because lower versions have already returned.
    if (version < 2) return;
    ArenaLevel = reader.GetShort();
    ArenaBatch = reader.GetString();
    if (version == 2) return;
    ArenaRewardsReceived = GetIntList(reader, "ArenaRewardsReceived");
    ArenaRewardsAvailable = GetIntList(reader, "ArenaRewardsAvailable");
    if (version < 4) return;
    Customer = static_cast<Ecs::Shared::ECustomerType>(reader.GetByte());
    if (version == 4) return;
    ArenaIsRestarted = reader.GetBool();
    // Versions 5 and 6 both stop here; for this reader they differ only in the item layout chosen
    // in ReadInventory.
    if (version < 7) return;
    LastWeaponType = static_cast<Ecs::Shared::EWeaponType>(reader.GetByte());
    if (version == 7) return;
    Position.x = reader.GetFloat();
    Position.y = reader.GetFloat();
    Position.z = reader.GetFloat();
    Rotation = reader.GetFloat();
    if (version < 9) return;
    DeathOnArena = reader.GetBool();
    if (version == 9) return;
    // From version 10 on everything that remains is read without another test. A field added after
    // the last list needs a version test of its own, or records written before it would be read
    // past their end.
    MaxGearScore = reader.GetInt();

    const std::int32_t offers = GetUShortCount(reader, MinOfferBytes, RecordName, "SituationalOffersData");
    SituationalOffersData.reserve(static_cast<std::size_t>(offers));
    for (std::int32_t i = 0; i < offers; ++i) {
        Ecs::Shared::SituationalOfferData offer;
        offer.OfferId = TradeImplementation::Assets::OfferId(reader.GetString());
        offer.ResetTimestamp = reader.GetLong();
        SituationalOffersData.push_back(std::move(offer));
    }
    // An entry takes at least 6 bytes here and 9 in the next list, so a count of 10 needs 60 or 90
    // bytes left.
    const std::int32_t guaranteed = GetByteCount(reader, 1 + 4 + 1, RecordName, "GuaranteedDropboxRewards");
    for (std::int32_t i = 0; i < guaranteed; ++i) {
        GuaranteedDropboxRewardsSave reward;
        reward.Deserialize(reader);
        GuaranteedDropboxRewards.push_back(std::move(reward));
    }
    const std::int32_t counted = GetByteCount(reader, 1 + 4 + 4, RecordName, "CountDropboxRewards");
    for (std::int32_t i = 0; i < counted; ++i) {
        CountDropboxRewardsSave reward;
        reward.Deserialize(reader);
        CountDropboxRewards.push_back(std::move(reward));
    }
}

} // namespace Saves
