/*
 * Finds where an item can be got and appends one WhereToFindEntry per match to the caller's list.
 * Each finder's Fill walks one table or entity list and pushes a kind, a number and a text. The
 * number is the recipe's station level or the location's danger level, and 0 otherwise; the text
 * is the product, station or NPC id, or the location's name. The shop finder hands each accepted
 * shelf entry to one category provider. Nothing here empties the list, so the caller must do so
 * between items.
 */
#include "ui/guidance/where_to_find/WhereToFindProviders.h"

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/NpcLoot.h"
#include "economy/store/IProduct.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/assets/RewardTables.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "startup/scenes/SceneNames.h"
#include "world/stations/databases/Station.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/model/Blueprint.h"

#include <algorithm>
#include <string>

namespace Ui::WhereToFind {

using Trade::EProductCategory;
using Zelk::Storekeeper::ItemId;

namespace WhereToFindProvidersDetail {

// The owner tag makes the exception name the provider that met the bad shelf entry. Callers get a
// reference and need no null check.
const Trade::IProduct& Product(const TradeImplementation::IProductDatabase& products,
                               const TradeImplementation::Assets::ShopShelfEntry& entry, const char* owner) {
    const TradeImplementation::ProductPtr product = products.Get(entry.Id);
    if (product == nullptr)
        throw Platform::Exception(std::string(owner) + " The shelf's product \"" + entry.Id.Value() +
                                      "\" is not in the catalogue",
                                  "Add the product to the catalogue");
    return *product;
}

// A loot box id missing from the table counts as not holding the item, whereas a missing product
// or drop box throws.
bool LootBoxHolds(const Trade::ILootBoxDatabase& lootBoxes, const Ecs::Lootbox::LootBoxId& id, const ItemId& item) {
    const Trade::LootBoxEntry* lootBox = lootBoxes.Get(id);
    if (lootBox == nullptr) return false;
    return std::any_of(lootBox->Items.begin(), lootBox->Items.end(),
                       [&item](const Trade::LootBoxItem& each) { return each.Item.Value() == item.Value(); });
}

} // namespace WhereToFindProvidersDetail

void DefaultWhereToFindShopCategoryProvider::FillEntries(const TradeImplementation::Assets::ShopShelfEntry& entry,
                                                         const ItemId& item, WhereToFindEntries& list) {
    const Trade::IProduct& product =
        WhereToFindProvidersDetail::Product(_products, entry, "[DefaultWhereToFindShopCategoryProvider]");
    // The outcome's size picks one kind for the whole product. Asked for A, an outcome of [A]
    // gives one Shop entry, [A, B, A] gives two Pack entries, and an empty one gives nothing, as
    // there is no record to match.
    const auto& records = product.Outcome().List;
    const EWhereToFindType type = records.size() < 2 ? EWhereToFindType::Shop : EWhereToFindType::Pack;
    for (const Trade::ItemRecord& record : records)
        if (record.Id.Value() == item.Value()) list.push_back({type, 0, entry.Id.Value()});
}

void DropboxWhereToFindShopCategoryProvider::FillEntries(const TradeImplementation::Assets::ShopShelfEntry& entry,
                                                         const ItemId& item, WhereToFindEntries& list) {
    constexpr const char* Owner = "[DropboxWhereToFindShopCategoryProvider]";
    const Trade::IProduct& product = WhereToFindProvidersDetail::Product(_products, entry, Owner);
    const auto& records = product.Outcome().List;
    // Must come before front() below, which is undefined on an empty list. Records after the first
    // play no part.
    if (records.empty())
        throw Platform::Exception(std::string(Owner) + " The drop-box product \"" + entry.Id.Value() +
                                      "\" names no drop box: its outcome has no record",
                                  "Give the drop-box product its drop box as its first outcome record");
    const Ui::Dropboxes::DropboxId id(records.front().Id.Value());
    Ui::Dropboxes::DropboxEntry dropbox;
    if (!_dropboxes.TryGet(id, dropbox))
        throw Platform::Exception(std::string(Owner) + " The drop box \"" + id.Value() + "\" of the product \"" +
                                      entry.Id.Value() + "\" is not in the drop box table",
                                  "Add the drop box to the products asset");
    const auto holds = [&](const Ecs::Lootbox::LootBoxId& lootBox) {
        return WhereToFindProvidersDetail::LootBoxHolds(_lootBoxes, lootBox, item);
    };
    const bool guaranteed = std::any_of(dropbox.GuaranteedLootboxes.begin(), dropbox.GuaranteedLootboxes.end(), holds);
    // Possible boxes are searched only when no guaranteed one holds the item. The product is
    // listed once, however many of its boxes hold it.
    const bool possible = guaranteed || std::any_of(dropbox.PossibleLootboxes.begin(), dropbox.PossibleLootboxes.end(),
                                                    [&](const Ui::Dropboxes::PossibleDropboxSpin& spin) {
                                                        return holds(spin.LootboxId);
                                                    });
    if (guaranteed || possible) list.push_back({EWhereToFindType::Dropbox, 0, entry.Id.Value()});
}

void WhereToFindInShop::Fill(WhereToFindEntries& list, const ItemId& item) {
    for (const TradeImplementation::Assets::ShopShelfEntry& entry : _asset.ShopShelf) {
        // FilterCategory decides whether the entry is looked at, Category decides who reads it. A
        // Buildings entry filtered under None goes to the default provider, while one filtered
        // under Buildings is dropped here.
        if (entry.FilterCategory != EProductCategory::Equipment && entry.FilterCategory != EProductCategory::None &&
            entry.FilterCategory != EProductCategory::Boosters)
            continue;
        for (IWhereToFindShopCategoryProvider* category : _categories) {
            const auto served = category->Type();
            // The first provider serving the category takes the entry and the break ends the
            // search, so two providers cannot both list it. A category nobody serves is passed
            // over silently.
            if (std::find(served.begin(), served.end(), entry.Category) == served.end()) continue;
            category->FillEntries(entry, item, list);
            break;
        }
    }
}

void WhereToFindInStations::Fill(WhereToFindEntries& list, const ItemId& item) {
    for (const Stations::StationRef& station : _stations.Values()) {
        if (station == nullptr ||
            (station->Type != Stations::EStationType::Manufacture && station->Type != Stations::EStationType::Unique))
            continue;
        // Null means the station is no source for this item; otherwise it is added once, with the
        // recipe's StationLevel as the number.
        if (const ::Blueprints::BlueprintRef blueprint = station->FindBlueprint(item))
            list.push_back({EWhereToFindType::Station, blueprint->StationLevel, station->Id.Value()});
    }
}

void WhereToFindInLocations::Fill(WhereToFindEntries& list, const ItemId& item) {
    // A flag rather than a test for an empty list, so a map without matching locations is also
    // read only once.
    if (!_captured) {
        _captured = true;
        auto& group =
            _map.GetGroup(MapMatcher::AllOf({MapComponentsLookup::Location, MapComponentsLookup::RewardsExtended}));
        for (MapEntity* location : group.GetEntities()) _locations.Add(*location);
    }
    for (MapEntity* location : _locations.Entities()) {
        // The stored list does not follow the group, so each location is checked again: enabled
        // first, then the components read below.
        if (!location->isEnabled() || !location->hasLocation() || !location->hasRewardsExtended()) continue;
        if (location->location().Name.Value() == ::Ecs::Databases::LocationName::Base) continue;
        if (!location->rewardsExtended().Dictionary.Contains(item)) continue;
        list.push_back({EWhereToFindType::Location, location->hasDanger() ? location->danger().Level : 0,
                        location->hasName() ? location->name().Value : std::string()});
    }
}

void WhereToFindInEnemies::Fill(WhereToFindEntries& list, const ItemId& item) {
    const UmpireEntity* player = _umpire.playerEntity();
    // The level falls back to 0 when the player, its character or the reference is missing; the &&
    // order keeps each step from reading through an absent one.
    const std::int32_t level = player != nullptr && player->hasCharacter() && player->character().Reference != nullptr
                                   ? player->character().Reference->Level
                                   : 0;
    constexpr auto Mutants = static_cast<std::int32_t>(::Ecs::Umpire::ETeam::Mutants);
    constexpr auto Animals = static_cast<std::int32_t>(::Ecs::Umpire::ETeam::Animals);
    for (const Ecs::Npc::NpcLootEntry& loot : _npcs.Loot()) {
        const Ecs::Npc::NpcEntry* npc = _npcs.FindNpc(loot.Id);
        if (npc == nullptr) continue;
        const auto team = static_cast<std::int32_t>(npc->Team);
        // Teams are tested as bit masks: either bit lets the NPC through, neither skips it.
        if ((team & (Mutants | Animals)) == 0) continue;
        if (loot.ContainsItemForLevel(item, level)) list.push_back({EWhereToFindType::Enemy, 0, loot.Id.Value()});
    }
}

} // namespace Ui::WhereToFind
