#pragma once

// The advert spinner's and slot machines' collaborators as tests see them: a trade-item table, a
// trade inventory, a mailbox, a player's bag, a container's stacks and the analytics, each writing
// down what it was asked.

#include "economy/offers/analytics/ISpinnerSlotsAnalytics.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "support/core/ScriptedRandom.h"
#include "support/economy/CountingInventory.h"
#include "support/items/NullStacks.h"
#include "support/items/RecordingMailbox.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace SpinnerTests {

inline Trade::LootBoxItem Prize(const char* item, std::int32_t quantity, float chance = 1.0f) {
    return Trade::LootBoxItem(Trade::TradeItemId(item), quantity, chance);
}

using Mailbox = Support::Items::RecordingMailbox;

// The player's containers take what they are given unless the test says they are full, in which
// case the whole quantity goes to the mailbox; given as "receiver item quantity".
class Bag final : public Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    explicit Bag(Mailbox& mailbox) : _mailbox(mailbox) {}
    bool Give(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        given.push_back(std::to_string(static_cast<std::int32_t>(receiver)) + " " + item.Value() + " " +
                        std::to_string(quantity));
        if (full) _mailbox.Add(item, quantity);
        return !full;
    }
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        return Give(InstanceId(7), item, quantity);
    }
    bool full = false;
    std::vector<std::string> given;

private:
    Mailbox& _mailbox;
};

// A container's stacks: each put as "container item quantity"; a full container takes nothing.
class Stacks final : public Support::Items::NullStacks {
public:
    bool Put(ContainerId container, const ItemId& id, std::int32_t quantity) override {
        if (full) return false;
        put.push_back(std::to_string(container.Value()) + " " + id.Value() + " " + std::to_string(quantity));
        return true;
    }

    bool full = false;
    std::vector<std::string> put;
};

class SpinReports final : public Ecs::Analytics::ISpinnerSlotsAnalytics {
public:
    void Next() override { ++spins; }
    void GetItem(const std::string& itemId) override { items.push_back(itemId); }
    int spins = 0;
    std::vector<std::string> items;
};

// The trade items "Currency.Coins", "Booster.Hammer" and the items "Pistol" and "Bandage", and
// the keys "Key.Bronze"; the player (id 7) in the Game context; a Storekeeper container 30.
struct SpinnerWorld {
    SpinnerWorld() {
        Row("Currency.Coins", Trade::ETradeItemType::Currency);
        Row("Booster.Hammer", Trade::ETradeItemType::Booster);
        Row("Pistol", Trade::ETradeItemType::Item);
        Row("Bandage", Trade::ETradeItemType::Item);
        Row("Key.Bronze", Trade::ETradeItemType::Currency);
        for (const auto& row : rows) tradeItems.Add(row.Id, &row);
        game.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        GameEntity& body = *game.CreateEntity();
        body.isPlayer(true);
        body.AddId(InstanceId(7));
        StorekeeperEntity& box = *storekeeper.CreateEntity();
        box.AddContainer(Zelk::Storekeeper::ContainerId(30));
    }

    void Row(const char* id, Trade::ETradeItemType type) {
        TradeImplementation::Assets::TradeItemEntry& row = rows.emplace_back();
        row.Id = Trade::TradeItemId(id);
        row.Type = type;
    }
    const TradeImplementation::Assets::TradeItemEntry& Entry(const char* id) const {
        return *tradeItems.Get(Trade::TradeItemId(id));
    }

    std::deque<TradeImplementation::Assets::TradeItemEntry> rows;
    TradeImplementation::Assets::TradeItemDatabase tradeItems;
    Support::Economy::CountingInventory inventory;
    Support::Analytics::RecordingInventoryAnalytics analytics;
    Mailbox mailbox;
    Bag bag{mailbox};
    Stacks stacks;
    SpinReports reports;
    Support::Core::ScriptedRandom random;
    Trade::LootBoxDatabase lootBoxes;
    GameContext game;
    StorekeeperContext storekeeper;
};

} // namespace SpinnerTests
