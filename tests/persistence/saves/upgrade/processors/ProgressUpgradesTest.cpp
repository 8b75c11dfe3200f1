// The progress upgrades: the run order of every processor, the retired quests and tutorial names,
// the counters, and the City tutorial put back before its first quest.

#include "UpgradeWorld.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "persistence/saves/upgrade/UpgradeProjectController.h"
#include "persistence/saves/upgrade/processors/BaseRecordUpgrades.h"
#include "persistence/saves/upgrade/processors/HoldingsUpgrades.h"
#include "persistence/saves/upgrade/processors/ProgressUpgrades.h"
#include "persistence/saves/upgrade/processors/WorldUpgrades.h"
#include "platform/core/TypeText.h"
#include "startup/scenes/LocationsDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

namespace ProgressUpgradesTest {
namespace {

using namespace UpgradeProcessorsTests;

using Ecs::Upgrade::Version;

// This is the target version handed to the direct Upgrade calls below. FixedVersion carries the
// same 2.0.0 for the runs through the controller, so change both together to keep the two routes
// testing the same update.
const Version Current{2, 0, 0};

// Presents a chosen previous version to the controller. IsUpdate is true whatever that version is,
// so the processors are held back only by their own version thresholds.
class FixedVersion final : public Ecs::Upgrade::IUpdateVersionProvider {
public:
    // The text is built from the parameter, not from _previous, so it does not depend on the order
    // in which the members are initialised.
    explicit FixedVersion(Version previous) : _previous(previous), _string(previous.ToString()) {}
    const std::string& PreviousString() const override { return _string; }
    const Version& Previous() const override { return _previous; }
    const Version& Current() const override { return _current; }
    bool IsUpdate() const override { return true; }

private:
    Version _previous;
    Version _current{2, 0, 0};
    // Kept as a member because PreviousString returns a reference, which must outlive the call.
    std::string _string;
};

std::string Where(const NpcEntity& npc) { return npc.whereabouts().Name.Value() + " " + npc.whereabouts().Point; }

// Reads the dynamic type through the reference and keeps what follows the last colon:
// "Ecs::Upgrade::FistsUpdate" gives "FistsUpdate". Without a colon rfind returns npos, npos + 1
// wraps to 0, and the whole name is kept.
std::string ShortName(const Ecs::Upgrade::IUpgradeVersionProcessor& processor) {
    const std::string name = Platform::TypeText(typeid(processor));
    return name.substr(name.rfind(':') + 1);
}

// Every processor, in the order the project binds them.
struct AllProcessors : UpgradeWorld {
    // One known location is enough here: the run order tests store no map records, so the location
    // fix has nothing to convert and shows itself only through its save.
    Plan::LocationsDatabase locations = Plan::LocationsDatabase::Parse(
        R"([{"Id": "Location.Forest", "Scene": "Forest", "Presets": [{"Id": "Forest.Day"}]}])", "locations.json");

    // UpgradeWorld is a base class, so its contexts and fakes are built before these processors
    // and destroyed after them. Moving them into this struct below the processors would break
    // that.
    Ecs::Upgrade::StartGameStatisticsUpdate startGame{statistics};
    Ecs::Upgrade::FixNpcWhereaboutsUpdate npcWhereabouts{npc, statistics, quests, factory};
    Ecs::Upgrade::FixEllieToCafeWhereaboutsUpdate ellieToCafe{npc, shared};
    Ecs::Upgrade::FixDogWhereaboutsUpdate dogWhereabouts{npc, statistics};
    Ecs::Upgrade::FixQuestsUpdate fixQuests{quests, factory};
    Ecs::Upgrade::FixQuests156Update fixQuests156{quests, factory};
    Ecs::Upgrade::FixNpcWhereaboutsLocationUpdate npcLocations{npc};
    Ecs::Upgrade::FixLockedCellsAfterUpdate lockedCells{data, shared};
    Ecs::Upgrade::ResetChestVipCellsUpdate vipCells{data};
    Ecs::Upgrade::ResetOffersAfterUpdate resetOffers{data, offers, controller, statistics};
    Ecs::Upgrade::AddRaidQuestAfterUpdate raidQuest{statistics, quests, factory};
    Ecs::Upgrade::SendDogBackpackAfterUpdate dogBackpack{mailbox};
    Ecs::Upgrade::FixTutorialUpdate tutorials{shared};
    Ecs::Upgrade::FixLocationsUpdate fixLocations{data, locations};
    Ecs::Upgrade::FixTutorialQuestsAfterUpdate tutorialQuests{statistics};
    Ecs::Upgrade::DropDroneUpdate drone{shared};
    Ecs::Upgrade::ReturnDraftsAfterUpdate drafts{shared, mailbox, data};
    Ecs::Upgrade::FistsUpdate fists{shared};
    Ecs::Upgrade::FixStartQuestUpdate startQuest{quests, shared, scheduler};
    Ecs::Upgrade::BinarySaveInventoryUpdate tradeInventory{data, mailbox, inventory};
    Ecs::Upgrade::CorrectChestCountUpdate chestCount{data};

