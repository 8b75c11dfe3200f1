// The item layer's scene, wired once for every item test that lays items into its containers.

#include "ItemLayerScene.h"

#include "../configuration/ItemTablesFixture.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/builders/ItemEntityBuilders.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/filters/BrokenItemFilterBlocked.h"
#include "items/entities/filters/StorekeeperFilterProcessor.h"
#include "items/entities/filters/StorekeeperPutFilters.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/IdGenerators.h"
#include "support/items/ContainerWorld.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ItemLayer {

namespace {

// Garment kinds need a row in both items.json and cloth.json, because Give looks them up by id in
// the cloth table. Only Hat, Jacket and Boots have a Durability there. Spade takes its durability
// from the weapon row, as its tool row gives none.
ItemTables::Files Rows() {
    return {
        {"items.json", R"([
            {"Id": "Wood", "Type": "Resource", "StackSize": 10},
            {"Id": "Nails", "Type": "Resource", "StackSize": 5, "IsMergeable": true},
            {"Id": "Stone", "Type": "Resource", "StackSize": 5},
            {"Id": "Knife", "Type": "Weapon", "StackSize": 1},
            {"Id": "Machete", "Type": "Weapon", "StackSize": 1},
            {"Id": "Rifle", "Type": "Weapon", "StackSize": 1},
            {"Id": "Spade", "Type": "Tool", "StackSize": 1},
            {"Id": "Axe", "Type": "Tool", "StackSize": 1},
            {"Id": "Soup", "Type": "Consumable", "StackSize": 5},
            {"Id": "Pill", "Type": "Consumable", "StackSize": 20},
            {"Id": "Flask", "Type": "Consumable", "StackSize": 1},
            {"Id": "Water", "Type": "Consumable", "StackSize": 3},
            {"Id": "Bottle", "Type": "Resource", "StackSize": 10},
            {"Id": "Hat", "Type": "Cloth", "StackSize": 1},
            {"Id": "Jacket", "Type": "Cloth", "StackSize": 1},
            {"Id": "Boots", "Type": "Cloth", "StackSize": 1},
            {"Id": "Sack", "Type": "Cloth", "StackSize": 1},
            {"Id": "Rucksack", "Type": "Cloth", "StackSize": 1},
            {"Id": "Collar", "Type": "Cloth", "StackSize": 1},
            {"Id": "Vest", "Type": "Cloth", "StackSize": 1},
            {"Id": "Saddlebag", "Type": "Cloth", "StackSize": 1},
            {"Id": "Note", "Type": "Quest", "StackSize": 1}
        ])"},
        {"cloth.json", R"([
            {"ParentId": "Hat", "TypeId": "Head", "Durability": 20},
            {"ParentId": "Jacket", "TypeId": "Body", "Durability": 20},
            {"ParentId": "Boots", "TypeId": "Foot", "Durability": 20},
            {"ParentId": "Sack", "TypeId": "Bag"},
            {"ParentId": "Rucksack", "TypeId": "Bag"},
            {"ParentId": "Collar", "TypeId": "PetMask"},
            {"ParentId": "Vest", "TypeId": "PetBody"},
            {"ParentId": "Saddlebag", "TypeId": "PetBag"}
        ])"},
        {"consumables.json", R"([
            {"ParentId": "Soup", "Type": "Food", "Duration": 10, "Parameters": [{"Type": "Hunger", "Amount": 20}]},
            {"ParentId": "Pill", "Type": "Medicine", "Parameters": [{"Type": "Health", "Amount": 30}]},
            {"ParentId": "Flask", "Type": "Food", "Durability": 3, "Duration": 1,
             "Parameters": [{"Type": "Thirst", "Amount": 5}]},
            {"ParentId": "Water", "Type": "Food", "Replacement": "Bottle",
             "Parameters": [{"Type": "Thirst", "Amount": 10}]}
        ])"},
        {"weapons.json", R"([
            {"ParentId": "Knife", "TypeId": "Melee", "Durability": 40},
            {"ParentId": "Machete", "TypeId": "Melee", "Durability": 40},
            {"ParentId": "Rifle", "TypeId": "Ranged", "Durability": 60},
            {"ParentId": "Spade", "TypeId": "Melee", "Durability": 70}
        ])"},
        {"tools.json", R"([
            {"ParentId": "Spade", "TypeId": "Spade", "IsWeapon": true},
            {"ParentId": "Axe", "TypeId": "Axe", "Durability": 30}
        ])"},
    };
}

} // namespace

