#pragma once

// When scenarios start and how they move: activation in a freshly loaded scene, the per-frame step
// of every running brain across at most one transition, the current state's update, and the two
// countdowns (a state's cooldown and the situational offers' reset times).

#include "ecs/ScenarioFsm/ScenarioFsmFwd.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateEntity.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"
#include "progression/dialogues/scenario/ScenarioDatabase.h"
#include "progression/dialogues/scenario/ScenarioFsmConstruction.h"
#include "progression/dialogues/scenario/ScenarioFsmStateStrategy.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/map/IOnMapInitializedListener.h"

#include <string_view>

class SharedContext;
namespace Shared {
class SharedContextProvider;
}

namespace Zelk::Statistics {
class IStatistics;
}
namespace Ecs {
class IClock;
}

namespace Ecs::Scenario {

// What ScenariosActivateSystem keeps.
struct ScenariosActivateSystemNeeds {
    // The project's: the player and the completed list live there.
    ::Shared::SharedContextProvider& _shared;
    IScenarioFsmBuilder& _builder;
    const ScenarioDatabase& _database;
    Zelk::Statistics::IStatistics& _statistics;
};

// Builds, once per scene load, the machines of the scenarios that apply where the player is: the
// location matches, a one-time scenario has not reached its active phase yet, and the forest has
// been visited when the scenario asks for it. A build that throws ends the call.
class ScenariosActivateSystem final : public ASystem<Ui::IOnLocationLoadedListener, Maps::IOnMapInitializedListener>,
                                      private Platform::Di::Keeps<ScenariosActivateSystemNeeds> {
public:
    // Counted by the scene analytics at every load of the forest location.
    static constexpr std::string_view VisitedForestKey = "Location.Visited.Forest.VisitTime";

    using Keeps::Keeps;

    void OnLocationLoaded() override { ActivateScenarios(); }
    void OnMapInitialized() override { ActivateScenarios(); }

private:
    void ActivateScenarios();
};

// What both per-frame walks over the brains share: the brains with a current state, a pooled copy
// of them per frame, and how a brain that fails is taken out.
class ScenarioBrainWalk {
protected:
    ScenarioBrainWalk(ScenarioFsmContext& brains, ScenarioFsmStateContext& states);

    // Calls step(brain, state) for every active brain of a pooled copy of the group. A brain whose
    // current state is gone loses Active with one error; a brain whose state or condition throws
    // loses Active before the exception goes on, so the other brains still run on the next frames.
    template <typename TStep>
    void Walk(TStep&& step);

    ScenarioFsmStateContext& _states;
    Platform::Ecs::Group<ScenarioFsmEntity>& _group;
};

// What ScenarioFsmBrainUpdateSystem keeps.
struct ScenarioFsmBrainUpdateSystemNeeds {
    ScenarioFsmStateStrategy& _fsmStateStrategy;
    Platform::Engine::ITime& _time;
};

// Once per frame, at most one transition per active brain: the first posted trigger whose
// transition holds, else the first of the state's transitions that holds. Every posted trigger is
// consumed in the step.
class ScenarioFsmBrainUpdateSystem final : public AExecuteSystem,
                                           private ScenarioBrainWalk,
                                           private Platform::Di::Keeps<ScenarioFsmBrainUpdateSystemNeeds> {
public:
    ScenarioFsmBrainUpdateSystem(const ScenarioFsmBrainUpdateSystemNeeds& needs, ScenarioFsmContext& brains,
                                 ScenarioFsmStateContext& states);

    void Execute() override;

private:
    void Step(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current);
    void Switch(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current, const IScenarioFsmTransition& transition);
};

// What ScenarioFsmStateUpdateSystem keeps.
struct ScenarioFsmStateUpdateSystemNeeds {
    ScenarioFsmStateStrategy& _fsmStateStrategy;
};

// Right after the step: Update of every active brain's current state, so a state entered this frame
// gets Enter and then Update.
class ScenarioFsmStateUpdateSystem final : public AExecuteSystem,
                                           private ScenarioBrainWalk,
                                           private Platform::Di::Keeps<ScenarioFsmStateUpdateSystemNeeds> {
public:
    ScenarioFsmStateUpdateSystem(const ScenarioFsmStateUpdateSystemNeeds& needs, ScenarioFsmContext& brains,
                                 ScenarioFsmStateContext& states);

    void Execute() override;
};

// What UpdateScenarioStateCooldownSystem keeps.
struct UpdateScenarioStateCooldownSystemNeeds {
    Platform::Engine::ITime& _time;
};

// Counts a state's cooldown down by the scaled frame time: removed at 0 or less, else replaced with
// the smaller value, which brings the state back next frame.
class UpdateScenarioStateCooldownSystem final : public AReactiveSystem<ScenarioFsmStateEntity>,
                                                private Platform::Di::Keeps<UpdateScenarioStateCooldownSystemNeeds> {
public:
    UpdateScenarioStateCooldownSystem(const UpdateScenarioStateCooldownSystemNeeds& needs,
                                      ScenarioFsmStateContext& states);

protected:
    bool Filter(ScenarioFsmStateEntity* entity) override;
    void React(std::vector<ScenarioFsmStateEntity*>& entities) override;
};

// What UpdateSituationalOfferTimestampSystem keeps.
struct UpdateSituationalOfferTimestampSystemNeeds {
    SharedContext& _shared;
    IClock& _clock;
};

// Drops the player's situational offer cooldowns that have run out (at or before now), and replaces
// the list once when any went, so its listeners fire.
class UpdateSituationalOfferTimestampSystem final
    : public AExecuteSystem,
      private Platform::Di::Keeps<UpdateSituationalOfferTimestampSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;
};

} // namespace Ecs::Scenario