    // The position in this list decides between processors whose Order() is equal, so a new
    // processor has to be inserted where the project binds it, not simply appended. The pointers
    // lead to members and are valid only while the fixture lives.
    std::vector<Ecs::Upgrade::IUpgradeVersionProcessor*> Bound() {
        return {&startGame,    &npcWhereabouts, &ellieToCafe,    &dogWhereabouts, &fixQuests, &fixQuests156,
                &npcLocations, &lockedCells,    &vipCells,       &resetOffers,    &raidQuest, &dogBackpack,
                &tutorials,    &fixLocations,   &tutorialQuests, &drone,          &drafts,    &fists,
                &startQuest,   &tradeInventory, &chestCount};
    }
};

// The test framework builds a new fixture for each test, so counters, mailbox and created quests
// start out empty every time.
struct RunOrder : ::testing::Test, AllProcessors {};

// Compares the whole sorted list, so a changed Order() value, a changed binding position and a
// forgotten processor all show up here.
TEST_F(RunOrder, EqualOrdersKeepBindingOrderAndLowerOrdersRunFirst) {
    // The controller needs a version to be built, but this test never calls Initialize, so no
    // processor does any work.
    FixedVersion version{Version{1, 0, 0}};
    const Ecs::Upgrade::UpgradeProjectController runner{{version, Bound()}};
    std::vector<std::string> order;
    for (const auto* processor : runner.Processors())
        order.push_back(std::to_string(processor->Order()) + " " + ShortName(*processor));
    // Ascending by order, with ties as in Bound(). CorrectChestCountUpdate is bound last but has
    // order 11000, so it runs sixth; FixNpcWhereaboutsLocationUpdate is bound seventh but has
    // 100100, so it waits until after FixStartQuestUpdate.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "9000 ResetOffersAfterUpdate",        "11000 FixLockedCellsAfterUpdate",
                         "11000 ResetChestVipCellsUpdate",     "11000 AddRaidQuestAfterUpdate",
                         "11000 SendDogBackpackAfterUpdate",   "11000 CorrectChestCountUpdate",
                         "12000 FixTutorialQuestsAfterUpdate", "100000 StartGameStatisticsUpdate",
                         "100000 FixNpcWhereaboutsUpdate",     "100000 FixEllieToCafeWhereaboutsUpdate",
                         "100000 FixDogWhereaboutsUpdate",     "100000 FixQuestsUpdate",
                         "100000 FixQuests156Update",          "100000 DropDroneUpdate",
                         "100000 ReturnDraftsAfterUpdate",     "100000 FistsUpdate",
                         "100000 FixStartQuestUpdate",         "100100 FixNpcWhereaboutsLocationUpdate",
                         "100100 FixTutorialUpdate",           "100100 FixLocationsUpdate",
                         "100100 BinarySaveInventoryUpdate",
                     }));
}