// The order of the members is the wiring order: tables, databases, contexts, builders, factory,
// filters, chain. A part takes references or addresses of parts above it, so moving one up would
// hand it an object that is not constructed yet. Destruction runs the other way, so the parts that
// refer to others go first.
struct Scene::Impl {
    std::shared_ptr<Storekeeper::InventoryDatabase> tables = ItemTables::Read(Rows());
    Storekeeper::ItemsDatabase database{{Storekeeper::ItemsData(tables->_items)}};
    Storekeeper::ConsumableItemDatabase consumables{Storekeeper::ConsumableData(tables->_consumables)};
    Storekeeper::Clothes::ClothDatabase clothRows{Storekeeper::ClothData(tables->_cloth)};
    Storekeeper::Tools::ToolDatabase tools{Storekeeper::ToolData(tables->_tools)};
    Storekeeper::Weapons::WeaponDatabase weapons{Storekeeper::WeaponData(tables->_weapons)};
    Storekeeper::Clothes::ClothParameterBuffProvider buffProvider;

    // The item and storekeeper contexts live inside the world, so the factory, the cells and the
    // filters all work on the same entities.
    Support::Items::EntityContainerWorld world;
    UmpireContext umpire;
    GameContext game;
    NpcContext npc;
    Store::ItemInstanceIdGenerator ids;
    Ecs::Storekeeper::ConsumableEntityBuilder consumableBuilder{consumables};
    Ecs::Storekeeper::ToolEntityBuilder toolBuilder{tools, buffProvider};
    Ecs::Storekeeper::WeaponEntityBuilder weaponBuilder{weapons, buffProvider, umpire};
    // No clothes builder is in this list. A garment leaves the factory with its common components,
    // and Give adds the rest.
    Ecs::Storekeeper::ItemsContextFactory factory{
        {{&consumableBuilder, &toolBuilder, &weaponBuilder}, database, ids, world.items}};
    Store::CellsManipulator manipulator{database, factory, world.cells, world.containerManipulator};

    // The put chain: the container guard, the rules of the filtered containers, the broken-item rule.
    Ecs::Storekeeper::ClothStorekeeperPutFilter cloth{world.storekeeper};
    Ecs::Storekeeper::PetClothStorekeeperPutFilter petCloth{world.storekeeper};
    Ecs::Storekeeper::BlockedStorekeeperPutFilter blocked{world.storekeeper};
    Ecs::Storekeeper::MeleeWeaponStorekeeperPutFilter melee{world.storekeeper};
    Ecs::Storekeeper::RangedWeaponStorekeeperPutFilter ranged{world.storekeeper};
    Ecs::Storekeeper::BackpackStorekeeperPutFilter spine{world.storekeeper};
    // Unlike the other put filters, this one also takes the Game and Npc contexts. They hold no
    // pet until BringPet is called.
    Ecs::Storekeeper::PetBackpackStorekeeperPutFilter petSpine{world.storekeeper, game, npc};
    Ecs::Storekeeper::BeltStorekeeperPutFilter belt{world.storekeeper, world.items};
    Ecs::Storekeeper::StorekeeperFilterProcessor processor{
        {world.storekeeper}, {&cloth, &petCloth, &blocked, &melee, &ranged, &spine, &petSpine, &belt}};
    Ecs::Storekeeper::BrokenItemFilterBlocked broken{world.items, world.storekeeper};
    Store::ContainerFilterBlocked containerBlocked;
    // The chain holds addresses, so the three filters have to be declared above it. Their order is
    // the binding order that the scene promises.
    Store::CellFiltersPut put{{{&containerBlocked, &processor, &broken}}};
    // Default-constructed, so the scene itself adds no rule for selecting cells.
    Store::CellFiltersSelect select;
    Ui::InventoryUi::TemporaryMessageRecorder messages;
};

