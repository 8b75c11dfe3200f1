/*
 * Exercises the quest helper functions on in-memory contexts: quests and conditions are built
 * through the helpers, acted on by id or by reference, and read back from their entities. All
 * tests but the one on out-of-range kinds use a fixture whose context has its indices set up
 * before the first quest, since quests are found again by id. The tracking table makes a fresh
 * context for each case, because tracking one quest changes flags on others. The kinds come from
 * one shared array, and the analytics test pairs its expected strings with that array by position.
 */
#include "progression/quests/QuestContextExtensions.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/core/Exception.h"
#include "progression/quests/QuestPriorityComparer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Ecs::Incidents::EIncidentState;
using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestContextExtensions;
using Ecs::Quests::QuestId;
using X = Ecs::Quests::QuestContextExtensions;

// The order matters to the analytics test, which matches it index by index with its expected
// strings. A kind added or moved here needs the same change there.
constexpr EQuestType AllTypes[] = {EQuestType::Regular,   EQuestType::Daily, EQuestType::Npc,
                                   EQuestType::Blueprint, EQuestType::Radio, EQuestType::Incident};

class QuestHelpersTest : public ::testing::Test {
protected:
    // The indices have to be in place before Of looks a quest up by its id.
    QuestHelpersTest() { context.InitializeEntityIndices(); }

    // Sets the tracked flag straight on the entity instead of going through SetTracked, so making
    // one tracked quest leaves the flags of those already made alone.
    QuestEntity& Quest(const std::string& id, EQuestType type, bool tracked = false) {
        QuestEntity& quest = X::CreateQuest(*context.CreateEntity(), QuestId(id), "Icon", type, "");
        quest.isTracked(tracked);
        return quest;
    }
    // Dereferences the lookup without a check, so the id must belong to a quest already made in
    // this context.
    QuestEntity& Of(const std::string& id) { return *GetEntityWithQuestId(context, QuestId(id)); }

    QuestContext context;
};

TEST_F(QuestHelpersTest, CreateQuestFillsTheCoreAndAClaimerOnlyWhenNamed) {
    QuestEntity& plain =
        X::CreateQuest(*context.CreateEntity(), QuestId(std::string("Q.A")), "Icon.A", EQuestType::Npc, "");
    EXPECT_EQ(plain.questId().Value, QuestId(std::string("Q.A")));
    // A new quest starts at progress 0, and its localization key is its own id.
    EXPECT_EQ(plain.progress().Value, 0);
    EXPECT_EQ(plain.image().Value, "Icon.A");
    EXPECT_EQ(plain.localization().Key, "Q.A");
    EXPECT_TRUE(plain.isAddNoticeShowed() && plain.isRefreshed() && plain.isNew() && plain.isVisible());
    EXPECT_FALSE(plain.hasQuestClaimer());
    QuestEntity& claimed =
        X::CreateQuest(*context.CreateEntity(), QuestId(std::string("Q.B")), "", EQuestType::Npc, "Ellie");
    // Here a claimer was named, so the component exists and may be read; on the plain quest above
    // it was absent.
    EXPECT_EQ(claimed.questClaimer().Value, "Ellie");

    // The condition is an entity of its own, tied to the quest by the quest's id. It starts at
    // value 0 and has to reach 4.
    QuestEntity& condition = X::CreateCondition(context, plain, "Wood", 4, Ecs::Quests::EQuestCondition::Inventory);
    EXPECT_EQ(condition.conditionOwner().Quest, QuestId(std::string("Q.A")));
    EXPECT_EQ(condition.key().Value, "Wood");
    EXPECT_EQ(condition.value().Value, 0);
    EXPECT_EQ(condition.demand().Value, 4);
    EXPECT_EQ(condition.condition().Type, Ecs::Quests::EQuestCondition::Inventory);
}

