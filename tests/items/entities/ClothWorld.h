/*
 * Builds cloth items from JSON rows held in memory and lays them into containers. Rows supplies
 * the text, the base of ClothWorld reads it into databases, and the builders take those databases,
 * the contexts and the bonus-set objects by reference. The factory joins the builders, Make asks
 * it for an item, and Put and Move write that item into a container's cell. Members are wired to
 * each other while they are constructed, so their declaration order is part of the design. The
 * icon, style and cell tables are plain shared state that a test can fill through the world.
 */
#pragma once

// Hand-wired: the item factory's builders alone of a large area, over small cloth tables.

// The item layer of one gameplay scene over small cloth tables: the factory with the builders in
// the scene's order, the containers, the bonus-set model and the contexts the clothes touch.

#include "../configuration/ItemTablesFixture.h"
#include "character/entities/buffs/BuffFactory.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/builders/ClothEntityBuilder.h"
#include "items/entities/builders/ItemEntityBuilders.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/ClothBonusSetsChange.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/LogSink.h"
#include "services/databases/ADatabase.h"
#include "support/items/ContainerWorld.h"
#include "support/services/localization/TextTable.h"
#include "ui/icons/IIconDatabase.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ClothTesting {

// Whether a captured line holds the text.
inline bool Logged(const Platform::LogCapture& log, std::string_view text) {
    // Scans every captured line and stops at the first hit. The text may stand anywhere in a line,
    // and an empty text matches as soon as one line exists.
    for (const auto& line : log.Lines()) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

// Pairs of a file name and its JSON text. Each ParentId in the cloth, consumable and weapon rows
// names an Id in items.json, so a new item needs a row in both. Some gaps are useful cases: Boots
// has no Durability, Sack no Model. Set.Ranger has two rows, for 2 and 4 items. Its five items
// span four TypeIds, since Cap and Scarf are both Head, so 4 can be reached with one item per
// TypeId.
inline ItemTables::Files Rows() {
    return {
        {"items.json", R"([
            {"Id": "Jacket", "Type": "Cloth", "StackSize": 1, "TypeId": "Jacket"},
            {"Id": "Coat", "Type": "Cloth", "StackSize": 1},
            {"Id": "Cap", "Type": "Cloth", "StackSize": 1},
            {"Id": "Trousers", "Type": "Cloth", "StackSize": 1},
            {"Id": "Boots", "Type": "Cloth", "StackSize": 1},
            {"Id": "Scarf", "Type": "Cloth", "StackSize": 1, "TypeId": "Scarf"},
            {"Id": "Pack", "Type": "Cloth", "StackSize": 1},
            {"Id": "Sack", "Type": "Cloth", "StackSize": 1},
            {"Id": "DogMask", "Type": "Cloth", "StackSize": 1},
            {"Id": "DogVest", "Type": "Cloth", "StackSize": 1},
            {"Id": "DogBag", "Type": "Cloth", "StackSize": 1},
            {"Id": "Soup", "Type": "Consumable", "StackSize": 5},
            {"Id": "Knife", "Type": "Weapon", "StackSize": 1}
        ])"},
        {"cloth.json", R"([
            {"ParentId": "Jacket", "TypeId": "Body", "Durability": 50, "IsRepairable": true, "SoundType": "Cloth",
             "Mask": ["TorsoDisabled", "ArmDisabled"], "Model": 4,
             "Parameters": [{"Type": "Defense", "Amount": 2}, {"Type": "HealthMaximum", "Amount": 10}]},
            {"ParentId": "Coat", "TypeId": "Body", "Durability": 60, "Mask": ["TorsoDisabled"], "Model": 5,
             "Parameters": [{"Type": "Defense", "Amount": 3}]},
            {"ParentId": "Cap", "TypeId": "Head", "Durability": 10, "Mask": ["HairDisabled"], "Model": 2},
            {"ParentId": "Trousers", "TypeId": "Legs", "Durability": 10, "Model": 1},
            {"ParentId": "Boots", "TypeId": "Foot", "Model": 7},
            {"ParentId": "Scarf", "TypeId": "Head", "Durability": 5, "Model": 8},
            {"ParentId": "Pack", "TypeId": "Bag", "Durability": 30, "Model": 6,
             "Parameters": [{"Type": "LoadCapacity", "Amount": 5}]},
            {"ParentId": "Sack", "TypeId": "Bag", "Durability": 30},
            {"ParentId": "DogMask", "TypeId": "PetMask", "Durability": 20, "Mask": ["HeadDisabled"], "Model": 3,
             "Parameters": [{"Type": "HealthMaximum", "Amount": 50}]},
            {"ParentId": "DogVest", "TypeId": "PetBody", "Durability": 20, "Model": 2},
            {"ParentId": "DogBag", "TypeId": "PetBag", "Durability": 20, "Model": 1}
        ])"},
        {"consumables.json", R"([{"ParentId": "Soup", "Type": "Food", "Durability": 1}])"},
        {"weapons.json", R"([{"ParentId": "Knife", "TypeId": "Melee", "Durability": 40, "Attack": 7}])"},
        {"bonus_sets.json", R"([
            {"Id": "Set.Ranger", "CountRequired": 2, "Items": ["Jacket", "Cap", "Trousers", "Boots", "Scarf"],
             "Icons": ["Ranger"], "Effects": [{"Parameter": "Health", "Add": 10}]},
            {"Id": "Set.Ranger", "CountRequired": 4, "Items": ["Jacket", "Cap", "Trousers", "Boots", "Scarf"],
             "Effects": [{"Parameter": "Defense", "Multiplier": 0.1}, {"Parameter": "Attack", "Add": 2}]},
            {"Id": "Set.Diver", "CountRequired": 1, "Items": ["Coat"], "Effects": [{"Parameter": "Attack", "Add": 3}]}
        ])"},
    };
}

