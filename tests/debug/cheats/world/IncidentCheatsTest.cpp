// The world-event cheats on an incident context of their own: which incident a press reaches, what
// winning and losing do by incident type, the popup's rows and the saved paths.

#include "debug/cheats/world/IncidentCheats.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/persistence/MemoryDataService.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "world/map/TravelRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace IncidentCheatsTest {

using CheatFixture::Panel;
using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;
using Platform::Engine::SceneObject;

// Builds incidents, quests and quest conditions as bare entities and runs two cheats over them.
// One acts on the first incident that qualifies, the other on an incident passed to it or picked
// from the popup's rows. Both share the same incident and quest contexts, and incidents, quests
// and conditions are tied together by quest id alone. Results are read back from the entities,
// while the opener records window requests and the calls counted in roots. As the first match
// depends on group order, the order of Add calls is part of each setup.
struct Incidents : ::testing::Test {
    Incidents() {
        // Quest looks entities up by id through an index, so the indices are set up before any
        // entity is created.
        incidents.InitializeEntityIndices();
        quests.InitializeEntityIndices();
    }
    // Creates an incident with a state, type, timestamp and cooldown, and a matching quest entity
    // when an id is given. An empty id means no quest on either side.
    IncidentEntity& Add(const std::string& id, EIncidentState state, EIncidentType type = EIncidentType::Nest,
                        const std::string& quest = "") {
        IncidentEntity* incident = incidents.CreateEntity();
        incident->AddIncidentId(Ecs::Incidents::IncidentId(id));
        incident->AddIncidentState(EIncidentState::None, state);
        incident->AddIncidentType(type);
        // The timestamp of 50 and the cooldown of 90 are plain non-zero values, so a reset to 0 is
        // easy to see.
        incident->AddTimestamp(50.0);
        incident->AddCooldown(90);
        if (!quest.empty()) {
            incident->AddQuest(Ecs::Quests::QuestId(quest));
            quests.CreateEntity()->AddQuestId(Ecs::Quests::QuestId(quest));
        }
        return *incident;
    }
    // Dereferences the lookup directly, so the quest must have been added through Add first.
    QuestEntity& Quest(const std::string& id) { return *GetEntityWithQuestId(quests, Ecs::Quests::QuestId(id)); }
    // Adds a condition tied to its quest by id alone, so it can be created before the quest
    // itself. The start value is an optional component, and leaving it out is a case of its own.
    QuestEntity& Condition(const std::string& quest, double demand, double start, bool withStart = true) {
        QuestEntity* condition = quests.CreateEntity();
        condition->AddConditionOwner(Ecs::Quests::QuestId(quest));
        condition->AddDemand(demand);
        if (withStart) condition->AddStartValue(start);
        condition->AddValue(0.0);
        return *condition;
    }

    Panel panel;
    Support::Windows::RecordingWindowOpener opener;
    IncidentContext incidents;
    Shared::IncidentContextProvider incidentProvider{Platform::Di::byHand, incidents};
    QuestContext quests;
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, quests};
    Support::Persistence::MemoryDataService data;
    Ui::Cheats::IncidentsCheats cheat{incidentProvider, questProvider, data};
    Ui::Cheats::IncidentSeparateCheats separate{panel.popupDrawer, opener, incidentProvider, questProvider};
};

// One press, one incident: the first that qualifies in group order; a stopped one before it and a
// qualifying one after it are both left as they were.
TEST_F(Incidents, CompleteFailAndResetCooldownEachReachOnlyTheFirstThatQualifies) {
    // Comes first but has already ended, so reaching First proves that the search checks the state
    // and does not just take the first entity.
    IncidentEntity& done = Add("Done", EIncidentState::Success);
    IncidentEntity& first = Add("First", EIncidentState::InProgress);
    IncidentEntity& second = Add("Second", EIncidentState::Dropped);
    IncidentEntity& coolA = Add("CoolA", EIncidentState::Cooldown);
    IncidentEntity& coolB = Add("CoolB", EIncidentState::Cooldown);

    cheat.Fail();
    // Failing works through the timestamp: it drops from 50 to 0 for the running incident.
    EXPECT_EQ(first.timestamp().Value, 0.0);
    for (IncidentEntity* other : {&done, &second, &coolA}) EXPECT_EQ(other->timestamp().Value, 50.0);

    cheat.ResetCooldown();
    // CoolA and CoolB both qualify, and the earlier one is taken; First, though running, is not
    // cooling down and keeps its 90.
    EXPECT_EQ(coolA.cooldown().Value, 0);
    for (IncidentEntity* other : {&done, &first, &second, &coolB}) EXPECT_EQ(other->cooldown().Value, 90);

    cheat.Complete();
    EXPECT_EQ(first.incidentState().Current, EIncidentState::Success);
    // The state change also keeps the state it came from, here InProgress.
    EXPECT_EQ(first.incidentState().Previous, EIncidentState::InProgress);
    EXPECT_EQ(first.incidentResult().Value, Ecs::Incidents::EIncidentResult::Success);
    EXPECT_EQ(second.incidentState().Current, EIncidentState::Dropped);
    EXPECT_FALSE(second.hasIncidentResult());
    // The first is no longer running, so the next press reaches the second.
    cheat.Complete();
    EXPECT_EQ(second.incidentState().Current, EIncidentState::Success);
}