// Runs all processors together from a version below all their thresholds. There is no player,
// tutorial or base record in this world, so the processors that work on those must also get
// through without them.
TEST_F(RunOrder, APlayerFrom1_0_0GetsBothQuestTablesAndEveryLaterCorrection) {
    Quest("Quest.9");
    Quest("Quest.0");
    // This counter is what lets the dog be moved; without it FixDogWhereaboutsUpdate leaves the
    // NPC where it is.
    statistics.IncrementValue("DogHealing", 1);
    // A bare "Base" and a point of its own, so that both halves of the whereabouts must change for
    // the checks below to hold.
    Npc("Dog", "Base", "Kennel");
    FixedVersion version{Version{1, 0, 0}};
    Ecs::Upgrade::UpgradeProjectController runner{{version, Bound()}};
    runner.Initialize();
    // The replacements follow the order in which the retired quests were added, Quest.9 before
    // Quest.0. Quest.27 and Quest.15.1 are absent because the completions of Quest.19 and Quest.15
    // were never counted.
    EXPECT_EQ(factory.created, (std::vector<std::string>{"Quest.10", "Quest.1", "Quest.13.1"}));
    EXPECT_EQ(mailbox.added, (std::vector<std::string>{"Dog.Bag.Civil 1"}));
    EXPECT_EQ(statistics.GetEntry("StartGameCount").Total, 1);
    EXPECT_EQ(statistics.GetEntry("Quest.Complete.Quest.0.2.1").Total, 1);
    // The dog was sent to "Location.Base" before the location ids were converted; it stays there.
    NpcEntity* dog = GetEntityWithNpcId(contexts.npc(), Ecs::Npc::NpcId("Dog"));
    // Stops the test here, since the next lines dereference the pointer.
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->whereabouts().Name.Value(), "Location.Base");
    EXPECT_EQ(dog->whereabouts().Point, "Follower");
    EXPECT_EQ(data.saves, 1) << "the location fix saves the file";
}

// 1.4.0 is itself a threshold, so this shows which corrections a player standing exactly on it
// still receives: those with a higher limit, such as 1.4.1 and 1.5.6, and not those with 1.4.0.
TEST_F(RunOrder, APlayerFromExactly1_4_0GetsOnlyTheCorrectionsAboveIt) {
    Quest("Quest.9");
    // The healing is counted on purpose: the dog then stays in the house because of the version
    // alone, not for lack of the counter.
    statistics.IncrementValue("DogHealing", 1);
    NpcEntity& dog = Npc("Dog", "Location.House", "Injured");
    Saves::LocationSave base;
    Saves::StationSave chest;
    chest.StationId = Stations::StationId("Station.Chest");
    base.Stations.Set("Chest", chest);
    Saves::ContainerSave container;
    *container.ItemCells = {{Ui::Organizers::EContainerCellType::Ads, 2}};
    // The container's key is the station's key "Chest" followed by "#Container"; the check below
    // looks it up by the same text.
    base.Containers.Set("Chest#Container", container);
    StoreBase(base);

    FixedVersion version{Version{1, 4, 0}};
    Ecs::Upgrade::UpgradeProjectController runner{{version, Bound()}};
    runner.Initialize();
    // Below 1.4.1 the backpack comes; the corrections below 1.4.0 do not run.
    EXPECT_EQ(mailbox.added, (std::vector<std::string>{"Dog.Bag.Civil 1"}));
    // FixTutorialQuestsAfterUpdate would have added this counter from any version below 1.4.0.
    EXPECT_FALSE(statistics.HasEntry("Quest.Complete.Quest.0.1"));
    EXPECT_EQ(Where(dog), "Location.House Injured");
    // Quest.9 would have brought Quest.10 from the first table, whose limit is 1.4.0, so its
    // absence shows that the table was skipped.
    EXPECT_EQ(factory.created, (std::vector<std::string>{"Quest.13.1"})) << "only the 1.5.6 table";
    // The processors work on the stored record, so it has to be read back; the local `base` would
    // look unchanged whatever they did.
    const Saves::LocationSave after = Base();
    const Saves::ContainerSave* cells = after.GetContainer("Chest#Container");
    ASSERT_NE(cells, nullptr);
    // The Ads entry must come back exactly as stored, which shows that no correction still running
    // at 1.4.0 alters the cells of this chest.
    EXPECT_EQ(*cells->ItemCells, (std::vector<Ecs::ContainerCell>{{Ui::Organizers::EContainerCellType::Ads, 2}}));
}

