/*
 * Carries tutorial progress upward in two stages. A changed step may mark the player's location as
 * complete, and that replaced progress wakes the second system, which sets the overall status once
 * no location is left open. That status in turn stops the first system.
 */
#include "progression/tutorial/TutorialProgressSystems.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"

namespace Ecs::Tutorial {

TutorialStepChangedUpdateActiveSystem::TutorialStepChangedUpdateActiveSystem(::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Tutorial())), _shared(shared.Context()) {}

bool TutorialStepChangedUpdateActiveSystem::Filter(SharedEntity* entity) { return entity->hasTutorial(); }

// The batch serves only as a signal; the answer is read from the single status entity.
void TutorialStepChangedUpdateActiveSystem::React(std::vector<SharedEntity*>&) {
    SharedEntity* status = _shared.tutorialCompleteStatusEntity();
    if (status == nullptr || status->tutorialCompleteStatus().Complete || !status->hasTutorialLocationsProgress())
        return;
    const Plan::LocationId location = ::Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared);
    const bool* entry = status->tutorialLocationsProgress().Dictionary.Find(location);
    // Null means the location is not tracked and true means it is already marked. Leaving here
    // avoids replacing the component, and so waking the other system, for nothing.
    if (entry == nullptr || *entry) return;
    if (!::Ecs::Shared::SharedContextExtensions::IsTutorialComplete(_shared, location.Value())) return;
    ::Ecs::Shared::LocationProgress progress = status->tutorialLocationsProgress().Dictionary;
    // The change is made on a copy and put back through Replace, so that the collector on this
    // component notices it.
    progress.Set(location, true);
    status->ReplaceTutorialLocationsProgress(progress);
}

TutorialLocationsProgressUpdatedSystem::TutorialLocationsProgressUpdatedSystem(::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::TutorialLocationsProgress())) {}

bool TutorialLocationsProgressUpdatedSystem::Filter(SharedEntity* entity) {
    return entity->hasTutorialLocationsProgress();
}

void TutorialLocationsProgressUpdatedSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        bool all = true;
        // Values of true, true, false leave the status alone; an empty dictionary keeps the
        // initial true and completes the tutorial.
        for (const bool complete : entity->tutorialLocationsProgress().Dictionary.Values()) all = all && complete;
        if (!all) continue;
        entity->ReplaceTutorialCompleteStatus(true);
        return;
    }
}

} // namespace Ecs::Tutorial