// The public members are references into Impl, so _impl has to be initialised before them. The
// declaration order in the header sees to that, not the order written here.
Scene::Scene(std::int32_t pockets, std::int32_t backpack)
    : _impl(std::make_unique<Impl>()), tables(_impl->tables), database(_impl->database),
      consumables(_impl->consumables), clothRows(_impl->clothRows), tools(_impl->tools), weapons(_impl->weapons),
      world(_impl->world), umpire(_impl->umpire), game(_impl->game), npc(_impl->npc), ids(_impl->ids),
      factory(_impl->factory), manipulator(_impl->manipulator), processor(_impl->processor), broken(_impl->broken),
      put(_impl->put), select(_impl->select), messages(_impl->messages) {
    // The indices come before the first entity of these contexts. The contexts inside the world
    // are not set up here.
    umpire.InitializeEntityIndices();
    game.InitializeEntityIndices();
    npc.InitializeEntityIndices();
    // Setting the flag on the context creates the player's entity, which the next line
    // dereferences, so the two cannot change places.
    umpire.isPlayer(true);
    umpire.playerEntity()->AddId(Player);
    // Pockets and backpack take their sizes from the constructor's arguments and have no filter,
    // so the filter processor has no container rule to apply to them.
    Make("pockets", Player, EContainerType::Pockets, pockets, std::nullopt);
    Make("backpack", Player, EContainerType::Backpack, backpack, std::nullopt);
    Make("cloth", Player, EContainerType::Cloth, 4, EStorekeeperFilter::Cloth);
    Make("melee", Player, EContainerType::MeleeWeapon, 1, EStorekeeperFilter::MeleeWeapon);
    Make("ranged", Player, EContainerType::RangedWeapon, 1, EStorekeeperFilter::RangedWeapon);
    Make("belt", Player, EContainerType::Belt, 1, EStorekeeperFilter::Belt);
    // "spine" is the one cell the worn bag lies in, and "backpack" is the room for other items.
    // The pet's spine has the same container type and differs by its filter and owner.
    Make("spine", Player, EContainerType::Spine, 1, EStorekeeperFilter::Backpack);
    // The names must match those passed to Make above. The map's operator[] would add a null
    // pointer for an unknown name, and the next line would dereference it.
    for (const char* name : {"pockets", "backpack", "cloth", "melee", "ranged", "belt", "spine"})
        containers[name]->isPlayerProperty(true);
    Make("chest", Stranger, EContainerType::Chest, 4, std::nullopt);
    Make("petCloth", Pet, EContainerType::PetCloth, 2, EStorekeeperFilter::PetCloth);
    Make("petSpine", Pet, EContainerType::Spine, 1, EStorekeeperFilter::PetBackpack);
    Make("petBackpack", Pet, EContainerType::Backpack, 5, std::nullopt);
    // Clears whatever flags the setup has left, so Changed() starts out empty and reports what the
    // test itself did.
    ClearChanged();
}

// Defined here because deleting Impl through the unique_ptr needs its full definition, which the
// header does not have.
Scene::~Scene() = default;

// The container is created in the world, linked to its owner and filed under its name. The entity
// belongs to the context, and the map holds a plain pointer to it.
StorekeeperEntity& Scene::Make(const std::string& name, InstanceId owner, EContainerType type, std::int32_t size,
                               std::optional<EStorekeeperFilter> filter) {
    StorekeeperEntity& container =
        Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*world.factory.Create(size, type), owner);
    if (filter) container.AddFilter(*filter);
    // A name used twice points to the newer container. The older one stays in the world, but Cell,
    // Changed and ClearChanged no longer reach it.
    containers[name] = &container;
    return container;
}

