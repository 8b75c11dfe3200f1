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

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// What HousePressAutoGotoMapTutorialStep keeps.
struct HousePressAutoGotoMapTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The walk to the exit pressed, or the map button held, once the dog is healed.
class HousePressAutoGotoMapTutorialStep final : public Duderos::Tutorial::APressAutoGotoMapTutorialStep,
                                                private Platform::Di::Keeps<HousePressAutoGotoMapTutorialStepNeeds> {
public:
    static constexpr std::int32_t StepIndex = 4010;
    static inline const std::string StepId = "HousePressAutoGotoMap";

    HousePressAutoGotoMapTutorialStep(const Duderos::Tutorial::APressAutoGotoMapTutorialStepNeeds& needs,
                                      const HousePressAutoGotoMapTutorialStepNeeds& own)
        : APressAutoGotoMapTutorialStep(needs), Platform::Di::Keeps<HousePressAutoGotoMapTutorialStepNeeds>(own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    EPathProcessResult Execute() override;
};

// What HouseGotoMapTutorialStep keeps.
struct HouseGotoMapTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The location left for the map once the dog is healed.
class HouseGotoMapTutorialStep final : public Duderos::Tutorial::AGotoMapTutorialStep,
                                       private Platform::Di::Keeps<HouseGotoMapTutorialStepNeeds> {
public:
    static constexpr std::int32_t StepIndex = 4020;
    static inline const std::string StepId = "HouseGotoMap";

    HouseGotoMapTutorialStep(const Duderos::Tutorial::AGotoMapTutorialStepNeeds& needs,
                             const HouseGotoMapTutorialStepNeeds& own)
        : AGotoMapTutorialStep(needs), Platform::Di::Keeps<HouseGotoMapTutorialStepNeeds>(own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    EPathProcessResult Execute() override;
};

// What HouseGotoMapPressTutorialStep keeps.
struct HouseGotoMapPressTutorialStepNeeds {
    DuderoContext& _elements;
    Zelk::Statistics::IStatistics& _statistics;
};

// The map button pressed once the dog is healed, until the result screen shows.
class HouseGotoMapPressTutorialStep final : public Duderos::Tutorial::AGotoMapPressTutorialStep,
                                            private Platform::Di::Keeps<HouseGotoMapPressTutorialStepNeeds> {
public:
    static constexpr std::int32_t StepIndex = 4030;
    static inline const std::string StepId = "HouseGotoMapPress";
    static inline const std::string ResultPanel = "Root.LocationResult.LocationResultPanel";

    HouseGotoMapPressTutorialStep(const Duderos::Tutorial::AGotoMapPressTutorialStepNeeds& needs,
                                  const HouseGotoMapPressTutorialStepNeeds& own)
        : AGotoMapPressTutorialStep(needs), Platform::Di::Keeps<HouseGotoMapPressTutorialStepNeeds>(own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    EPathProcessResult Execute() override;
};

// What HouseGoHomePressTutorialStep keeps.
struct HouseGoHomePressTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The result screen's go-to-base button.
class HouseGoHomePressTutorialStep final : public Duderos::Tutorial::ASelectUiElementTutorialStep,
                                           private Platform::Di::Keeps<HouseGoHomePressTutorialStepNeeds> {
public:
    static constexpr std::int32_t StepIndex = 4040;
    static inline const std::string StepId = "HouseGoHomePress";
    static inline const std::string GoBaseButton = "Root.LocationResult.LocationResultPanel.GoBaseButton";
    static inline const std::string ResultPanel = "Root.LocationResult.LocationResultPanel";

    HouseGoHomePressTutorialStep(const Duderos::Tutorial::ASelectUiElementTutorialStepNeeds& needs,
                                 const HouseGoHomePressTutorialStepNeeds& own)
        : ASelectUiElementTutorialStep(needs), Platform::Di::Keeps<HouseGoHomePressTutorialStepNeeds>(own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& Target() const override { return GoBaseButton; }
    const std::string* Window() const override { return &ResultPanel; }
    EPathProcessResult Execute() override;
};

// A step that passes at once; no step list reaches it.
class HouseEmptyTutorialStep final : public ITutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 5000;
    static inline const std::string StepId = "EmptyTutorial";

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// Two seconds before the way to the base.
class HousePauseBeforeGoToBaseTutorialStep final : public Duderos::Tutorial::APauseTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 8004;
    static inline const std::string StepId = "HousePauseBeforeGoToBase";

    using APauseTutorialStep::APauseTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    float Pause() const override { return 2.0f; }
};

// What HouseGoToBaseTutorialStep keeps.
struct HouseGoToBaseTutorialStepNeeds {
    Platform::Di::SignalBus& _signals;
    Zelk::Statistics::IStatistics& _statistics;
    DeferredMessageContext& _deferred;
};

// The way to the base under a black fade, while "Quest.4" is not yet completed: the fade, once it
// begins to show, sends the player to the base. With the quest completed, a plain second's pause.
class HouseGoToBaseTutorialStep final : public Duderos::Tutorial::APauseTutorialStep,
                                        private Platform::Di::Keeps<HouseGoToBaseTutorialStepNeeds> {
public:
    static constexpr std::int32_t StepIndex = 8005;
    static inline const std::string StepId = "HouseGoToBase";
    static inline const std::string Base = "Location.Base";

    HouseGoToBaseTutorialStep(const Duderos::Tutorial::APauseTutorialStepNeeds& needs,
                              const HouseGoToBaseTutorialStepNeeds& own)
        : APauseTutorialStep(needs), Platform::Di::Keeps<HouseGoToBaseTutorialStepNeeds>(own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    float Pause() const override { return 1.0f; }
    void Enter() override;
    // The player leaves for the base.
    void OnLoadLocation();

private:
    // The fade's message outlives the scene; its call reaches the step only while the step lives.
    Platform::Tasks::CancellationSource _alive;
};

} // namespace Ecs::Tutorial::House
