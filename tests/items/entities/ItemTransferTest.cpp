// Moving whole groups of containers into others: where each cell goes, what is reported as
// touched, and which containers are told they changed.

#include "TransferScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using TransferWorld::Scene;
using TransferWorld::Strings;
using Zelk::Storekeeper::ContainerId;

// One row of the table below. Sources and targets are names, not pointers, because a row's boxes
// exist only after setUp has run on that row's own scene.
struct TransferCase {
    const char* name;
    // Lays out the containers; "crate" is the source unless sources say otherwise.
    std::function<void(Scene&)> setUp;
    Strings sources;
    Strings targets;
    // Container name to its cells as "Kind:quantity" or "_".
    std::vector<std::pair<std::string, std::string>> after;
    // Expected return of Transfer, as names. In the rows a container appears here when a cell was
    // emptied completely: the source, and the target that took the last of it.
    Strings touched;
    // Expected change reports. This can be wider than touched, since a target that took just part
    // of a pile is listed here too.
    Strings changed;
};

TEST(ItemTransferTest, MovesEachCellToTheFirstTargetThatTakesIt) {
    const TransferCase cases[] = {
        {"empty sources",
         [](Scene& s) {
             s.Box("crate", 3);
             s.Box("a", 2);
         },
         {"crate"},
         {"a"},
         {{"crate", "_ _ _"}, {"a", "_ _"}},
         {},
         {}},
        {"a non-stackable item to the second target's first free cell",
         [](Scene& s) {
             s.Box("crate", 2);
             s.Box("a", 1);
             s.Box("b", 3);
             // The one cell of a holds Stone, so the knife goes on to b, where cell 0 is taken as
             // well, and lands in cell 1.
             s.Give("crate", 1, "Knife");
             s.Give("a", 0, "Stone", 5);
             s.Give("b", 0, "Stone", 2);
         },
         {"crate"},
         {"a", "b"},
         {{"crate", "_ _"}, {"a", "Stone:5"}, {"b", "Stone:2 Knife:1 _"}},
         {"b", "crate"},
         {"b", "crate"}},
        {"the cell's own container is passed over",
         [](Scene& s) {
             s.Box("crate", 2);
             // The scene already has pockets, so no Box call is needed. It is both the source and
             // the first target; if it were not skipped, the knife would find its own container
             // first and never reach the crate.
             s.Give("pockets", 0, "Knife");
         },
         {"pockets"},
         {"pockets", "crate"},
         {{"crate", "Knife:1 _"}},
         {"crate", "pockets"},
         {"crate", "pockets"}},
        {"a compound's cell belongs to the child that holds it",
         [](Scene& s) {
             s.Box("crate", 2);
             // The source is the compound, yet the results name pockets, the child where the knife
             // lies. The skip of a cell's own container must therefore compare with the child, not
             // with the compound that was passed in.
             s.Give("pockets", 0, "Knife");
         },
         {"compound"},
         {"pockets", "crate"},
         {{"crate", "Knife:1 _"}, {"pockets", "_ _ _ _ _ _ _ _ _ _"}},
         {"crate", "pockets"},
         {"crate", "pockets"}},
        {"a pile of 30 split 12 and 18",
         [](Scene& s) {
             s.Box("crate", 1);
             s.Box("a", 2);
             s.Box("b", 2);
             s.Give("crate", 0, "Wood", 30);
             // A cell takes at most 10 Wood. Container a adds 2 to its 8 and puts 10 in its free
             // cell, 12 in all; the remaining 18 go to b as 10 and 8.
             s.Give("a", 0, "Wood", 8);
         },
         {"crate"},
         {"a", "b"},
         {{"crate", "_"}, {"a", "Wood:10 Wood:10"}, {"b", "Wood:10 Wood:8"}},
         {"b", "crate"},
         // Also the target that took only part of the pile.
         {"a", "b", "crate"}},
        {"a pile that fits nowhere stays whole",
         [](Scene& s) {
             s.Box("crate", 1);
             s.Box("a", 1);
             s.Give("crate", 0, "Wood", 7);
             s.Give("a", 0, "Stone", 5);
         },
         {"crate"},
         {"a"},
         {{"crate", "Wood:7"}, {"a", "Stone:5"}},
         {},
         {}},
        {"part of a pile stays, and both sides are told",
         [](Scene& s) {
             s.Box("crate", 1);
             s.Box("a", 1);
             s.Give("crate", 0, "Wood", 7);
             // There is room for 10 - 6 = 4, so 3 of the 7 stay in the crate. No cell was emptied,
             // which is why touched is empty although both containers changed.
             s.Give("a", 0, "Wood", 6);
         },
         {"crate"},
         {"a"},
         {{"crate", "Wood:3"}, {"a", "Wood:10"}},
         {},
         {"a", "crate"}},
    };
    for (const TransferCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row keeps items and change reports of one row out of the next.
        Scene scene;
        c.setUp(scene);
        // Filling the boxes may report changes itself; they are dropped so that Changed() shows
        // the transfer alone.
        scene.ClearChanged();
        std::vector<StorekeeperEntity*> sources;
        std::vector<StorekeeperEntity*> targets;
        for (const std::string& name : c.sources) sources.push_back(&scene.At(name));
        for (const std::string& name : c.targets) targets.push_back(&scene.At(name));

        const auto touched = scene.Names(scene.transfer.Transfer(sources, targets));

        EXPECT_EQ(touched, c.touched);
        // Just the containers named in the row are compared, so a row may leave one out, as the
        // third does with pockets.
        for (const auto& [name, cells] : c.after) EXPECT_EQ(scene.Describe(name), cells) << name;
        EXPECT_EQ(scene.Changed(), c.changed);
    }
}

