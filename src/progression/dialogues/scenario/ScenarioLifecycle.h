#pragma once

// What surrounds a scenario machine's life: the event sources that post triggers to the situational
// offers, the two aborts of a situational tutorial, the end of a machine and its taking apart in
// the same frame, and the tutorials' start report.

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/ScenarioFsm/ScenarioFsmFwd.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateEntity.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateFwd.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/dialogues/scenario/ScenarioFinishHandler.h"

#include <vector>

namespace Ecs::Scenario {

// What PanelClosedScenarioTriggerSystem keeps.
struct PanelClosedScenarioTriggerSystemNeeds {
    ScenarioFsmContext& _scenario;
};

// A panel that closed (lost Active, still inactive): its element name to every situational offer.
class PanelClosedScenarioTriggerSystem final : public AReactiveSystem<DuderoEntity>,
                                               private Platform::Di::Keeps<PanelClosedScenarioTriggerSystemNeeds> {
public:
    PanelClosedScenarioTriggerSystem(const PanelClosedScenarioTriggerSystemNeeds& needs, DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What PlayerRevivedScenarioTriggerSystem keeps.
struct PlayerRevivedScenarioTriggerSystemNeeds {
    ScenarioFsmContext& _scenario;
};

// The player alive again: "PlayerRevived" to every situational offer.
class PlayerRevivedScenarioTriggerSystem final : public AReactiveSystem<UmpireEntity>,
                                                 private Platform::Di::Keeps<PlayerRevivedScenarioTriggerSystemNeeds> {
public:
    static constexpr const char* Trigger = "PlayerRevived";

    PlayerRevivedScenarioTriggerSystem(const PlayerRevivedScenarioTriggerSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What PlayerInCombatChangedScenarioTriggerSystem keeps.
struct PlayerInCombatChangedScenarioTriggerSystemNeeds {
    ScenarioFsmContext& _scenario;
};

// The player entering or leaving combat: one trigger a frame, by the state at execution time.
class PlayerInCombatChangedScenarioTriggerSystem final
    : public AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<PlayerInCombatChangedScenarioTriggerSystemNeeds> {
public:
    static constexpr const char* EnteredCombat = "EnteredCombat";
    static constexpr const char* CombatEnded = "CombatEnded";

    PlayerInCombatChangedScenarioTriggerSystem(const PlayerInCombatChangedScenarioTriggerSystemNeeds& needs,
                                               GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What LocationExitAbortSituationalTutorialListener keeps.
struct LocationExitAbortSituationalTutorialListenerNeeds {
    ScenarioFsmContext& _scenarioFsm;
};

// Leaving the location ends a situational tutorial in its active phase without success; the finish
// handler is not called on this path.
class LocationExitAbortSituationalTutorialListener final
    : public Zelk::Scenes::IOnSceneStateChangedListener,
      private Platform::Di::Keeps<LocationExitAbortSituationalTutorialListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Scenes::IOnSceneStateChangedListener>;
    using Keeps::Keeps;

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;
};

// What ApplicationQuitAbortSituationalTutorialHandler keeps.
struct ApplicationQuitAbortSituationalTutorialHandlerNeeds {
    Platform::Di::SignalBus& _bus;
    ScenarioFinishHandler& _tutorialFinishHandler;
    ScenarioFsmContext& _scenarioFsm;
};

// Quitting the game ends a situational tutorial in its active phase without success and finishes
// it, so "Aborted" is sent.
class ApplicationQuitAbortSituationalTutorialHandler final
    : public Platform::Di::IInitializable,
      public Platform::Di::IDisposable,
      private Platform::Di::Keeps<ApplicationQuitAbortSituationalTutorialHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    using Keeps::Keeps;

    void Initialize() override;
    void Dispose() override;
    void OnApplicationQuit();

private:
    Platform::Di::SignalToken _token = 0;
    bool _subscribed = false;
};

// What ScenarioEndedDestroyFsmSystem keeps.
struct ScenarioEndedDestroyFsmSystemNeeds {
    ScenarioFsmStateContext& _states;
};

// A brain that got ScenarioComplete leaves the step and update, and it and its states are flagged
// for destruction in the same frame.
class ScenarioEndedDestroyFsmSystem final : public AReactiveSystem<ScenarioFsmEntity>,
                                            private Platform::Di::Keeps<ScenarioEndedDestroyFsmSystemNeeds> {
public:
    ScenarioEndedDestroyFsmSystem(const ScenarioEndedDestroyFsmSystemNeeds& needs, ScenarioFsmContext& brains);

protected:
    bool Filter(ScenarioFsmEntity* entity) override;
    void React(std::vector<ScenarioFsmEntity*>& entities) override;
};

// What SituationalTutorialStartedAnalyticsSystem keeps.
struct SituationalTutorialStartedAnalyticsSystemNeeds {
    SituationalTutorialAnalytics& _analytics;
};

// A situational tutorial entering its active phase reports "Started".
class SituationalTutorialStartedAnalyticsSystem final
    : public AReactiveSystem<ScenarioFsmEntity>,
      private Platform::Di::Keeps<SituationalTutorialStartedAnalyticsSystemNeeds> {
public:
    SituationalTutorialStartedAnalyticsSystem(const SituationalTutorialStartedAnalyticsSystemNeeds& needs,
                                              ScenarioFsmContext& brains);

protected:
    bool Filter(ScenarioFsmEntity* entity) override;
    void React(std::vector<ScenarioFsmEntity*>& entities) override;
};

// Destroys the brains flagged Destroyed.
class DestroyScenarioFsmSystem final : public AReactiveSystem<ScenarioFsmEntity> {
public:
    explicit DestroyScenarioFsmSystem(ScenarioFsmContext& brains);

protected:
    bool Filter(ScenarioFsmEntity* entity) override;
    void React(std::vector<ScenarioFsmEntity*>& entities) override;
};

// Destroys the states flagged Destroyed.
class DestroyScenarioFsmStateSystem final : public AReactiveSystem<ScenarioFsmStateEntity> {
public:
    explicit DestroyScenarioFsmStateSystem(ScenarioFsmStateContext& states);

protected:
    bool Filter(ScenarioFsmStateEntity* entity) override;
    void React(std::vector<ScenarioFsmStateEntity*>& entities) override;
};

} // namespace Ecs::Scenario
