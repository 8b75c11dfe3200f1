/*
 * Brings the stored base record, and the items and blueprint levels in the shared context, up to
 * what later versions expect. Each Upgrade returns unless the previous version is strictly below
 * its own threshold. The chest upgrades then read the record through ReadBase, change it in memory
 * and store it with SetBinaryObject at the end, so processors that run one after another build on
 * each other's result. The player's items are reached through the player entity instead and need
 * no such write.
 */
#include "persistence/saves/upgrade/processors/BaseRecordUpgrades.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/IStorage.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "persistence/saves/location/LocationSave.h"
#include "services/logging/D.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace Ecs::Upgrade {

namespace BaseRecordUpgrades {

using Ui::Organizers::EContainerCellType;

constexpr const char* BaseKey = "Location.Base";
constexpr std::string_view ChestId = "Station.Chest";
constexpr std::int32_t VipChestCells = 25;

// Answers nothing when no base is stored, so the callers return before their write and do not
// create a record.
std::optional<Saves::LocationSave> ReadBase(Zelk::DataService::IDataService& data) {
    if (!data.Has(BaseKey)) return std::nullopt;
    return data.GetBinaryObject<Saves::LocationSave>(BaseKey, Saves::LocationSave{});
}

// Calls visit(station, container) for every chest of the record, in the order of its stations; a
// chest whose container record is missing is skipped with a warning.
template <typename TVisit>
void ForEachChest(Saves::LocationSave& save, const char* who, TVisit&& visit) {
    for (const auto& [key, station] : save.Stations.Entries()) {
        if (station.StationId.Value() != ChestId) continue;
        // A chest and its container are separate records joined by key: the station "K" has its
        // container under "K#Container".
        Saves::ContainerSave* container = save.Containers.Find(key + "#Container");
        if (container == nullptr) {
            D::Warning(who, "The chest", key, "has no container record: it is left as it is");
            continue;
        }
        visit(station, *container);
    }
}

// A VIP chest's own size: 25 cells and only plain cell settings.
void GiveVipCells(Saves::ContainerSave& container) {
    // The count is set, not added to: a chest with 20 cells ends with 25, not 45.
    container.CellsCount = VipChestCells;
    std::erase_if(*container.ItemCells,
                  [](const ContainerCell& cell) { return cell.Type != EContainerCellType::Cell; });
}

// Reads the third dot-separated part of a name as an integer: "Station.Chest.7" gives 7, and a
// fourth part is ignored. A name with fewer than two dots gives nothing, and so does a third part
// that is empty, not wholly an integer or beyond the range of int.
std::optional<int> ThirdPart(std::string_view name) {
    std::size_t start = 0;
    // Steps over two dots, which leaves start at the first character of the third part.
    for (int part = 0; part < 2; ++part) {
        const std::size_t dot = name.find('.', start);
        if (dot == std::string_view::npos) return std::nullopt;
        start = dot + 1;
    }
    // Without a third dot, find gives npos; npos - start is still no less than what remains, so
    // substr takes the rest of the name.
    const std::string_view text = name.substr(start, name.find('.', start) - start);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test is what refuses "7a", from which from_chars reads 7 without an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The value of each draft the game no longer makes, in uncommon drafts.
constexpr std::pair<std::string_view, std::int32_t> DraftValues[] = {
    {"Resource.Draft.Rare", 2}, {"Resource.Draft.Epic", 3}, {"Resource.Draft.Legendary", 5}};

// What each blueprint level paid back, in uncommon drafts.
constexpr std::int32_t BlueprintValues[] = {5, 11, 19, 29};

// A result of 0 means the id is not in the table. TakeDrafts keeps such entries, so a draft listed
// with the value 0 would not be removed.
std::int32_t DraftValue(const Zelk::Storekeeper::ItemId& id) {
    for (const auto& [draft, value] : DraftValues)
        if (id.Value() == draft) return value;
    return 0;
}

// Removes the drafts of the list and answers what they were worth.
std::int32_t TakeDrafts(std::vector<Saves::ItemSaveEntry>& items) {
    std::int32_t total = 0;
    // Summing inside the predicate works because erase_if calls it exactly once for each entry.
    // Four rare and two epic drafts give 4 * 2 + 2 * 3 = 14.
    std::erase_if(items, [&](const Saves::ItemSaveEntry& entry) {
        const std::int32_t value = DraftValue(entry.Id);
        if (value == 0) return false;
        total += value * entry.Quantity;
        return true;
    });
    return total;
}

} // namespace BaseRecordUpgrades

void ConvertAdvertCells(std::vector<ContainerCell>& cells) {
    // Ads entries of 1 and 3 and an Ads5 entry of 2 give 1 + 3 + 5 * 2 = 14 locked cells, all in
    // one new entry.
    std::int32_t locked = 0;
    std::erase_if(cells, [&](const ContainerCell& cell) {
        if (cell.Type == Ui::Organizers::EContainerCellType::Ads)
            locked += cell.Quantity;
        else if (cell.Type == Ui::Organizers::EContainerCellType::Ads5)
            locked += 5 * cell.Quantity;
        else
            return false;
        return true;
    });
    // The test keeps a list without advert cells from gaining an entry of zero, so converting a
    // list twice changes nothing more.
    if (locked > 0) cells.emplace_back(Ui::Organizers::EContainerCellType::ChestLockedCell, locked);
}

// The pointers lead into the building table of save, so a write through them changes the record.
// They must not be used once save is gone or its table has been changed.
std::vector<Saves::BuildingSave*> SortedChestBuildings(Saves::LocationSave& save) {
    std::vector<std::pair<std::optional<int>, Saves::BuildingSave*>> chests;
    for (const auto& [index, entry] : save.Buildings.Entries()) {
        if (entry.Id != BaseRecordUpgrades::ChestId) continue;
        // The loop's entry is read-only, so the building is looked up again by its index to get
        // one that can be written.
        Saves::BuildingSave& building = *save.Buildings.Find(index);
        const std::optional<int> number = BaseRecordUpgrades::ThirdPart(building.Name);
        if (!number) {
            D::Warning("[CorrectChestCountUpdate] The chest building", building.Name,
                       "has no number as the third part of its name: it counts after the numbered ones");
        }
        chests.emplace_back(number, &building);
    }
    // Unnumbered last, in table order: nullopt compares below every number, so rank it apart.
    std::stable_sort(chests.begin(), chests.end(), [](const auto& a, const auto& b) {
        if (a.first.has_value() != b.first.has_value()) return a.first.has_value();
        // Numbers compare as integers, so chest 10 follows chest 9, where as text it would come
        // before chest 2. Two unnumbered chests give false both ways and keep their order through
        // the stable sort.
        return a.first.has_value() && *a.first < *b.first;
    });
    std::vector<Saves::BuildingSave*> sorted;
    sorted.reserve(chests.size());
    for (const auto& chest : chests) sorted.push_back(chest.second);
    return sorted;
}

void FixLockedCellsAfterUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    std::optional<Saves::LocationSave> save = BaseRecordUpgrades::ReadBase(_dataService);
    if (!save) return;
    BaseRecordUpgrades::ForEachChest(*save, "[FixLockedCellsAfterUpdate]",
                                     [](const Saves::StationSave& station, Saves::ContainerSave& container) {
                                         // A small VIP chest returns early because GiveVipCells
                                         // has already removed its advert cells along with the
                                         // other special ones. A VIP chest with 25 cells or more
                                         // goes on to the conversion, which touches only its
                                         // advert cells.
                                         if (station.Stage == Structures::EStructureStage::Vip &&
                                             container.CellsCount < BaseRecordUpgrades::VipChestCells) {
                                             BaseRecordUpgrades::GiveVipCells(container);
                                             return;
                                         }
                                         ConvertAdvertCells(*container.ItemCells);
                                     });
    // Stored before the player is looked at, so the chest changes are kept when there is no player
    // or inventory.
    _dataService.SetBinaryObject(BaseRecordUpgrades::BaseKey, *save);

    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasInventory()) return;
    // The list is copied, changed and handed back through ReplaceInventory, not edited inside the
    // component.
    std::vector<Saves::ItemSaveEntry> items = player->inventory().Items;
    for (Saves::ItemSaveEntry& entry : items) {
        // An entry may have no cell settings, and the copy below dereferences them.
        if (!entry.CellSettings) continue;
        // The entry's list may be shared with the component's: convert a copy.
        auto cells = std::make_shared<std::vector<ContainerCell>>(*entry.CellSettings);
        ConvertAdvertCells(*cells);
        entry.CellSettings = std::move(cells);
    }
    player->ReplaceInventory(items);
}

