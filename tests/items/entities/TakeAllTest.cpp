// Take-all and toss: which containers give and receive on each side of an open exchange, the
// refusal when nothing can receive, the controller's marks, and the toss into the base's chests.

#include "TransferScene.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::ETossSelfMode;
using TransferWorld::Player;
using TransferWorld::Scene;
using TransferWorld::Strings;
using Zelk::Storekeeper::ETossSide;

// The kinds handed to the controller as the player's side. The compound that joins the two is left
// out on purpose, so it must stay without a mark.
constexpr std::array<EContainerType, 2> Carried{EContainerType::Pockets, EContainerType::Backpack};

// "mine" (the player's side) holds a knife and "theirs" (the other side) five stones.
struct Exchange : Scene {
    // The toss marks are set by hand here, so these tests drive the take-all directly, without the
    // controller. Each box has two cells and one of them free, so either side always has room for
    // the other's single stack. When nothing moves, the cause is therefore a mode or a block and
    // not a lack of space.
    Exchange() {
        Box("mine", 2).isTossSelf(true);
        Box("theirs", 2).isTossOther(true);
        Give("mine", 0, "Knife");
        Give("theirs", 0, "Stone", 5);
    }
};

// A row changes one container only and leaves the other with no mode and no block, so the outcome
// can be traced to that one setting. Self moves theirs into mine, Other moves mine into theirs.
TEST(TakeAllTest, EachSideTakesPartAsItsModeAndBlockSay) {
    struct ModeCase {
        const char* name;
        const char* container;
        // With nullopt the mode component is not added at all, which is the plain container that
        // both gives and receives.
        std::optional<ETossSelfMode> mode;
        // A block counts only on a put-all: theirs then can't receive and mine can't give. On a
        // take-all the same block changes nothing on either side.
        bool blocked;
        ETossSide towards;
        const char* mine;
        const char* theirs;
        // True only when no container may receive. A source that may not give is silent: with mine
        // set to receive-only, a put-all leaves the knife in place and shows no message, while a
        // send-only mine on a take-all is refused with one.
        bool refused;
    };
    const ModeCase cases[] = {
        {"take-all fills the player's side", "mine", std::nullopt, false, ETossSide::Self, "Knife:1 Stone:5", "_ _",
         false},
        {"put-all fills the other side", "mine", std::nullopt, false, ETossSide::Other, "_ _", "Stone:5 Knife:1",
         false},
        {"a send-only container of mine receives nothing", "mine", ETossSelfMode::SendOnly, false, ETossSide::Self,
         "Knife:1 _", "Stone:5 _", true},
        {"a send-only container of mine gives", "mine", ETossSelfMode::SendOnly, false, ETossSide::Other, "_ _",
         "Stone:5 Knife:1", false},
        {"a receive-only container of mine is filled", "mine", ETossSelfMode::ReceiveOnly, false, ETossSide::Self,
         "Knife:1 Stone:5", "_ _", false},
        {"a receive-only container of mine is never emptied", "mine", ETossSelfMode::ReceiveOnly, false,
         ETossSide::Other, "Knife:1 _", "Stone:5 _", false},
        {"a send-only container of theirs gives on a take-all", "theirs", ETossSelfMode::SendOnly, false,
         ETossSide::Self, "Knife:1 Stone:5", "_ _", false},
        {"a send-only container of theirs receives nothing on a put-all", "theirs", ETossSelfMode::SendOnly, false,
         ETossSide::Other, "Knife:1 _", "Stone:5 _", true},
        {"a receive-only container of theirs gives nothing", "theirs", ETossSelfMode::ReceiveOnly, false,
         ETossSide::Self, "Knife:1 _", "Stone:5 _", false},
        {"a receive-only container of theirs receives", "theirs", ETossSelfMode::ReceiveOnly, false, ETossSide::Other,
         "_ _", "Stone:5 Knife:1", false},
        {"a blocked container of theirs is no destination", "theirs", std::nullopt, true, ETossSide::Other, "Knife:1 _",
         "Stone:5 _", true},
        {"a blocked container of theirs still gives", "theirs", std::nullopt, true, ETossSide::Self, "Knife:1 Stone:5",
         "_ _", false},
        {"a blocked container of mine still receives", "mine", std::nullopt, true, ETossSide::Self, "Knife:1 Stone:5",
         "_ _", false},
        {"a blocked container of mine gives nothing", "mine", std::nullopt, true, ETossSide::Other, "Knife:1 _",
         "Stone:5 _", false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, because a take moves the items and its messages pile up in the
        // scene.
        Exchange scene;
        StorekeeperEntity& container = scene.At(c.container);
        if (c.mode) container.AddTossSelfMode(*c.mode);
        container.isContainerBlocked(c.blocked);

        scene.takeAll.TakeFrom(c.towards);

        EXPECT_EQ(scene.Describe("mine"), c.mine);
        EXPECT_EQ(scene.Describe("theirs"), c.theirs);
        // The whole list is compared, so a second message or an unexpected one fails the row as
        // well.
        EXPECT_EQ(scene.Messages(), c.refused ? Strings{"Message.Action.Impossible"} : Strings{});
    }
}

TEST(TakeAllTest, TheRefusalShowsTheImpossibleMessageForThreeSeconds) {
    Exchange scene;
    scene.At("theirs").isContainerBlocked(true);
    scene.takeAll.TakeFrom(ETossSide::Other);
    // Stops the test here if the count is wrong, since front() on an empty list is undefined.
    ASSERT_EQ(scene.messages.Entries().size(), 1u);
    const auto& entry = scene.messages.Entries().front();
    EXPECT_EQ(entry.Key, "Message.Action.Impossible");
    EXPECT_EQ(entry.Domain, "");
    EXPECT_EQ(entry.Additional, "");
    EXPECT_EQ(entry.Duration, 3.0F);
}

// The answer speaks of the source, not of whether something moved: two of three knives taken still
// gives false, because one stays behind.
TEST(TakeAllTest, TheControllerAnswersWhetherTheOtherContainerWasEmptied) {
    struct TakeCase {
        const char* name;
        std::int32_t pockets;
        bool emptied;
        const char* crate;
    };
    const TakeCase cases[] = {
        {"everything fits", 3, true, "_ _ _"},
        {"too little room keeps the rest", 2, false, "_ _ Knife:1"},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A backpack of zero cells leaves the pockets as the only room. Three cells take all three
        // knives, two cells leave the last one in the crate's third cell.
        Scene scene(c.pockets, 0);
        scene.Box("crate", 3);
        scene.Fill("crate", 0, 3, "Knife");

        scene.controller.SetContainers(Player, Carried, scene.IdOf("crate"));
        EXPECT_EQ(scene.controller.Take(ETossSide::Self), c.emptied);
        EXPECT_EQ(scene.Describe("crate"), c.crate);
        scene.controller.Clear();
    }
}

TEST(TakeAllTest, ClearLeavesNoMarkOfTheController) {
    Scene scene;
    scene.Box("crate", 1);
    scene.controller.SetContainers(Player, Carried, scene.IdOf("crate"));
    EXPECT_TRUE(scene.At("pockets").isTossSelf());
    EXPECT_TRUE(scene.At("backpack").isTossSelf());
    EXPECT_FALSE(scene.At("compound").isTossSelf());
    EXPECT_TRUE(scene.At("crate").isTossOther());

    scene.controller.Clear();
    // Counting the groups of the whole context catches a mark left on any entity, not just on the
    // containers named above.
    EXPECT_EQ(scene.world.storekeeper.GetGroup(StorekeeperMatcher::TossSelf()).count(), 0);
    EXPECT_EQ(scene.world.storekeeper.GetGroup(StorekeeperMatcher::TossOther()).count(), 0);
    // Nothing is remembered: a take now has no other container, whose cells can't hold anything.
    EXPECT_TRUE(scene.controller.Take(ETossSide::Self));
    // Clear removed the marks of the player's side too, so nothing can receive and the take is
    // refused, even though its answer is true.
    EXPECT_EQ(scene.Messages(), Strings{"Message.Action.Impossible"});
}

TEST(TakeAllTest, TossToInventoryAndBaseFillsTheSharedGroupInOrderThenPocketsAndBackpack) {
    Scene scene(1, 1);
    scene.Box("chest1", 1).isSharedContainer(true);
    scene.Box("chest2", 1).isSharedContainer(true);
    // The stones occupy the only cell of the pockets and of the backpack, which leaves the two
    // chests as the free cells.
    scene.Give("pockets", 0, "Stone", 5);
    scene.Give("backpack", 0, "Stone", 5);
    scene.BringFollowingPet(true);
    // Three kinds for two free cells: the room question counts one cell per kind.
    scene.Give("petBackpack", 0, "Knife");
    scene.Give("petBackpack", 1, "Machete");
    scene.Give("petBackpack", 2, "Rifle");

    std::vector<std::string> order;
    for (const StorekeeperEntity* container : scene.toss.Begin().GetChests().GetInventory().Complete()) {
        for (const auto& [name, entity] : scene.containers) {
            if (entity == container) order.push_back(name);
        }
    }
    // The scene marks the pockets and the backpack as shared, so they come first in the shared
    // group, ahead of the chests made later, and once more when the inventory is appended. The
    // chain doesn't drop repeats, and the compound is absent because it isn't shared.
    EXPECT_EQ(order, (Strings{"pockets", "backpack", "chest1", "chest2", "pockets", "backpack"}));

    std::vector<StorekeeperEntity*> pet{&scene.At("petBackpack")};
    EXPECT_EQ(scene.toss.CountNotEmpty(pet), 3);
    // Three filled cells against two free ones gives false. That answer is only advice: the toss
    // below still moves what fits, the knife to chest1 and the machete to chest2, and the rifle
    // keeps its own cell.
    EXPECT_FALSE(scene.toss.CanTransfer(pet));
    scene.toss.TossToInventoryAndBase(pet);
    EXPECT_EQ(scene.Describe("chest1"), "Knife:1");
    EXPECT_EQ(scene.Describe("chest2"), "Machete:1");
    EXPECT_EQ(scene.Describe("petBackpack"), "_ _ Rifle:1 _ _");

    // With the stones gone from the pockets, the rifle has a place, and the answer says so.
    scene.Cell("pockets", 0).Remove(5);
    EXPECT_TRUE(scene.toss.CanTransfer(pet));
    scene.toss.TossToInventory(pet);
    EXPECT_EQ(scene.Describe("pockets"), "Rifle:1");
    EXPECT_EQ(scene.toss.CountNotEmpty(pet), 0);
}

} // namespace
