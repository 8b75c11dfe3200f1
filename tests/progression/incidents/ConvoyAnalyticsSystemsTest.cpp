// The convoy's analytics systems as the analytics service sends them: a convoy task done, and the
// cause of a lost task, by result type.

#include "progression/incidents/ConvoyAnalyticsSystems.h"

#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/engine/Time.h"
#include "progression/incidents/Convoy.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ConvoyAnalyticsSystemsTest {
namespace {

using namespace Ecs::Incidents;

// The members are declared in the order they depend on each other: contexts, the providers over
// them, the sending chain, then the systems. Reordering them would hand out references to objects
// not yet constructed.
struct AnalyticsScene {
    IncidentEntity& Incident(const std::string& id, EIncidentType type) {
        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentId(IncidentId(id));
        incident.AddIncidentType(type);
        return incident;
    }
    // An empty incident name leaves the component off altogether, which is not the same as a quest
    // with an empty incident id.
    QuestEntity& Quest(const std::string& id, Ecs::Quests::EQuestType type, const std::string& incident) {
        QuestEntity& quest = *contexts.quest().CreateEntity();
        quest.AddQuestId(Ecs::Quests::QuestId(id));
        quest.AddQuestType(type);
        if (!incident.empty()) quest.AddIncident(IncidentId(incident));
        return quest;
    }
    // Builds the text the recording provider is expected to hold. Sent("LoseResult", "Death")
    // gives Log(Incidents, {"Convoy": {"LoseResult": "Death"}}).
    static std::string Sent(const std::string& parameter, const std::string& value) {
        return "Log(Incidents, {\"Convoy\": {\"" + parameter + "\": \"" + value + "\"}})";
    }

    ::Contexts contexts;
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, contexts.quest()};
    Shared::IncidentContextProvider incidents{contexts};
    Support::Analytics::RecordingAnalyticsProvider sent;
    // The recorder is the only provider in the compound, so one report appears as one entry in its
    // calls.
    Zelk::Analytics::CompoundAnalyticsProvider compound{{&sent}};
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController controller{compound, time};
    Support::Analytics::NullStatistics statistics;
    ::Ecs::Analytics::ConvoyAnalytics analytics{statistics, controller};
    // Both systems exist before a test creates its entities, so they are there to notice the
    // changes the test makes.
    ConvoyQuestStateChangedAnalytics questDone{quests, incidents, analytics};
    ConvoyResultTypeChangedAnalyticsSystem results{incidents, analytics};
};

TEST(ConvoyAnalyticsSystemsTest, AConvoyTaskReadyToCompleteIsReportedDone) {
    AnalyticsScene scene;
    scene.Incident("Convoy", EIncidentType::Escort);
    scene.Incident("Nest", EIncidentType::Nest);
    // The one quest that meets every condition. Each of the next four misses one: an incident that
    // is no escort, a quest type other than Incident, no incident at all, and an incident id that
    // no entity carries.
    QuestEntity& task = scene.Quest("Q.Convoy.Runners", Ecs::Quests::EQuestType::Incident, "Convoy");
    QuestEntity& nest = scene.Quest("Q.Nest", Ecs::Quests::EQuestType::Incident, "Nest");
    QuestEntity& regular = scene.Quest("Q.Regular", Ecs::Quests::EQuestType::Regular, "Convoy");
    QuestEntity& loose = scene.Quest("Q.Loose", Ecs::Quests::EQuestType::Incident, "");
    QuestEntity& gone = scene.Quest("Q.Gone", Ecs::Quests::EQuestType::Incident, "Elsewhere");
    // All five become ready before a single Execute, so the one expected entry also shows that the
    // others were passed over without an error.
    for (QuestEntity* quest : {&task, &nest, &regular, &loose, &gone}) quest->isReadyToComplete(true);
    scene.questDone.Execute();
    EXPECT_EQ(scene.sent.calls, (std::vector<std::string>{AnalyticsScene::Sent("QuestDone", "Q.Convoy.Runners")}));

    // Ready and no longer ready before the system runs: nothing.
    scene.sent.calls.clear();
    // Would be reported if it stayed ready. The system has to look at the flag when it runs, not
    // merely react to its having been set.
    QuestEntity& flicker = scene.Quest("Q.Convoy.Wolves", Ecs::Quests::EQuestType::Incident, "Convoy");
    flicker.isReadyToComplete(true);
    flicker.isReadyToComplete(false);
    scene.questDone.Execute();
    EXPECT_TRUE(scene.sent.calls.empty());
}

TEST(ConvoyAnalyticsSystemsTest, EachResultTypeOfAConvoySendsItsLossOrNothing) {
    struct Case {
        EIncidentResultType type;
        std::vector<std::string> sent;
    };
    // The value sent is not always the name of the type: Exit is sent as "Leave" and
    // FailedCondition as "Lose". Time and None send nothing.
    const Case cases[] = {
        {EIncidentResultType::Exit, {AnalyticsScene::Sent("LoseResult", "Leave")}},
        {EIncidentResultType::Death, {AnalyticsScene::Sent("LoseResult", "Death")}},
        {EIncidentResultType::FailedCondition, {AnalyticsScene::Sent("LoseResult", "Lose")}},
        {EIncidentResultType::Time, {}},
        {EIncidentResultType::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new scene for each case, so neither calls nor pending changes carry over from the one
        // before.
        AnalyticsScene scene;
        IncidentEntity& convoy = scene.Incident("Convoy", EIncidentType::Escort);
        IncidentEntity& nest = scene.Incident("Nest", EIncidentType::Nest);
        convoy.AddIncidentResultType(c.type);
        // The nest gets the same result as the convoy. If the incident type were ignored, the list
        // would hold a second entry and the comparison of whole lists would fail.
        nest.AddIncidentResultType(c.type);
        scene.results.Execute();
        EXPECT_EQ(scene.sent.calls, c.sent);
    }
}

TEST(ConvoyAnalyticsSystemsTest, AResultTypeReplacedWithTheSameValueIsSentAgain) {
    AnalyticsScene scene;
    IncidentEntity& convoy = scene.Incident("Convoy", EIncidentType::Escort);
    convoy.AddIncidentResultType(EIncidentResultType::None);
    // Uses up the change made by adding None, which sends nothing, so the two entries expected at
    // the end come from the replacements alone.
    scene.results.Execute();
    convoy.ReplaceIncidentResultType(EIncidentResultType::Exit);
    scene.results.Execute();
    // The value is Exit already, yet the replacement counts as a change. The Execute between the
    // two keeps them apart as separate reports.
    convoy.ReplaceIncidentResultType(EIncidentResultType::Exit);
    scene.results.Execute();
    EXPECT_EQ(scene.sent.calls, (std::vector<std::string>{AnalyticsScene::Sent("LoseResult", "Leave"),
                                                          AnalyticsScene::Sent("LoseResult", "Leave")}));
}

} // namespace

} // namespace ConvoyAnalyticsSystemsTest
