/*
 * Turns feature records into bytes and back, with each Serialize mirrored by a Deserialize that
 * takes the same fields in the same order and widths. Nothing in the bytes names a field, so the
 * two must change together. Reading goes through Replace, which fills a fresh record and hands it
 * over at the end; the blueprint and building states share PutOpenedStates and GetOpenedStates. A
 * list is preceded by its count, and the writer stops at the count its helper returned, not at the
 * collection's own size.
 */
#include "persistence/saves/records/FeatureSaves.h"

#include "persistence/saves/RecordBytes.h"

#include <string_view>

namespace Saves {

namespace {

// The shortest string: its i32 count.
constexpr std::int64_t StringSize = 4;

// Runs read on a default-constructed record, so a read that throws halfway leaves the caller's
// record as it was. The read parameter is a plain function pointer, and only a lambda without
// captures converts to it: the callers' lambdas reach the record and the reader through their
// parameters alone. The record type has to be spelled out at the call, as in
// Replace<PlayTimeSave>, because it cannot be deduced from a lambda.
template <typename TRecord>
void Replace(TRecord& record, std::string_view name, Reader& reader, void (*read)(TRecord&, Reader&)) {
    ReadRecord(name, [&] {
        TRecord fresh;
        read(fresh, reader);
        // Taken over only once the whole record has been read.
        record = std::move(fresh);
    });
}

// Writes the count, then for each entry the id as a string and the state as one byte, in the order
// the map lists them. GetOpenedStates reads this same layout.
template <typename TMap>
void PutOpenedStates(Writer& writer, const TMap& map, std::string_view record, std::string_view field) {
    const std::size_t count = PutByteCount(writer, map.Count(), record, field);
    std::size_t written = 0;
    for (const auto& [id, state] : map.Entries()) {
        // The test comes before the write and looks at the number already written. With a count of
        // 2 for a map of 3, two entries go out and the third pass sees 2 == 2 and stops, so the
        // bytes hold as many entries as the count promises.
        if (written++ == count) break;
        writer.Put(std::string_view{id.Value()});
        writer.Put(static_cast<std::uint8_t>(state));
    }
}

// TId comes first so that a caller names only the id type and the map type is deduced from the
// argument.
template <typename TId, typename TMap>
void GetOpenedStates(Reader& reader, TMap& map, std::string_view record, std::string_view field) {
    // The smallest entry is an empty id, 4 bytes, and its state, 1 byte: 5 bytes in all.
    const std::int32_t count = GetByteCount(reader, StringSize + 1, record, field);
    for (std::int32_t i = 0; i < count; ++i) {
        TId id(reader.GetString());
        const auto state = static_cast<Ecs::Shared::EOpenedState>(reader.GetByte());
        // The cast above takes whatever the byte holds, so the state is checked against Viewed
        // before it enters the map.
        RequireEnum(state, Ecs::Shared::EOpenedState::Viewed, record, field);
        AddStored(map, id, state, record, field);
    }
}

} // namespace

void OpenedBlueprintsSave::Serialize(Writer& writer) const {
    PutCheckedVersion(writer);
    PutOpenedStates(writer, Dictionary, "OpenedBlueprintsSave", "OpenedBlueprints");
}

void OpenedBlueprintsSave::Deserialize(Reader& reader) {
    Replace<OpenedBlueprintsSave>(*this, "OpenedBlueprintsSave", reader, [](OpenedBlueprintsSave& save, Reader& r) {
        ReadCheckedVersion(r, "OpenedBlueprintsSave");
        GetOpenedStates<Blueprints::BlueprintId>(r, save.Dictionary, "OpenedBlueprintsSave", "OpenedBlueprints");
    });
}

// Two lists follow the version, each with its own count: the opened states, then the update flag
// per building type. The second starts right where the first ends, so a wrong count in the first
// would shift everything after it.
void OpenedBuildingsSave::Serialize(Writer& writer) const {
    PutCheckedVersion(writer);
    PutOpenedStates(writer, Dictionary, "OpenedBuildingsSave", "OpenedBuildings");
    const std::size_t count = PutByteCount(writer, Updated.Count(), "OpenedBuildingsSave", "Updated");
    std::size_t written = 0;
    for (const auto& [type, updated] : Updated.Entries()) {
        if (written++ == count) break;
        writer.Put(static_cast<std::uint8_t>(type));
        writer.Put(updated);
    }
}

void OpenedBuildingsSave::Deserialize(Reader& reader) {
    Replace<OpenedBuildingsSave>(*this, "OpenedBuildingsSave", reader, [](OpenedBuildingsSave& save, Reader& r) {
        ReadCheckedVersion(r, "OpenedBuildingsSave");
        GetOpenedStates<Ecs::Building::BuildingId>(r, save.Dictionary, "OpenedBuildingsSave", "OpenedBuildings");
        // An entry here is exactly 2 bytes, the type and its flag.
        const std::int32_t count = GetByteCount(r, 2, "OpenedBuildingsSave", "Updated");
        for (std::int32_t i = 0; i < count; ++i) {
            // The type is read in its own statement because C++ leaves the order of function
            // arguments open: with both reads inside the call, the flag could be taken first.
            const auto type = static_cast<Ecs::Building::EBuildingType>(r.GetByte());
            AddStored(save.Updated, type, r.GetBool(), "OpenedBuildingsSave", "Updated");
        }
    });
}

void OpenedFiltersSave::Serialize(Writer& writer) const {
    PutCheckedVersion(writer);
    const std::size_t count = PutByteCount(writer, HashSet.Count(), "OpenedFiltersSave", "OpenedFilters");
    std::size_t written = 0;
    for (const Ecs::Building::EBuildingType type : HashSet) {
        if (written++ == count) break;
        writer.Put(static_cast<std::uint8_t>(type));
    }
}

void OpenedFiltersSave::Deserialize(Reader& reader) {
    Replace<OpenedFiltersSave>(*this, "OpenedFiltersSave", reader, [](OpenedFiltersSave& save, Reader& r) {
        ReadCheckedVersion(r, "OpenedFiltersSave");
        const std::int32_t count = GetByteCount(r, 1, "OpenedFiltersSave", "OpenedFilters");
        for (std::int32_t i = 0; i < count; ++i) {
            const auto type = static_cast<Ecs::Building::EBuildingType>(r.GetByte());
            // Add returns false for a type already in the set, so the types 3, 5, 3 fail on the
            // third. The throw leaves the caller's set as it was, since save is still the local
            // record in Replace.
            if (!save.HashSet.Add(type)) {
                throw Platform::DataException("OpenedFiltersSave: OpenedFilters holds the building type " +
                                              std::to_string(static_cast<std::int32_t>(type)) + " twice");
            }
        }
    });
}

// The record is the bare float, with no version in front, so its bytes cannot tell one layout from
// another.
void PlayTimeSave::Serialize(Writer& writer) const { writer.Put(SaveTime); }

void PlayTimeSave::Deserialize(Reader& reader) {
    Replace<PlayTimeSave>(*this, "PlayTimeSave", reader, [](PlayTimeSave& save, Reader& r) {
        save.SaveTime = r.GetFloat();
        // Four stored bytes can also spell NaN or an infinity, so the value is checked before
        // Replace hands the record over.
        RequireFinite(save.SaveTime, "PlayTimeSave", "SaveTime");
    });
}

// The version goes out as a full int here, not as the single checked byte of the opened-state
// records. The rewards write themselves, one after another.
void PlayTimeRewardsSave::Serialize(Writer& writer) const {
    writer.Put(Version);
    writer.Put(std::string_view{ListId});
    const std::size_t count = PutListCount(writer, Rewards.size(), "PlayTimeRewardsSave", "Rewards");
    for (std::size_t i = 0; i < count; ++i) Rewards[i].Serialize(writer);
}

void PlayTimeRewardsSave::Deserialize(Reader& reader) {
    Replace<PlayTimeRewardsSave>(*this, "PlayTimeRewardsSave", reader, [](PlayTimeRewardsSave& save, Reader& r) {
        // The version is kept as read and compared with nothing.
        save.Version = r.GetInt();
        save.ListId = r.GetString();
        // At least 16 bytes a reward: 4, then 4 for an empty string, then 4 and 4. The sum has to
        // follow the layout PlayTimeReward writes.
        const std::int32_t count = GetListCount(r, 4 + StringSize + 4 + 4, "PlayTimeRewardsSave", "Rewards");
        save.Rewards.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            Ui::PlayTimeReward::PlayTimeReward reward;
            reward.Deserialize(r);
            save.Rewards.push_back(std::move(reward));
        }
    });
}