TEST(ItemTransferTest, AWholeItemKeepsItsEntityAndAPlacedPileEndsItsOwn) {
    Scene scene;
    scene.Box("crate", 2);
    scene.Box("a", 1);
    scene.Box("b", 2);
    ItemsEntity& knife = scene.Give("crate", 0, "Knife");
    // A durability of 12 out of 40 marks this very knife, so the check after the move shows that
    // its state travelled with it.
    knife.ReplaceDurability(12.0F, 40.0F);
    ItemsEntity& wood = scene.Give("crate", 1, "Wood", 4);
    // The id is copied before the move, to be compared with what the target cell holds afterwards.
    const auto instance = knife.itemInstanceId().Value;

    std::vector<StorekeeperEntity*> sources{&scene.At("crate")};
    // Targets are given as container ids here, while the table above passes entity pointers. The
    // knife from cell 0 takes the single cell of a, so the wood from cell 1 has to go to b.
    std::vector<ContainerId> targets{scene.IdOf("a"), scene.IdOf("b")};
    (void)scene.transfer.Transfer(sources, targets);

    EXPECT_EQ(scene.Cell("a", 0).Item(), instance);
    EXPECT_EQ(knife.durability().Value, 12.0F);
    EXPECT_FALSE(knife.isDestroyed());
    // The wood now lives in a new instance of b; the crate's entity left its cell and was ended.
    EXPECT_TRUE(wood.isDestroyed());
    EXPECT_EQ(scene.Describe("b"), "Wood:4 _");
    // The pile has ended but its entity has not been cleaned up yet, so its old id can still be
    // read for the comparison.
    EXPECT_NE(scene.Cell("b", 0).Item(), wood.itemInstanceId().Value);
}

TEST(ItemTransferTest, TheTouchedListIsTheProcessorsOwnAndStartsAnewEachTime) {
    Scene scene;
    scene.Box("crate", 1);
    scene.Box("a", 2);
    scene.Give("crate", 0, "Knife");
    std::vector<StorekeeperEntity*> crate{&scene.At("crate")};
    std::vector<StorekeeperEntity*> a{&scene.At("a")};
    // Names turns the result into strings at once, before the next call to Transfer starts the
    // list again.
    EXPECT_EQ(scene.Names(scene.transfer.Transfer(crate, a)), (Strings{"a", "crate"}));
    // The crate is empty by now. A list that was not reset would still hold the two names from the
    // first call.
    EXPECT_TRUE(scene.transfer.Transfer(crate, a).empty());
}

TEST(ItemTransferTest, CountsAndAsksForRoomOverWholeGroups) {
    struct RoomCase {
        const char* name;
        // Wood already in the single cell of b. With 10 to a cell, the room is 10 - targetWood: 5
        // leaves 5, and 4 leaves 6.
        int targetWood;
        bool fits;
    };
    // The crate holds 3 and 3 of one kind; a single cell of b is the only room.
    const RoomCase cases[] = {
        {"the two cells count as one total of 6 against a room of 5", 5, false},
        {"a room of 6 takes the total", 4, true},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.Box("crate", 3);
        scene.Box("b", 1);
        scene.Give("crate", 0, "Wood", 3);
        // Cell 1 stays empty between the two piles, so CountNotEmpty has to give 2 and not the 3
        // cells of the crate.
        scene.Give("crate", 2, "Wood", 3);
        scene.Give("b", 0, "Wood", c.targetWood);
        std::vector<StorekeeperEntity*> crate{&scene.At("crate")};
        std::vector<StorekeeperEntity*> b{&scene.At("b")};
        // Taken one by one, each pile of 3 would fit a room of 5; just the total of 6 shows that
        // they do not fit together.
        EXPECT_EQ(scene.transfer.CanTransfer(crate, b), c.fits);
        EXPECT_EQ(scene.transfer.CountNotEmpty(crate), 2);
        // Asking again gives the same answer: nothing of the last question is left over.
        EXPECT_EQ(scene.transfer.CanTransfer(crate, b), c.fits);
    }

    Scene empty;
    empty.Box("crate", 3);
    // A target with no cells at all still accepts an empty source, because there is nothing to
    // place.
    empty.Box("b", 0);
    std::vector<StorekeeperEntity*> crate{&empty.At("crate")};
    std::vector<StorekeeperEntity*> b{&empty.At("b")};
    EXPECT_TRUE(empty.transfer.CanTransfer(crate, b));
    EXPECT_EQ(empty.transfer.CountNotEmpty(crate), 0);
}

} // namespace
