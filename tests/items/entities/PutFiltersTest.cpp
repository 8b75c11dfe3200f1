/*
 * Runs a table of item moves through the put filters and checks for each move whether it is
 * refused. Scene builds the containers, tags them with their filter values and wires the rules
 * into one chain. Each row puts its items into cells and asks the chain about that pair of cells;
 * no item is moved, only the answer counts. The later tests cover a pet whose records are gone, a
 * spine whose owner has no backpack, the cloth rule's log line, and the order in which the
 * processor asks its rules.
 */
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/CellEntityModel.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/filters/BrokenItemFilterBlocked.h"
#include "items/entities/filters/StorekeeperFilterProcessor.h"
#include "items/entities/filters/StorekeeperPutFilters.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Store = Zelk::Storekeeper;
using Ecs::Npc::ENpcState;
using Ecs::Shared::ECloth;
using Ecs::Shared::EWeaponType;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::EStorekeeperFilter;
using Ecs::Storekeeper::IStorekeeperPutFilter;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Store::EItemType;

// Owner ids only need to differ from one another. The scene also uses 10 and 11 for two more
// chests, and one test adds 7, so a new owner needs another number.
const InstanceId Player(1);
const InstanceId Pet(2);
const InstanceId Stranger(9);

// The player's and the pet's containers with the filters the game gives them, a chest, and the put
// chain with both of the item layer's members bound in the item layer's order.
struct Scene {
    // Members are built from top to bottom, so the contexts stand before the rules made from them,
    // and the rules before the processor that is given their addresses. Keep this order. Do not
    // copy a Scene either, as the copied processor and chain would still point at the members of
    // the first one.
    Support::Items::EntityContainerWorld world;
    GameContext game;
    NpcContext npc;
    // Both are set in the constructor and kept so that a test can change the pet's state or
    // destroy one of its two records.
    NpcEntity* petNpc = nullptr;
    GameEntity* petGame = nullptr;

    Ecs::Storekeeper::MeleeWeaponStorekeeperPutFilter melee{world.storekeeper};
    Ecs::Storekeeper::RangedWeaponStorekeeperPutFilter ranged{world.storekeeper};
    Ecs::Storekeeper::BeltStorekeeperPutFilter belt{world.storekeeper, world.items};
    Ecs::Storekeeper::BackpackStorekeeperPutFilter spine{world.storekeeper};
    Ecs::Storekeeper::BlockedStorekeeperPutFilter blocked{world.storekeeper};
    Ecs::Storekeeper::ClothStorekeeperPutFilter cloth{world.storekeeper};
    Ecs::Storekeeper::PetClothStorekeeperPutFilter petCloth{world.storekeeper};
    // The only rule built with the game and npc contexts, because its answer can depend on whether
    // the pet is following, and that state lies on an Npc record rather than on a container.
    Ecs::Storekeeper::PetBackpackStorekeeperPutFilter petSpine{world.storekeeper, game, npc};
    // A rule is chosen by the filter value a container carries, not by its place in this list.
    // Order counts only when two rules report the same value, and then the later one is used, as
    // the processor test below shows.
    Ecs::Storekeeper::StorekeeperFilterProcessor processor{
        {world.storekeeper}, {&melee, &ranged, &belt, &spine, &blocked, &cloth, &petCloth, &petSpine}};
    Ecs::Storekeeper::BrokenItemFilterBlocked broken{world.items, world.storekeeper};
    // The table asks this chain and not its members, so the expected value of a row is the joint
    // answer of the processor and the broken item filter.
    Store::CellFiltersPut chain{{{&processor, &broken}}};

    // Non-owning pointers to entities of the world. Cell, Put and Fill look names up with at, so a
    // name that Make did not register throws std::out_of_range.
    std::map<std::string, StorekeeperEntity*> containers;