// The overall flag stands before the list and is stored on its own: it is not worked out from the
// flags of the locations.
void TutorialProgressSave::Serialize(Writer& writer) const {
    PutCheckedVersion(writer);
    writer.Put(Complete);
    const std::size_t count = PutByteCount(writer, List.size(), "TutorialProgressSave", "List");
    for (std::size_t i = 0; i < count; ++i) {
        writer.Put(std::string_view{List[i].Location.Value()});
        writer.Put(List[i].Complete);
    }
}

void TutorialProgressSave::Deserialize(Reader& reader) {
    Replace<TutorialProgressSave>(*this, "TutorialProgressSave", reader, [](TutorialProgressSave& save, Reader& r) {
        ReadCheckedVersion(r, "TutorialProgressSave");
        save.Complete = r.GetBool();
        const std::int32_t count = GetByteCount(r, StringSize + 1, "TutorialProgressSave", "List");
        save.List.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            Plan::LocationId location(r.GetString());
            // The id was taken from the reader in the statement above, so the flag is the next
            // byte, as Serialize wrote it.
            save.List.push_back({std::move(location), r.GetBool()});
        }
    });
}

// The count goes through the two-byte helper, which leaves room for up to 65535 blueprints where
// one byte ends at 255. It must stay paired with GetUShortCount below.
void BlueprintLevelSave::Serialize(Writer& writer) const {
    writer.Put(static_cast<std::uint8_t>(Version));
    const std::size_t count = PutUShortCount(writer, Opened.Count(), "BlueprintLevelSave", "Opened");
    std::size_t written = 0;
    for (const auto& [id, level] : Opened.Entries()) {
        if (written++ == count) break;
        writer.Put(std::string_view{id.Value()});
        writer.Put(static_cast<std::uint8_t>(level));
    }
}