// Calls two processors directly, one with a version limit and one without, so that the difference
// between the cases can come only from the limit.
TEST_F(RunOrder, EachThresholdIsStrictlyBelow) {
    struct Case {
        Version previous;
        std::vector<std::string> counters;
    };
    // FixTutorialQuestsAfterUpdate (below 1.4.0) counts "Quest.Complete.Quest.0.1"; the start is always counted.
    const std::vector<Case> cases = {
        {Version{1, 3, 9}, {"Quest.Complete.Quest.0.1", "StartGameCount"}},
        {Version{1, 4, 0}, {"StartGameCount"}},
        {Version{1, 4}, {"Quest.Complete.Quest.0.1", "StartGameCount"}},
    };
    for (const Case& c : cases) {
        // The fixture is shared by all cases, so a counter from the case before would otherwise be
        // seen again.
        statistics.entries.clear();
        tutorialQuests.Upgrade(c.previous, Current);
        startGame.Upgrade(c.previous, Current);
        std::vector<std::string> counters;
        // The map is walked in key order, which puts "Quest..." before "StartGameCount" as in the
        // expected lists. The filter drops the other counters the tutorial processor adds, such as
        // the one for Quest.0.2.1.
        for (const auto& [key, entry] : statistics.entries)
            if (key == "Quest.Complete.Quest.0.1" || key == "StartGameCount") counters.push_back(key);
        EXPECT_EQ(counters, c.counters) << c.previous.ToString();
    }
}

// Holds the two quest tables as separate processors, so a test can run them one after the other
// and look at the quests in between.
struct Quests : ::testing::Test, UpgradeWorld {
    // A retired quest is only marked as destroyed and can still be found by its id. False
    // therefore means either that the quest is not marked or that no quest has the id.
    bool Destroyed(const std::string& id) {
        QuestEntity* quest = GetEntityWithQuestId(contexts.quest(), Ecs::Quests::QuestId(id));
        return quest != nullptr && quest->isDestroyed();
    }
    Ecs::Upgrade::FixQuestsUpdate fixQuests{quests, factory};
    Ecs::Upgrade::FixQuests156Update fixQuests156{quests, factory};
};

// Four quests retire in the first step but only three are created, so the creations are not one
// for each retired quest. Quest.2 is a bystander that has to survive.
TEST_F(Quests, RetiredQuestsAreDestroyedAndEachReplacementCreatedOnce) {
    for (const char* id : {"Quest.5", "Quest.2", "Quest.0", "Quest.7", "Quest.9", "Quest.11", "Quest.13"}) Quest(id);
    fixQuests.Upgrade(Version{1, 3, 9}, Current);
    EXPECT_EQ(factory.created, (std::vector<std::string>{"Quest.4", "Quest.1", "Quest.10"}));
    for (const char* id : {"Quest.5", "Quest.0", "Quest.7", "Quest.9"}) EXPECT_TRUE(Destroyed(id)) << id;
    // Quest.11 and Quest.13 belong to the later table; they must still be alive here, or the
    // second step would have nothing to retire.
    for (const char* id : {"Quest.2", "Quest.11", "Quest.13"}) EXPECT_FALSE(Destroyed(id)) << id;

    // Empties the record so that the next check sees only what the 1.5.6 table asks for.
    factory.created.clear();
    fixQuests156.Upgrade(Version{1, 5, 5}, Current);
    // Two quests go and one comes: Quest.11 and Quest.13 are both destroyed while Quest.13.1 is
    // created a single time.
    EXPECT_EQ(factory.created, (std::vector<std::string>{"Quest.13.1"}));
    for (const char* id : {"Quest.11", "Quest.13"}) EXPECT_TRUE(Destroyed(id)) << id;
}

// Each processor gets its own limit as the previous version, 1.4.0 for one and 1.5.6 for the
// other, because a limit itself no longer counts as below.
TEST_F(Quests, FromTheThresholdsOnNothingIsReplaced) {
    Quest("Quest.9");
    fixQuests.Upgrade(Version{1, 4, 0}, Current);
    fixQuests156.Upgrade(Version{1, 5, 6}, Current);
    EXPECT_TRUE(factory.created.empty());
    EXPECT_FALSE(Destroyed("Quest.9"));
}

