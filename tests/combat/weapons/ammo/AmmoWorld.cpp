// The ammunition systems' world, wired once for every ammunition test.

#include "AmmoWorld.h"

#include "combat/weapons/WeaponChangeHelper.h"
#include "combat/weapons/WeaponEquippedSyncAnimationListener.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/storekeeper/CellModel.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/framework/windows/common/CharacterPanel.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/TurretHudPanelPresenter.h"

#include <stdexcept>

namespace AmmoTests {

Ecs::Storekeeper::AddResult CarriedAmmo::Add(const ItemId& item, std::int32_t quantity) {
    counts[item.Value()] += quantity;
    return {item, 0};
}
void CarriedAmmo::Remove(const ItemId& item, std::int32_t quantity) { counts[item.Value()] -= quantity; }
std::int32_t CarriedAmmo::Count(const ItemId& item) {
    const auto found = counts.find(item.Value());
    return found != counts.end() ? found->second : 0;
}
bool CarriedAmmo::Has(const ItemId& item) { return Count(item) > 0; }
bool CarriedAmmo::IsEnoughSpace(const ItemId&, std::int32_t) { return true; }
ItemInstanceId CarriedAmmo::Find(const ItemId&) { return ItemInstanceId::None(); }

struct AmmoWorld::Impl {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    ItemsContext& items = contexts.items();
    StorekeeperContext& storekeeper = contexts.storekeeper();
    CommandContext& commands = contexts.command();
    CarriedAmmo inventory;
    Ecs::Games::Weapons::WeaponChangeHelper helper{storekeeper, items};
    Ecs::Games::Weapons::WeaponEquippedSyncAnimationListener equipped{game, storekeeper};
    Ui::Hud::ActionHudPanelPresenter hud;
    Ui::Hud::ChangeWeaponPresenter weaponButton;
    Ui::TurretHud::TurretHudPanelPresenter turretHud;
    Ui::Organizers::CharacterPanelPresenter characterPresenter;
    Ui::Organizers::CharacterPanel characterPanel{characterPresenter};
};

AmmoWorld::AmmoWorld()
    : _impl(std::make_unique<Impl>()), contexts(_impl->contexts), game(_impl->game), items(_impl->items),
      storekeeper(_impl->storekeeper), commands(_impl->commands), inventory(_impl->inventory), helper(_impl->helper),
      equipped(_impl->equipped), hud(_impl->hud), weaponButton(_impl->weaponButton), turretHud(_impl->turretHud),
      characterPresenter(_impl->characterPresenter), characterPanel(_impl->characterPanel) {}

AmmoWorld::~AmmoWorld() = default;

GameEntity& AmmoWorld::Creature(bool player) {
    GameEntity& agent = *game.CreateEntity();
    agent.AddId(Gaming::InstanceIdGenerator::GetNext());
    if (player) agent.isPlayer(true);
    for (const EContainerType type : {EContainerType::Fists, EContainerType::MeleeWeapon, EContainerType::RangedWeapon,
                                      EContainerType::Pockets, EContainerType::Backpack}) {
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddOwner(agent.id().Value);
        container.AddContainerType(type);
        const Zelk::Storekeeper::ContainerId id(++nextContainer);
        container.AddContainer(id);
        auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        cells->push_back(
            std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(nextContainer), id, 0));
        container.AddCells(cells);
    }
    ItemsEntity& fists = Weapon("Weapon.Fists", EWeaponType::Fists);
    Put(agent, EContainerType::Fists, fists);
    Wield(agent, fists, EWeaponType::Fists);
    return agent;
}

GameEntity& AmmoWorld::Turret() {
    GameEntity& turret = *game.CreateEntity();
    turret.AddId(Gaming::InstanceIdGenerator::GetNext());
    turret.isStructure(true);
    return turret;
}

ItemsEntity& AmmoWorld::Weapon(const std::string& id, EWeaponType type) {
    auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
    row->ParentId = ItemId(id);
    row->TypeId = type;
    ItemsEntity& item = *items.CreateEntity();
    item.AddItemInstanceId(++nextItem, ItemId(id));
    item.AddItemId(ItemId(id));
    item.AddItemType(Zelk::Storekeeper::EItemType::Weapon);
    item.AddWeaponType(type);
    item.AddWeapon(row);
    return item;
}

ItemsEntity& AmmoWorld::Gun(std::int32_t rounds, std::int32_t extra, std::int32_t capacity, std::int32_t extraMax) {
    ItemsEntity& gun = Weapon("Pistol", EWeaponType::Ranged);
    gun.AddWeaponAmmo(ItemId("Ammo.9mm"));
    gun.AddWeaponMagazine(rounds, capacity);
    gun.AddAdditionalWeaponMagazine(extra, extraMax);
    return gun;
}

StorekeeperEntity& AmmoWorld::ContainerOf(const GameEntity& agent, EContainerType type) {
    for (StorekeeperEntity* container : GetEntitiesWithOwner(storekeeper, agent.id().Value)) {
        if (container->containerType().Value == type) return *container;
    }
    throw std::logic_error("no such container");
}

void AmmoWorld::Put(GameEntity& agent, EContainerType type, ItemsEntity& item) {
    StorekeeperEntity& container = ContainerOf(agent, type);
    container.cells().Array->front()->Set(item.itemInstanceId().Value, 1);
    item.ReplaceContainerId(container.container().Id);
}

void AmmoWorld::Hold(GameEntity& agent, const ItemsEntity& item, EWeaponType type) {
    const auto& id = item.itemInstanceId().Value;
    agent.ReplaceWeaponActive(id.Id, id.Target, type);
}

void AmmoWorld::Wield(GameEntity& agent, ItemsEntity& item, EWeaponType type) {
    Hold(agent, item, type);
    item.ReplaceOwner(agent.id().Value);
}

std::vector<CommandEntity*> AmmoWorld::CommandsOf(const GameEntity& agent) {
    std::vector<CommandEntity*> owned;
    for (CommandEntity* command : GetEntitiesWithOwner(commands, agent.id().Value)) owned.push_back(command);
    return owned;
}

CommandEntity& AmmoWorld::RunningBatch(const GameEntity& agent, std::int32_t batch) {
    CommandEntity& command = *commands.CreateEntity();
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(agent.id().Value);
    command.AddBatch(batch);
    command.AddIndex(batch);
    return command;
}

} // namespace AmmoTests
