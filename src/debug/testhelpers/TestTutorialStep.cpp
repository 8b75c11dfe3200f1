/*
 * Holds the steps in index order and drives one of them at a time: SetStep looks it up by id and
 * enters it, then Tick executes it on later frames. CollectSteps works apart from the running
 * step: it compares the held steps with the ones the database reports active for the current scene
 * and appends the rest to the shared step data.
 */
#include "debug/testhelpers/TestTutorialStep.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <algorithm>
#include <utility>

namespace Ui::TestHelpers {

using Ecs::Duderos::Tutorial::ITutorialStep;
using Ecs::Duderos::Tutorial::TutorialBlock;
using Ecs::Duderos::Tutorial::TutorialScene;
using Ecs::Duderos::Tutorial::TutorialStep;
using Ecs::Duderos::Tutorial::TutorialStepsData;

TestTutorialStep::TestTutorialStep(const TestTutorialStepNeeds& needs, std::vector<ITutorialStep*> tutorialSteps)
    : Keeps(needs), _tutorialSteps(std::move(tutorialSteps)) {
    std::stable_sort(_tutorialSteps.begin(), _tutorialSteps.end(),
                     [](const ITutorialStep* a, const ITutorialStep* b) { return a->Index() < b->Index(); });
}

void TestTutorialStep::SetStep(const std::string& name) {
    // The lookup comes before the assignment, so its throw leaves _step as it was. The step
    // replaced here gets no exit call.
    ITutorialStep& step = GetStep(name);
    _step = &step;
    D::Log(LogTag, "run: " + name);
    step.Enter();
}

ITutorialStep& TestTutorialStep::GetStep(const std::string& name) const {
    for (ITutorialStep* step : _tutorialSteps)
        if (step->Id() == name) return *step;
    // Reached only when no id matched; the ids are joined into one message, each on its own line.
    std::string known;
    for (const ITutorialStep* step : _tutorialSteps) known += "\n" + step->Id();
    D::Log(LogTag, known);
    throw Platform::Exception("No test tutor [" + name + "] found!");
}

void TestTutorialStep::Tick() {
    if (_step != nullptr) _step->Execute();
}

void TestTutorialStep::CollectSteps() {
    SharedContext& shared = _shared.Context();
    const std::string scene = shared.hasLocationScene() ? shared.locationScene().Current.Value() : std::string();
    auto found = std::find_if(_steps.Scenes.begin(), _steps.Scenes.end(),
                              [&scene](const TutorialScene& entry) { return entry.Name == scene; });
    // push_back may reallocate the vector and invalidate found, so the iterator is taken again
    // from the new end.
    if (found == _steps.Scenes.end()) {
        _steps.Scenes.push_back(TutorialScene{scene, {}});
        found = std::prev(_steps.Scenes.end());
    }
    TutorialBlock unsorted{std::string(TutorialStepsData::UnsortedBlock), false, {}};
    // The database is asked for steps only if it has the scene; otherwise active stays empty and
    // every held step lands in the unsorted block.
    const std::vector<TutorialStep> active =
        _database.Has(scene) ? _database.GetActiveSteps(scene) : std::vector<TutorialStep>{};
    for (const ITutorialStep* step : _tutorialSteps) {
        const TutorialStep record{step->Index(), step->Id(), true};
        if (std::find(active.begin(), active.end(), record) != active.end()) continue;
        unsorted.Steps.push_back(TutorialStep{step->Index(), step->Id(), false});
    }
    found->Steps.push_back(std::move(unsorted));
}

} // namespace Ui::TestHelpers