    Scene() {
        // The indices are set up before any entity is made, so that the pet's two records below
        // are indexed when they are added.
        game.InitializeEntityIndices();
        npc.InitializeEntityIndices();
        Make("melee", Player, EContainerType::MeleeWeapon, 1, EStorekeeperFilter::MeleeWeapon);
        Make("ranged", Player, EContainerType::RangedWeapon, 1, EStorekeeperFilter::RangedWeapon);
        Make("belt", Player, EContainerType::Belt, 1, EStorekeeperFilter::Belt);
        Make("spine", Player, EContainerType::Spine, 1, EStorekeeperFilter::Backpack);
        // The cell index stands for a garment slot: a head goes to cell 0 and a body to cell 1.
        // The pet's clothes work the same way, with the mask in cell 0 and the body in cell 1.
        Make("cloth", Player, EContainerType::Cloth, 4, EStorekeeperFilter::Cloth);
        // With nullopt the container gets no filter component at all. That is a different case
        // from noneChest, which carries the value None, and the table has a row for each.
        Make("pockets", Player, EContainerType::Pockets, 4, std::nullopt);
        Make("backpack", Player, EContainerType::Backpack, 10, std::nullopt);
        // Owned by neither the player nor the pet. The rows let a stone pass from here to a
        // pocket, but refuse to take a bag off into it, even an empty bag.
        Make("chest", Stranger, EContainerType::Chest, 4, std::nullopt);
        Make("petCloth", Pet, EContainerType::PetCloth, 2, EStorekeeperFilter::PetCloth);
        Make("petSpine", Pet, EContainerType::Spine, 1, EStorekeeperFilter::PetBackpack);
        Make("petBackpack", Pet, EContainerType::Backpack, 5, std::nullopt);
        Make("noneChest", InstanceId(10), EContainerType::Chest, 2, EStorekeeperFilter::None);
        Make("ammo", Player, EContainerType::RangedAmmo, 2, EStorekeeperFilter::RangedAmmo);
        // A container with this value refuses in both directions: the last two rows try to put a
        // stone in and to take one out.
        Make("sealed", InstanceId(11), EContainerType::Chest, 2, EStorekeeperFilter::Blocked);

        petGame = game.CreateEntity();
        // The pet is found in steps: the owner id 2 of petSpine leads to this Game entity, its
        // NpcId leads to the Npc record, and the record holds the state. Both NpcId values must
        // stay equal, or the pet counts as not following.
        petGame->AddId(Pet);
        petGame->AddNpc(Ecs::Npc::NpcId("Dog"));
        petNpc = npc.CreateEntity();
        petNpc->AddNpcId(Ecs::Npc::NpcId("Dog"));
        petNpc->AddNpcState(ENpcState::Stay);
        // BlockedFood is a Consumable just like food, so this list is the only thing that sets the
        // two apart when the belt rule refuses one and accepts the other.
        world.items.SetBlockedUseItems(
            std::make_shared<std::vector<Store::ItemId>>(std::vector<Store::ItemId>{Store::ItemId("BlockedFood")}));
    }

    // Creates the container, links it to its owner and registers it under the name. Using a name
    // again redirects the name to the new container and leaves the older entity in the world.
    void Make(const std::string& name, InstanceId owner, EContainerType type, std::int32_t size,
              std::optional<EStorekeeperFilter> filter) {
        StorekeeperEntity& container = StorekeeperContextExtension::LinkTo(*world.factory.Create(size, type), owner);
        if (filter) container.AddFilter(*filter);
        containers[name] = &container;
    }

    // The array hands out cells by their base type while the chain takes CellEntityModel, hence
    // the cast. It is unchecked, so it relies on the world's factory making cells of that class.
    // The index must lie below the size given to Make.
    Store::CellEntityModel& Cell(const std::string& container, std::int32_t index) {
        return static_cast<Store::CellEntityModel&>(
            *(*containers.at(container)->cells().Array)[static_cast<std::size_t>(index)]);
    }