// Three conditions have to hold together: a previous version below 1.3.0, at least one counted
// completion of Quest.15, and no Quest.15.1 yet. Each negative case breaks exactly one of them.
TEST_F(Quests, TheRaidQuestComesToAPlayerWhoCompletedItsPredecessor) {
    struct Case {
        const char* name;
        Version previous;
        int completions;
        bool exists;
        bool created;
    };
    const std::vector<Case> cases = {
        {"completed", Version{1, 2, 9}, 1, false, true},
        {"never completed", Version{1, 2, 9}, 0, false, false},
        {"already there", Version{1, 2, 9}, 2, true, false},
        {"at the threshold", Version{1, 3, 0}, 1, false, false},
    };
    for (const Case& c : cases) {
        GameStatistics counts;
        // Counting in a loop means that zero completions leave no entry at all, as for a player
        // who never finished the quest.
        for (int i = 0; i < c.completions; ++i) counts.IncrementValue("Quest.Complete.Quest.15", 1);
        ::Contexts world;
        // Each case has its own context, so the Quest.15.1 made for "already there" cannot be
        // found by the case after it.
        Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, world.quest()};
        if (c.exists) world.quest().CreateEntity()->AddQuestId(Ecs::Quests::QuestId("Quest.15.1"));
        RecordingQuestFactory made;
        Ecs::Upgrade::AddRaidQuestAfterUpdate{counts, provider, made}.Upgrade(c.previous, Current);
        EXPECT_EQ(made.created, c.created ? std::vector<std::string>{"Quest.15.1"} : std::vector<std::string>{})
            << c.name;
    }
}

// Adds tutorials and a way to let frames pass, since FixStartQuestUpdate finishes part of its work
// later through the scheduler.
struct Tutorials : ::testing::Test, UpgradeWorld {
    // Sets current and highest index alike, the new-record flag to true and a previous step named
    // "Before". All of these differ from what a rewind writes, so a field it missed would be
    // noticed.
    SharedEntity& Tutorial(const std::string& name, int index) {
        SharedEntity& tutorial = *contexts.shared().CreateEntity();
        tutorial.AddName(name);
        tutorial.AddTutorial(index, index, "Step" + std::to_string(index), true);
        tutorial.AddTutorialPreviousStep(index - 1, "Before");
        return tutorial;
    }
    // Time moves on before the scheduler is updated, so every pass is one complete frame. A wait
    // counted in frames ends after that many passes.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(0.02);
            scheduler.Update();
        }
    }
    Ecs::Upgrade::FixStartQuestUpdate startQuest{quests, shared, scheduler};
};

// Covers the path with the first quest still present: the quest is destroyed at once, and the
// tutorial is put back only after the wait.
TEST_F(Tutorials, ACityTutorialPastItsFirstQuestGoesBackToCreatingItFourFramesLater) {
    SharedEntity& city = Tutorial("Tutorial.Location.City", 7);
    QuestEntity& first = Quest("Quest.0.1");
    startQuest.Upgrade(Version{1, 5, 0}, Current);
    // Checked before any frame has passed, so the quest has to be marked inside Upgrade itself.
    EXPECT_TRUE(first.isDestroyed());
    // Three frames and then one more pin the delay from both sides; a single call with four would
    // also accept a shorter wait.
    Frames(3);
    EXPECT_EQ(city.tutorial().Index, 7) << "not before the fourth frame";
    Frames(1);
    EXPECT_EQ(city.tutorial().Index, 6);
    // The highest index is lowered from 7 to 6 as well, so the tutorial keeps no trace of having
    // been further.
    EXPECT_EQ(city.tutorial().HighestIndex, 6);
    EXPECT_EQ(city.tutorial().Step, "CityCreateFirstQuest");
    EXPECT_FALSE(city.tutorial().IsNewRecord);
    // The previous step is rewritten to 5, the one before the new position; the fixture had set it
    // to 6.
    EXPECT_EQ(city.tutorialPreviousStep().Index, 5);
    EXPECT_EQ(city.tutorialPreviousStep().Step, "CitySendStartTutorialAnalytics");
}

