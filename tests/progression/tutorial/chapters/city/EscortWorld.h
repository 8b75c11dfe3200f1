#pragma once

// The City world as the escort's steps see it: what their walks are built with, and a structure's
// signal as the walls and blockers leave it.

#include "CityWorld.h"

#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/families/MoveTutorialSteps.h"

#include <string>

namespace Tests::TutorialCity {

struct EscortWorld : CityWorld {
    Ecs::Tutorial::AAgentMoveToPointTutorialStepNeeds MoveNeeds() { return {game, navigator}; }
    // The signal of the City structure of that name (made when missing); -1 without a signal.
    double SignalOf(const std::string& name) {
        StructureEntity& structure = Named(name);
        return structure.hasSignal() ? structure.signal().Value : -1.0;
    }
};

} // namespace Tests::TutorialCity
