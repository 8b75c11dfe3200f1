/*
 * Leaving the step strips the tutorial entity that is current at that moment, without calling the
 * parent class's Exit.
 */
#include "progression/tutorial/chapters/base/BaseSearchLootTutorialStep.h"

#include "ecs/ProjectContextProviders.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Tutorial/TutorialEntity.h"

namespace Ecs::Tutorial::Base {

void BaseSearchLootTutorialStep::Exit() {
    // With no entity current there is nothing to strip.
    if (TutorialEntity* entity = _tutorial.Context().currentEntity())
        Duderos::Tutorial::SearchLootEntity::Strip(*entity);
}

} // namespace Ecs::Tutorial::Base
