#pragma once

// The House chapter's way out, once the dog is healed: the walk to the exit, the map button, the
// result screen's go-to-base button, the pauses before the base and the black fade that takes the
// player there. The three that lead out fail until the dog is healed; the Base's step after the
// heal completed passes the map and result-screen steps at once.

#include "platform/di/Injection.h"
#include "platform/tasks/Cancellation.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/CameraTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/MapTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

#include <cstdint>
#include <string>

class DeferredMessageContext;
namespace Platform::Di {
class SignalBus;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Tutorial::House {

// The steps below, one row each.
inline const StepRow HousePressAutoGotoMapRow{4010, "HousePressAutoGotoMap"};
inline const StepRow HouseGotoMapRow{4020, "HouseGotoMap"};
inline const StepRow HouseGotoMapPressRow{4030, "HouseGotoMapPress"};
inline const StepRow HouseGoHomePressRow{4040, "HouseGoHomePress"};
inline const StepRow HouseEmptyRow{5000, "EmptyTutorial"};
inline const StepRow HousePauseBeforeGoToBaseRow{8004, "HousePauseBeforeGoToBase", {}, {}, 2.0f};
inline const StepRow HouseGoToBaseRow{8005, "HouseGoToBase", {}, {}, 1.0f};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// What HousePressAutoGotoMapTutorialStep keeps.
struct HousePressAutoGotoMapTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The walk to the exit pressed, or the map button held, once the dog is healed.
class HousePressAutoGotoMapTutorialStep final
    : public ARowStep<Duderos::Tutorial::APressAutoGotoMapTutorialStep, HousePressAutoGotoMapRow>,
      private Platform::Di::Keeps<HousePressAutoGotoMapTutorialStepNeeds> {
public:
    HousePressAutoGotoMapTutorialStep(const Duderos::Tutorial::APressAutoGotoMapTutorialStepNeeds& needs,
                                      const HousePressAutoGotoMapTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<HousePressAutoGotoMapTutorialStepNeeds>(own) {}

    EPathProcessResult Execute() override;
};

// What HouseGotoMapTutorialStep keeps.
struct HouseGotoMapTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The location left for the map once the dog is healed.
class HouseGotoMapTutorialStep final : public ARowStep<Duderos::Tutorial::AGotoMapTutorialStep, HouseGotoMapRow>,
                                       private Platform::Di::Keeps<HouseGotoMapTutorialStepNeeds> {
public:
    HouseGotoMapTutorialStep(const Duderos::Tutorial::AGotoMapTutorialStepNeeds& needs,
                             const HouseGotoMapTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<HouseGotoMapTutorialStepNeeds>(own) {}

    EPathProcessResult Execute() override;
};

// What HouseGotoMapPressTutorialStep keeps.
struct HouseGotoMapPressTutorialStepNeeds {
    DuderoContext& _elements;
    Zelk::Statistics::IStatistics& _statistics;
};

// The map button pressed once the dog is healed, until the result screen shows.
class HouseGotoMapPressTutorialStep final
    : public ARowStep<Duderos::Tutorial::AGotoMapPressTutorialStep, HouseGotoMapPressRow>,
      private Platform::Di::Keeps<HouseGotoMapPressTutorialStepNeeds> {
public:
    static inline const std::string ResultPanel = "Root.LocationResult.LocationResultPanel";

    HouseGotoMapPressTutorialStep(const Duderos::Tutorial::AGotoMapPressTutorialStepNeeds& needs,
                                  const HouseGotoMapPressTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<HouseGotoMapPressTutorialStepNeeds>(own) {}

    EPathProcessResult Execute() override;
};

// What HouseGoHomePressTutorialStep keeps.
struct HouseGoHomePressTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The result screen's go-to-base button.
class HouseGoHomePressTutorialStep final
    : public ARowStep<Duderos::Tutorial::ASelectUiElementTutorialStep, HouseGoHomePressRow>,
      private Platform::Di::Keeps<HouseGoHomePressTutorialStepNeeds> {
public:
    static inline const std::string GoBaseButton = "Root.LocationResult.LocationResultPanel.GoBaseButton";
    static inline const std::string ResultPanel = "Root.LocationResult.LocationResultPanel";

    HouseGoHomePressTutorialStep(const Duderos::Tutorial::ASelectUiElementTutorialStepNeeds& needs,
                                 const HouseGoHomePressTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<HouseGoHomePressTutorialStepNeeds>(own) {}

    const std::string& Target() const override { return GoBaseButton; }
    const std::string* Window() const override { return &ResultPanel; }
    EPathProcessResult Execute() override;
};

// A step that passes at once; no step list reaches it.
class HouseEmptyTutorialStep final : public ARowStep<ITutorialStep, HouseEmptyRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// Two seconds before the way to the base.
class HousePauseBeforeGoToBaseTutorialStep final
    : public ARowStep<Duderos::Tutorial::APauseTutorialStep, HousePauseBeforeGoToBaseRow> {
public:
    using ARowStep::ARowStep;
};

// What HouseGoToBaseTutorialStep keeps.
struct HouseGoToBaseTutorialStepNeeds {
    Platform::Di::SignalBus& _signals;
    Zelk::Statistics::IStatistics& _statistics;
    DeferredMessageContext& _deferred;
};

// The way to the base under a black fade, while "Quest.4" is not yet completed: the fade, once it
// begins to show, sends the player to the base. With the quest completed, a plain second's pause.
class HouseGoToBaseTutorialStep final : public ARowStep<Duderos::Tutorial::APauseTutorialStep, HouseGoToBaseRow>,
                                        private Platform::Di::Keeps<HouseGoToBaseTutorialStepNeeds> {
public:
    static inline const std::string Base = "Location.Base";

    HouseGoToBaseTutorialStep(const Duderos::Tutorial::APauseTutorialStepNeeds& needs,
                              const HouseGoToBaseTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<HouseGoToBaseTutorialStepNeeds>(own) {}

    void Enter() override;
    // The player leaves for the base.
    void OnLoadLocation();

private:
    // The fade's message outlives the scene; its call reaches the step only while the step lives.
    Platform::Tasks::CancellationSource _alive;
};

} // namespace Ecs::Tutorial::House
