// Giving items to a creature: the core's one-container rule and its order of containers, the belt
// that only tops up, the dog that carries for the player while following, the mailbox that takes
// the player's overflow, and the HUD marks.

#include "GivingScene.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GivingTest {
namespace {

using namespace GivingWorld;
using Giving = GivingWorld::Scene;

// Wood takes 10 to a cell here, so 30 equals the free room of both containers together, 20 + 10,
// and is still refused: an amount is not split between them.
TEST(Giving, TheWholeAmountMustFitOneContainerElseThePlayersGoesToTheMailbox) {
    Giving scene(2, 1); // room for 20 wood in the pockets and 10 in the backpack
    const std::string pockets = scene.Describe("pockets");
    const std::string backpack = scene.Describe("backpack");
    EXPECT_FALSE(scene.give.CanGive(Player, ItemId("Wood"), 30));
    EXPECT_FALSE(scene.give.TryGive(Player, ItemId("Wood"), 30));
    EXPECT_EQ(scene.Describe("pockets"), pockets);
    EXPECT_EQ(scene.Describe("backpack"), backpack);
    EXPECT_TRUE(scene.Changed().empty());
    EXPECT_EQ(scene.saves.merged, 0);

    // False here means that no container took the items, not that they are lost: all 30 are in the
    // mailbox.
    EXPECT_FALSE(scene.safe.Give(Player, ItemId("Wood"), 30));
    EXPECT_EQ(scene.Mailed(), (Strings{"Wood 30"}));
    EXPECT_TRUE(scene.Mark(EHudOrganizerButton::Storage));
    EXPECT_TRUE(scene.Changed().empty());

    // What fits whole is given.
    EXPECT_TRUE(scene.safe.GiveToPlayer(ItemId("Wood"), 20));
    // Still the one entry from before; the 20 fill the two pocket cells.
    EXPECT_EQ(scene.Mailed().size(), 1u);
}

TEST(Giving, TheBeltTopsUpAStackButTakesNoNewOne) {
    struct Case {
        const char* name;
        int onBelt;
        const char* given;
        const char* into;
    };
    // Five Soup fill a stack. With 2 on the belt the gift makes 4 and stays there; with 5, with a
    // different item or with nothing on the belt, the 2 go to the pockets.
    for (const Case& c : {Case{"a stack with room", 2, "Soup", "belt"}, Case{"a full stack", 5, "Soup", "pockets"},
                          Case{"another item", 2, "Pill", "pockets"}, Case{"an empty belt", 0, "Soup", "pockets"}}) {
        SCOPED_TRACE(c.name);
        Giving scene;
        if (c.onBelt > 0) scene.Give("belt", 0, "Soup", c.onBelt);
        ASSERT_TRUE(scene.give.TryGive(Player, ItemId(c.given), 2));
        EXPECT_EQ(scene.Changed(), (Strings{c.into}));
        EXPECT_EQ(scene.stacks.Count(scene.containers.at(c.into)->container().Id, ItemId(c.given)),
                  std::string(c.into) == "belt" ? c.onBelt + 2 : 2);
        EXPECT_EQ(scene.saves.merged, 1);
    }
}

// At 10 to a cell, 15 Wood need two cells, yet the pockets are listed once and one save is asked
// for.
TEST(Giving, AGiveIntoThePocketsMarksOnlyThemAndAsksForOneMergedSave) {
    Giving scene;
    ASSERT_TRUE(scene.give.CanGive(Player, ItemId("Wood"), 15));
    ASSERT_TRUE(scene.give.TryGive(Player, ItemId("Wood"), 15));
    EXPECT_EQ(scene.Changed(), (Strings{"pockets"}));
    EXPECT_EQ(scene.saves.merged, 1);
    EXPECT_EQ(scene.saves.forced, 0);
    EXPECT_EQ(scene.stacks.Count(scene.containers.at("pockets")->container().Id, ItemId("Wood")), 15);
    // A receiver without containers gets nothing, and a stranger's items are lost.
    EXPECT_FALSE(scene.give.CanGive(InstanceId(77), ItemId("Wood"), 1));
    // The mailbox is there for the player's items, so a failed give to someone else leaves it
    // empty.
    EXPECT_FALSE(scene.safe.Give(InstanceId(77), ItemId("Wood"), 1));
    EXPECT_TRUE(scene.Mailed().empty());
}

TEST(Giving, TheDogCarriesForThePlayerWhileFollowing) {
    struct Case {
        Ecs::Npc::ENpcState state;
        bool given;
        InstanceId agent;
    };
    for (const Case& c :
         {Case{Ecs::Npc::ENpcState::Follow, true, Pet}, Case{Ecs::Npc::ENpcState::Stay, false, Player}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Giving scene(1, 1);
        // One Stone cell each leaves the player's own containers no room, so the Wood can land
        // only on the dog.
        scene.Fill("pockets", 0, 1, "Stone");
        scene.Fill("backpack", 0, 1, "Stone");
        scene.BringPet(c.state);
        // TryGive writes the agent on failure too: Pet when the dog carries, Player when the dog
        // stays behind and the give fails. A caller must read the return value, not the agent, to
        // know whether it worked.
        InstanceId agent(0);
        EXPECT_EQ(scene.give.TryGive(Player, ItemId("Wood"), 3, agent), c.given);
        EXPECT_EQ(agent, c.agent);
        EXPECT_EQ(scene.stacks.Count(scene.containers.at("petBackpack")->container().Id, ItemId("Wood")),
                  c.given ? 3 : 0);
        EXPECT_EQ(scene.Changed(), c.given ? Strings{"petBackpack"} : Strings{});
        // Only the player has a second carrier, and CanGive asks the receiver alone.
        EXPECT_FALSE(scene.give.CanGive(Player, ItemId("Wood"), 3));
        // The stranger's failed give names the stranger even in the Follow case; the dog does not
        // step in there.
        InstanceId strangerAgent(0);
        EXPECT_FALSE(scene.give.TryGive(Stranger, ItemId("Axe"), 9, strangerAgent));
        EXPECT_EQ(strangerAgent, Stranger);
    }
}

TEST(Giving, TheMailboxMarkIsForTheNineKindsOfGear) {
    struct Case {
        const char* item;
        bool marked;
    };
    for (const Case& c : {Case{"Note", false}, Case{"Wood", true}, Case{"Soup", true}, Case{"Hat", true},
                          Case{"Knife", true}, Case{"Axe", true}}) {
        SCOPED_TRACE(c.item);
        // With no cells in pockets or backpack each item goes to the mailbox, so the rows differ
        // only in the mark.
        Giving scene(0, 0);
        EXPECT_FALSE(scene.safe.GiveToPlayer(ItemId(c.item), 1));
        EXPECT_EQ(scene.Mailed(), (Strings{std::string(c.item) + " 1"}));
        EXPECT_EQ(scene.Mark(EHudOrganizerButton::Storage), c.marked);
    }
    using Zelk::Storekeeper::EItemType;
    // Five marked rows above and these four types make the nine; the static test needs no item or
    // scene.
    for (EItemType type : {EItemType::Ammo, EItemType::DrawingTube, EItemType::Drawing, EItemType::Dropbox})
        EXPECT_TRUE(Storekeeper::PickingUp::SafeGiveStrategy::MarksStorage(type)) << ToString(type);
    for (EItemType type : {EItemType::Trash, EItemType::Quest, EItemType::Structure, EItemType::Booster,
                           EItemType::Drone, EItemType::Modification})
        EXPECT_FALSE(Storekeeper::PickingUp::SafeGiveStrategy::MarksStorage(type)) << ToString(type);
}

TEST(Giving, NewGearForATakenSlotMarksTheInventory) {
    struct Case {
        const char* item;
        bool marked;
    };
    // The knife and the jacket take one slot each. Machete and Jacket aim at those; Rifle and Hat
    // have a free slot of their own, and Wood is neither wielded nor worn.
    for (const Case& c :
         {Case{"Machete", true}, Case{"Rifle", false}, Case{"Jacket", true}, Case{"Hat", false}, Case{"Wood", false}}) {
        SCOPED_TRACE(c.item);
        Giving scene;
        scene.Give("melee", 0, "Knife");
        scene.Give("cloth", 1, "Jacket");
        EXPECT_TRUE(scene.notify.GiveToPlayer(ItemId(c.item), 1));
        EXPECT_EQ(scene.Mark(EHudOrganizerButton::Inventory), c.marked);
    }
    // Items that went to the mailbox set no inventory mark.
    Giving full(0, 0);
    full.Give("melee", 0, "Knife");
    EXPECT_FALSE(full.notify.GiveToPlayer(ItemId("Machete"), 1));
    EXPECT_FALSE(full.Mark(EHudOrganizerButton::Inventory));
    EXPECT_TRUE(full.Mark(EHudOrganizerButton::Storage));
}

TEST(Giving, APutThatFailsAfterTheRoomTestSaidYesChangesNothingAndMailsTheItems) {
    // Nails merge: the room test says yes when part fits, the put is all or nothing.
    Giving scene(1, 1);
    scene.Give("pockets", 0, "Nails", 3);
    scene.Fill("backpack", 0, 1, "Stone");
    // Drops the marks left by the set-up, so that Changed() below can only report the give.
    scene.ClearChanged();
    const std::string before = scene.Describe("pockets");
    ASSERT_TRUE(scene.stacks.IsEnoughSpace(scene.containers.at("pockets")->container().Id, ItemId("Nails"), 4));

    // CanGive is no promise: 4 more Nails fit in part beside the 3 in the single pocket cell, but
    // 7 do not fit whole, so TryGive still refuses and must leave the stack at 3.
    EXPECT_TRUE(scene.give.CanGive(Player, ItemId("Nails"), 4));
    EXPECT_FALSE(scene.give.TryGive(Player, ItemId("Nails"), 4));
    EXPECT_EQ(scene.Describe("pockets"), before);
    EXPECT_TRUE(scene.Changed().empty());
    EXPECT_EQ(scene.saves.merged, 0);

    // The safe give goes by the result of the put, not by CanGive alone, or these 4 Nails would be
    // lost.
    EXPECT_FALSE(scene.safe.GiveToPlayer(ItemId("Nails"), 4));
    EXPECT_EQ(scene.Mailed(), (Strings{"Nails 4"}));
    EXPECT_EQ(scene.Describe("pockets"), before);
    EXPECT_TRUE(scene.Mark(EHudOrganizerButton::Storage));
}

TEST(Giving, AnUnknownItemFailsBeforeAnythingChanges) {
    Giving scene;
    Platform::LogCapture log;
    EXPECT_THROW(scene.give.CanGive(Player, ItemId("Nope"), 1), Platform::Exception);
    // The exception passes through the safe give, so an unknown item is not mailed either.
    EXPECT_THROW(scene.safe.GiveToPlayer(ItemId("Nope"), 1), Platform::Exception);
    EXPECT_TRUE(scene.Mailed().empty());
    EXPECT_TRUE(scene.Changed().empty());
}

} // namespace

} // namespace GivingTest
