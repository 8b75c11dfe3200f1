#pragma once

// Runs one tutorial step by its id outside the tutorial's own flow, for testers: entered once, then
// executed every frame until cleared or replaced. The tutorial's runner is not told.

#include "ecs/ContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "progression/tutorial/ITutorialDatabase.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/keys/TutorialStepsData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ui::TestHelpers {

// What TestTutorialStep keeps.
struct TestTutorialStepNeeds {
    ::Shared::SharedContextProvider& _shared;
    Ecs::Duderos::Tutorial::TutorialStepsData& _steps;
    Ecs::Duderos::Tutorial::ITutorialDatabase& _database;
};

class TestTutorialStep final : public Platform::Di::ITickable, private Platform::Di::Keeps<TestTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable>;
    static constexpr std::string_view LogTag = "[TestTutorialStep]";

    // The steps are kept sorted by index, ascending (ties in binding order).
    TestTutorialStep(const TestTutorialStepNeeds& needs,
                     std::vector<Ecs::Duderos::Tutorial::ITutorialStep*> tutorialSteps);

    // Enters the named step and runs it from the next frame on. An unknown name throws and keeps the
    // step being run.
    void SetStep(const std::string& name);
    // Throws Platform::Exception "No test tutor [name] found!" after logging the known ids.
    Ecs::Duderos::Tutorial::ITutorialStep& GetStep(const std::string& name) const;
    // Stops running the step, without its exit.
    void ClearStep() { _step = nullptr; }
    void Tick() override;
    // Adds to the current scene's step data an inactive "Unsorted" block listing the steps the
    // scene does not run.
    void CollectSteps();

    Ecs::Duderos::Tutorial::ITutorialStep* Step() const { return _step; }

private:
    std::vector<Ecs::Duderos::Tutorial::ITutorialStep*> _tutorialSteps;
    Ecs::Duderos::Tutorial::ITutorialStep* _step = nullptr;
};

} // namespace Ui::TestHelpers
