/*
 * Copies a station's state from its entity into a record, puts a record back onto an entity, and
 * converts the record to bytes and back. The constructor and Restore form the entity side;
 * Serialize and Deserialize form the byte side and must agree on the order and width of the
 * fields. Lists travel as shared pointers, so a record and an entity can hold the same list
 * object. Deserialize also accepts an older layout, which has no version byte and ends earlier.
 */
#include "persistence/saves/location/StationSave.h"

#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/RecordBytes.h"
#include "services/logging/D.h"

namespace Saves {

using Ecs::Structures::EStructureOperate;
using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

namespace {

constexpr std::string_view StationSaveRecordName = "StationSave";

// A station value kept in one byte: its low 8 bits, with an error when it does not fit.
std::uint8_t LowByte(std::int32_t value, const StationSave& save, std::string_view field) {
    // The value is reported but still written: 300 is saved as 44 and -1 as 255, and the caller
    // goes on with the next field.
    if (value < 0 || value > 255) {
        D::Error("[StationSave] " + std::string(field) + " of " + save.StationId.Value() + " is " +
                 std::to_string(value) + "; only its low byte " + std::to_string(value & 0xFF) + " is saved");
    }
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Counts a missing list as empty, so Serialize can write a zero count and skip its loop without
// touching a null pointer.
template <typename T>
std::size_t ListSize(const std::shared_ptr<std::vector<T>>& list) {
    return list ? list->size() : 0;
}

// An empty list of its own where the save has none, so the entity never shares a list it lacks.
template <typename T>
std::shared_ptr<std::vector<T>> OwnList(const std::shared_ptr<std::vector<T>>& list) {
    // A list with entries is returned as it is, so after a restore the save and the station share
    // it.
    if (list && !list->empty()) return list;
    return std::make_shared<std::vector<T>>();
}

} // namespace

// Takes a snapshot; a component the station lacks leaves its field at the default. The lists are
// not cloned, so entries changed in place before Serialize runs show up in the bytes.
StationSave::StationSave(const StructureEntity& station) {
    if (station.hasStation()) StationId = station.station().Id;
    if (station.hasBooster()) Booster = BoosterSave{station.booster().Id, station.booster().BoostedDuration};
    if (station.hasBlueprintQueue()) Queue = station.blueprintQueue().Queue;
    // Without this component both capacities stay 0, which Restore takes as not stored.
    if (station.hasBlueprintQueueCapacity()) {
        MaxCapacity = station.blueprintQueueCapacity().Max;
        Capacity = station.blueprintQueueCapacity().Current;
    }
    // Slot data is taken from a station that has locked slots; on others UnlockedSlots stays 0 and
    // the two slot lists stay null.
    if (station.hasLockedSlots()) {
        if (station.hasUnlockedSlots()) UnlockedSlots = station.unlockedSlots().Value;
        if (station.hasTemporaryUnlockedSlots()) {
            QueueTimestamps = station.temporaryUnlockedSlots().TemporaryUnlockedTimeSlots;
            QueueRuns = station.temporaryUnlockedSlots().TemporaryUnlockedRunsSlots;
        }
    }
    if (station.hasStoredItems()) StoredItems = station.storedItems().Items;
    if (station.hasBlueprintAdsWatched()) CountAds = station.blueprintAdsWatched().Count;
    IsBuilt = station.isBuilt();
    if (station.hasStationLevel()) StationLevel = station.stationLevel().Value;
    IsNeedUiNotification = station.isPushNotification();
    IsUpgradeCraft = station.isUpgradeCraft();
    if (station.hasTimestamp()) Timestamp = station.timestamp().Value;
    if (station.hasStage()) Stage = station.stage().Value;
    if (station.hasAlias()) Alias = station.alias().Id;
    if (station.hasOfferShow()) OfferShowCount = station.offerShow().Count;
}

// Puts the record onto an existing station. Slots, queue, level, stage, alias and counters
// overwrite what is there, while the booster, stored items and timestamp are replaced when the
// record has something to give. StationId is not written back, so the caller must pick the station
// the record belongs to.
void StationSave::Restore(StructureEntity& station) const {
    // A booster with no id or no time left is passed over; the JSON form writes such an empty one
    // for a station without a booster.
    if (Booster && Booster->Id.HasValue() && Booster->BoostedDuration > 0)
        station.ReplaceBooster(Booster->Id, Booster->BoostedDuration);

    auto timestamps = OwnList(QueueTimestamps);
    auto runs = OwnList(QueueRuns);
    auto queue = OwnList(Queue);
    // A capacity never stored (or lost) keeps what the station has now.
    std::int32_t maxCapacity = MaxCapacity;
    std::int32_t capacity = Capacity;
    // The two limits fall back one by one: a stored maximum of 0 and capacity of 3, on a station
    // with 5 and 2, give 5 and 3. Without the component the stored numbers go on unchanged.
    if (station.hasBlueprintQueueCapacity()) {
        if (maxCapacity < 1) maxCapacity = station.blueprintQueueCapacity().Max;
        if (capacity < 1) capacity = station.blueprintQueueCapacity().Current;
    }

    station.ReplaceUnlockedSlots(UnlockedSlots);
    station.ReplaceTemporaryUnlockedSlots(std::move(timestamps), std::move(runs));
    station.ReplaceBlueprintQueueCapacity(maxCapacity, capacity);
    station.ReplaceBlueprintQueue(std::move(queue));
    station.ReplaceBlueprintAdsWatched(CountAds);
    station.isBuilt(IsBuilt);
    station.isPushNotification(IsNeedUiNotification);

    // The flags are read on the next line, so the component has to exist first.
    if (!station.hasOperate()) station.AddOperate(EStructureOperate::None);
    const auto operate = static_cast<std::int32_t>(station.operate().Type);
    const auto broken = static_cast<std::int32_t>(EStructureOperate::Broken);
    // A station counts as broken when the record says it is not built or when the entity already
    // carries the broken mark. The line below changes the Broken bit and keeps the other flags: if
    // that bit were 4, flags of 3 would become 7 when broken, and 7 would become 3 when not.
    const bool isBroken = !IsBuilt || station.isBroken();
    station.ReplaceOperate(static_cast<EStructureOperate>(isBroken ? operate | broken : operate & ~broken));

    station.ReplaceStationLevel(StationLevel);
    station.isUpgradeCraft(IsUpgradeCraft);
    // A null list leaves the station's items alone, while an empty one replaces them with nothing.
    // Both readers create the list, so a record that was read does not have null here.
    if (StoredItems) station.ReplaceStoredItems(StoredItems);

    // Zero means no time was kept; then neither the timestamp nor the clock mark of the station is
    // touched.
    if (Timestamp > 0) {
        station.ReplaceTimestamp(Timestamp);
        station.isClock(true);
    }

    station.ReplaceStage(Stage);
    station.ReplaceAlias(Alias);
    station.ReplaceOfferShow(OfferShowCount);
}

void StationSave::Serialize(NetDataWriter& writer) const {
    writer.Put(std::string_view{StationId.Value()});
    // This byte must stay at 2 or above, because Deserialize takes a 0 or 1 in this place as the
    // IsBuilt of an older record.
    writer.Put(Version);
    writer.Put(IsBuilt);
    writer.Put(IsNeedUiNotification);
    // Tells the reader whether an id and a duration follow.
    writer.Put(Booster.has_value());
    if (Booster) {
        writer.Put(std::string_view{Booster->Id.Value()});
        writer.Put(Booster->BoostedDuration);
    }

    // The loop runs to the count PutByteCount returns and not to the list's size, so a list that
    // is cut still has as many entries as its count says.
    const std::size_t queueCount = PutByteCount(writer, ListSize(Queue), StationSaveRecordName, "Queue");
    for (std::size_t i = 0; i < queueCount; ++i) {
        (*Queue)[i].Serialize(writer);
    }

    const std::size_t itemCount = PutByteCount(writer, ListSize(StoredItems), StationSaveRecordName, "StoredItems");
    for (std::size_t i = 0; i < itemCount; ++i) {
        // A quantity beyond the stored form is saved at its nearest end, with an error naming the item.
        (*StoredItems)[i].Serialize(writer);
    }

    writer.Put(LowByte(MaxCapacity, *this, "MaxCapacity"));
    writer.Put(LowByte(Capacity, *this, "Capacity"));

    // The count keeps its place in the layout even when there are no locked slots, since the
    // reader expects it here.
    const std::size_t slotCount = PutByteCount(writer, LockedSlots.size(), StationSaveRecordName, "LockedSlots");
    for (std::size_t i = 0; i < slotCount; ++i) writer.Put(std::string_view{LockedSlots[i]});

    writer.Put(LowByte(UnlockedSlots, *this, "UnlockedSlots"));

    // The 16-bit zero is two zero bytes, which the reader takes as two counts: no timestamps and
    // no runs.
    if (!QueueTimestamps) {
        writer.Put(static_cast<std::uint16_t>(0));
    } else {
        const std::size_t timeCount =
            PutByteCount(writer, QueueTimestamps->size(), StationSaveRecordName, "QueueTimestamps");
        for (std::size_t i = 0; i < timeCount; ++i) writer.Put((*QueueTimestamps)[i]);
        const std::size_t runCount = PutByteCount(writer, ListSize(QueueRuns), StationSaveRecordName, "QueueRuns");
        for (std::size_t i = 0; i < runCount; ++i) writer.Put((*QueueRuns)[i]);
    }

    writer.Put(LowByte(CountAds, *this, "CountAds"));
    writer.Put(LowByte(StationLevel, *this, "StationLevel"));
    writer.Put(IsUpgradeCraft);
    writer.Put(Timestamp);
    writer.Put(LowByte(static_cast<std::int32_t>(Stage), *this, "Stage"));
    // The alias is put in another string form than the station id, so it has to be read with
    // GetStringByte and not GetString.
    writer.PutStringByte(Alias);
    writer.Put(LowByte(OfferShowCount, *this, "OfferShowCount"));
}

// Reads either layout into a local record, checks it and moves it over this one last, so a failure
// part way leaves the present values. The shared lists are created even for a count of zero and so
// are not null afterwards.
void StationSave::Deserialize(NetDataReader& reader) {
    ReadRecord(StationSaveRecordName, [&] {
        StationSave read;
        read.StationId = Stations::StationId(reader.GetString());
        // Records from before the version byte hold IsBuilt (0 or 1) right after the id.
        const std::uint8_t versionOrBuilt = reader.GetByte();
        // A 1 here means an old record that is built, a 0 an old one that is not, and 2 or more a
        // record whose IsBuilt is the next byte.
        const bool oldLayout = versionOrBuilt < 2;
        read.IsBuilt = oldLayout ? versionOrBuilt == 1 : reader.GetBool();
        read.IsNeedUiNotification = reader.GetBool();
        if (reader.GetBool()) {
            BoosterSave booster;
            booster.Id = Zelk::Storekeeper::ItemId(reader.GetString());
            booster.BoostedDuration = reader.GetDouble();
            read.Booster = std::move(booster);
        }

        read.Queue = std::make_shared<std::vector<Stations::BlueprintQueueElement>>();
        // The sum is the least an element takes: 4 bytes for the length of its blueprint id, 8 for
        // each of two doubles and 1 for a bool. It has to follow any change to the element's
        // layout.
        const std::int32_t queueCount = GetByteCount(reader, 4 + 8 + 8 + 1, StationSaveRecordName, "Queue");
        read.Queue->reserve(static_cast<std::size_t>(queueCount));
        for (std::int32_t i = 0; i < queueCount; ++i) {
            Stations::BlueprintQueueElement element;
            element.Deserialize(reader);
            read.Queue->push_back(std::move(element));
        }

        read.StoredItems = std::make_shared<std::vector<Blueprints::Ingredient>>();
        const std::int32_t itemCount = GetByteCount(reader, 4 + 2, StationSaveRecordName, "StoredItems");
        read.StoredItems->reserve(static_cast<std::size_t>(itemCount));
        for (std::int32_t i = 0; i < itemCount; ++i) {
            Blueprints::Ingredient item;
            item.Deserialize(reader);
            read.StoredItems->push_back(std::move(item));
        }

        read.MaxCapacity = reader.GetByte();
        read.Capacity = reader.GetByte();

        const std::int32_t slotCount = GetByteCount(reader, 4, StationSaveRecordName, "LockedSlots");
        read.LockedSlots.reserve(static_cast<std::size_t>(slotCount));
        for (std::int32_t i = 0; i < slotCount; ++i) read.LockedSlots.push_back(reader.GetString());

        read.UnlockedSlots = reader.GetByte();

        read.QueueTimestamps = std::make_shared<std::vector<double>>();
        const std::int32_t timeCount = GetByteCount(reader, 8, StationSaveRecordName, "QueueTimestamps");
        read.QueueTimestamps->reserve(static_cast<std::size_t>(timeCount));
        for (std::int32_t i = 0; i < timeCount; ++i) read.QueueTimestamps->push_back(reader.GetDouble());

        read.QueueRuns = std::make_shared<std::vector<std::int32_t>>();
        const std::int32_t runCount = GetByteCount(reader, 4, StationSaveRecordName, "QueueRuns");
        read.QueueRuns->reserve(static_cast<std::size_t>(runCount));
        for (std::int32_t i = 0; i < runCount; ++i) read.QueueRuns->push_back(reader.GetInt());

        read.CountAds = reader.GetByte();
        read.StationLevel = reader.GetByte();
        read.IsUpgradeCraft = reader.GetBool();
        read.Timestamp = reader.GetDouble();
        // Old records end after Timestamp, so reading on would run into whatever bytes come next.
        // For them the stage, alias and offer count keep their defaults.
        if (!oldLayout) {
            read.Stage = static_cast<Ecs::Structures::EStructureStage>(reader.GetByte());
            read.Alias = reader.GetStringByte();
            read.OfferShowCount = reader.GetByte();
        }
        read.RequireDomain();
        *this = std::move(read);
    });
}

// A missing booster or a null list passes, since there is nothing to check. Stage may go up to
// Vip, so a member added after Vip needs this bound moved, or records that hold it are refused.
void StationSave::RequireDomain() const {
    if (Booster) RequireFinite(Booster->BoostedDuration, StationSaveRecordName, "Booster.BoostedDuration");
    if (QueueTimestamps) {
        for (const double timestamp : *QueueTimestamps)
            RequireFinite(timestamp, StationSaveRecordName, "QueueTimestamps");
    }
    if (QueueRuns) {
        for (const std::int32_t runs : *QueueRuns) RequireNotNegative(runs, StationSaveRecordName, "QueueRuns");
    }
    RequireFinite(Timestamp, StationSaveRecordName, "Timestamp");
    RequireEnum(Stage, Ecs::Structures::EStructureStage::Vip, StationSaveRecordName, "Stage");
}

} // namespace Saves
