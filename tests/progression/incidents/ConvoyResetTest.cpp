// A convoy's progress reset (the chosen task's quest failed and let go, the index, the wanted count
// and the gate) and the player's map place once the convoy's location is left.

#include "progression/incidents/ConvoyReset.h"
#include "progression/incidents/IncidentLifecycle.h"

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ConvoyResetTest {
namespace {

using namespace Ecs::Incidents;

constexpr const char* Convoy = "Location.Convoy";

Ecs::Quests::QuestId Quest(const std::string& id) { return Ecs::Quests::QuestId(id); }

// The contexts are declared first because quests and reset are built from them. A convoy made here
// has no task, index or enemy count, so each test adds just the progress it wants to see cleared.
struct ConvoyScene {
    IncidentEntity& MakeConvoy() {
        IncidentEntity& convoy = *contexts.incident().CreateEntity();
        convoy.AddIncidentId(IncidentId("Convoy"));
        convoy.AddIncidentType(EIncidentType::Escort);
        convoy.AddIncidentState(EIncidentState::Started, EIncidentState::InProgress);
        return convoy;
    }
    QuestEntity& MakeQuest(const std::string& id) {
        QuestEntity& quest = *contexts.quest().CreateEntity();
        quest.AddQuestId(Quest(id));
        return quest;
    }
    // A signal of 0 means closed; the tests start it at 1 so that the reset has something to
    // change.
    StructureEntity& MakeGate(double signal) {
        StructureEntity& gate = *contexts.structure().CreateEntity();
        gate.AddName("Outdoor.MainGate");
        gate.AddSignal(signal);
        return gate;
    }

    ::Contexts contexts;
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, contexts.quest()};
    ConvoyResetProcessor reset{{contexts.structure()}, quests};
};

TEST(ConvoyResetTest, ResettingFailsTheChosenTaskAndClearsItsProgressAndClosesTheGate) {
    ConvoyScene scene;
    IncidentEntity& convoy = scene.MakeConvoy();
    QuestEntity& task = scene.MakeQuest("Q.Convoy.Runners");
    QuestEntity& other = scene.MakeQuest("Q.Other");
    StructureEntity& gate = scene.MakeGate(1.0);
    // The id on the incident is what ties it to the quest entity, so the reset needs it to fail
    // the right task before it lets the id go.
    convoy.AddQuest(Quest("Q.Convoy.Runners"));
    convoy.AddQuestSelectedIndex(1);
    convoy.AddConvoyAliveEnemies(3);

    scene.reset.ResetProgress(convoy);
    EXPECT_TRUE(task.isFail());
    // Failing goes by id: another quest in the same context is left as it was.
    EXPECT_FALSE(other.isFail());
    EXPECT_FALSE(convoy.hasQuest());
    EXPECT_FALSE(convoy.hasQuestSelectedIndex());
    EXPECT_FALSE(convoy.hasConvoyAliveEnemies());
    EXPECT_EQ(gate.signal().Value, 0.0);
    // The state is the flow's: the player may take another task.
    EXPECT_EQ(convoy.incidentState().Current, EIncidentState::InProgress);
}

TEST(ConvoyResetTest, WhatIsMissingIsSkipped) {
    struct Case {
        const char* name;
        bool quest;       // the incident names a task
        bool questEntity; // the task's quest entity exists
        bool gate;
    };
    // Each step stands alone: a missing quest entity or gate must not keep the rest from being
    // cleared. In the second row the incident names Q.Task but no such entity exists, and the id
    // is still removed.
    const Case cases[] = {
        {"no chosen task: only the index, the count and the gate", false, false, true},
        {"a task whose quest entity is gone", true, false, true},
        {"no gate in the location", true, true, false},
        {"nothing at all", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConvoyScene scene;
        IncidentEntity& convoy = scene.MakeConvoy();
        if (c.quest) convoy.AddQuest(Quest("Q.Task"));
        // Null marks what the case leaves out, and the checks after the reset skip it.
        QuestEntity* task = c.questEntity ? &scene.MakeQuest("Q.Task") : nullptr;
        QuestEntity& bystander = scene.MakeQuest("Q.Other");
        StructureEntity* gate = c.gate ? &scene.MakeGate(1.0) : nullptr;
        convoy.AddQuestSelectedIndex(0);
        convoy.AddConvoyAliveEnemies(2);

        scene.reset.ResetProgress(convoy);
        EXPECT_FALSE(convoy.hasQuest());
        EXPECT_FALSE(convoy.hasQuestSelectedIndex());
        EXPECT_FALSE(convoy.hasConvoyAliveEnemies());
        if (task != nullptr) {
            EXPECT_TRUE(task->isFail());
        }
        EXPECT_FALSE(bystander.isFail());
        if (gate != nullptr) {
            EXPECT_EQ(gate->signal().Value, 0.0);
        }

        // A second reset finds nothing left to do.
        scene.reset.ResetProgress(convoy);
        EXPECT_FALSE(convoy.hasQuestSelectedIndex());
    }
}

// The references create their entities while the members are initialised, and the body then fills
// them in. The map entry gets no incident here: a test that wants the entry to hold the convoy
// adds the id itself.
struct LeavingScene {
    LeavingScene() {
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(Convoy));
        player.AddLocation(Plan::LocationId(Convoy));
        convoyEntry.AddName(Convoy);
        convoyEntry.AddLocation(Plan::LocationId(Convoy));
        incident.AddIncidentId(IncidentId("Convoy"));
        incident.AddIncidentType(EIncidentType::Escort);
        incident.AddIncidentState(EIncidentState::None, EIncidentState::None);
        scene.AddLocation(Plan::LocationId(Convoy));
    }
    // Reads the player's map place, the one the handler rewrites, and not the current location,
    // which starts out at the convoy as well.
    std::string PlayerPlace() { return contexts.shared().playerEntity()->location().Name.ToString(); }

    ::Contexts contexts;
    Shared::IncidentContextProvider incidents{contexts};
    Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    Shared::SharedContextProvider shared{contexts.shared()};
    MapEntity& convoyEntry = *contexts.map().CreateEntity();
    IncidentEntity& incident = *contexts.incident().CreateEntity();
    SceneEntity& scene = *contexts.scene().CreateEntity();
    ConvoyResetLocationHandler handler{incidents, map, shared};
};

TEST(ConvoyResetTest, LeavingTheConvoyLocationAfterItsConvoyEndedPutsThePlayerAtTheBase) {
    struct Case {
        const char* name;
        bool entryHoldsIncident;
        EIncidentState state;
        const char* place;
    };
    // Success and Failed count as ended here, though the marker's system in ConvoyMapSystemsTest
    // still treats them as running. The last row has a convoy in progress that the entry no longer
    // holds; the handler then moves the player just as for a convoy that has ended.
    const Case cases[] = {
        {"in progress: the player stays", true, EIncidentState::InProgress, Convoy},
        {"started", true, EIncidentState::Started, Convoy},
        {"dropped", true, EIncidentState::Dropped, Convoy},
        {"failed", true, EIncidentState::Failed, "Location.Base"},
        {"succeeded", true, EIncidentState::Success, "Location.Base"},
        {"cooling down", true, EIncidentState::Cooldown, "Location.Base"},
        {"the entry let the incident go", false, EIncidentState::InProgress, "Location.Base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeavingScene leaving;
        leaving.incident.ReplaceIncidentState(EIncidentState::None, c.state);
        // The id on the map entry is what leads the handler to the convoy; without it, InProgress
        // on the incident doesn't keep the player there.
        if (c.entryHoldsIncident) leaving.convoyEntry.AddIncident(IncidentId("Convoy"));
        leaving.handler.OnSceneStateChanged(leaving.scene, Zelk::Scenes::ESceneState::PrepareToUnload);
        EXPECT_EQ(leaving.PlayerPlace(), c.place);
    }
}

// All else is ready for the move: the convoy is cooling down and the map entry holds no incident.
// That leaves the scene and its state as the two things that hold the handler back.
TEST(ConvoyResetTest, OtherScenesAndOtherStatesLeaveThePlayersPlace) {
    LeavingScene leaving;
    leaving.incident.ReplaceIncidentState(EIncidentState::Success, EIncidentState::Cooldown);
    // The right scene in the wrong state: the handler acts at PrepareToUnload, not on loading.
    leaving.handler.OnSceneStateChanged(leaving.scene, Zelk::Scenes::ESceneState::Loaded);
    EXPECT_EQ(leaving.PlayerPlace(), Convoy);
    SceneEntity& city = *leaving.contexts.scene().CreateEntity();
    city.AddLocation(Plan::LocationId("Location.City"));
    // The right state but another scene: the scene's location counts here, since the player's
    // place is still the convoy's.
    leaving.handler.OnSceneStateChanged(city, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_EQ(leaving.PlayerPlace(), Convoy);
    // The same setup now moves the player, which shows that the two earlier calls were turned down
    // for their state or scene and not for lack of a reason to move.
    leaving.handler.OnSceneStateChanged(leaving.scene, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_EQ(leaving.PlayerPlace(), "Location.Base");
}

} // namespace

} // namespace ConvoyResetTest