TEST_F(QuestHelpersTest, TrackingUntracksOnlyTheKindsItsKindExcludes) {
    // What each kind excludes can be read from the lists. Tracking a Regular quest untracks the
    // other Regular ones alone. Tracking a Radio quest untracks the old Radio and destroys the
    // Blueprint. Tracking an Incident untracks every kind except Incident and destroys the
    // Blueprint.
    struct Case {
        const char* name;
        EQuestType tracked;
        std::vector<std::string> stillTracked;
        std::vector<std::string> destroyed;
    };
    // Every kind starts tracked once (two Regular, two Incident); then the case's kind is tracked.
    const Case cases[] = {
        {"Regular beside Radio and Regular",
         EQuestType::Regular,
         {"Regular.New", "Daily", "Npc", "Blueprint", "Radio", "Incident.1", "Incident.2"},
         {}},
        {"Radio",
         EQuestType::Radio,
         {"Regular.1", "Regular.2", "Daily", "Npc", "Radio.New", "Incident.1", "Incident.2"},
         {"Blueprint"}},
        {"Incident", EQuestType::Incident, {"Incident.1", "Incident.2", "Incident.New"}, {"Blueprint"}},
    };
    for (const Case& c : cases) {
        // SetTracked leaves changed tracked and destroyed flags behind, so a context shared
        // between cases would spoil the next one.
        QuestContext fresh;
        fresh.InitializeEntityIndices();
        // The flag is set by hand so that all eight quests are tracked at once. Through
        // SetTracked, Regular.2 would already have untracked Regular.1.
        auto make = [&fresh](const std::string& id, EQuestType type) {
            X::CreateQuest(*fresh.CreateEntity(), QuestId(id), "", type, "").isTracked(true);
        };
        make("Regular.1", EQuestType::Regular);
        make("Regular.2", EQuestType::Regular);
        make("Daily", EQuestType::Daily);
        make("Npc", EQuestType::Npc);
        make("Blueprint", EQuestType::Blueprint);
        make("Radio", EQuestType::Radio);
        make("Incident.1", EQuestType::Incident);
        make("Incident.2", EQuestType::Incident);
        // Any kind other than Regular and Radio falls through to the Incident name, so a case for
        // a further kind needs its own branch here.
        const std::string newId = c.tracked == EQuestType::Regular ? "Regular.New"
                                  : c.tracked == EQuestType::Radio ? "Radio.New"
                                                                   : "Incident.New";
        // Unlike the eight before it, this quest is not flagged by hand; it is tracked through the
        // function under test, by its id.
        X::CreateQuest(*fresh.CreateEntity(), QuestId(newId), "", c.tracked, "");
        X::SetTracked(fresh, QuestId(newId));

        std::vector<std::string> tracked;
        std::vector<std::string> destroyed;
        // Destroyed is a flag read from the entity, so a quest marked for removal is still in the
        // group and can be listed here.
        for (QuestEntity* quest : fresh.GetGroup(QuestMatcher::QuestId())) {
            if (quest->isTracked()) tracked.push_back(quest->questId().Value.ToString());
            if (quest->isDestroyed()) destroyed.push_back(quest->questId().Value.ToString());
        }
        // Both lists are sorted so that the group's order does not matter. The table puts
        // "Regular.New" first, for example, while it sorts after "Radio".
        std::sort(tracked.begin(), tracked.end());
        std::vector<std::string> expected = c.stillTracked;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(tracked, expected) << c.name;
        // Compared unsorted, which works while each case expects at most one destroyed quest.
        EXPECT_EQ(destroyed, c.destroyed) << c.name;
    }
}

TEST_F(QuestHelpersTest, TrackingAnUnknownIdChangesNothing) {
    // The Blueprint is here because tracking a Radio or an Incident destroys that kind. A helper
    // that cleared the other quests before finding its target would fail this test.
    Quest("Q.A", EQuestType::Regular, true);
    Quest("Q.B", EQuestType::Blueprint, true);
    X::SetTracked(context, QuestId(std::string("Q.Missing")));
    EXPECT_TRUE(Of("Q.A").isTracked());
    EXPECT_TRUE(Of("Q.B").isTracked());
    EXPECT_FALSE(Of("Q.B").isDestroyed());
}

