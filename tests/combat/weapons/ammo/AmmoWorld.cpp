// The ammunition systems' world, wired once for every ammunition test.

#include "AmmoWorld.h"

#include "character/CharacterDatabase.h"
#include "combat/weapons/WeaponChangeHelper.h"
#include "combat/weapons/WeaponEquippedSyncAnimationListener.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/SetStyles.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "items/storekeeper/CellModel.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/common/OrganizerColumns.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/TurretHudPanelPresenter.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/character/CharacterPanel.h"

#include <stdexcept>

namespace AmmoTests {

// The index operator starts an unknown kind at zero, so a first Add needs no set-up. The whole
// quantity is taken, with no limit.
Ecs::Storekeeper::AddResult CarriedAmmo::Add(const ItemId& item, std::int32_t quantity) {
    counts[item.Value()] += quantity;
    return {item, 0};
}
// Subtracts without a floor: taking 3 from a stock of 2 leaves -1, which Has then reports as
// nothing carried.
void CarriedAmmo::Remove(const ItemId& item, std::int32_t quantity) { counts[item.Value()] -= quantity; }
// Looks the kind up with find, not the index operator, so that asking about an unknown kind leaves
// no zero entry in the public table that tests read and write.
std::int32_t CarriedAmmo::Count(const ItemId& item) {
    const auto found = counts.find(item.Value());
    return found != counts.end() ? found->second : 0;
}
bool CarriedAmmo::Has(const ItemId& item) { return Count(item) > 0; }
// Space is unlimited here, which agrees with Add taking any quantity.
bool CarriedAmmo::IsEnoughSpace(const ItemId&, std::int32_t) { return true; }
// The table holds numbers per kind and no item instances, so there is no instance to return.
ItemInstanceId CarriedAmmo::Find(const ItemId&) { return ItemInstanceId::None(); }

namespace {

// What the character panel keeps but these tests never reach: nothing opens, finds or draws.
class NoWindows final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {}
    void RootWindow() override {}
    void BackWindow() override {}
};

// Knows no weapon: Has is false for any id and Get returns an empty record. Tests give weapon
// items their record directly in AmmoWorld::Weapon, so that data does not come from here.
class NoWeapons final : public Storekeeper::Weapons::IWeaponDatabase {
public:
    const Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>& Get(const ItemId&) const override {
        return _none;
    }
    const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>>& All() const override {
        return _all;
    }
    bool Has(const ItemId&) const override { return false; }

private:
    // Get and All return references, so the empty results have to be members that live as long as
    // the database; a local would dangle.
    Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem> _none;
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>> _all;
};

// Has is false and Find gives null in the three overloads alike, so a caller gets the same answer
// whichever it asks.
class NoIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const ItemId&) const override { return false; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

class KeyTexts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        // Returns the key itself as the text, so each lookup yields a result. The view is copied
        // into a string, which frees the result from the caller's buffer.
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
    // The first argument is dropped: the same key gives the same text whatever is passed with it.
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
};

class NoBuffs final : public Ecs::Umpire::IBuffFactory {
public:
    std::shared_ptr<Ecs::Umpire::IBuff> Create(const Ecs::Umpire::IEffect&) const override { return nullptr; }
    bool Carries(::Storekeeper::EConsumableParameter) const override { return false; }
};

class NoUpgrades final : public Ui::UpgradeItems::IUpgradeItemHelper {
public:
    // Upgrading is refused throughout: null here, false from CanUpgrade and nothing done by
    // SetCanUpgrade. CellAccepts is the exception and says yes to any item.
    ItemsEntity* Upgrade(const ::Blueprints::BlueprintEntry&, ItemsEntity&) override { return nullptr; }
    ::Blueprints::ECanProduce CanUpgrade(const ::Blueprints::BlueprintEntry&) override { return {}; }
    bool CanUpgrade(const ItemsEntity&) override { return false; }
    void SetCanUpgrade() override {}
    bool CellAccepts(const ItemsEntity&, const ItemId&) const override { return true; }
};

} // namespace