TEST_F(Incidents, CompleteOnAnIncidentWithAQuestCompletesTheQuestAndLeavesTheState) {
    // Has a quest but is not running, and is added first, so it would be the one completed if the
    // state were ignored.
    Add("Stopped", EIncidentState::None, EIncidentType::Nest, "Quest.Stopped");
    IncidentEntity& running = Add("Running", EIncidentState::Started, EIncidentType::Nest, "Quest.Running");
    cheat.Complete();
    EXPECT_TRUE(Quest("Quest.Running").isComplete());
    EXPECT_FALSE(Quest("Quest.Stopped").isComplete());
    // With a quest, the cheat marks the quest and leaves the incident's own state and result
    // untouched, unlike the questless case above.
    EXPECT_EQ(running.incidentState().Current, EIncidentState::Started);
    EXPECT_FALSE(running.hasIncidentResult());
}

TEST_F(Incidents, WinFillsAnEscortsConditionsButCompletesANestAtOnce) {
    IncidentEntity& escort = Add("Escort", EIncidentState::InProgress, EIncidentType::Escort, "Quest.Escort");
    QuestEntity& withStart = Condition("Quest.Escort", 3.0, 2.0);
    QuestEntity& withoutStart = Condition("Quest.Escort", 4.0, 0.0, false);
    // Belongs to the nest's quest and must stay at 0 in both wins: the escort fills its own
    // quest's conditions, and the nest completes its quest without filling any.
    QuestEntity& otherQuest = Condition("Quest.Nest", 7.0, 1.0);
    IncidentEntity& nest = Add("Nest", EIncidentState::Started, EIncidentType::Nest, "Quest.Nest");

    separate.Win(escort);
    // The target is start plus demand: 2 + 3 = 5.
    EXPECT_EQ(withStart.value().Value, 5.0);
    // Without a start value the demand alone is the target: 4.
    EXPECT_EQ(withoutStart.value().Value, 4.0);
    EXPECT_EQ(otherQuest.value().Value, 0.0);
    // An escort's win stops at the condition values; the cheat does not complete the quest itself.
    EXPECT_FALSE(Quest("Quest.Escort").isComplete());

    separate.Win(nest);
    EXPECT_TRUE(Quest("Quest.Nest").isComplete());
    EXPECT_EQ(otherQuest.value().Value, 0.0);
    // One for each win that took effect.
    EXPECT_EQ(opener.roots, 2);
}

// A stopped incident, or a running one without a quest, is left alone and the popup stays.
TEST_F(Incidents, WinAndLoseLeaveAStoppedIncidentOrOneWithoutAQuestAlone) {
    IncidentEntity& stopped = Add("Stopped", EIncidentState::Cooldown, EIncidentType::Nest, "Quest.Stopped");
    // Running, but with no quest to act on; the incident above has a quest but is not running.
    // Each fails a different half of the check.
    IncidentEntity& questless = Add("Questless", EIncidentState::InProgress, EIncidentType::Escort);
    for (IncidentEntity* incident : {&stopped, &questless}) {
        separate.Win(*incident);
        separate.Lose(*incident);
    }
    EXPECT_FALSE(Quest("Quest.Stopped").isComplete());
    EXPECT_FALSE(Quest("Quest.Stopped").isFail());
    EXPECT_FALSE(questless.hasIncidentResultType());
    // Neither win nor lose took effect, so the opener was not called on for either incident.
    EXPECT_EQ(opener.roots, 0);
}

TEST_F(Incidents, LoseFailsAnEscortByItsResultTypeAndANestByItsQuest) {
    IncidentEntity& escort = Add("Escort", EIncidentState::InProgress, EIncidentType::Escort, "Quest.Escort");
    IncidentEntity& nest = Add("Nest", EIncidentState::Dropped, EIncidentType::Nest, "Quest.Nest");
    // A running incident with a quest whose type is neither of the two above, to show that losing
    // changes nothing on it.
    IncidentEntity& attack = Add("Attack", EIncidentState::Started, EIncidentType::MutantAttack, "Quest.Attack");
    separate.Lose(escort);
    separate.Lose(nest);
    separate.Lose(attack);
    ASSERT_TRUE(escort.hasIncidentResultType());
    // An escort is failed by a result type on the incident, so its quest stays unfailed; the nest
    // is handled the other way round.
    EXPECT_EQ(escort.incidentResultType().Value, Ecs::Incidents::EIncidentResultType::FailedCondition);
    EXPECT_FALSE(Quest("Quest.Escort").isFail());
    EXPECT_TRUE(Quest("Quest.Nest").isFail());
    EXPECT_FALSE(nest.hasIncidentResultType());
    EXPECT_FALSE(Quest("Quest.Attack").isFail());
    EXPECT_FALSE(attack.hasIncidentResultType());
    // Includes the mutant attack: the call to the opener is made for it too, though nothing on it
    // changed.
    EXPECT_EQ(opener.roots, 3);
}

