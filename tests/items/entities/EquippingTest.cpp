// Equipping and unequipping through the provider, automatic equipping of carried items and the
// can-upgrade flag.

#include "ItemLayerScene.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "items/entities/containers/ContainerUpkeepSystems.h"
#include "items/entities/equip/EquipSystems.h"
#include "items/entities/equip/ItemEquipProvider.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ItemLayer::EContainerType;

// Runs a reactive system as the frame does.
void RunSystem(Platform::Ecs::IExecuteSystem& system) { system.Execute(); }

// The scene with an equip provider on top. The members are declared in the order they need each
// other: the recorder and the clock before the controller, and the controller before the provider.
struct Equipping : ItemLayer::Scene {
    explicit Equipping(std::int32_t pockets = 10, std::int32_t backpack = 10) : Scene(pockets, backpack) {}

    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    Ecs::Storekeeper::ItemEquipProvider equip{world.storekeeper, umpire, analytics, manipulator, put,
                                              world.cells,       game};

    // Where the item lies now: "container index", "nowhere" outside every cell.
    std::string Where(const ItemsEntity& item) {
        // The search below compares cell ids over the visible cells of the scene's containers.
        // \"unknown\" therefore means that the item carries the id of a cell which none of them
        // shows.
        if (!item.hasCellId()) return "nowhere";
        for (const auto& [name, container] : containers) {
            for (const auto& cell : *container->cells().Array) {
                if (cell->Id() == item.cellId().Id) return name + " " + std::to_string(cell->Index());
            }
        }
        return "unknown";
    }
};

