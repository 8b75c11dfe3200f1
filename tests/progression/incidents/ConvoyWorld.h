/*
 * Builds a small convoy location in memory: an Escort incident already InProgress with two tasks
 * on offer, the quest table and spawn settings that describe those tasks, and the providers and
 * fakes a test passes on. The constructor makes only the incident; a test adds cages, the gate,
 * creatures and quest conditions through the helper methods and picks a task with Take. Entities
 * are created in the contexts member and handed out as references, so they are usable only while
 * the world lives. The counters and recorders are public, to be read after the call under test.
 */
#pragma once

// A convoy location for the convoy tests: the project's contexts, a running escort with two tasks,
// its cages and gate, the quest table and the shipped creature table, and recording fakes.

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/nav/ActiveNavigation.h"
#include "progression/incidents/Convoy.h"
#include "progression/incidents/IncidentLifecycle.h"
#include "progression/incidents/keys/IIncidentSuccessHud.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestsDatabase.h"
#include "support/core/StillClock.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/styles/StyleConfig.h"
#include "world/structures/keys/EStructureType.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ConvoyTests {

using namespace Ecs::Incidents;
using Ecs::Npc::NpcId;
using Ecs::Quests::QuestId;

// Wanted is the kind TaskA asks for and Other the kind TaskB asks for, so once TaskA is taken a
// creature of the Other kind is one that must not count.
constexpr const char* Wanted = "Walker";
constexpr const char* Other = "Wolf";
constexpr const char* TaskA = "Quest.Convoy.Walkers";
constexpr const char* TaskB = "Quest.Convoy.Wolves";
constexpr const char* Giver = "Npc.Scientist";

// Resets as the convoy's progress reset does: the task's quest and counts leave the incident.
class RecordingReset final : public ConvoyResetProcessor {
public:
    using ConvoyResetProcessor::ConvoyResetProcessor;
    // Each removal is guarded, so a reset with no task taken removes nothing and still raises the
    // count.
    void ResetProgress(IncidentEntity& incident) override {
        ++resets;
        if (incident.hasQuest()) incident.RemoveQuest();
        if (incident.hasQuestSelectedIndex()) incident.RemoveQuestSelectedIndex();
        if (incident.hasConvoyAliveEnemies()) incident.RemoveConvoyAliveEnemies();
    }
    int resets = 0;
};

// Counts the success notices. The provider is given a pointer to it, so ConvoyWorld declares it
// before the provider and destroys it after.
class CountingHud final : public IIncidentSuccessHud {
public:
    void OnIncidentComplete() override { ++shown; }
    int shown = 0;
};

// The kind goes into both the key and the additional value: Walker gives the key
// Player.Capture.Walker and the value Walker. The demand is 2 for either task, and the claimer is
// the same character the incident carries.
inline Ecs::Quests::Quest Task(const char* id, const char* kind) {
    Ecs::Quests::Quest quest;
    quest.Id = QuestId(id);
    quest.Claimer = Giver;
    Ecs::Quests::QuestCondition condition;
    condition.Key = std::string("Player.Capture.") + kind;
    condition.AdditionalValue = kind;
    condition.Demand = 2;
    quest.Conditions.push_back(condition);
    return quest;
}

struct ConvoyWorld {
    ConvoyWorld() {
        questsDatabase.IncidentQuests.push_back(Task(TaskA, Wanted));
        questsDatabase.IncidentQuests.push_back(Task(TaskB, Other));
        auto entry = std::make_shared<ConvoyIncidentEntry>();
        // The same two quest ids stand in the quest table, in these rows and in the incident's
        // Quests, in the same order. Keep the three in step, so that index 0 means TaskA and index
        // 1 means TaskB everywhere.
        entry->SpawnData.push_back({QuestId(TaskA), 2, 3, "Yard"});
        entry->SpawnData.push_back({QuestId(TaskB), 1, 2, "Yard"});
        // The incident gets a const pointer to this same object further down, so a test that
        // changes a row through settings changes what the incident sees as well.
        settings = entry;
        IncidentEntity& convoy = *incidents().CreateEntity();
        convoy.AddIncidentId(IncidentId(std::string("Incident.Convoy")));
        convoy.AddIncidentType(EIncidentType::Escort);
        // The previous state comes first, the current one second: the player has just arrived.
        convoy.AddIncidentState(EIncidentState::Started, EIncidentState::InProgress);
        convoy.AddIconId(std::string("Icon.Incident.Convoy"));
        convoy.AddLocation(Plan::LocationId(std::string("Location.Convoy")));
        convoy.AddNpc(NpcId(Giver));
        convoy.AddQuests(std::vector<QuestData>{{QuestId(TaskA), EIncidentQuestDifficulty::Easy},
                                                {QuestId(TaskB), EIncidentQuestDifficulty::Easy}});
        convoy.AddIncidentSettings(std::shared_ptr<const EventEntry>(settings));
        // Ends 600 after the clock's present value: with now at 1000 the stamp is 1600. A test
        // reaches the end by moving the clock.
        convoy.AddTimestamp(static_cast<double>(clock.now + 600));
        convoy.isCurrentIncident(true);
        incident = &convoy;
    }