TEST(QuestKindRulesTest, KindsOutsideTheSixAreArgumentErrors) {
    // The cast gives a value that matches none of the six kinds; the number must come back in the
    // message.
    const auto bad = static_cast<EQuestType>(17);
    try {
        (void)X::IsProhibitedToDisable(bad, EQuestType::Regular);
        // Reached when nothing was thrown. Without it a quiet return would pass the test.
        ADD_FAILURE();
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("(Parameter 'current')"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Actual value was 17."), std::string::npos) << error.what();
    }
    // The first argument alone is checked: with a valid kind there, an out-of-range second one is
    // accepted.
    for (EQuestType type : AllTypes) EXPECT_NO_THROW((void)X::IsProhibitedToDisable(type, bad));
}

TEST_F(QuestHelpersTest, AnalyticsTypeByKind) {
    // By position, Blueprint at index 3 is the one kind under "Tracking" and Incident at index 5
    // the one under "IncidentQuests"; the other four share "Quests".
    const char* expected[] = {"Quests", "Quests", "Quests", "Tracking", "Quests", "IncidentQuests"};
    for (std::size_t i = 0; i < std::size(AllTypes); ++i)
        EXPECT_EQ(X::GetAnalyticsType(Quest("Q." + std::to_string(i), AllTypes[i])), expected[i]);
    QuestEntity& odd = Quest("Q.Odd", EQuestType::Regular);
    // The quest is made with a valid kind and changed afterwards, so the exception can come from
    // GetAnalyticsType and not from creation.
    odd.ReplaceQuestType(static_cast<EQuestType>(9));
    try {
        (void)X::GetAnalyticsType(odd);
        ADD_FAILURE();
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("(Parameter 'Type')"), std::string::npos) << error.what();
    }
}

TEST_F(QuestHelpersTest, OnScreenFilterWithAndWithoutAnActiveIncident) {
    IncidentContext incidents;
    IncidentEntity& incident = *incidents.CreateEntity();
    // incidentGiven chooses between passing the incident and passing null; active says whether the
    // state counts as a running incident. Dropped counts as running, Cooldown and Success do not.
    struct Case {
        EIncidentState state;
        bool incidentGiven;
        bool active;
    };
    const Case cases[] = {{EIncidentState::None, false, false},     {EIncidentState::Started, true, true},
                          {EIncidentState::InProgress, true, true}, {EIncidentState::Dropped, true, true},
                          {EIncidentState::Cooldown, true, false},  {EIncidentState::Success, true, false}};
    for (std::size_t i = 0; i < std::size(AllTypes); ++i) Quest("Q." + std::to_string(i), AllTypes[i]);
    for (const Case& c : cases) {
        // The entity is reused for every state, so the component from the previous round is taken
        // off before it is added again. The first round has none.
        if (incident.hasIncidentState()) incident.RemoveIncidentState();
        incident.AddIncidentState(EIncidentState::None, c.state);
        for (std::size_t i = 0; i < std::size(AllTypes); ++i) {
            const EQuestType type = AllTypes[i];
            // An active incident without a quest of its own lets nothing through.
            const bool expected =
                !c.active && (type == EQuestType::Npc || type == EQuestType::Radio || type == EQuestType::Blueprint);
            // With Cooldown, indices 2, 3 and 4 (Npc, Blueprint, Radio) pass and 0, 1 and 5 do
            // not. With Started all six are refused. Passing null gives the same answers as an
            // incident that is over.
            EXPECT_EQ(X::FilterByLocation(Of("Q." + std::to_string(i)), c.incidentGiven ? &incident : nullptr),
                      expected)
                << static_cast<int>(c.state) << " kind " << i;
        }
    }
}

