/*
 * Works out what a give-up would cost without taking anything. GiveUpPunishmentProvider sorts the
 * bound collectors into slots by type, and Get passes the request to the one in the slot. Each
 * collector fills a new GiveUpPunishment with the losses and the revive price; the regular and
 * mutant attack collectors pass their losses to the price calculator, while the arena one computes
 * its price from its own tables.
 */
#include "ui/revive/giveup/PunishmentCollectors.h"

#include "economy/store/keys/TradeKeys.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/use/backpack/BackpackDamage.h"
#include "platform/core/Exception.h"
#include "progression/arena/ArenaModel.h"
#include "progression/arena/IArenaDatabase.h"
#include "services/logging/D.h"
#include "services/settings/GameSettings.h"
#include "ui/events/mutants/ChestItemsCollector.h"
#include "ui/revive/RevivePriceCalculator.h"
#include "ui/revive/giveup/PlayerBag.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Ui::Death {

namespace {

using Ecs::Storekeeper::EContainerType;

const char* CollectorTypeName(EPunishmentType type) {
    switch (type) {
    case EPunishmentType::Regular:
        return "Regular";
    case EPunishmentType::Arena:
        return "Arena";
    case EPunishmentType::MutantAttack:
        return "MutantAttack";
    }
    return "Unknown";
}

// The worn backpack: the item in the first cell of the player's spine; none when that cell is
// empty or the player has no spine.
const ItemsEntity* WornBackpack(StorekeeperContext& storekeeper, ItemsContext& items, InstanceId player,
                                const char* tag) {
    // Null has two meanings here: no worn bag, or a bag whose item entity or item id is missing,
    // which is logged. A non-null result has its item id, so callers may read itemId() directly.
    const StorekeeperEntity* spine = PlayerBag::Container(storekeeper, player, EContainerType::Spine, tag);
    const Zelk::Storekeeper::ICell* cell = spine != nullptr ? PlayerBag::WornCell(*spine) : nullptr;
    if (cell == nullptr) return nullptr;
    const ItemsEntity* backpack = GetEntityWithItemInstanceId(items, cell->Item());
    if (backpack == nullptr || !backpack->hasItemId()) {
        D::Error(tag, "The backpack in the Spine container has no item entity");
        return nullptr;
    }
    return backpack;
}

} // namespace

// Slots are filled once, at construction, and a second collector of the same type throws instead
// of replacing the first. A type with no collector is accepted here and throws only when Get asks
// for it.
GiveUpPunishmentProvider::GiveUpPunishmentProvider(const GiveUpPunishmentProviderNeeds& needs) : Keeps(needs) {
    for (IGiveUpPunishmentCollector* collector : _collectors) {
        IGiveUpPunishmentCollector*& slot = _byType[Slot(collector->Type())];
        if (slot != nullptr)
            throw Platform::Exception(std::string("[GiveUpPunishmentProvider] Two punishment collectors of type ") +
                                      CollectorTypeName(collector->Type()) + " are bound");
        slot = collector;
    }
}