using TextTable = Testing::TextTable;

// A concrete table from an item id to its list of cells. It starts empty, and the constructor of
// ClothWorld adds the entries.
class CellSettingsTable final : public Databases::ADatabase<std::string, std::vector<Ecs::ContainerCell>> {
public:
    CellSettingsTable() : ADatabase("Ecs.Databases.ContainerSettings") {}
};

// Pictures by name; an item id is looked up under its alias when it has one.
class IconTable final : public Ui::IIconDatabase {
public:
    // The alias is followed for one step. With aliases holding Coat under Jacket, the id Jacket
    // finds the picture named Coat, even if Coat has an alias of its own.
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId& id) const override {
        const auto alias = aliases.find(id.Value());
        return Find(alias == aliases.end() ? id.Value() : alias->second);
    }
    // Trade ids skip the aliases and are looked up by their own value.
    Ui::IconSprite Find(const Trade::TradeItemId& id) const override { return Find(id.Value()); }
    // The lookup that the other overloads end in. An unknown name gives null, which the Has
    // methods turn into false.
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = icons.find(name);
        return found == icons.end() ? nullptr : found->second;
    }
    // Goes through Find for the same id type, so an alias that points to an unregistered name
    // counts as having no picture.
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return Find(id) != nullptr; }
    bool Has(const Trade::TradeItemId& id) const override { return Find(id) != nullptr; }
    bool Has(const std::string& name) const override { return Find(name) != nullptr; }

    // Registers a picture of that name and returns it.
    Ui::IconSprite Add(const std::string& name) {
        // Adding a name a second time replaces the stored picture, so a sprite returned earlier is
        // then no longer the one Find gives.
        return icons[name] = std::make_shared<const Platform::Ui::Sprite>(name, 64.0F, 64.0F);
    }

    // Keyed by picture name, while the aliases below are keyed by item id and hold a picture name.
    std::map<std::string, Ui::IconSprite> icons;
    std::map<std::string, std::string> aliases;
};

class StyleList final : public Ecs::Storekeeper::ISetStyles {
public:
    // The span is a view into the vector. Adding a style may move the elements, so a span taken
    // before that must not be used afterwards.
    std::span<const Ecs::Storekeeper::SetStyle> SetStyles() const override { return styles; }
    std::vector<Ecs::Storekeeper::SetStyle> styles;
};

// Members are constructed from top to bottom and destroyed in reverse. A member that takes another
// by reference or address has to stay below it, or it would be wired to an object that doesn't
// exist yet.
struct ClothWorld : ItemTables::Databases {
    // Reads the tables of the base class, which is complete before the first member is
    // constructed.
    Storekeeper::BonusSetData bonusSetData{tables->_bonusSets};
    Storekeeper::Clothes::ClothParameterBuffProvider buffProvider;
    Ecs::Umpire::BuffFactory buffFactory;
    TextTable texts;
    StyleList styles;
    IconTable icons;
    CellSettingsTable cellSettings;