// Order matters in this struct: members are built from top to bottom and destroyed in reverse, and
// the later ones are handed the earlier ones. A new member has to go below everything it is built
// from.
struct AmmoWorld::Impl {
    ::Contexts contexts;
    // These references point into the contexts object above, so it must stay first. They also give
    // the initialisers below short names to use.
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
    NoWindows windows;
    NoWeapons weapons;
    NoIcons icons;
    KeyTexts texts;
    NoBuffs buffs;
    NoUpgrades upgrades;
    ::Shared::SharedContextProvider shared{contexts.shared()};
    // The smallest table that serves: one character, "Player", with one level and 100 maximum
    // health. The panel below is handed the object this pointer owns, and since the panel is
    // declared later it is destroyed before it.
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters = Ecs::Umpire::CharacterDatabase::Parse(
        R"({"Characters": [{"Id": "Player", "Character": [{"Level": 1, "HealthMaximum": 100}]}]})", "characters.json");
    // An empty list behind a real pointer, not a null one, so the model can walk the bonus sets
    // and finds none.
    Storekeeper::BonusSetData bonusSets{
        std::make_shared<const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BonusSet>>>()};
    Ui::Styles::StyleConfig style;
    Ecs::Storekeeper::BonusSetModel bonusSetModel{{texts, storekeeper, contexts.umpire(), bonusSets, buffs, {}, icons}};
    Ui::Organizers::CharacterAmmoPanel ammoPanel{{game, items, inventory, icons}};
    Ui::Organizers::CharacterBonusSetPanel bonusSetPanel{{bonusSetModel, style}};
    Ui::Organizers::CharacterPanelCellDrawerFactory drawers{{items, upgrades}};
    Ui::Organizers::OrganizerPanelPresenter organizer;
    // Takes its parts from almost everything above, which is why it closes the struct and is the
    // first to be destroyed.
    Ui::Organizers::CharacterPanel characterPanel{{game, contexts.umpire(), storekeeper, ammoPanel, windows, weapons,
                                                   *characters, texts, shared, bonusSetPanel, characterPresenter,
                                                   drawers, organizer}};
};

// The header declares _impl ahead of the references, so it is built first however this list is
// ordered. Moving it below them in the header would bind the references through an unset pointer.
AmmoWorld::AmmoWorld()
    : _impl(std::make_unique<Impl>()), contexts(_impl->contexts), game(_impl->game), items(_impl->items),
      storekeeper(_impl->storekeeper), commands(_impl->commands), inventory(_impl->inventory), helper(_impl->helper),
      equipped(_impl->equipped), hud(_impl->hud), weaponButton(_impl->weaponButton), turretHud(_impl->turretHud),
      characterPresenter(_impl->characterPresenter), characterPanel(_impl->characterPanel) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the full Impl
// type, which the header only forward-declares.
AmmoWorld::~AmmoWorld() = default;

// Builds the containers first, then the fists: Put finds its cell through ContainerOf, which needs
// the containers and the agent's id to be there already. The creature's id is the link, as each
// container stores it as owner.
GameEntity& AmmoWorld::Creature(bool player) {
    GameEntity& agent = *game.CreateEntity();
    agent.AddId(Gaming::InstanceIdGenerator::GetNext());
    if (player) agent.isPlayer(true);
    for (const EContainerType type : {EContainerType::Fists, EContainerType::MeleeWeapon, EContainerType::RangedWeapon,
                                      EContainerType::Pockets, EContainerType::Backpack}) {
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddOwner(agent.id().Value);
        container.AddContainerType(type);
        // One counter supplies both the container id and its cell's id. The first creature of a
        // world gets 1 to 5 and the second 6 to 10, so cells of different creatures do not
        // collide.
        const Zelk::Storekeeper::ContainerId id(++nextContainer);
        container.AddContainer(id);
        auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        cells->push_back(
            std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(nextContainer), id, 0));
        container.AddCells(cells);
    }
    // The fists are an ordinary weapon item and use up an instance id: for the first creature that
    // is 701.
    ItemsEntity& fists = Weapon("Weapon.Fists", EWeaponType::Fists);
    Put(agent, EContainerType::Fists, fists);
    Wield(agent, fists, EWeaponType::Fists);
    return agent;
}

