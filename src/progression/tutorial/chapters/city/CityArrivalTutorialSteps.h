#pragma once

// The City chapter's arrival: the tutorial's start reported, the first quest, the walk to Ellie and
// into her trigger while she takes her place, her quest action, the first camera and the first
// dialogue.

#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"

#include <cstdint>
#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Ecs::Quests {
class IQuestFactory;
}

namespace Ecs::Tutorial::City {

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// What CitySendStartTutorialAnalyticsTutorialStep keeps.
struct CitySendStartTutorialAnalyticsTutorialStepNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

// Reports the start of the tutorial: "FirstSession" with "TutorialStart" = "TutorialStart".
class CitySendStartTutorialAnalyticsTutorialStep final
    : public ITutorialStep,
      private Platform::Di::Keeps<CitySendStartTutorialAnalyticsTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 5;
    static inline const std::string StepId = "CitySendStartTutorialAnalytics";
    static inline const std::string EventName = "FirstSession";
    static inline const std::string ParameterName = "TutorialStart";
    static inline const std::string ParameterValue = "TutorialStart";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// What CityCreateFirstQuestTutorialStep keeps.
struct CityCreateFirstQuestTutorialStepNeeds {
    Quests::IQuestFactory& _quests;
};

// Starts the first quest, tracked; the factory builds it at its next run.
class CityCreateFirstQuestTutorialStep final : public ITutorialStep,
                                               private Platform::Di::Keeps<CityCreateFirstQuestTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 6;
    static inline const std::string StepId = "CityCreateFirstQuest";
    static inline const std::string QuestId = "Quest.0.1";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

} // namespace Ecs::Tutorial::City