    Support::Items::EntityContainerWorld world;
    // A short name for the context inside world, as is the next member, so world must come first.
    // A copy of this struct would still refer to the contexts of the one it was copied from.
    ItemsContext& items = world.items;
    StorekeeperContext& storekeeper = world.storekeeper;
    UmpireContext umpire;
    GameContext game;
    NpcContext npc;
    Zelk::Storekeeper::ItemInstanceIdGenerator ids;

    // Takes the address of styles and a reference to icons, so both are declared above. The tests
    // fill those same objects.
    Ecs::Storekeeper::BonusSetModel bonusSets{
        {texts, storekeeper, umpire, bonusSetData, buffFactory, {&styles}, icons}};
    Ecs::Storekeeper::ClothBonusSetsChange bonusSetsChange{umpire};

    // The gameplay scene's builder order.
    Ecs::Storekeeper::ModificationKitEntityBuilder kitBuilder{kits};
    Ecs::Storekeeper::ConsumableEntityBuilder consumableBuilder{consumables};
    Ecs::Storekeeper::WeaponAmmoEntityBuilder ammoBuilder;
    // Needs bonusSets and bonusSetsChange, which is why the builders follow them.
    Ecs::Storekeeper::ClothEntityBuilder clothBuilder{clothes,      buffProvider, umpire,
                                                      cellSettings, bonusSets,    bonusSetsChange};
    Ecs::Storekeeper::ToolEntityBuilder toolBuilder{tools, buffProvider};
    Ecs::Storekeeper::WeaponEntityBuilder weaponBuilder{weapons, buffProvider, umpire};
    // Receives the addresses of the six builders in the order listed, so the builders have to be
    // declared before it and live as long as it does.
    Ecs::Storekeeper::ItemsContextFactory factory{
        {{&kitBuilder, &consumableBuilder, &ammoBuilder, &clothBuilder, &toolBuilder, &weaponBuilder},
         database,
         ids,
         items}};

    // Rows are read in the base initializer, before any member exists, because the member
    // initializers already use the databases.
    ClothWorld() : Databases(ItemTables::Read(Rows())) {
        // Sets up the indices of the three contexts created here, before a test can add entities
        // to them. The contexts inside world are not touched.
        umpire.InitializeEntityIndices();
        game.InitializeEntityIndices();
        npc.InitializeEntityIndices();
        // The Cell type comes twice, with 10 and with 5, and Ads5 stands between them. Code that
        // merged entries by type or reordered them would therefore show. Sack is a Bag in the
        // cloth rows too, but gets no entry here.
        cellSettings.Add("Pack", {{Ui::Organizers::EContainerCellType::Cell, 10},
                                  {Ui::Organizers::EContainerCellType::Ads5, 1},
                                  {Ui::Organizers::EContainerCellType::Cell, 5},
                                  {Ui::Organizers::EContainerCellType::Coins, 1}});
        cellSettings.Add("DogBag", {{Ui::Organizers::EContainerCellType::Cell, 4}});
    }

    // The new item lies in no cell until Put or Move places it.
    ItemsEntity& Make(const std::string& id) {
        Ecs::Storekeeper::IStorekeeperItemsFactory& entities = factory;
        return entities.Create(Zelk::Storekeeper::ItemId(id));
    }

    // A container of the kind with that many cells, linked to its owner.
    StorekeeperEntity& Container(std::int32_t owner, Ecs::Storekeeper::EContainerType type, std::int32_t cells) {
        // The container factory takes the cell count before the type, the reverse of this method's
        // parameters. The returned pointer is dereferenced without a check.
        StorekeeperEntity& container = *world.factory.Create(cells, type);
        return Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(container, InstanceId(owner));
    }

    // Places a new item of the kind into the cell at that index.
    ItemsEntity& Put(StorekeeperEntity& container, std::int32_t index, const std::string& kind) {
        // Each call makes an item of its own, so two calls with the same kind give two separate
        // items.
        ItemsEntity& item = Make(kind);
        Move(item, container, index);
        return item;
    }

    // Moves the item into the cell at that index, out of the cell it lay in.
    static void Move(ItemsEntity& item, StorekeeperEntity& container, std::int32_t index) {
        // The cell receives the item's instance id and its present quantity, not the entity
        // itself. The index is not checked here, so it must lie between 0 and the cell count less
        // one: a container of 3 cells takes 0 to 2.
        const auto instance = item.itemInstanceId().Value;
        (*container.cells().Array)[static_cast<std::size_t>(index)]->Set(instance, item.quantity().Value);
    }
};

} // namespace ClothTesting
