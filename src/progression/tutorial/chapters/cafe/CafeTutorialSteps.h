#pragma once

// The Cafe chapter around Ellie's two quests, played only while the cafe's map entry carries the
// "EllieQuest" preset: the barrier gate of the outdoor area opened, the first quest awaited and the
// gate closed, the second quest awaited with Ellie's health bars shown and the gate opened again.
// Without the preset the quest steps go back and the first step waits.

#include "ai/npc/keys/NpcId.h"
#include "platform/di/Injection.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

#include <cstdint>
#include <string>

class GameContext;
class MapContext;
class StructureContext;
class WorldCanvasContext;

namespace Shared {
class MapContextProvider;
}

namespace Ecs::Duderos::Tutorial::Cafe {

// The steps below, one row each.
inline const StepRow CafeOpenBarricadeRow{1010, "CafeOpenBarricade"};
inline const StepRow CafeWaitCompleteQuest16Row{1020, "CafeWaitCompleteQuest16"};
inline const StepRow CafeWaitCompleteQuest17Row{1030, "CafeWaitCompleteQuest17"};

// The names the chapter's steps share.
struct CafeNames final {
    CafeNames() = delete;

    static inline const std::string Location = "Location.Cafe";
    static inline const std::string Preset = "EllieQuest";
    static inline const std::string BarrierGate = "Outdoor.BarrierGate";
    static inline const Npc::NpcId Ellie{"Ellie"};
};

// Whether the cafe's map entry carries the chapter's preset; a map without the cafe reads as no.
bool HasEllieQuestPreset(MapContext& map);
// Sets the barrier gate's signal; false when the plan has no gate.
bool SetBarrierGate(StructureContext& structures, double signal);

// What CafeOpenBarricadeTutorialStep keeps.
struct CafeOpenBarricadeTutorialStepNeeds {
    ::Shared::MapContextProvider& _map;
    StructureContext& _structures;
};

// Waits while the preset is missing; with it, opens the gate (when not open already) and succeeds.
// A plan without the gate waits as well.
class CafeOpenBarricadeTutorialStep final : public ARowStep<ITutorialStep, CafeOpenBarricadeRow>,
                                            private Platform::Di::Keeps<CafeOpenBarricadeTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;
};

// A quest of Ellie's awaited: goes back while the preset is missing, and sets the gate's signal to
// GateOnCompletion once the quest is completed (waiting while the plan has no gate).
class ACafeQuestGateStep : public AWaitCompleteQuestTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    ACafeQuestGateStep(const AWaitCompleteQuestTutorialStepNeeds& needs, ::Shared::MapContextProvider& map,
                       StructureContext& structures)
        : AWaitCompleteQuestTutorialStep(needs), _map(map), _structures(structures) {}

    EPathProcessResult ResultIfFail() const override { return EPathProcessResult::InProgress; }
    EPathProcessResult Execute() override;

    // The gate's signal once the quest is completed.
    virtual double GateOnCompletion() const = 0;

private:
    ::Shared::MapContextProvider& _map;
    StructureContext& _structures;
};

// Ellie's first quest; its completion closes the gate.
class CafeWaitCompleteQuest16TutorialStep final : public ARowStep<ACafeQuestGateStep, CafeWaitCompleteQuest16Row> {
public:
    static inline const ::Ecs::Quests::QuestId Quest{"Quest.16"};

    using ARowStep::ARowStep;

    const ::Ecs::Quests::QuestId& QuestId() const override { return Quest; }
    double GateOnCompletion() const override { return 0.0; }
};

// What CafeWaitCompleteQuest17TutorialStep keeps.
struct CafeWaitCompleteQuest17TutorialStepNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
};

// Ellie's second quest, fought with her health bars shown; its completion opens the gate. Leaving
// the step either way clears Ellie's and the player's combat targets and hides her bars.
class CafeWaitCompleteQuest17TutorialStep final
    : public ARowStep<ACafeQuestGateStep, CafeWaitCompleteQuest17Row>,
      private Platform::Di::Keeps<CafeWaitCompleteQuest17TutorialStepNeeds> {
public:
    static inline const ::Ecs::Quests::QuestId Quest{"Quest.17"};

    CafeWaitCompleteQuest17TutorialStep(const AWaitCompleteQuestTutorialStepNeeds& needs,
                                        ::Shared::MapContextProvider& map, StructureContext& structures,
                                        const CafeWaitCompleteQuest17TutorialStepNeeds& own)
        : ARowStep(needs, map, structures), Platform::Di::Keeps<CafeWaitCompleteQuest17TutorialStepNeeds>(own) {}

    const ::Ecs::Quests::QuestId& QuestId() const override { return Quest; }
    double GateOnCompletion() const override { return 1.0; }

    void Enter() override;
    void Exit() override;

private:
    void SetEllieHealthBarsVisible(bool visible);
};

} // namespace Ecs::Duderos::Tutorial::Cafe