// The slot of each kind of item, equipped from a pocket.
TEST(ItemEquipProvider, EachKindGoesToItsSlot) {
    struct Case {
        const char* kind;
        std::string slot;
        std::vector<std::string> changed;
    };
    // The changed containers are listed in alphabetical order. A sack lands on the spine, but it
    // is cloth that gets flagged, and a saddlebag likewise flags petCloth.
    const Case cases[] = {
        {"Knife", "melee 0", {"melee", "pockets"}},      {"Rifle", "ranged 0", {"pockets", "ranged"}},
        {"Spade", "melee 0", {"melee", "pockets"}},      {"Hat", "cloth 0", {"cloth", "pockets"}},
        {"Jacket", "cloth 1", {"cloth", "pockets"}},     {"Boots", "cloth 3", {"cloth", "pockets"}},
        {"Sack", "spine 0", {"cloth", "pockets"}},       {"Saddlebag", "petSpine 0", {"petCloth", "pockets"}},
        {"Vest", "petCloth 1", {"petCloth", "pockets"}}, {"Collar", "petCloth 0", {"petCloth", "pockets"}},
        {"Soup", "belt 0", {"belt", "pockets"}},         {"Pill", "belt 0", {"belt", "pockets"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new scene for each kind: the slots start empty, and the changed containers come from
        // this one call. The pet has to be there, or the pet things would stay in the pocket.
        Equipping scene;
        scene.BringPet();
        ItemsEntity& item = scene.Give("pockets", 2, c.kind);
        // Consumables are let through by their type, because they may go to the belt without
        // counting as equippable.
        EXPECT_TRUE(scene.equip.IsEquippable(item) ||
                    item.itemType().Value == Zelk::Storekeeper::EItemType::Consumable);

        scene.equip.Equip(item);
        EXPECT_EQ(scene.Where(item), c.slot);
        EXPECT_TRUE(scene.Cell("pockets", 2).IsEmpty());
        EXPECT_EQ(scene.Changed(), c.changed);
    }
}

TEST(ItemEquipProvider, TheSlotQuestionsReadTheSlotOfEachKind) {
    Equipping scene;
    using Ecs::Shared::ECloth;
    using Ecs::Shared::EWeaponType;
    scene.Give("melee", 0, "Knife");
    scene.Give("cloth", 1, "Jacket");
    scene.Give("spine", 0, "Sack");
    EXPECT_FALSE(scene.equip.IsWeaponCellEmpty(EWeaponType::Melee));
    // Ranged has an empty container, while Fists and None have none to look into. All three read
    // as empty here, whereas the equipment provider throws for a weapon container that is missing.
    for (const EWeaponType type : {EWeaponType::Ranged, EWeaponType::Fists, EWeaponType::None})
        EXPECT_TRUE(scene.equip.IsWeaponCellEmpty(type)) << ToString(type);
    EXPECT_TRUE(scene.equip.IsClothCellEmpty(ECloth::Head));
    EXPECT_FALSE(scene.equip.IsClothCellEmpty(ECloth::Body));
    EXPECT_FALSE(scene.equip.IsClothCellEmpty(ECloth::Bag));
    // Pet slots answer false although nothing was put there. False therefore does not mean that a
    // pet slot is taken, and nothing is equipped into it on the strength of this question.
    for (const ECloth pet : {ECloth::PetBag, ECloth::PetBody, ECloth::PetMask})
        EXPECT_FALSE(scene.equip.IsClothCellEmpty(pet)) << ToString(pet);
}

TEST(ItemEquipProvider, ATakenSlotIsExchangedAndTheSameMedicineMerges) {
    Equipping scene;
    ItemsEntity& held = scene.Give("melee", 0, "Knife");
    ItemsEntity& machete = scene.Give("pockets", 4, "Machete");
    // The two weapons trade places, so the old one needs no free cell: it takes pocket 4, which
    // the machete has just left.
    scene.equip.Equip(machete);
    EXPECT_EQ(scene.Where(machete), "melee 0");
    EXPECT_EQ(scene.Where(held), "pockets 4");

    scene.Give("belt", 0, "Pill", 5);
    scene.Give("backpack", 1, "Pill", 3);
    // The stack is fetched by its cell because Give's result was not kept. The 3 pills join the 5
    // on the belt instead of being exchanged, which gives 8 and empties the backpack cell.
    scene.equip.Equip(*GetEntityWithCellId(scene.world.items, scene.Id("backpack", 1)));
    EXPECT_EQ(scene.Describe("belt"), "Pill:8");
    EXPECT_TRUE(scene.Cell("backpack", 1).IsEmpty());
}

TEST(ItemEquipProvider, ToolsGoToTheirWeaponSlotOnlyWithAWeaponType) {
    Equipping scene;
    ItemsEntity& axe = scene.Give("pockets", 0, "Axe");
    ASSERT_FALSE(axe.hasWeaponType());
    // Without a weapon type there is no slot to choose. The call leaves the axe where it is, flags
    // nothing and does not throw, so a caller learns of it only by looking.
    scene.equip.Equip(axe);
    EXPECT_EQ(scene.Where(axe), "pockets 0");
    EXPECT_TRUE(scene.Changed().empty());

    ItemsEntity& spade = scene.Give("pockets", 1, "Spade");
    scene.equip.Equip(spade);
    EXPECT_EQ(scene.Where(spade), "melee 0");
}

TEST(ItemEquipProvider, ABrokenGarmentCantBeEquippedAndABrokenWeaponStays) {
    Equipping scene;
    ItemsEntity& hat = scene.Give("pockets", 0, "Hat");
    hat.isBroken(true);
    try {
        scene.equip.Equip(hat);
        ADD_FAILURE() << "expected a failure";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Cant equip '" + hat.ToString() + "'");
    }
    EXPECT_EQ(scene.Where(hat), "pockets 0");

    ItemsEntity& knife = scene.Give("pockets", 1, "Knife");
    knife.isBroken(true);
    // Broken things are refused in two ways: a garment throws, a weapon silently stays in its
    // cell. A caller can't rely on an exception alone to know that nothing was put on.
    scene.equip.Equip(knife);
    EXPECT_EQ(scene.Where(knife), "pockets 1");

    ItemsEntity& note = scene.Give("pockets", 2, "Note");
    EXPECT_THROW(scene.equip.Equip(note), Platform::Exception);
}

TEST(ItemEquipProvider, AnEquippableItemWithoutASlotKindCantBeTested) {
    Equipping scene;
    ItemsEntity& note = scene.Give("pockets", 0, "Note");
    EXPECT_FALSE(scene.equip.IsEquippableAndEmpty(note)) << "not equippable: not asked for a slot";
    // Forces the flag onto a kind that has no slot. Before that the question stops at \"not
    // equippable\"; now it gets as far as choosing a slot and fails, naming the item's type.
    note.isEquippable(true);
    try {
        (void)scene.equip.IsEquippableAndEmpty(note);
        ADD_FAILURE() << "expected a failure";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Can't process item 'Quest'!\n" + note.ToString());
    }
}

TEST(ItemEquipProvider, ABagIsReportedWhenPutOnAndNotWhenTheSpineRefusesIt) {
    Equipping scene;
    ItemsEntity& worn = scene.Give("spine", 0, "Sack");
    scene.Fill("backpack", 0, 6);
    ItemsEntity& small = scene.Give("pockets", 0, "Rucksack");
    // Six items lie in the backpack, so a bag of size 5 can't hold them and the exchange is
    // refused as a whole: nothing moves, is flagged or reported. With 6 they just fit.
    small.ReplaceBackpackSize(5);

    scene.equip.Equip(small);
    EXPECT_EQ(scene.Where(small), "pockets 0");
    EXPECT_EQ(scene.Where(worn), "spine 0");
    EXPECT_TRUE(scene.sent.calls.empty());
    EXPECT_TRUE(scene.Changed().empty());

    small.ReplaceBackpackSize(6);
    scene.equip.Equip(small);
    EXPECT_EQ(scene.Where(small), "spine 0");
    EXPECT_EQ(scene.Where(worn), "pockets 0");
    // One entry for two calls of Equip: the refused attempt reported nothing.
    EXPECT_EQ(scene.sent.calls, std::vector<std::string>{R"(Log(Progress, {"Player": {"Backpack": "Rucksack"}}))"});
}

TEST(ItemEquipProvider, UnequipGoesToTheFirstFreePocketThenBackpackButABagOnlyToThePockets) {
    Equipping scene(10, 4);
    ItemsEntity& hat = scene.Give("cloth", 0, "Hat");
    // Fill takes the first index and the one after the last, so cells 0 to 2 are filled and the
    // hat goes to pocket 3.
    scene.Fill("pockets", 0, 3);
    scene.equip.Unequip(hat);
    EXPECT_EQ(scene.Where(hat), "pockets 3");
    EXPECT_EQ(scene.Changed(), (std::vector<std::string>{"cloth", "pockets"}));

    ItemsEntity& jacket = scene.Give("cloth", 1, "Jacket");
    scene.Fill("pockets", 4, 10);
    // All ten pockets are full by now, so the jacket falls through to the backpack. Cell 0 there
    // is empty but broken and gets skipped, which makes cell 1 the first free one.
    scene.Cell("backpack", 0).IsBroken(true);
    scene.ClearChanged();
    scene.equip.Unequip(jacket);
    EXPECT_EQ(scene.Where(jacket), "backpack 1");
    EXPECT_EQ(scene.Changed(), (std::vector<std::string>{"backpack", "cloth"}));

    ItemsEntity& bag = scene.Give("spine", 0, "Sack");
    scene.ClearChanged();
    // The backpack still has cells 2 and 3 free, but a bag may only go to the pockets. With those
    // full it stays on the spine, although CanUnequip says yes, since that question is about any
    // free cell.
    scene.equip.Unequip(bag);
    EXPECT_EQ(scene.Where(bag), "spine 0");
    EXPECT_TRUE(scene.Changed().empty());
    EXPECT_TRUE(scene.equip.CanUnequip());

    scene.Fill("backpack", 2, 4);
    EXPECT_FALSE(scene.equip.CanUnequip()) << "the broken cell takes nothing";
}

TEST(ItemEquipProvider, APetThingNeedsThePetOnTheLocation) {
    // Created before the scene so that it catches both warnings. It would also count any warning
    // from the setup, and the exact count of 2 below rules that out.
    Platform::LogCapture log;
    Equipping scene;
    ItemsEntity& vest = scene.Give("pockets", 0, "Vest");
    ItemsEntity& saddlebag = scene.Give("pockets", 1, "Saddlebag");
    ItemsEntity& knife = scene.Give("pockets", 2, "Knife");

    EXPECT_FALSE(scene.equip.IsEquippable(vest));
    // The first half says whether the item is for the pet, the second whether the pet is here. For
    // a knife both are false, so the second half means something only when the first is true.
    EXPECT_EQ(scene.equip.IsPetItemAndPetOnSameLocation(vest), std::make_pair(true, false));
    EXPECT_EQ(scene.equip.IsPetItemAndPetOnSameLocation(knife), std::make_pair(false, false));
    EXPECT_FALSE(scene.equip.IsEquippableAndEmpty(vest));

    // A caller that skips the question: nothing moves, and the log says why.
    scene.equip.Equip(vest);
    scene.equip.Equip(saddlebag);
    EXPECT_EQ(scene.Where(vest), "pockets 0");
    EXPECT_EQ(scene.Where(saddlebag), "pockets 1");
    EXPECT_TRUE(scene.Changed().empty());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, Platform::ELogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("while the pet is on another location"), std::string::npos)
        << log.Lines()[0].text;

    scene.BringPet();
    EXPECT_TRUE(scene.equip.IsEquippable(vest));
    EXPECT_EQ(scene.equip.IsPetItemAndPetOnSameLocation(vest), std::make_pair(true, true));
    // The pet is here and the slot is free, yet the answer stays false. Pet things have to be put
    // on by an explicit Equip.
    EXPECT_FALSE(scene.equip.IsEquippableAndEmpty(vest)) << "pet things are never equipped automatically";
}

TEST(ItemEquipProvider, OnlyThePetsTwoGarmentsHaveAPetClothIndex) {
    using Ecs::Shared::ECloth;
    // The indices match the slots in the table above: a collar goes to petCloth 0 and a vest to
    // petCloth 1. The bag has a container of its own and no index here, so asking for it throws.
    EXPECT_EQ(Ecs::Storekeeper::ItemEquipProvider::GetPetClothIndex(ECloth::PetMask), 0);
    EXPECT_EQ(Ecs::Storekeeper::ItemEquipProvider::GetPetClothIndex(ECloth::PetBody), 1);
    try {
        (void)Ecs::Storekeeper::ItemEquipProvider::GetPetClothIndex(ECloth::PetBag);
        ADD_FAILURE() << "expected a failure";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Hint(), "cloth");
    }
}