// Each incident's row: its caption button, then five buttons coloured by whether they apply.
TEST_F(Incidents, TheRowsColourWhatAppliesAndStartActivatesTheIncident) {
    Add("Running", EIncidentState::InProgress, EIncidentType::Escort, "Quest.Running");
    IncidentEntity& idle = Add("Idle", EIncidentState::Success);
    // Adds the component with an empty list; Running has no such component, so the two rows cover
    // both ways of having no conditions.
    idle.AddConditions({});
    separate.IncidentRows();
    ASSERT_EQ(opener.requests.size(), 1u);
    // One child per incident, in the order they were added: Running, then Idle.
    const std::vector<SceneObject*> rows = Panel::Children(panel.popupRoot);
    ASSERT_EQ(rows.size(), 2u);
    // Marks an action that does not apply.
    const Platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const Platform::Color violet{0.5f, 0.1f, 1.0f, 1.0f};
    // Holds one button's label with its border colour in each of the two rows.
    struct Expected {
        std::string label;
        Platform::Color running;
        Platform::Color idle;
    };
    // Both incidents got a cooldown from Add, so its button is violet in both rows. Start is lit
    // for Idle alone, Win and Lose for Running alone, which is in progress and has a quest.
    const std::vector<Expected> expected = {
        {"Start", grey, {0.1f, 0.5f, 1.0f, 1.0f}},
        {"Remove\nCooldown", violet, violet},
        // An empty list counts as nothing to remove.
        {"Remove\nConditions", grey, grey},
        {"Win", {0.0f, 1.0f, 0.0f, 1.0f}, grey},
        {"Lose", {1.0f, 0.0f, 0.0f, 1.0f}, grey},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<SceneObject*> buttons = Panel::Children(*rows[row]);
        // The caption plus the five action buttons.
        ASSERT_EQ(buttons.size(), 6u);
        EXPECT_EQ(Panel::ViewOf(*buttons[0]).LabelText(), row == 0 ? "Running ->" : "Idle ->");
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Skips the caption at index 0, so expected[0] is compared with the button at index 1.
            auto& view = Panel::ViewOf(*buttons[i + 1]);
            EXPECT_EQ(view.LabelText(), expected[i].label);
            const Platform::Color& want = row == 0 ? expected[i].running : expected[i].idle;
            const Platform::Color& got = CheatFixture::Must(view.Border()).GetColor();
            // The channels are compared exactly, and the streamed row and label tell which button
            // failed.
            EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b && got.a == want.a)
                << row << " " << expected[i].label;
        }
    }
    // Index 1 in the second row is Idle's Start button.
    Panel::Click(*Panel::Children(*rows[1])[1]);
    EXPECT_TRUE(idle.isActive());
    // Starting an incident by hand also removes its cooldown component, rather than setting it to
    // 0 as ResetCooldown does.
    EXPECT_FALSE(idle.hasCooldown());
    EXPECT_EQ(opener.roots, 3);
}

TEST_F(Incidents, FinishingPathsRewindsEverySavedTripAndStoresNothingWithoutARecord) {
    cheat.FinishPaths();
    // With no saved record, the cheat must not create an empty one.
    EXPECT_FALSE(data.Has(Ui::Cheats::IncidentsCheats::MovementKey));
    Ecs::Maps::MovementSaves saves;
    saves.List.resize(2);
    saves.List[0].StartedAt = 100.0;
    saves.List[1].StartedAt = 200.0;
    // The duration is set on one trip to show that the rewind changes the start time and leaves
    // the rest.
    saves.List[1].Duration = 30;
    data.SetObject(Ui::Cheats::IncidentsCheats::MovementKey, saves);
    cheat.FinishPaths();
    const auto stored = data.GetObject<Ecs::Maps::MovementSaves>(Ui::Cheats::IncidentsCheats::MovementKey);
    ASSERT_EQ(stored.List.size(), 2u);
    // A start time of 0 puts the departure as far back as it goes, in place of 100 and 200.
    EXPECT_EQ(stored.List[0].StartedAt, 0.0);
    EXPECT_EQ(stored.List[1].StartedAt, 0.0);
    EXPECT_EQ(stored.List[1].Duration, 30);
}

} // namespace IncidentCheatsTest
