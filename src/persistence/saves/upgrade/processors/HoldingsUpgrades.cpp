/*
 * Adjusts what the player holds outside the base record: offers, mailbox items, the inventory and
 * the last weapon. ResetOffersAfterUpdate compares the previous version with the current one and
 * so acts at every rise, while the other processors compare it with a fixed version of their own.
 * Changes to the player go straight into the entity's components, and granted items go through the
 * storage and inventory interfaces. The JSON helpers give BinarySaveInventoryUpdate its old
 * counts, checked before any of them is added.
 */
#include "persistence/saves/upgrade/processors/HoldingsUpgrades.h"

#include "economy/offers/keys/EOfferType.h"
#include "economy/offers/keys/IOfferController.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/ContextProviders.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/Offers/OffersMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/IStorage.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/core/Exception.h"
#include "services/analytics/statistics/IStatistics.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Upgrade {

namespace HoldingsUpgrades {

constexpr const char* StoredInventoryKey = "Inventory";
constexpr const char* ReviveKit = "Booster.Defibrillator";

// The trade counts as versions before 1.6.4 stored them: a JSON object from trade item id to count,
// read in its own key order.
struct StoredTradeCounts {
    // A list of pairs keeps the order of the stored object, which is also the order in which the
    // counts are added later.
    std::vector<std::pair<std::string, std::int32_t>> Counts;
};

// nlohmann::json finds to_json and from_json by argument-dependent lookup, so both must stay in
// the namespace of StoredTradeCounts.
void to_json(nlohmann::ordered_json& json, const StoredTradeCounts& record) {
    json = nlohmann::ordered_json::object();
    for (const auto& [id, count] : record.Counts) json[id] = count;
}

// A count is a whole number a trade count holds: a larger one would wrap into another count.
std::int32_t TradeCount(const std::string& id, const nlohmann::ordered_json& count) {
    constexpr std::int64_t Low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t High = std::numeric_limits<std::int32_t>::max();
    // The unsigned case comes first because is_number_integer is also true for unsigned values,
    // and one above the int64 range would wrap when read as int64. 3000000000 fails against
    // 2147483647, and 2.0 fails because it is stored as a floating-point number.
    const bool fits = count.is_number_unsigned() ? count.get<std::uint64_t>() <= static_cast<std::uint64_t>(High)
                                                 : count.is_number_integer() && count.get<std::int64_t>() >= Low &&
                                                       count.get<std::int64_t>() <= High;
    if (!fits)
        throw Platform::DataException("The stored trade count of " + id + " is no whole number of a count's range");
    return static_cast<std::int32_t>(count.get<std::int64_t>());
}

void from_json(const nlohmann::ordered_json& json, StoredTradeCounts& record) {
    record.Counts.clear();
    if (!json.is_object()) throw Platform::DataException("The stored trade counts are no table of counts");
    // TradeCount throws out of this loop, so one bad count rejects the whole table and not just
    // its own entry.
    for (const auto& [id, count] : json.items()) record.Counts.emplace_back(id, TradeCount(id, count));
}

} // namespace HoldingsUpgrades

void ResetOffersAfterUpdate::Upgrade(const Version& previous, const Version& current) {
    if (!(previous < current)) return;
    if (_dataService.Has("OfferSaveData")) _dataService.Delete("OfferSaveData");

    OffersContext& offers = _offers.Context();
    for (OffersEntity* offer : offers.GetGroup(OffersMatcher::CurrentOffer()).GetEntities()) {
        // A current offer of another type, or one without a type, keeps its flag.
        if (offer->hasOfferType() && offer->offerType().Type == Offers::EOfferType::Set) offer->isCurrentOffer(false);
    }

    // Truncated as the counter's whole visits; std::trunc keeps a huge or NaN total defined.
    if (std::trunc(_statistics.GetEntry("Location.Visited.Forest").Total) >= 1.0) {
        if (offers.hasOfferQueues()) {
            // Old entries are cleared before StartNextOffer is called for the group. A group
            // without a queue gives null here, and the call is still made.
            if (auto* queue = offers.offerQueues().Dictionary.Find(Offers::EOfferGroup::Regular)) queue->clear();
        }
        _controller.StartNextOffer(Offers::EOfferGroup::Regular);
    }
}

void SendDogBackpackAfterUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version) || previous == _default) return;
    _storage.Add(Zelk::Storekeeper::ItemId("Dog.Bag.Civil"), 1);
}

void DropDroneUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasInventory()) return;
    std::vector<Saves::ItemSaveEntry>& items = player->inventory().Items;
    const auto drone = std::find_if(items.begin(), items.end(), [](const Saves::ItemSaveEntry& entry) {
        return entry.Id.Value() == "Drone.Common";
    });
    // Without a drone find_if gives end(), which must not be passed to erase.
    if (drone != items.end()) items.erase(drone);
}

void FistsUpdate::Upgrade(const Version& previous, const Version&) {
    if (!(previous < _version)) return;
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasLastWeaponType()) return;
    // A reference, so the assignment below changes the component itself; any type other than None
    // is kept.
    Shared::EWeaponType& type = player->lastWeaponType().Type;
    if (type == Shared::EWeaponType::None) type = Shared::EWeaponType::Fists;
}

void BinarySaveInventoryUpdate::Upgrade(const Version& previous, const Version&) {
    // The old record is not deleted after the move, so this check is what keeps a later update
    // from adding the counts again.
    if (!(previous < _version)) return;
    if (!_dataService.Has(HoldingsUpgrades::StoredInventoryKey)) return;
    const auto stored =
        _dataService.GetObject<HoldingsUpgrades::StoredTradeCounts>(HoldingsUpgrades::StoredInventoryKey);
    for (const auto& [id, count] : stored.Counts) {
        // Zero and negative counts are passed over, so the move can only add.
        if (count < 1) continue;
        if (id == HoldingsUpgrades::ReviveKit) {
            // Add returns the entry by reference, so the flags are cleared on the entry itself.
            // The kits go to storage only, not to _inventory as well.
            StorageEntity& entry = _storage.Add(Zelk::Storekeeper::ItemId(id), count);
            entry.isClaimable(false);
            entry.isNew(false);
            entry.isHighlight(false);
        } else {
            _inventory.Add(Trade::TradeItemId(id), count);
        }
    }
}

} // namespace Ecs::Upgrade