// --- Automatic equipping ---

// A frame's share of the container systems: the Empty flag, automatic equipping, the pulse cleared.
struct AutoEquipping : Equipping {
    Ecs::Storekeeper::SetContainerIsEmptySystem empty{world.storekeeper};
    ::Storekeeper::AutoEquipSystem autoEquip{{equip}, world.storekeeper};
    Ecs::Storekeeper::ContainerRefreshSystem refresh{world.storekeeper};

    // Runs one frame before the test's own steps, so that changes left over from building the
    // scene are dealt with and don't mix with the first pick-up.
    AutoEquipping() { Frame(); }

    // Carries the item into the backpack cell, as a pick-up does, and runs a frame.
    ItemsEntity& PickUp(std::int32_t index, const std::string& kind) {
        ItemsEntity& item = Give("backpack", index, kind);
        // The flag is raised by hand, as it is what makes automatic equipping look at the
        // container during the frame.
        containers.at("backpack")->isChanged(true);
        Frame();
        return item;
    }
    // The order matters. Automatic equipping works on containers that are flagged as changed, and
    // the refresh lowers that flag, so it has to come last.
    void Frame() {
        RunSystem(empty);
        RunSystem(autoEquip);
        RunSystem(refresh);
    }
};

TEST(AutoEquipSystem, EachItemIsConsideredOnceWhenItArrives) {
    AutoEquipping scene;
    ItemsEntity& knife = scene.PickUp(0, "Knife");
    EXPECT_EQ(scene.Where(knife), "melee 0");
    EXPECT_TRUE(knife.isAutoEquipProcessed());

    ItemsEntity& machete = scene.PickUp(1, "Machete");
    EXPECT_EQ(scene.Where(machete), "backpack 1");

    // Frees the melee slot, then lets wood arrive so that the backpack is looked at again. The
    // machete stays where it is because it was already considered when it came, and a freed slot
    // does not reopen the question.
    scene.manipulator.ClearCell(scene.Id("melee", 0));
    scene.PickUp(2, "Wood");
    EXPECT_EQ(scene.Where(machete), "backpack 1") << "the slot freed after the machete came";
}