// A turret gets an id and the structure flag but no containers and nothing in hand, so ContainerOf
// would throw for it. Its guns are tied to it through their owner alone.
GameEntity& AmmoWorld::Turret() {
    GameEntity& turret = *game.CreateEntity();
    turret.AddId(Gaming::InstanceIdGenerator::GetNext());
    turret.isStructure(true);
    return turret;
}

// The text becomes the kind in the record, the instance id and the item id alike. Two weapons made
// with the same text still differ, since the counter steps up for each. No owner, container,
// ammunition or magazine is set; the caller adds what its case needs.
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

// The numbers are stored as given, without a check against the capacities: Gun(9, 9) holds 9 extra
// rounds with a maximum of 5.
ItemsEntity& AmmoWorld::Gun(std::int32_t rounds, std::int32_t extra, std::int32_t capacity, std::int32_t extraMax) {
    ItemsEntity& gun = Weapon("Pistol", EWeaponType::Ranged);
    gun.AddWeaponAmmo(ItemId("Ammo.9mm"));
    gun.AddWeaponMagazine(rounds, capacity);
    gun.AddAdditionalWeaponMagazine(extra, extraMax);
    return gun;
}

// Walks the agent's containers and returns the first of the wanted kind. Throwing when there is
// none stops a badly set up test at once and lets callers use the reference without a check.
StorekeeperEntity& AmmoWorld::ContainerOf(const GameEntity& agent, EContainerType type) {
    for (StorekeeperEntity* container : GetEntitiesWithOwner(storekeeper, agent.id().Value)) {
        if (container->containerType().Value == type) return *container;
    }
    throw std::logic_error("no such container");
}

// Writes both sides of the link, the cell's contents and the item's container id, since some
// systems look from the cell and others from the item. The isChanged and isEmpty flags are not set
// here, nor is the cell the item came from cleared; tests that need that do it themselves.
void AmmoWorld::Put(GameEntity& agent, EContainerType type, ItemsEntity& item) {
    StorekeeperEntity& container = ContainerOf(agent, type);
    // Creature gives each container exactly one cell, so front is valid and a second Put into the
    // same container replaces the first item.
    container.cells().Array->front()->Set(item.itemInstanceId().Value, 1);
    item.ReplaceContainerId(container.container().Id);
}

// Changes the agent alone; the item is const and keeps whatever owner it had. Use it where the
// system under test should move the owner or do without one.
void AmmoWorld::Hold(GameEntity& agent, const ItemsEntity& item, EWeaponType type) {
    const auto& id = item.itemInstanceId().Value;
    agent.ReplaceWeaponActive(id.Id, id.Target, type);
}

// Adds to Hold the owner on the item, the state that WeaponsBuffsChangeSystem is expected to
// leave. Tests that do not run that system set it up this way.
void AmmoWorld::Wield(GameEntity& agent, ItemsEntity& item, EWeaponType type) {
    Hold(agent, item, type);
    item.ReplaceOwner(agent.id().Value);
}

// Returns a copy of the matches, so a test can destroy commands while it loops over the result.
std::vector<CommandEntity*> AmmoWorld::CommandsOf(const GameEntity& agent) {
    std::vector<CommandEntity*> owned;
    for (CommandEntity* command : GetEntitiesWithOwner(commands, agent.id().Value)) owned.push_back(command);
    return owned;
}

// The one number serves as batch and as index, so a request that joins batch 42 is known by index
// 42. With no interact action, the command is not mistaken for a reload.
CommandEntity& AmmoWorld::RunningBatch(const GameEntity& agent, std::int32_t batch) {
    CommandEntity& command = *commands.CreateEntity();
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(agent.id().Value);
    command.AddBatch(batch);
    command.AddIndex(batch);
    return command;
}

} // namespace AmmoTests