    // Items by name: "sword", "bow", "stone", "food", "BlockedFood", "head", "body", "petMask",
    // "petBody", "bagN" and "petBagN" (N backpack cells), with "broken " in front for a broken one.
    ItemsEntity& Put(const std::string& container, std::int32_t index, std::string name) {
        // The prefix is seven characters long with its space, so "broken sword" becomes "sword".
        // It is cut off before the item is made, so that a broken item has the same item id and
        // goes through the same name checks as a whole one.
        const bool isBroken = name.starts_with("broken ");
        if (isBroken) name = name.substr(7);
        ItemsEntity& item = world.Put(*containers.at(container), index, name, 1);
        item.isBroken(isBroken);
        // The weapon type is written both to the row and to the item's own component, so a rule
        // sees the same kind whichever of the two it reads.
        const auto weapon = [&](EWeaponType type) {
            auto row = std::make_shared<Storekeeper::Weapons::WeaponItem>();
            row->TypeId = type;
            item.AddItemType(EItemType::Weapon);
            item.AddWeapon(row);
            item.AddWeaponType(type);
        };
        const auto garment = [&](ECloth slot) {
            auto row = std::make_shared<Storekeeper::Clothes::ClothItem>();
            row->TypeId = slot;
            item.AddItemType(EItemType::Cloth);
            item.AddCloth(row);
        };
        // A name that matches none of these checks still yields an item, but one without an item
        // type. Add a branch here before using a new name in the table.
        if (name == "sword") weapon(EWeaponType::Melee);
        if (name == "bow") weapon(EWeaponType::Ranged);
        if (name == "stone") item.AddItemType(EItemType::Resource);
        if (name == "food" || name == "BlockedFood") item.AddItemType(EItemType::Consumable);
        if (name == "head") garment(ECloth::Head);
        if (name == "body") garment(ECloth::Body);
        if (name == "petMask") garment(ECloth::PetMask);
        if (name == "petBody") garment(ECloth::PetBody);
        // The number after the prefix is the bag's cell count: "petBag5" gives 5 from position 6
        // and "bag10" gives 10 from position 3. std::stoi throws if no digits follow, so a bag
        // name needs its number.
        if (name.starts_with("petBag")) {
            garment(ECloth::PetBag);
            item.AddBackpackSize(std::stoi(name.substr(6)));
        } else if (name.starts_with("bag")) {
            garment(ECloth::Bag);
            item.AddBackpackSize(std::stoi(name.substr(3)));
        }
        // What lies on a spine is worn by the spine's owner.
        const StorekeeperEntity& holder = *containers.at(container);
        if (holder.containerType().Value == EContainerType::Spine) item.AddOwner(holder.owner().Id);
        return item;
    }

    // Occupies the cells from 0 up to used - 1 with one stone each, which is what makes a bag
    // count as used. Zero leaves the container empty; used must not exceed the container's size,
    // 10 for the backpack and 5 for the pet's.
    void Fill(const std::string& container, std::int32_t used) {
        for (std::int32_t index = 0; index < used; ++index) Put(container, index, "stone");
    }
};

// One row of the table. Rows are aggregates, so the order of the fields is the order of the
// columns. The last three may be left out, which means empty backpacks and a staying pet; a row
// that sets petState has to write backpackUsed first, hence the 0 before Follow.
struct Move {
    const char* why;
    const char* from;
    std::int32_t fromIndex;
    const char* fromItem;
    const char* to;
    std::int32_t toIndex;
    const char* toItem; // "" for an empty cell
    bool blocked;
    std::int32_t backpackUsed = 0;
    ENpcState petState = ENpcState::Stay;
    std::int32_t petBackpackUsed = 0;
};

