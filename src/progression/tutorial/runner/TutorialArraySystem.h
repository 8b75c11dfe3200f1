#pragma once

// A chapter's step runner. Every frame it runs the current step and moves to the next active record
// of the location's step list when the step succeeds, or back to the previous active one when it
// fails. Each change of step is written into the location's tutorial entity of the Shared context,
// so that a restart resumes the chapter at the furthest step reached.

#include "ecs/ContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "progression/tutorial/ITutorialDatabase.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/runner/TutorialPointedElements.h"
#include "startup/SystemPhases.h"
#include "startup/splash/SplashState.h"
#include "world/map/IOnMapInitializedListener.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DuderoContext;

namespace Platform::Engine {
class IDebugGui;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Ui::Hints {
class TutorialMessagePanelPresenter;
}
namespace Ui::TutorLabel {
class TutorLabelPresenter;
}

namespace Ecs::Duderos::Tutorial {

// What TutorialArraySystem keeps.
struct TutorialArraySystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    Ui::Hints::TutorialMessagePanelPresenter& _messagePanel;
    ITutorialInitializer& _initializer;
    Zelk::Statistics::IStatistics& _statistics;
    ITutorialDatabase& _database;
    Ui::TutorLabel::TutorLabelPresenter& _tutorLabel;
    Platform::Engine::IDebugGui& _debugGui;
    // Every step the chapter binds, in binding order.
    std::vector<ITutorialStep*> _steps;
    // Where the steps' fingers point.
    DuderoContext& _dudero;
};

class TutorialArraySystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Platform::Di::IDisposable, Ecs::Bootstrap::IGuiSystem,
                            Structures::IOnPlanInitializedListener, Maps::IOnMapInitializedListener,
                            Ui::IOnSplashStateChangedListener, Zelk::Scenes::IOnSceneStateChangedListener>,
      private Platform::Di::Keeps<TutorialArraySystemNeeds> {
public:
    static constexpr std::string_view MessagePrefix = "Tutorial.";
    // Formatted with the Shared current scene id; its last value is the record entered last.
    static constexpr std::string_view IndexStatistic = "Tutorial.{0}.Index";
    static constexpr float GuiSpace = 80.0f;
    // No record to resume at.
    static constexpr std::int32_t NoPosition = -1;

    explicit TutorialArraySystem(const TutorialArraySystemNeeds& needs);

    // The location's plan, or the world map, is ready: the chapter's world is rebuilt and its step
    // list read.
    void OnPlanInitialized() override { Initialize(); }
    void OnMapInitialized() override { Initialize(); }
    void OnSplashStateChanged(Ui::ESplashState state) override;
    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;

    void Execute() override;
    // The debug read-out: "Tutorial: " with the current step, or "NULL".
    void Gui() override;
    // Forgets the chapter without calling the current step's Exit.
    void Dispose() override;
    // The message line was tapped: handed to the current step when it takes taps.
    void OnClick();

    ITutorialStep* CurrentStep() const { return _current; }
    std::int32_t CurrentPosition() const { return _position; }
    bool IsPaused() const { return _isPaused; }
    const std::vector<TutorialStep>& StepList() const { return _stepList; }

    // The position to resume a chapter at from its saved step id: 0 for none, the first active
    // record of that id, else FindNearestStep over the records.
    static std::int32_t FirstOrNearest(const std::vector<TutorialStep>& steps, const std::string& id,
                                       const std::vector<TutorialStep>& fresh);
    // The last active record at or before the first record of that id (the last active record of
    // all when none has it); NoPosition when no active record comes first.
    static std::int32_t FindNearestStep(const std::vector<TutorialStep>& steps, const std::string& id);
    // "Tutorial: NULL", or "Tutorial: 012_StepId[3]".
    static std::string GuiText(const ITutorialStep* step, std::int32_t position);

private:
    void Initialize();
    void RefreshLabel();
    // The chapter of the active tutorial entity: the cached one, or the first active one found,
    // with its resume position entered.
    SharedEntity* FindChapter();
    void GetNext();
    void GetPrevious();
    void SetCurrentTo(std::int32_t position);
    std::string Location() const;

    bool _isPaused = true;
    bool _initialized = false;
    TutorialPointedElements _pointed;
    ITutorialStep* _current = nullptr;
    std::int32_t _position = 0;
    // The debug line of the step it was built for, built again only when the step moves.
    std::string _guiText;
    const ITutorialStep* _guiStep = nullptr;
    std::int32_t _guiPosition = -1;
    // Retained while cached: a tutorial entity destroyed meanwhile is held, and read as destroyed.
    Platform::Ecs::EntityRef<SharedEntity> _tutorial{"TutorialArraySystem"};
    std::vector<TutorialStep> _stepList;
};

} // namespace Ecs::Duderos::Tutorial
