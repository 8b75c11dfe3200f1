/*
 * Copies the step data into a map by scene name and builds a fresh flat list for each query.
 * GetActiveSteps filters what GetByScene returns, so a step needs both its block's flag and its
 * own to appear there.
 */
#include "progression/tutorial/TutorialDatabase.h"

#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <algorithm>

namespace Ecs::Duderos::Tutorial {

TutorialDatabase::TutorialDatabase(const TutorialStepsData& data) {
    for (const TutorialScene& scene : data.Scenes) {
        // try_emplace leaves an existing entry untouched, so a repeated name has to be overwritten
        // by hand below.
        const auto [entry, added] = _scenes.try_emplace(scene.Name, scene.Steps);
        if (!added) {
            D::Error("[TutorialDatabase]", "The scene [" + scene.Name + "] is given twice: the later one is kept");
            entry->second = scene.Steps;
        }
    }
}

std::vector<TutorialStep> TutorialDatabase::GetActiveSteps(std::string_view scene) const {
    std::vector<TutorialStep> steps = GetByScene(scene);
    std::erase_if(steps, [](const TutorialStep& step) { return !step.IsActive; });
    return steps;
}

std::vector<TutorialStep> TutorialDatabase::GetByScene(std::string_view scene) const {
    const auto found = _scenes.find(scene);
    if (found == _scenes.end()) throw Platform::Exception("No tutor for [" + std::string(scene) + "] found!");
    std::vector<TutorialStep> steps;
    // An inactive block drops out whole, even when steps inside it are marked active.
    for (const TutorialBlock& block : found->second)
        if (block.IsActive) steps.insert(steps.end(), block.Steps.begin(), block.Steps.end());
    return steps;
}

bool TutorialDatabase::Has(std::string_view scene) const { return _scenes.contains(scene); }

} // namespace Ecs::Duderos::Tutorial