TEST(AutoEquipSystem, WhatItEquipsAndWhatItLeaves) {
    struct Case {
        const char* why;
        const char* kind;
        bool broken;
        float durability; // < 0 leaves the built one
        std::string lands;
    };
    const Case cases[] = {
        {"food never goes to the belt", "Soup", false, -1, "backpack 0"},
        {"medicine goes to the empty belt", "Pill", false, -1, "belt 0"},
        {"a garment", "Jacket", false, -1, "cloth 1"},
        {"a broken garment", "Jacket", true, -1, "backpack 0"},
        {"a weapon at durability 0", "Rifle", false, 0, "backpack 0"},
        {"a bag onto the empty spine", "Sack", false, -1, "spine 0"},
        {"a pet garment", "Collar", false, -1, "backpack 0"},
        {"a resource", "Wood", false, -1, "backpack 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AutoEquipping scene;
        scene.BringPet();
        ItemsEntity& item = scene.Give("backpack", 0, c.kind);
        item.isBroken(c.broken);
        // Only the current value is replaced and the maximum is kept. A durability of 0 stops the
        // rifle even though its broken flag is not set.
        if (c.durability >= 0) item.ReplaceDurability(c.durability, item.durability().Max);
        scene.containers.at("backpack")->isChanged(true);
        scene.Frame();
        EXPECT_EQ(scene.Where(item), c.lands);
    }
}

TEST(AutoEquipSystem, OnlyThePlayersPocketsAndBackpackAreWatched) {
    AutoEquipping scene;
    ItemsEntity& inChest = scene.Give("chest", 0, "Knife");
    scene.containers.at("chest")->isChanged(true);
    // Of the two containers, the chest is of a kind that is not watched, while the pockets are of
    // the right kind but no longer the player's. Each condition alone is enough to leave the item
    // alone.
    scene.containers.at("pockets")->isPlayerProperty(false);
    ItemsEntity& inPockets = scene.Give("pockets", 0, "Rifle");
    scene.containers.at("pockets")->isChanged(true);
    scene.Frame();
    EXPECT_EQ(scene.Where(inChest), "chest 0");
    EXPECT_EQ(scene.Where(inPockets), "pockets 0");
    // The item was not even looked at. Had it been marked, it would be passed over later, when it
    // does reach the player's pockets.
    EXPECT_FALSE(inChest.isAutoEquipProcessed());
}

// --- The can-upgrade flag ---

struct CountingHelper final : Ui::UpgradeItems::IUpgradeItemHelper {
    ItemsEntity* Upgrade(const Blueprints::BlueprintEntry&, ItemsEntity&) override { return nullptr; }
    Blueprints::ECanProduce CanUpgrade(const Blueprints::BlueprintEntry&) override {
        return static_cast<Blueprints::ECanProduce>(2); // not enough resources
    }
    bool CanUpgrade(const ItemsEntity&) override { return false; }
    void SetCanUpgrade() override { ++calls; }
    bool CellAccepts(const ItemsEntity&, const Zelk::Storekeeper::ItemId&) const override { return true; }
    int calls = 0;
};

TEST(UpdateCanUpgradeEquippedSystem, OneRefreshPerBatchOfInventoryAndEquipmentChanges) {
    ItemLayer::Scene scene;
    CountingHelper helper;
    Ecs::Storekeeper::UpdateCanUpgradeEquippedSystem system({helper}, scene.world.storekeeper);

    // Four containers change before the system runs once. The refresh covers everything worn and
    // carried, so one call is enough for the whole batch.
    for (const char* name : {"pockets", "backpack", "cloth", "melee"}) scene.containers.at(name)->isChanged(true);
    RunSystem(system);
    EXPECT_EQ(helper.calls, 1);

    scene.ClearChanged();
    for (const char* name : {"belt", "spine", "chest", "petCloth"}) scene.containers.at(name)->isChanged(true);
    // Ranged is equipment and would count, but its flag is down again before the system runs. What
    // matters is the state at that moment and not that a change took place.
    scene.containers.at("ranged")->isChanged(true);
    scene.containers.at("ranged")->isChanged(false);
    RunSystem(system);
    EXPECT_EQ(helper.calls, 1) << "neither inventory nor equipment, or no longer changed";
}

TEST(OwnerChangedUpdateCanUpgradeEquippedSystem, OneRefreshPerBatchOfGarmentsAndWeaponsPutOnOrTakenOff) {
    ItemLayer::Scene scene;
    CountingHelper helper;
    Ecs::Storekeeper::OwnerChangedUpdateCanUpgradeEquippedSystem system({helper}, scene.world.items);

    ItemsEntity& hat = scene.Give("pockets", 0, "Hat");
    ItemsEntity& knife = scene.Give("pockets", 1, "Knife");
    ItemsEntity& pill = scene.Give("pockets", 2, "Pill");
    // Three owners arrive in one batch. Hat and knife both qualify, yet together they cause a
    // single refresh.
    hat.AddOwner(ItemLayer::Player);
    knife.AddOwner(ItemLayer::Player);
    pill.AddOwner(ItemLayer::Player);
    RunSystem(system);
    EXPECT_EQ(helper.calls, 1);

    // Taking off the owner is watched as well as giving one. The pill shows that the item's type
    // still filters on removal, and the hat then brings the second refresh.
    pill.RemoveOwner();
    RunSystem(system);
    EXPECT_EQ(helper.calls, 1) << "a consumable is neither";
    hat.RemoveOwner();
    RunSystem(system);
    EXPECT_EQ(helper.calls, 2);
}

} // namespace