// Index 6 is already the step that creates the quest, and 1000 lies beyond the range that is put
// back. The other two cases use index 8, which is inside the range, so only the version or the
// tutorial's name can stop them.
TEST_F(Tutorials, OutsideItsStepsOrBeforeTheThresholdNothingChanges) {
    struct Case {
        const char* tutorial;
        int index;
        Version previous;
    };
    const std::vector<Case> cases = {
        {"Tutorial.Location.City", 6, Version{1, 5, 0}},
        {"Tutorial.Location.City", 1000, Version{1, 5, 0}},
        {"Tutorial.Location.City", 8, Version{1, 5, 1}},
        {"Tutorial.Location.Base", 8, Version{1, 5, 0}},
    };
    for (const Case& c : cases) {
        ::Contexts world;
        ::Shared::SharedContextProvider sharedProvider{world.shared()};
        Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, world.quest()};
        SharedEntity& tutorial = *world.shared().CreateEntity();
        tutorial.AddName(c.tutorial);
        // No previous step is added, because none of these cases may get as far as rewriting it.
        tutorial.AddTutorial(c.index, c.index, "Step", true);
        QuestEntity& first = *world.quest().CreateEntity();
        first.AddQuestId(Ecs::Quests::QuestId("Quest.0.1"));
        Ecs::Upgrade::FixStartQuestUpdate{questProvider, sharedProvider, scheduler}.Upgrade(c.previous, Current);
        // One frame more than a rewind needs, so a late change would be caught too. The world of
        // the case is still alive at this point.
        Frames(5);
        EXPECT_EQ(tutorial.tutorial().Index, c.index) << c.tutorial << " " << c.index;
        EXPECT_FALSE(first.isDestroyed()) << c.tutorial << " " << c.index;
    }
}

// Two ways round the usual wait: the tutorial vanishes while the frames pass, or there is no first
// quest and so no wait at all.
TEST_F(Tutorials, ATutorialGoneDuringTheWaitIsLeftAlone) {
    SharedEntity& city = Tutorial("Tutorial.Location.City", 9);
    QuestEntity& first = Quest("Quest.0.1");
    startQuest.Upgrade(Version{1, 0, 0}, Current);
    // Removed after the work was scheduled and before the fourth frame, so the delayed part must
    // cope with finding no tutorial.
    city.Destroy();
    Frames(4);
    // Null also shows that the delayed part did not make a new City tutorial in place of the lost
    // one.
    EXPECT_EQ(Ecs::Shared::SharedContextExtensions::GetTutorialByLocation(contexts.shared(), "Tutorial.Location.City"),
              nullptr);
    // Without the first quest (the clean-up removed it) there is nothing to wait for.
    first.Destroy();
    SharedEntity& again = Tutorial("Tutorial.Location.City", 7);
    startQuest.Upgrade(Version{1, 0, 0}, Current);
    // No frame has passed since the call, so without a quest to clear the index goes from 7 to 6
    // within Upgrade.
    EXPECT_EQ(again.tutorial().Index, 6);
}

// "Tutorial.Map" is the telling case: its new name ends in "MapWorld", so adding a prefix would
// not be enough, and another tutorial already holds that name.
TEST_F(Tutorials, OldTutorialNamesBecomeTheirLocationsNamesAndTheHolderOfANewNameGoes) {
    SharedEntity& base = Tutorial("Tutorial.Base", 3);
    SharedEntity& map = Tutorial("Tutorial.Map", 2);
    SharedEntity& holder = Tutorial("Tutorial.Location.MapWorld", 1);
    SharedEntity& current = Tutorial("Tutorial.Location.City", 4);
    SharedEntity& other = Tutorial("Tutorial.Unknown", 4);
    Ecs::Upgrade::FixTutorialUpdate rename{shared};
    rename.Upgrade(Version{1, 1, 0}, Current);
    EXPECT_EQ(base.name().Value, "Tutorial.Base") << "at the threshold nothing runs";

    rename.Upgrade(Version{1, 0, 5}, Current);
    EXPECT_EQ(base.name().Value, "Tutorial.Location.Base");
    EXPECT_EQ(map.name().Value, "Tutorial.Location.MapWorld");
    // The holder loses its name as well as being marked destroyed. A marked entity is still there,
    // so two entities would otherwise carry the same name.
    EXPECT_FALSE(holder.hasName());
    EXPECT_TRUE(holder.isDestroyed());
    EXPECT_EQ(current.name().Value, "Tutorial.Location.City");
    EXPECT_EQ(other.name().Value, "Tutorial.Unknown");
    EXPECT_FALSE(map.isDestroyed());
}

} // namespace
} // namespace ProgressUpgradesTest
