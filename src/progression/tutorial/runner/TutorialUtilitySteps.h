#pragma once

// The steps several chapters bind beside their own: the chapter's last step and three small ones.

#include "ecs/ContextProviders.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Saves {
class ISaveFacade;
}

namespace Ecs::Duderos::Tutorial {

// A step whose Index and Id are constants of the class and that does nothing on entering and
// leaving, answering the same result every frame.
template <std::int32_t StepIndex, EPathProcessResult Result>
class AConstantTutorialStep : public ITutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    std::int32_t Index() const override { return StepIndex; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override { return Result; }
};

// What TutorialLastStep keeps.
struct TutorialLastStepNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// Ends every chapter: entering it stops the chapter, whose Index then becomes int.MaxValue.
class TutorialLastStep final
    : public AConstantTutorialStep<std::numeric_limits<std::int32_t>::max(), EPathProcessResult::InProgress>,
      private Platform::Di::Keeps<TutorialLastStepNeeds> {
public:
    static inline const std::string StepId = "CompleteTutorial";

    using Keeps::Keeps;

    const std::string& Id() const override { return StepId; }
    void Enter() override;
};

// Holds the chapter at its record.
class BlockTutorTutorialStep final : public AConstantTutorialStep<1000000, EPathProcessResult::InProgress> {
public:
    static inline const std::string StepId = "BlockTutor";

    const std::string& Id() const override { return StepId; }
};

// Passes at once.
class ResetTutorTutorialStep final : public AConstantTutorialStep<1010, EPathProcessResult::Success> {
public:
    static inline const std::string StepId = "ResetTutor";

    const std::string& Id() const override { return StepId; }
};

// What SaveOffersQueueTutorialStep keeps.
struct SaveOffersQueueTutorialStepNeeds {
    Saves::ISaveFacade& _saveFacade;
};

// Passes at once, and saves the game on its way out.
class SaveOffersQueueTutorialStep final : public AConstantTutorialStep<1002, EPathProcessResult::Success>,
                                          private Platform::Di::Keeps<SaveOffersQueueTutorialStepNeeds> {
public:
    static inline const std::string StepId = "SaveOffersQueue";

    using Keeps::Keeps;

    const std::string& Id() const override { return StepId; }
    void Exit() override;
};

} // namespace Ecs::Duderos::Tutorial
