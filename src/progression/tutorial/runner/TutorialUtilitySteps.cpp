#include "progression/tutorial/runner/TutorialUtilitySteps.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/ISaveFacade.h"
#include "services/logging/D.h"

namespace Ecs::Duderos::Tutorial {

void TutorialLastStep::Enter() {
    if (SharedEntity* active = ::Ecs::Shared::SharedContextExtensions::GetActiveTutorial(_shared))
        active->isActive(false);
}

void SaveOffersQueueTutorialStep::Exit() {
    // The facade has logged why a save did not reach the disk; the next save writes it all again.
    if (!_saveFacade.Save()) D::Warning("[SaveOffersQueueTutorialStep]", "the save did not reach the disk");
}

} // namespace Ecs::Duderos::Tutorial