void BlueprintLevelSave::Deserialize(Reader& reader) {
    Replace<BlueprintLevelSave>(*this, "BlueprintLevelSave", reader, [](BlueprintLevelSave& save, Reader& r) {
        save.Version = r.GetByte();
        const std::int32_t count = GetUShortCount(r, StringSize + 1, "BlueprintLevelSave", "Opened");
        for (std::int32_t i = 0; i < count; ++i) {
            Blueprints::BlueprintId id(r.GetString());
            // The level byte is widened to an int, so a level comes back as 0 to 255.
            AddStored(save.Opened, id, std::int32_t{r.GetByte()}, "BlueprintLevelSave", "Opened");
        }
    });
}

// Version, time and current raid take 1 + 8 + 1 = 10 bytes in front of the list. The version and
// the raid are ints in memory but one byte each here.
void RaidSave::Serialize(Writer& writer) const {
    writer.Put(static_cast<std::uint8_t>(Version));
    writer.Put(Timestamp);
    writer.Put(static_cast<std::uint8_t>(CurrentRaid));
    const std::size_t count = PutByteCount(writer, Raids.Count(), "RaidSave", "Raids");
    std::size_t written = 0;
    for (const auto& [preset, complete] : Raids.Entries()) {
        if (written++ == count) break;
        writer.Put(std::string_view{preset});
        writer.Put(complete);
    }
}

void RaidSave::Deserialize(Reader& reader) {
    Replace<RaidSave>(*this, "RaidSave", reader, [](RaidSave& save, Reader& r) {
        save.Version = r.GetByte();
        save.Timestamp = r.GetLong();
        save.CurrentRaid = r.GetByte();
        const std::int32_t count = GetByteCount(r, StringSize + 1, "RaidSave", "Raids");
        for (std::int32_t i = 0; i < count; ++i) {
            // The name needs its own statement for the same reason as the building type above: it
            // must leave the reader before its flag does.
            std::string preset = r.GetString();
            AddStored(save.Raids, preset, r.GetBool(), "RaidSave", "Raids");
        }
    });
}

// The version takes two bytes here and one in RaidSave, so the reader has to use GetUShort: a
// one-byte read would put the count and all items off by one byte.
void MotorcycleSave::Serialize(Writer& writer) const {
    writer.Put(static_cast<std::uint16_t>(Version));
    const std::size_t count = PutListCount(writer, Items.size(), "MotorcycleSave", "Items");
    for (std::size_t i = 0; i < count; ++i) Items[i].Serialize(writer);
}

void MotorcycleSave::Deserialize(Reader& reader) {
    Replace<MotorcycleSave>(*this, "MotorcycleSave", reader, [](MotorcycleSave& save, Reader& r) {
        save.Version = r.GetUShort();
        // An entry is at least its version, an empty id and its fixed fields.
        const std::int32_t count = GetListCount(r, 2 + StringSize + 34, "MotorcycleSave", "Items");
        // The minimum above is 2 + 4 + 34 = 40 bytes, so a count of 3 stands for at least 120
        // bytes of items.
        save.Items.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            ItemSaveEntry entry;
            entry.Deserialize(r);
            save.Items.push_back(std::move(entry));
        }
    });
}

} // namespace Saves