// The state is reached in two steps: the owner id 2 of the pet's containers leads to the Game
// entity, and its NPC id "Dog" leads to the record with the state. Both pointers are null before
// this call. Call it once per scene, since a second call would create another pair with the same
// ids.
void Scene::BringPet(Ecs::Npc::ENpcState state) {
    petGame = game.CreateEntity();
    petGame->AddId(Pet);
    petGame->AddNpc(Ecs::Npc::NpcId("Dog"));
    petNpc = npc.CreateEntity();
    petNpc->AddNpcId(Ecs::Npc::NpcId("Dog"));
    petNpc->AddNpcState(state);
}

// An unknown name throws from at(), but the index is not checked here. It has to lie between 0 and
// the container's size less one; -1 would turn into a huge index through the cast.
Store::ICell& Scene::Cell(const std::string& container, std::int32_t index) {
    return *(*containers.at(container)->cells().Array)[static_cast<std::size_t>(index)];
}

Store::CellId Scene::Id(const std::string& container, std::int32_t index) { return Cell(container, index).Id(); }

// Writes straight into the cell without asking the put chain, so a test can set up a state the
// filters would refuse. Giving a Hat to "cloth", for example, makes it equippable with durability
// 20 of 20 and then lays it in.
ItemsEntity& Scene::Give(const std::string& container, std::int32_t index, const std::string& kind,
                         std::int32_t quantity) {
    // The cast picks the interface whose Create returns the entity, as the other one returns an
    // instance id.
    ItemsEntity& item = static_cast<Ecs::Storekeeper::IStorekeeperItemsFactory&>(factory).Create(Store::ItemId(kind));
    const Store::ItemInstanceId instance = item.itemInstanceId().Value;
    if (clothRows.Has(item.itemId().Id)) {
        item.AddCloth(clothRows.Get(item.itemId().Id));
        item.isEquippable(true);
        const ECloth slot = item.cloth().Item->TypeId;
        // Bags get a size of 10 whatever their kind, since the cloth rows here name no size. The
        // pet's Saddlebag is included.
        if (slot == ECloth::Bag || slot == ECloth::PetBag) item.AddBackpackSize(10);
        // A garment without a positive durability gets no Durability component at all, not one at
        // zero, so code that asks whether it has one treats it as not wearing out.
        if (item.cloth().Item->Durability > 0) {
            const auto durability = static_cast<float>(item.cloth().Item->Durability);
            item.AddDurability(durability, durability);
        }
    }
    // The garment's components are added before this, so the item is complete when it enters the
    // cell. The quantity goes in as given, with no check here against StackSize.
    Cell(container, index).Set(instance, quantity);
    // What lies on a spine is worn by the spine's owner.
    const StorekeeperEntity& holder = *containers.at(container);
    // The container type decides, so "spine" makes the item owned by id 1 and "petSpine" by id 2.
    // A weapon given to "melee" gets no Owner here.
    if (holder.containerType().Value == EContainerType::Spine) item.AddOwner(holder.owner().Id);
    return item;
}

// The end is not included: from 0 to 3 fills cells 0, 1 and 2, and an empty or reversed range does
// nothing. Every cell gets a new item with quantity 1, so Wood, with its stack of 10, still leaves
// room for merging.
void Scene::Fill(const std::string& container, std::int32_t from, std::int32_t to, const std::string& kind) {
    for (std::int32_t index = from; index < to; ++index) Give(container, index, kind);
}

std::string Scene::Describe(const std::string& container) {
    return Support::Items::EntityContainerWorld::Describe(*containers.at(container));
}

// The map is sorted by name, so "backpack" comes before "pockets" even if the pockets changed
// first. Expected lists have to be written in that order.
std::vector<std::string> Scene::Changed() const {
    std::vector<std::string> names;
    for (const auto& [name, container] : containers) {
        if (container->isChanged()) names.push_back(name);
    }
    return names;
}

void Scene::ClearChanged() {
    for (const auto& [name, container] : containers) container->isChanged(false);
}

// Keeps the recorder's order and repeats, so a message posted twice appears twice.
std::vector<std::string> Scene::Messages() const {
    std::vector<std::string> keys;
    for (const auto& entry : messages.Entries()) keys.push_back(entry.Key);
    return keys;
}

} // namespace ItemLayer