// A swap is judged in both directions: the held sword may not go to a pocket holding a bow, since
// the bow would land in the melee slot. A bag may be exchanged only for one that holds as many
// cells as are used: with 3 used, bag3 passes and bag2 is refused; with bag5 coming in, 5 used
// passes and 6 is refused. With no bag in return, a used bag stays on.
const Move Moves[] = {
    // Unfiltered containers, and the two filters without a rule.
    {"chest to pocket", "chest", 0, "stone", "pockets", 0, "", false},
    {"swap within pockets", "pockets", 0, "stone", "pockets", 1, "sword", false},
    {"Filter None", "noneChest", 0, "stone", "noneChest", 1, "", false},
    {"Filter RangedAmmo", "pockets", 0, "stone", "ammo", 0, "", false},
    // Weapon slots.
    {"sword into the melee slot", "pockets", 0, "sword", "melee", 0, "", false},
    {"bow into the melee slot", "pockets", 0, "bow", "melee", 0, "", true},
    {"stone into the melee slot", "pockets", 0, "stone", "melee", 0, "", true},
    {"bow into the ranged slot", "pockets", 0, "bow", "ranged", 0, "", false},
    {"melee swapped with a pocket bow", "melee", 0, "sword", "pockets", 0, "bow", true},
    {"melee swapped with a pocket sword", "melee", 0, "sword", "pockets", 0, "sword", false},
    {"melee swapped with a non-weapon", "melee", 0, "sword", "pockets", 0, "stone", true},
    {"melee to an empty pocket", "melee", 0, "sword", "pockets", 0, "", false},
    {"pocket bow onto the held sword", "pockets", 0, "bow", "melee", 0, "sword", true},
    // Broken items.
    {"broken sword onto the melee slot", "pockets", 0, "broken sword", "melee", 0, "", true},
    {"broken sword out of the slot to an empty pocket", "melee", 0, "broken sword", "pockets", 0, "", false},
    {"held sword swapped with a broken pocket sword", "melee", 0, "sword", "pockets", 0, "broken sword", true},
    {"broken garment onto its clothes cell", "pockets", 0, "broken head", "cloth", 0, "", true},
    {"broken pet garment onto the pet's cell", "pockets", 0, "broken petMask", "petCloth", 0, "", false},
    {"broken stone between pockets and chest", "pockets", 0, "broken stone", "chest", 0, "", false},
    // Belt.
    {"belt item onto the belt itself", "belt", 0, "food", "belt", 0, "food", true},
    {"food onto the belt", "pockets", 0, "food", "belt", 0, "", false},
    {"blocked-use food onto the belt", "pockets", 0, "BlockedFood", "belt", 0, "", true},
    {"stone onto the belt", "pockets", 0, "stone", "belt", 0, "", true},
    {"belt food to an empty pocket", "belt", 0, "food", "pockets", 0, "", false},
    {"belt food swapped with pocket food", "belt", 0, "food", "pockets", 0, "food", false},
    {"belt food swapped with a stone", "belt", 0, "food", "pockets", 0, "stone", true},
    // Clothes.
    {"head cloth onto the body cell", "cloth", 0, "head", "cloth", 1, "", true},
    {"head cloth from a pocket onto cell 0", "pockets", 0, "head", "cloth", 0, "", false},
    {"head cloth from a pocket onto cell 1", "pockets", 0, "head", "cloth", 1, "", true},
    {"worn head to an empty pocket", "cloth", 0, "head", "pockets", 0, "", false},
    {"worn head swapped with a pocket head", "cloth", 0, "head", "pockets", 0, "head", false},
    {"worn head swapped with a pocket body", "cloth", 0, "head", "pockets", 0, "body", true},
    {"worn head swapped with a stone", "cloth", 0, "head", "pockets", 0, "stone", true},
    // The player's spine: taking the bag off.
    {"used bag onto an empty pocket", "spine", 0, "bag10", "pockets", 0, "", true, 3},
    {"used bag onto a pocket bag of 3", "spine", 0, "bag10", "pockets", 0, "bag3", false, 3},
    {"used bag onto a pocket bag of 2", "spine", 0, "bag10", "pockets", 0, "bag2", true, 3},
    {"empty bag onto an empty pocket", "spine", 0, "bag10", "pockets", 0, "", false},
    {"empty bag onto an empty chest cell", "spine", 0, "bag10", "chest", 0, "", true},
    {"empty bag onto an empty backpack cell", "spine", 0, "bag10", "backpack", 0, "", true},
    {"empty bag onto a pocket bag", "spine", 0, "bag10", "pockets", 0, "bag1", false},
    {"empty bag onto a pocket stone", "spine", 0, "bag10", "pockets", 0, "stone", true},
    // The player's spine: putting a bag on.
    {"bag of 5 for one of 10, 6 used", "pockets", 0, "bag5", "spine", 0, "bag10", true, 6},
    {"bag of 5 for one of 10, 5 used", "pockets", 0, "bag5", "spine", 0, "bag10", false, 5},
    {"bag of 12 for one of 10, 10 used", "pockets", 0, "bag12", "spine", 0, "bag10", false, 10},
    {"bag onto an empty spine", "pockets", 0, "bag5", "spine", 0, "", false},
    {"stone onto the spine", "pockets", 0, "stone", "spine", 0, "", true},
    {"pet bag onto the player's spine", "pockets", 0, "petBag5", "spine", 0, "", true},
    // The pet's spine.
    {"pet bag to an empty pocket while following", "petSpine", 0, "petBag5", "pockets", 0, "", true, 0,
     ENpcState::Follow},
    {"pet bag to an empty pocket while staying", "petSpine", 0, "petBag5", "pockets", 0, "", false},
    {"pet bag to the player's backpack while staying", "petSpine", 0, "petBag5", "backpack", 0, "", false},
    {"pet bag to its own backpack", "petSpine", 0, "petBag5", "petBackpack", 0, "", true},
    {"pet bag to an empty chest", "petSpine", 0, "petBag5", "chest", 0, "", true},
    {"used pet bag onto a pocket pet bag large enough", "petSpine", 0, "petBag5", "pockets", 0, "petBag2", false, 0,
     ENpcState::Follow, 2},
    {"used pet bag to an empty pocket", "petSpine", 0, "petBag5", "pockets", 0, "", true, 0, ENpcState::Stay, 2},
    {"player bag onto the pet's spine", "pockets", 0, "bag5", "petSpine", 0, "", true},
    {"pet bag onto the pet's empty spine", "pockets", 0, "petBag5", "petSpine", 0, "", false},
    // The pet's clothes.
    {"pet mask onto cell 0", "pockets", 0, "petMask", "petCloth", 0, "", false},
    {"pet mask onto cell 1", "pockets", 0, "petMask", "petCloth", 1, "", true},
    {"pet body onto cell 1", "pockets", 0, "petBody", "petCloth", 1, "", false},
    {"pet mask moved within the pet's clothes", "petCloth", 0, "petMask", "petCloth", 1, "", true},
    {"worn pet mask swapped with a pocket pet body", "petCloth", 0, "petMask", "pockets", 0, "petBody", true},
    {"worn pet mask swapped with a pocket pet mask", "petCloth", 0, "petMask", "pockets", 0, "petMask", false},
    // Sealed containers.
    {"into a blocked container", "pockets", 0, "stone", "sealed", 0, "", true},
    {"out of a blocked container", "sealed", 0, "stone", "pockets", 0, "", true},
};