    IncidentContext& incidents() { return contexts.incident(); }
    GameContext& game() { return contexts.game(); }
    StructureContext& structures() { return contexts.structure(); }
    QuestContext& quests() { return contexts.quest(); }

    // The task taken as the window takes it, without the location set-up.
    void Take(std::int32_t index, const char* task) {
        // Replace works whether or not a task was taken before, so a test may call this twice to
        // switch. The index and the id are not checked against each other: pass 0 with TaskA and 1
        // with TaskB.
        incident->ReplaceQuestSelectedIndex(index);
        incident->ReplaceQuest(QuestId(task));
    }

    StructureEntity& Cage(std::int32_t id) {
        StructureEntity& cage = *structures().CreateEntity();
        cage.AddStructure(Ecs::Structures::EStructureType::Cage);
        cage.AddId(::InstanceId(id));
        // Cage(3) is named Outdoor.Cage3. Every call makes a new entity, so the same id twice
        // gives two cages.
        cage.AddName("Outdoor.Cage" + std::to_string(id));
        cage.AddSignal(0.0);
        return cage;
    }
    StructureEntity& Gate() {
        StructureEntity& gate = *structures().CreateEntity();
        gate.AddStructure(Ecs::Structures::EStructureType::SignalReceiver);
        // The gate has no instance id; its name, taken from the provider's own constant, is what
        // tells it from other signal receivers.
        gate.AddName(std::string(ConvoyProvider::GateName));
        gate.AddSignal(0.0);
        return gate;
    }
    GameEntity& Creature(const char* kind) {
        GameEntity& creature = *game().CreateEntity();
        creature.AddNpc(NpcId(kind));
        return creature;
    }
    // The task's one condition, counted from `start` up to `value` of `demand`.
    QuestEntity& Condition(const char* task, const char* kind, double demand, double value, double start) {
        QuestEntity& quest = *quests().CreateEntity();
        quest.AddQuestId(QuestId(task));
        // The condition is an entity of its own, tied to the quest only by the quest id in
        // ConditionOwner.
        QuestEntity& condition = *quests().CreateEntity();
        condition.AddConditionOwner(QuestId(task));
        condition.AddAdditionalValue(std::string(kind));
        condition.AddDemand(demand);
        condition.AddValue(value);
        condition.AddStartValue(start);
        // This is the quest, not the condition, which has to be looked up by its owner.
        return quest;
    }

    ::Contexts contexts;
    Ecs::Quests::QuestsDatabase questsDatabase;
    std::shared_ptr<ConvoyIncidentEntry> settings;
    // Read from the content directory for every world, so a test that builds one needs the shipped
    // file on disk.
    std::unique_ptr<Ecs::Npc::NpcDatabase> npcs = Ecs::Npc::NpcDatabase::Load(
        std::filesystem::path(VARNHOLT_CONTENT_DIR) / "npc" / std::string(Ecs::Npc::NpcDatabase::FileName));
    ::Shared::IncidentContextProvider incidentProvider{contexts};
    ::Shared::SharedContextProvider sharedProvider{contexts.shared()};
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, contexts.quest()};
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    CountingHud hud;
    // Members are initialised in the order they are declared, so the contexts, both providers, the
    // quest table and the HUD must stay above this line.
    ConvoyProvider provider{{contexts.game(), contexts.structure(), incidentProvider, questProvider, questsDatabase,
                             std::vector<IIncidentSuccessHud*>{&hud}}};
    RecordingReset reset{{contexts.structure()}, questProvider};
    Support::Analytics::RecordingAnalytics analytics;
    Support::Analytics::EntryStatistics statistics;
    ::Ecs::Analytics::ConvoyAnalytics convoyAnalytics{statistics, analytics};
    CoreTests::StillClock clock;
    PopupTests::RecordingPopupBuilder popup;
    Platform::Di::SignalBus signals{"Location"};
    Platform::Nav::ActiveNavigation navigation;
    Ui::Styles::StyleConfig style = [] {
        Ui::Styles::StyleConfig config;
        config.WindowStyle.LabelStyles.push_back({Ui::Styles::ETextType::Red, Platform::Color{1, 0, 0, 1}});
        return config;
    }();
    // Borrowed from the incident context and set at the end of the constructor.
    IncidentEntity* incident = nullptr;
};

} // namespace ConvoyTests
