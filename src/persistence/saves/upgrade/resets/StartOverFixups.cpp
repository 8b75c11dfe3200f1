/*
 * Takes a player back to the start when the previous version's minor part is 8 or less, and gives
 * back some of what is lost. Every Initialize asks IsUpdateFromBeforeMinor9 first, then clears or
 * refunds its own part: base, character, quests, statistics, tutorials, inventory or paid slots.
 * The slot refund reads the base record that ResetBaseAfterUpdateSystem deletes, so it must run
 * before that reset or it finds nothing to pay for.
 */
#include "persistence/saves/upgrade/resets/StartOverFixups.h"

#include "character/Character.h"
#include "character/CharacterDatabase.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/ItemServices.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/location/LocationSave.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/statistics/StatisticsDatabase.h"
#include "services/logging/D.h"
#include "startup/scenes/LocationsDatabase.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

namespace Ecs::Upgrade {

namespace StartOverFixups {

constexpr const char* BaseLocation = "Location.Base";
constexpr const char* PlayerRow = "Player";
// The last minor number that still counts as old; 8 itself is included.
constexpr int LastOldMinor = 8;

// The base stations whose slots were sold, as the location record names them.
constexpr std::string_view PaidStations[] = {
    "Outdoor.StationSewingTable", "Outdoor.StationChemistryTable", "Outdoor.Cooking Fire",
    "Outdoor.StationIronBench",   "Outdoor.StationGardenBed",      "Outdoor.StationWaterCatcher",
    "Outdoor.StationWorkbench",
};

// Takes the number of slots still locked and pays for the opened ones: 2 locked give 35, 1 gives
// 70, and none locked gives 170, which is more than three times 35. From 3 locked upwards nothing
// is paid.
int SlotRefund(std::size_t locked) {
    if (locked == 0) return 170;
    if (locked < 3) return static_cast<int>(3 - locked) * 35;
    return 0;
}

} // namespace StartOverFixups

// Reads the number between the first and second dots: "0.8.3" and "0.8" both give 8. Text without
// a dot, such as "8", gives none.
std::optional<int> PreviousMinor(std::string_view previous) {
    const std::size_t first = previous.find('.');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view rest = previous.substr(first + 1);
    const std::string_view part = rest.substr(0, rest.find('.'));
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be a number that fits an int, so "0.8b.1" and "0..1" give none instead
    // of a partial value.
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    return value;
}

// A previous version that does not parse counts as not old, so nothing is reset for it.
bool IsUpdateFromBeforeMinor9(const IUpdateVersionProvider& version) {
    const std::optional<int> minor = PreviousMinor(version.PreviousString());
    return version.IsUpdate() && minor.has_value() && *minor <= StartOverFixups::LastOldMinor;
}

void ResetBaseAfterUpdateSystem::Initialize() {
    if (!IsUpdateFromBeforeMinor9(_version)) return;
    for (const Plan::LocationData& location : _locations.Locations) {
        const std::string& id = location.Id.Value();
        if (id == StartOverFixups::BaseLocation && _dataService.Has(id)) _dataService.Delete(id);
    }
}

void ResetLevelAfterUpdateSystem::Initialize() {
    if (!IsUpdateFromBeforeMinor9(_version)) return;
    SharedEntity* player = _shared.Context().playerEntity();
    // The row is checked here because its level is read through a pointer below. Leaving early
    // keeps the old sheet whole instead of half reset.
    if (player == nullptr || _characters.Find(StartOverFixups::PlayerRow) == nullptr) {
        D::Error("[ResetLevelAfterUpdateSystem] No player or no", StartOverFixups::PlayerRow,
                 "row of the character table; the sheet is kept");
        return;
    }
    const Umpire::CharacterStatus& start = _characters.CharacterStartStatus();
    player->ReplaceSaveCharacter(_characters.GetCharacterSafe(StartOverFixups::PlayerRow, 0)->Level,
                                 static_cast<float>(start.Health), 0.0F, static_cast<float>(start.Hunger),
                                 static_cast<float>(start.Psyche), static_cast<float>(start.Stamina),
                                 static_cast<float>(start.Thirst), {});
}

void ResetQuestAfterUpdateSystem::Initialize() {
    if (!IsUpdateFromBeforeMinor9(_version)) return;
    SharedContext& shared = _shared.Context();
    // An existing history is emptied, but none is created where there was none.
    if (shared.hasQuestHistory()) shared.ReplaceQuestHistory({});
    for (QuestEntity* quest : _quests.Context().GetGroup(QuestMatcher::QuestId()).GetEntities()) {
        quest->isDestroyed(true);
    }
    // The destination is cleared along with the quests, so the player keeps no target from before
    // the reset.
    if (SharedEntity* player = shared.playerEntity()) {
        player->ReplaceDestinationAddress(Plan::LocationId::None(), std::string{}, Shared::EAddressType::Location);
    }
}

void ResetStatisticsSystem::Initialize() {
    if (!IsUpdateFromBeforeMinor9(_version)) return;
    // The stored record and the counters in memory are both cleared before Save; saving earlier
    // would write the old counts back.
    if (_dataService.Has(GlobalStatisticsKey)) _dataService.Delete(GlobalStatisticsKey);
    _statistics.ClearSession();
    _statistics.ClearGlobal();
    _statistics.Save();
}

void ResetTutorialAfterUpdateSystem::Initialize() {
    if (!IsUpdateFromBeforeMinor9(_version)) return;
    for (SharedEntity* tutorial : _shared.Context().GetGroup(SharedMatcher::Tutorial()).GetEntities()) {
        tutorial->isDestroyed(true);
    }
    // The stored record goes as well as the live entities, so the old tutorials cannot be read
    // back from it.
    if (_dataService.Has(TutorialKey)) _dataService.Delete(TutorialKey);
}

void ReturnInventoryItemsAfterUpdateSystem::Initialize() {
    if (!IsUpdateFromBeforeMinor9(_version)) return;
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasInventory()) return;
    // The work is done on a copy, which replaces the player's inventory in one step at the end.
    std::vector<Saves::ItemSaveEntry> items = player->inventory().Items;
    // Each entry is looked at once: a removal leaves the index on the entry that moved up.
    for (std::size_t i = 0; i < items.size();) {
        const Saves::ItemSaveEntry& entry = items[i];
        // An id the item services do not know is dropped without going to the mailbox.
        if (!_items.Has(entry.Id)) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (entry.Id.Value() == KeptItem) {
            ++i;
            continue;
        }
        // Mailing comes before the erase because entry refers into the vector and is no longer
        // valid after it. With an unknown item, the kept item and three of another, the first is
        // dropped, the second stays and the three are mailed, which leaves one entry.
        _mailbox.Add(entry.Id, entry.Quantity).isNew(false);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
    player->ReplaceInventory(items);
}

void ReturnUnlockSlotsAfterUpdateSystem::Initialize() {
    if (!IsUpdateFromBeforeMinor9(_version)) return;
    for (const Plan::LocationData& location : _locations.Locations) {
        const std::string& id = location.Id.Value();
        if (id != StartOverFixups::BaseLocation || !_dataService.Has(id)) continue;
        const Saves::LocationSave save = _dataService.GetBinaryObject<Saves::LocationSave>(id, Saves::LocationSave{});
        int coins = 0;
        for (const auto& [name, station] : save.Stations.Entries()) {
            const bool paid =
                std::find(std::begin(StartOverFixups::PaidStations), std::end(StartOverFixups::PaidStations), name) !=
                std::end(StartOverFixups::PaidStations);
            // Refunds add up over the paid stations: one with no locked slots and one with a
            // single locked slot make 170 + 70 = 240 coins. Stations outside the list add nothing.
            if (paid) coins += StartOverFixups::SlotRefund(station.LockedSlots.size());
        }
        // A total of 0 makes no entry in the trade inventory.
        if (coins > 0) _inventory.Add(Trade::TradeItemId("Currency.Coins"), coins);
    }
}

} // namespace Ecs::Upgrade