TEST(PutFilters, TheRulesOfEachFilteredContainer) {
    // Lives through the whole loop, so that what the rules log when they refuse a move is
    // collected here.
    Platform::LogCapture log;
    for (const Move& move : Moves) {
        SCOPED_TRACE(move.why);
        // A new scene for each row keeps items and pet state from leaking into the next one, so
        // rows can be added, removed or reordered freely.
        Scene scene;
        // The stones take the cells from 0 upwards, so a row that treats backpack cell 0 as an
        // empty destination must leave its used count at 0.
        scene.Fill("backpack", move.backpackUsed);
        scene.Fill("petBackpack", move.petBackpackUsed);
        scene.petNpc->ReplaceNpcState(move.petState);
        scene.Put(move.from, move.fromIndex, move.fromItem);
        // Both references may name the same cell, as in the row that drops a belt item onto the
        // belt cell it came from.
        auto& departure = scene.Cell(move.from, move.fromIndex);
        auto& destination = scene.Cell(move.to, move.toIndex);
        // An empty name means that the destination cell stays empty, so Put must not be called for
        // it.
        if (std::string(move.toItem).empty() == false) scene.Put(move.to, move.toIndex, move.toItem);
        // EXPECT rather than ASSERT, so that one wrong row does not hide the rows after it; the
        // trace names the row that failed.
        EXPECT_EQ(scene.chain.IsBlocked(departure, destination), move.blocked);
    }
}

// The table refuses this move, pet bag to an empty pocket, while the pet follows. Here the state
// is Follow too, but one link on the way to it is cut, and the move must pass instead of failing
// with an error.
TEST(PutFilters, APetWithoutAGameEntityOrNpcRecordIsNotFollowing) {
    for (const bool withoutGameEntity : {true, false}) {
        SCOPED_TRACE(withoutGameEntity ? "no Game entity" : "no Npc record");
        Scene scene;
        // Without this the pet would be staying and the move would be allowed anyway, so the test
        // would show nothing about the lost record.
        scene.petNpc->ReplaceNpcState(ENpcState::Follow);
        if (withoutGameEntity)
            scene.petGame->Destroy();
        else
            scene.petNpc->Destroy();
        scene.Put("petSpine", 0, "petBag5");
        EXPECT_FALSE(scene.chain.IsBlocked(scene.Cell("petSpine", 0), scene.Cell("pockets", 0)));
    }
}

TEST(PutFilters, ASpineWhoseOwnerHasNoBackpackFailsWithTheLookUpsMessage) {
    Scene scene;
    // Owner 7 gets a spine and nothing else. Judging a bag on a spine needs the owner's backpack,
    // and the failed look-up must reach the caller as an exception rather than as an answer.
    scene.Make("loneSpine", InstanceId(7), EContainerType::Spine, 1, EStorekeeperFilter::Backpack);
    scene.Put("loneSpine", 0, "bag5");
    try {
        (void)scene.chain.IsBlocked(scene.Cell("loneSpine", 0), scene.Cell("pockets", 0));
        // Reached only when the call returns normally. An exception of another type is not caught
        // below and fails the test by itself.
        ADD_FAILURE() << "expected the look-up to fail";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Container \"Backpack\" for owner \"#7\" was not found!");
    }
}