// Maps a type to its index in _byType. The bound 3 is the size of that array, so a new punishment
// type needs both raised together, and its value must follow on from the existing ones.
std::size_t GiveUpPunishmentProvider::Slot(EPunishmentType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= 3)
        throw Platform::Exception("[GiveUpPunishmentProvider] Unknown punishment type " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

Dead::GiveUpPunishment GiveUpPunishmentProvider::Get(EPunishmentType type) {
    IGiveUpPunishmentCollector* collector = _byType[Slot(type)];
    if (collector == nullptr)
        throw Platform::Exception(std::string("[GiveUpPunishmentProvider] No punishment collector of type ") +
                                  CollectorTypeName(type) + " is bound");
    return collector->Collect();
}

// Without a player or a worn backpack the punishment still comes back, with no losses and a price
// worked out from the empty list.
Dead::GiveUpPunishment RegularPunishmentCollector::Collect() {
    Dead::GiveUpPunishment punishment;
    punishment.ResourcesPercentage = ResourcesPercentage;
    const GameEntity* player = _game.playerEntity();
    const ItemsEntity* backpack = nullptr;
    if (player == nullptr || !player->hasId()) {
        D::Error(LogTag, "No player to punish");
    } else {
        backpack = WornBackpack(_storekeeper, _items, player->id().Value, LogTag);
    }
    if (backpack != nullptr) {
        // With zero cells to break, BackpackCells keeps its default. This is settled before the
        // container lookup, so a missing Backpack container drops the item losses but not the
        // broken cells.
        if (const std::int32_t cells = _damage.GetCellsCountToBreak(backpack); cells != 0)
            punishment.BackpackCells = Blueprints::Ingredient{backpack->itemId().Id, cells};
        const StorekeeperEntity* container =
            PlayerBag::Container(_storekeeper, player->id().Value, EContainerType::Backpack, LogTag);
        if (container != nullptr) {
            _buffer.clear();
            _stacks.PackedItems(container->container().Id, _buffer, false);
            for (const Zelk::Storekeeper::ItemAmount& packed : _buffer) {
                // Exact in double for every 32-bit total.
                const auto lost = static_cast<std::int32_t>(
                    std::floor(static_cast<double>(packed.second) * static_cast<double>(ResourcesPercentage)));
                // With a quarter taken, a total of 10 gives 2.5 and loses 2, while a total of 3
                // gives 0.75 and loses nothing. Such small totals are left out of the list.
                if (lost <= 0) continue;
                punishment.Loses.push_back({packed.first, lost});
                // Only kinds that really lose something count towards the limit. As the totals
                // come largest first, stopping here keeps the biggest ones.
                if (static_cast<std::int32_t>(punishment.Loses.size()) >= ResourcesMaximumLostCount) break;
            }
            _buffer.clear();
        }
    }
    punishment.RevivePrice = _price.GetPrice(punishment.Loses);
    return punishment;
}

// A base cost of 50, a token cost of 10 and 3 tokens give a price of 80. The factors are widened
// before multiplying, so the product cannot overflow 32 bits on the way to the clamp, which also
// raises a negative sum to 0.
Dead::GiveUpPunishment ArenaPunishmentCollector::Collect() {
    const std::int32_t tokens = _arena.GetPunishmentAmount();
    Dead::GiveUpPunishment punishment;
    // Both come from tables: the sum is held at the largest price rather than wrapping.
    const std::int64_t price = static_cast<std::int64_t>(_database.DefaultCost()) +
                               static_cast<std::int64_t>(tokens) * static_cast<std::int64_t>(_database.TokenCost());
    punishment.RevivePrice =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<std::int32_t>::max()));
    // With no tokens to lose the list stays empty, and the price is then the base cost alone.
    if (tokens != 0)
        punishment.Loses.push_back({Zelk::Storekeeper::ItemId(Trade::TradeItemIdKeys::ArenaTokens.Value()), tokens});
    return punishment;
}

// The percentage from the settings is used twice: recorded in the punishment and given to the
// chest collector along with the limit.
Dead::GiveUpPunishment MutantAttackPunishmentCollector::Collect() {
    const float percentage = _settings.MutantAttackPunishmentResourcesLostPercentage();
    const std::int32_t limit = _settings.MutantAttackPunishmentResourcesMaximumLostCount();
    Dead::GiveUpPunishment punishment;
    punishment.ResourcesPercentage = percentage;
    // The collector's map is valid only until its next call, so its entries are copied into the
    // punishment, in the order found.
    for (const auto& [item, quantity] : _chests.CollectChestItems(percentage, limit).Entries())
        punishment.Loses.push_back({item, quantity});
    // Priced after the loop, since the calculator needs the complete list.
    punishment.RevivePrice = _price.GetPrice(punishment.Loses);
    return punishment;
}

} // namespace Ui::Death
