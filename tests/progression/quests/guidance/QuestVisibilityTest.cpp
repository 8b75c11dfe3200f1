/*
 * Places quests of several kinds in a small world and checks which ones the quest systems put on
 * screen or make active, given the player's place, the incidents there and the arena state. Two
 * tables of cases are each run through a system driven by Execute and through one that works
 * everything out at a start. The systems driven by Execute are built before the quests or the
 * arena state change, while the start systems are built over quests that already exist. Quests are
 * found again by name, so the helpers that make them and those that check them must agree on the
 * ids.
 */
#include "GuidanceWorld.h"

#include "ecs/Quest/QuestMatcher.h"
#include "progression/quests/guidance/QuestVisibilitySystems.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace GuidanceTests {
namespace {

using Ecs::Shared::EArenaState;

// The order matters: results are gathered in this order and compared as vectors, so the expected
// lists below must follow it. A kind left out here is not tested by the on-screen cases.
const std::vector<EQuestType> AllKinds = {EQuestType::Regular,   EQuestType::Daily, EQuestType::Npc,
                                          EQuestType::Blueprint, EQuestType::Radio, EQuestType::Incident};

// The kinds that end on screen, tracked, at a place with the incident state given (none: no incident).
struct OnScreenCase {
    std::string name;
    std::optional<EIncidentState> incident;
    std::vector<EQuestType> onScreen;
};

// Regular, Daily and Incident quests are expected in no row. The other three kinds give way to an
// incident that is started, in progress or dropped; one in cooldown or failed counts like none.
const std::vector<OnScreenCase> OnScreenCases = {
    {"NoIncident", std::nullopt, {EQuestType::Npc, EQuestType::Blueprint, EQuestType::Radio}},
    {"IncidentStarted", EIncidentState::Started, {}},
    {"IncidentInProgress", EIncidentState::InProgress, {}},
    {"IncidentDropped", EIncidentState::Dropped, {}},
    {"IncidentInCooldown", EIncidentState::Cooldown, {EQuestType::Npc, EQuestType::Blueprint, EQuestType::Radio}},
    {"IncidentFailed", EIncidentState::Failed, {EQuestType::Npc, EQuestType::Blueprint, EQuestType::Radio}},
};

// Returns the tracked kinds found on screen and, on the way, checks that the untracked quest of
// each kind is off it. Both sets must have been made by MakeQuestsOfEveryKind, since the result of
// Find is used without a check.
std::vector<EQuestType> OnScreenKinds(GuidanceWorld& world) {
    std::vector<EQuestType> kinds;
    for (const EQuestType type : AllKinds) {
        if (world.Find("T." + ToString(type))->isOnScreen()) kinds.push_back(type);
        EXPECT_FALSE(world.Find("U." + ToString(type))->isOnScreen()) << "untracked " << ToString(type);
    }
    return kinds;
}

void MakeQuestsOfEveryKind(GuidanceWorld& world, bool tracked) {
    for (const EQuestType type : AllKinds) {
        world.Quest("T." + ToString(type), type).isTracked(tracked);
        // Starts on screen although untracked, so finding it off screen later proves that the
        // system cleared the flag. The tracked ones start off screen for the opposite reason.
        world.Quest("U." + ToString(type), type).isOnScreen(true);
    }
}

class OnScreenTest : public ::testing::TestWithParam<OnScreenCase> {
protected:
    void Arrange() {
        world.Player("Location.Forest");
        if (GetParam().incident) world.Incident("Location.Forest", *GetParam().incident);
        // An active incident elsewhere changes nothing here.
        world.Incident("Location.City", EIncidentState::InProgress);
    }
    GuidanceWorld world;
};

TEST_P(OnScreenTest, TrackingPutsAQuestOnScreenByThePlacesIncident) {
    Arrange();
    Ecs::Quests::QuestOnScreenSystem system{{world.sharedProvider, world.mapProvider, world.incidentProvider},
                                            world.questProvider};
    MakeQuestsOfEveryKind(world, true);
    // The untracked ones: Tracked removed.
    for (const EQuestType type : AllKinds) {
        // Setting the flag and taking it off again makes a real change for the system to pick up.
        // Setting false alone would change nothing, as these quests were never tracked.
        world.Find("U." + ToString(type))->isTracked(true);
        world.Find("U." + ToString(type))->isTracked(false);
    }
    system.Execute();
    EXPECT_EQ(OnScreenKinds(world), GetParam().onScreen);
}

TEST_P(OnScreenTest, TheLocationsStartWorksOutEveryQuestAnew) {
    Arrange();
    // No toggling of the untracked quests is needed here: the start goes over them all, changed or
    // not.
    MakeQuestsOfEveryKind(world, true);
    Ecs::Quests::Systems::ActualizeOnScreenQuestSystem system{
        {world.sharedProvider, world.mapProvider, world.incidentProvider}, world.questProvider};
    system.Initialize();
    EXPECT_EQ(OnScreenKinds(world), GetParam().onScreen);
}

INSTANTIATE_TEST_SUITE_P(Cases, OnScreenTest, ::testing::ValuesIn(OnScreenCases), NameOfCase);

TEST(OnScreenTest, AQuestThatStaysOnScreenLeavesAndReentersItsGroup) {
    GuidanceWorld world;
    world.Player("Location.Base");
    QuestEntity& quest = world.Quest("Q.Npc", EQuestType::Npc);
    quest.isTracked(true);
    quest.isOnScreen(true);
    // Made after the flags are set, so it gathers only what Initialize does to the group.
    auto collector = world.quests.CreateCollector(QuestMatcher::OnScreen(), Platform::Ecs::GroupEvent::AddedOrRemoved);
    Ecs::Quests::Systems::ActualizeOnScreenQuestSystem system{
        {world.sharedProvider, world.mapProvider, world.incidentProvider}, world.questProvider};
    system.Initialize();
    EXPECT_TRUE(quest.isOnScreen());
    // The flag is true before and after, so only the collector can tell a rewrite from no action.
    // Leaving and re-entering count as one quest, not two; 0 would mean the flag was left alone.
    EXPECT_EQ(collector->count(), 1) << "the arrow and card systems hear of it again";
}

TEST(OnScreenMendTest, WithoutPlayerOrMapEntityThereIsNoIncident) {
    // The first pass has no player at all, the second a player whose place has no map entity.
    for (const bool withPlayer : {false, true}) {
        GuidanceWorld world;
        if (withPlayer) world.Player("Location.Forest", false);
        // This incident would keep an Npc quest off screen if it were found, so the quest being on
        // screen shows that it was not.
        world.Incident("Location.Forest", EIncidentState::InProgress);
        QuestEntity& quest = world.Quest("Q.Npc", EQuestType::Npc);
        quest.isTracked(true);
        Ecs::Quests::Systems::ActualizeOnScreenQuestSystem actualize{
            {world.sharedProvider, world.mapProvider, world.incidentProvider}, world.questProvider};
        EXPECT_NO_THROW(actualize.Initialize());
        EXPECT_TRUE(quest.isOnScreen()) << withPlayer;
    }
}

// Active by the kind of the player's place: Visible, and an incident quest exactly at an event.
struct ActiveCase {
    std::string name;
    bool eventPlace;
    // No value means that the arena state is not set at all, which must give the same result as a
    // state of None.
    std::optional<EArenaState> arena;
    bool regularActive;
    bool incidentActive;
};

// ArenaWaiting is also an event place, where the incident quest would otherwise be active; the
// arena run wins and neither quest is. ArenaBattle shows the same for the regular quest at an
// ordinary place.
const std::vector<ActiveCase> ActiveCases = {
    {"OrdinaryPlace", false, std::nullopt, true, false},
    {"EventPlace", true, std::nullopt, false, true},
    {"ArenaNone", false, EArenaState::None, true, false},
    {"ArenaBattle", false, EArenaState::Battle, false, false},
    {"ArenaWaiting", true, EArenaState::WaitForPlayer, false, false},
};

class VisibleQuestTest : public ::testing::TestWithParam<ActiveCase> {
protected:
    void Arrange() {
        world.Player("Location.Forest");
        // The mark goes on the map entity of the player's own place, so that entity must exist by
        // now; Player has just been called for it.
        if (GetParam().eventPlace)
            GetEntityWithName(world.map, "Location.Forest")
                ->AddIncident(Ecs::Incidents::IncidentId(std::string("I.Nest")));
        if (GetParam().arena) world.shared.SetArenaState(*GetParam().arena);
    }
    void MakeQuests() {
        world.Quest("Q.Regular", EQuestType::Regular);
        world.Quest("Q.Incident", EQuestType::Incident);
        world.Quest("Q.Hidden", EQuestType::Regular).isVisible(false);
        world.Quest("Q.HiddenIncident", EQuestType::Incident).isVisible(false);
    }
    // The hidden quests are expected inactive in every case, whichever kind the place favours.
    void ExpectActive(bool regular, bool incident) {
        EXPECT_EQ(world.Find("Q.Regular")->isActive(), regular);
        EXPECT_EQ(world.Find("Q.Incident")->isActive(), incident);
        EXPECT_FALSE(world.Find("Q.Hidden")->isActive());
        EXPECT_FALSE(world.Find("Q.HiddenIncident")->isActive());
    }
    GuidanceWorld world;
};

TEST_P(VisibleQuestTest, ANewQuestIsActiveByThePlaceAndNeverDuringAnArenaRun) {
    Arrange();
    Ecs::Quests::Systems::VisibleQuestSystem system{{world.sharedProvider, world.mapProvider}, world.questProvider};
    MakeQuests();
    system.Execute();
    ExpectActive(GetParam().regularActive, GetParam().incidentActive);
}

// The arena columns of the table are left unused here. In ArenaBattle the regular quest is
// expected active, and in ArenaWaiting the incident quest is, though Execute leaves both inactive
// in the test above.
TEST_P(VisibleQuestTest, ThePlansStartLooksAtThePlaceOnly) {
    Arrange();
    MakeQuests();
    // Set beforehand so that the start has to clear flags as well as set them, the hidden quest's
    // among them.
    for (const char* id : {"Q.Regular", "Q.Incident", "Q.Hidden"}) world.Find(id)->isActive(true);
    Ecs::Quests::Systems::VisibleQuestInitializedSystem system{{world.sharedProvider, world.mapProvider},
                                                               world.questProvider};
    system.OnPlanInitialized();
    ExpectActive(!GetParam().eventPlace, GetParam().eventPlace);
    // Cleared again so that the second entry point must work out the result itself and cannot pass
    // on what the first one left.
    for (const char* id : {"Q.Regular", "Q.Incident"}) world.Find(id)->isActive(false);
    system.OnMapInitialized();
    ExpectActive(!GetParam().eventPlace, GetParam().eventPlace);
}

INSTANTIATE_TEST_SUITE_P(Cases, VisibleQuestTest, ::testing::ValuesIn(ActiveCases), NameOfCase);

// Falling back to an ordinary place means that regular quests are active and incident quests are
// not.
TEST(VisibleQuestMendTest, WithoutPlayerOrMapEntityThePlaceIsOrdinary) {
    for (const bool withPlayer : {false, true}) {
        GuidanceWorld world;
        if (withPlayer) world.Player("Location.Forest", false);
        Ecs::Quests::Systems::VisibleQuestSystem system{{world.sharedProvider, world.mapProvider}, world.questProvider};
        world.Quest("Q.Regular", EQuestType::Regular);
        world.Quest("Q.Incident", EQuestType::Incident);
        EXPECT_NO_THROW(system.Execute());
        EXPECT_TRUE(world.Find("Q.Regular")->isActive()) << withPlayer;
        EXPECT_FALSE(world.Find("Q.Incident")->isActive()) << withPlayer;
    }
}

// No player is placed and the system gets no map: only the quest's own mark counts. A visible
// quest becomes active when being of the Incident kind and having the mark agree, both true or
// both false.
TEST(QuestChangeVisibleTest, VisibilityMakesAQuestActiveByItsOwnIncidentMark) {
    struct Case {
        EQuestType type;
        bool incidentMark;
        bool active;
    };
    const std::vector<Case> cases = {{EQuestType::Regular, false, true},
                                     {EQuestType::Regular, true, false},
                                     {EQuestType::Incident, true, true},
                                     {EQuestType::Incident, false, false}};
    GuidanceWorld world;
    Ecs::Quests::QuestChangeVisibleSystem system{world.questProvider};
    std::vector<QuestEntity*> quests;
    for (const Case& c : cases) {
        // The number of quests made so far gives the ids Q.0 to Q.3, which match the case index
        // printed on failure.
        QuestEntity& quest = world.Quest("Q." + std::to_string(quests.size()), c.type);
        if (c.incidentMark) quest.AddIncident(Ecs::Incidents::IncidentId(std::string("I.Nest")));
        quests.push_back(&quest);
    }
    system.Execute();
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(quests[i]->isActive(), cases[i].active) << i;
    // Hiding must clear the active flag for every combination, including the two that had just
    // become active.
    for (QuestEntity* quest : quests) quest->isVisible(false);
    system.Execute();
    for (QuestEntity* quest : quests) EXPECT_FALSE(quest->isActive());
}

TEST(QuestAtArenaChangeVisibleTest, AnArenaRunHidesEveryQuestAndIncidentQuestsStayHiddenAfter) {
    GuidanceWorld world;
    Ecs::Quests::QuestAtArenaChangeVisibleSystem system{world.questProvider, world.sharedProvider};
    QuestEntity& regular = world.Quest("Q.Regular", EQuestType::Regular);
    QuestEntity& npc = world.Quest("Q.Npc", EQuestType::Npc);
    QuestEntity& incident = world.Quest("Q.Incident", EQuestType::Incident);
    QuestEntity& hidden = world.Quest("Q.Hidden", EQuestType::Regular);
    hidden.isVisible(false);
    // Activated by hand, since the system under test reacts to the arena state. The hidden quest
    // is left inactive.
    for (QuestEntity* quest : {&regular, &npc, &incident}) quest->isActive(true);

    world.shared.SetArenaState(EArenaState::WaitForPlayer);
    system.Execute();
    for (QuestEntity* quest : {&regular, &npc, &incident, &hidden}) EXPECT_FALSE(quest->isActive());

    // Going from one run state to another must not bring the quests back; only None ends the run.
    world.shared.ReplaceArenaState(EArenaState::Battle);
    system.Execute();
    EXPECT_FALSE(regular.isActive());

    world.shared.ReplaceArenaState(EArenaState::None);
    system.Execute();
    EXPECT_TRUE(regular.isActive());
    EXPECT_TRUE(npc.isActive());
    // The end of a run restores neither the incident quest, although it is visible and was active
    // before, nor the hidden one.
    EXPECT_FALSE(incident.isActive());
    EXPECT_FALSE(hidden.isActive());
}

} // namespace
} // namespace GuidanceTests
