#pragma once

// Hand-wired: a carried-ammunition table stands in for the inventory; tests run the systems they check.

// The ammunition systems over bare contexts: a player and other creatures with their weapon cells,
// pockets and backpack, weapon items with both magazines, a carried-ammunition table standing in
// for the player's inventory, the real weapon switching service and equipment listener, and the
// presenters the systems write.
//
// The world is wired once in the ammunition tests' fixture library; this header names only what
// tests reach.

#include "combat/keys/EWeaponType.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "ui/framework/properties/MutableProperty.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Contexts;
namespace Ecs::Games::Weapons {
class WeaponChangeHelper;
class WeaponEquippedSyncAnimationListener;
} // namespace Ecs::Games::Weapons
namespace Ui::Hud {
class ActionHudPanelPresenter;
class ChangeWeaponPresenter;
} // namespace Ui::Hud
namespace Ui::Organizers {
class CharacterPanel;
class CharacterPanelPresenter;
} // namespace Ui::Organizers
namespace Ui::TurretHud {
class TurretHudPanelPresenter;
}

namespace AmmoTests {

using Ecs::Shared::EWeaponType;
using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// The player's carried ammunition by kind.
class CarriedAmmo final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override;
    void Remove(const ItemId& item, std::int32_t quantity) override;
    std::int32_t Count(const ItemId& item) override;
    bool Has(const ItemId& item) override;
    bool IsEnoughSpace(const ItemId&, std::int32_t) override;
    ItemInstanceId Find(const ItemId&) override;

    std::map<std::string, std::int32_t> counts;
};

// Every value a property was given, in order.
template <typename T>
struct Heard {
    explicit Heard(Dudero::MutableProperty<T>& property) {
        property.Subscribe(
            Dudero::MutableProperty<T>::Listener::Of(*this, [this](const T& value) { values.push_back(value); }),
            false);
    }
    std::vector<T> values;
};

struct AmmoWorld : ::testing::Test {
    AmmoWorld();
    ~AmmoWorld() override;

private:
    // Declared before the parts below, which refer into it.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    ::Contexts& contexts;
    GameContext& game;
    ItemsContext& items;
    StorekeeperContext& storekeeper;
    CommandContext& commands;
    CarriedAmmo& inventory;
    Ecs::Games::Weapons::WeaponChangeHelper& helper;
    Ecs::Games::Weapons::WeaponEquippedSyncAnimationListener& equipped;
    Ui::Hud::ActionHudPanelPresenter& hud;
    Ui::Hud::ChangeWeaponPresenter& weaponButton;
    Ui::TurretHud::TurretHudPanelPresenter& turretHud;
    Ui::Organizers::CharacterPanelPresenter& characterPresenter;
    Ui::Organizers::CharacterPanel& characterPanel;

    int nextItem = 700;
    int nextContainer = 0;

    // A creature with its fists, melee, ranged, pockets and backpack containers, each of one empty
    // cell, and its fists in hand. The player is one per world.
    GameEntity& Creature(bool player = false);

    GameEntity& Turret();

    // A weapon item of that kind and slot; with a magazine and ammunition when given.
    ItemsEntity& Weapon(const std::string& id, EWeaponType type);

    // A gun that takes "Ammo.9mm", with both magazines.
    ItemsEntity& Gun(std::int32_t rounds, std::int32_t extra, std::int32_t capacity = 10, std::int32_t extraMax = 5);

    StorekeeperEntity& ContainerOf(const GameEntity& agent, EContainerType type);

    // The item into the agent's cell of that container, as a cell operation leaves it.
    void Put(GameEntity& agent, EContainerType type, ItemsEntity& item);

    static void Hold(GameEntity& agent, const ItemsEntity& item, EWeaponType type);

    // The agent holds the item: in hand, with its effects on the agent.
    static void Wield(GameEntity& agent, ItemsEntity& item, EWeaponType type);

    std::vector<CommandEntity*> CommandsOf(const GameEntity& agent);

    // A running batch of the agent: one batched command.
    CommandEntity& RunningBatch(const GameEntity& agent, std::int32_t batch);
};

} // namespace AmmoTests