TEST(PutFilters, TheClothRuleLogsTheCellAndTheSlotByName) {
    Platform::LogCapture log;
    // Built after the capture, so the count of one line below also shows that setting up the scene
    // logs nothing.
    Scene scene;
    scene.Put("pockets", 0, "head");
    EXPECT_TRUE(scene.chain.IsBlocked(scene.Cell("pockets", 0), scene.Cell("cloth", 1)));
    // ASSERT stops the test here, because the next lines index into the list. The expected text
    // names the slot of the cell first and then that of the item: cell 1 is Body, the garment is
    // Head.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("[ClothStorekeeperPutFilter]"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("Body Head"), std::string::npos) << log.Lines()[0].text;
}

// A rule that answers as told and records which questions it was asked.
struct RecordingRule final : IStorekeeperPutFilter {
    EStorekeeperFilter type;
    bool departure = Unblocked;
    bool destination = Unblocked;
    // Mutable because the two filter methods are const and still have to note that they were
    // asked.
    mutable std::vector<std::string> asked;

    RecordingRule(EStorekeeperFilter t, bool dep, bool dst) : type(t), departure(dep), destination(dst) {}
    EStorekeeperFilter Type() const override { return type; }
    bool FilterDeparture(const Store::CellEntityModel&, const Store::CellEntityModel&) const override {
        asked.emplace_back("departure");
        return departure;
    }
    bool FilterDestination(const Store::CellEntityModel&, const Store::CellEntityModel&) const override {
        asked.emplace_back("destination");
        return destination;
    }
};

TEST(StorekeeperFilterProcessor, DepartureFirstLaterRulesReplaceEarlierOnesAndDisposeEmpties) {
    Scene scene;
    // Shares its filter value with the next rule and would block both ways. Were it still in use,
    // it would show up in its asked list.
    RecordingRule replaced(EStorekeeperFilter::Belt, IStorekeeperPutFilter::Blocked, IStorekeeperPutFilter::Blocked);
    RecordingRule leaving(EStorekeeperFilter::Belt, IStorekeeperPutFilter::Blocked, IStorekeeperPutFilter::Unblocked);
    RecordingRule arriving(EStorekeeperFilter::Cloth, IStorekeeperPutFilter::Unblocked, IStorekeeperPutFilter::Blocked);
    Ecs::Storekeeper::StorekeeperFilterProcessor processor({scene.world.storekeeper}, {&replaced, &leaving, &arriving});
    scene.Put("belt", 0, "food");
    scene.Put("pockets", 0, "head");

    // The belt holds the departing item, so its rule is asked about departure and blocks. That
    // settles the move, and the cloth rule is not reached.
    EXPECT_TRUE(processor.IsBlocked(scene.Cell("belt", 0), scene.Cell("cloth", 0)));
    EXPECT_TRUE(replaced.asked.empty());
    EXPECT_EQ(leaving.asked, std::vector<std::string>{"departure"});
    EXPECT_TRUE(arriving.asked.empty()) << "a blocked departure leaves the destination unasked";

    // The processor keeps pointers to the rules, so changing the field here changes its next
    // answer without building it again.
    leaving.departure = IStorekeeperPutFilter::Unblocked;
    EXPECT_TRUE(processor.IsBlocked(scene.Cell("belt", 0), scene.Cell("cloth", 0)));
    // Exactly one entry after two calls: the first call ended at the departure, the second got as
    // far as the destination.
    EXPECT_EQ(arriving.asked, std::vector<std::string>{"destination"});
    // Neither pockets nor chest carries a filter, so no rule applies and the move passes.
    EXPECT_FALSE(processor.IsBlocked(scene.Cell("pockets", 0), scene.Cell("chest", 0)));

    processor.Dispose();
    // The same move was blocked a moment ago. Without rules nothing is left to object to it.
    EXPECT_FALSE(processor.IsBlocked(scene.Cell("belt", 0), scene.Cell("cloth", 0)));
}

} // namespace