TEST_F(QuestHelpersTest, AnActiveIncidentLetsOnlyItsOwnIncidentQuestThrough) {
    IncidentContext incidents;
    IncidentEntity& incident = *incidents.CreateEntity();
    incident.AddIncidentState(EIncidentState::None, EIncidentState::InProgress);
    incident.AddQuest(QuestId(std::string("Q.Nest")));
    struct Row {
        const char* id;
        EQuestType type;
        bool passes;
    };
    // The Npc and Radio rows would pass with no incident running, so their refusal here comes from
    // the active one.
    const Row rows[] = {{"Q.Nest", EQuestType::Incident, true},
                        {"Q.Other", EQuestType::Incident, false},
                        {"Q.NestNpc", EQuestType::Npc, false},
                        {"Q.Radio", EQuestType::Radio, false}};
    for (const Row& row : rows) Quest(row.id, row.type);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(X::FilterByLocation(Of(row.id), &incident), row.passes);
    }
    // The same quest id on a quest of another kind does not pass.
    QuestEntity& regular = Quest("Q.Shadow", EQuestType::Regular);
    // The incident now names the Regular quest, so the id matches and the kind alone is left to
    // refuse it.
    incident.ReplaceQuest(QuestId(std::string("Q.Shadow")));
    EXPECT_FALSE(X::FilterByLocation(regular, &incident));
    // Once the incident is over the ordinary kinds pass again and its quest does not.
    incident.ReplaceIncidentState(EIncidentState::InProgress, EIncidentState::Success);
    // The incident names Q.Nest again, so the refusal below comes from the ended state and not
    // from a different id.
    incident.ReplaceQuest(QuestId(std::string("Q.Nest")));
    EXPECT_FALSE(X::FilterByLocation(Of("Q.Nest"), &incident));
    EXPECT_TRUE(X::FilterByLocation(Of("Q.Radio"), &incident));
}

TEST_F(QuestHelpersTest, DoneForNpcWhenEveryConditionIsCompleteOrShowsReady) {
    QuestEntity& quest = Quest("Q.A", EQuestType::Npc);
    // A quest with no conditions counts as done, as there is none left open.
    EXPECT_TRUE(X::IsQuestDoneForNpc(context, QuestId(std::string("Q.A"))));
    QuestEntity& first = X::CreateCondition(context, quest, "A", 1, Ecs::Quests::EQuestCondition::Inventory);
    QuestEntity& second = X::CreateCondition(context, quest, "B", 1, Ecs::Quests::EQuestCondition::Inventory);
    EXPECT_FALSE(X::IsQuestDoneForNpc(context, QuestId(std::string("Q.A"))));
    first.isShowReady(true);
    EXPECT_FALSE(X::IsQuestDoneForNpc(context, QuestId(std::string("Q.A"))));
    // The two conditions now satisfy the check in different ways, one by ShowReady and the other
    // by Complete. Either flag is enough for its condition.
    second.isComplete(true);
    EXPECT_TRUE(X::IsQuestDoneForNpc(context, QuestId(std::string("Q.A"))));
}

TEST_F(QuestHelpersTest, ActiveQuestsFollowTheEventFlagAndVisibility) {
    QuestEntity& regular = Quest("Q.R", EQuestType::Regular);
    QuestEntity& incident = Quest("Q.I", EQuestType::Incident);
    // The second argument picks the side: with false the Regular quest is active, with true the
    // Incident one is.
    EXPECT_TRUE(X::IsActiveQuest(regular, false));
    EXPECT_FALSE(X::IsActiveQuest(regular, true));
    EXPECT_TRUE(X::IsActiveQuest(incident, true));
    regular.isVisible(false);
    EXPECT_FALSE(X::IsActiveQuest(regular, false));
    // A bare entity without quest components must give false instead of failing on a missing
    // component.
    EXPECT_FALSE(X::IsActiveQuest(*context.CreateEntity(), false));
}

TEST_F(QuestHelpersTest, PrioritySortPutsNpcFirstAndBlueprintLast) {
    std::vector<QuestEntity*> quests = {&Quest("B", EQuestType::Blueprint), &Quest("R", EQuestType::Regular),
                                        &Quest("N", EQuestType::Npc),       &Quest("I", EQuestType::Incident),
                                        &Quest("Ra", EQuestType::Radio),    &Quest("D", EQuestType::Daily),
                                        &Quest("R2", EQuestType::Regular)};
    // R and R2 compare as equal, so the sort has to be stable for the expected order to hold;
    // std::sort could swap them.
    std::stable_sort(quests.begin(), quests.end(), Ecs::Quests::QuestPriorityComparer());
    std::vector<std::string> order;
    for (QuestEntity* quest : quests) order.push_back(quest->questId().Value.ToString());
    EXPECT_EQ(order, (std::vector<std::string>{"N", "I", "R", "R2", "D", "Ra", "B"}));
    // Two quests of one kind tie whatever their ids are, so the id is no tie-breaker.
    EXPECT_EQ(Ecs::Quests::QuestPriorityComparer().Compare(Of("R"), Of("R2")), 0);
}

} // namespace