// A save from before 1.1.0 also passes the 1.4.0 check of FixLockedCellsAfterUpdate. Both have the
// same Order, so their binding order decides which one sees the chests first.
void ResetChestVipCellsUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    std::optional<Saves::LocationSave> save = BaseRecordUpgrades::ReadBase(_dataService);
    if (!save) return;
    BaseRecordUpgrades::ForEachChest(
        *save, "[ResetChestVipCellsUpdate]", [](const Saves::StationSave& station, Saves::ContainerSave& container) {
            if (station.Stage == Structures::EStructureStage::Vip) {
                if (container.CellsCount < BaseRecordUpgrades::VipChestCells)
                    BaseRecordUpgrades::GiveVipCells(container);
                // A VIP chest leaves here whatever its size, so it does not get the Vip entry
                // meant for the others.
                return;
            }
            std::vector<ContainerCell>& cells = *container.ItemCells;
            const bool hasVip = std::any_of(cells.begin(), cells.end(), [](const ContainerCell& cell) {
                return cell.Type == Ui::Organizers::EContainerCellType::Vip;
            });
            // A chest that already has a Vip entry keeps it with its quantity and gets no second
            // one.
            if (!hasVip) cells.emplace_back(Ui::Organizers::EContainerCellType::Vip, 10);
        });
    _dataService.SetBinaryObject(BaseRecordUpgrades::BaseKey, *save);
}

void CorrectChestCountUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    std::optional<Saves::LocationSave> save = BaseRecordUpgrades::ReadBase(_dataService);
    if (!save) return;
    const std::vector<Saves::BuildingSave*> chests = SortedChestBuildings(*save);
    // With six chests or fewer the flags stay as they were stored.
    if (chests.size() > RegularChestCount) {
        const bool split = chests.size() <= SubscriptionChestCount;
        // The flag is assigned for every chest, so an old true among the first six is cleared.
        // With 8 chests, those at index 6 and 7 become additional; with 13, split is false and all
        // become regular.
        for (std::size_t i = 0; i < chests.size(); ++i) chests[i]->IsAdditional = split && i >= RegularChestCount;
    }
    _dataService.SetBinaryObject(BaseRecordUpgrades::BaseKey, *save);
}

void ReturnDraftsAfterUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    // Each call also removes what it counts, so the same blueprint level or draft is not paid for
    // twice.
    const std::int32_t total = ReturnBlueprints() + ReturnItems();
    if (total <= 0) return;
    // A total of 47 goes out as 20, 20 and 7.
    for (std::int32_t left = total; left > 0;) {
        const std::int32_t portion = std::min(Portion, left);
        _storage.Add(Zelk::Storekeeper::ItemId("Resource.Draft.Uncommon"), portion);
        left -= portion;
    }
    Shared::SharedContextExtensions::SetHudMark(_shared.Context(), Shared::EHudOrganizerButton::Storage, true);
}

std::int32_t ReturnDraftsAfterUpdate::ReturnBlueprints() {
    SharedContext& shared = _shared.Context();
    if (!shared.hasBlueprintsLevels()) return 0;
    auto& levels = shared.blueprintsLevels().Opened;
    std::int32_t total = 0;
    for (const auto& [blueprint, level] : levels.Entries()) {
        // Levels count from 1 and the table from 0, so a level of 0 or less would read before its
        // start.
        if (level <= 0) continue;
        constexpr auto Highest = static_cast<std::int32_t>(std::size(BaseRecordUpgrades::BlueprintValues));
        if (level > Highest) {
            D::Warning("[ReturnDraftsAfterUpdate] The blueprint", blueprint.Value(), "is at level", level,
                       "above the highest paid back: it counts as level", Highest);
        }
        // The table holds the whole payment for a level, not a step to add to the lower ones:
        // level 3 reads index 2 and pays 19. Level 6 is capped at 4 and pays 29.
        total += BaseRecordUpgrades::BlueprintValues[std::min(level, Highest) - 1];
    }
    // levels refers to the component's own table, so this empties it; it has to wait until the
    // loop has finished reading the entries.
    levels.Clear();
    return total;
}

std::int32_t ReturnDraftsAfterUpdate::ReturnItems() {
    std::optional<Saves::LocationSave> save = BaseRecordUpgrades::ReadBase(_dataService);
    if (!save) return 0;
    std::int32_t total = 0;
    BaseRecordUpgrades::ForEachChest(*save, "[ReturnDraftsAfterUpdate]",
                                     [&](const Saves::StationSave&, Saves::ContainerSave& container) {
                                         total += BaseRecordUpgrades::TakeDrafts(container.Items);
                                     });
    // The chests' drafts were taken out of a record in memory, so it has to be stored for the
    // removal to last.
    _dataService.SetBinaryObject(BaseRecordUpgrades::BaseKey, *save);
    SharedEntity* player = _shared.Context().playerEntity();
    // Here TakeDrafts works directly on the component's list, so nothing has to be handed back.
    if (player != nullptr && player->hasInventory()) total += BaseRecordUpgrades::TakeDrafts(player->inventory().Items);
    return total;
}

} // namespace Ecs::Upgrade
