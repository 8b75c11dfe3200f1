#pragma once

// The Cafe's world for its steps: the step families' world with the cafe's map entry (carrying the
// chapter's preset unless a test takes it away), the barrier gate closed, Ellie with her health bar,
// statistics that count completed quests, and the chapter's three steps built over all of it.

#include "progression/tutorial/families/FamilyWorld.h"

#include "ecs/ProjectContextProviders.h"
#include "progression/tutorial/chapters/cafe/CafeTutorialSteps.h"
#include "support/services/analytics/EntryStatistics.h"
#include "ui/hud/keys/WorldCanvas/EWorldCanvasUiType.h"

#include <string>

class MapEntity;
class WorldCanvasEntity;

namespace Tests::TutorialCafe {

using Ecs::Duderos::Tutorial::Cafe::CafeNames;
using Ecs::Duderos::Tutorial::Cafe::CafeOpenBarricadeTutorialStep;
using Ecs::Duderos::Tutorial::Cafe::CafeWaitCompleteQuest16TutorialStep;
using Ecs::Duderos::Tutorial::Cafe::CafeWaitCompleteQuest17TutorialStep;
using Tests::TutorialFamilies::EPathProcessResult;
using Tests::TutorialFamilies::ITutorialStep;
using Tests::TutorialFamilies::Vector3;

struct CafeWorld : Tests::TutorialFamilies::FamilyWorld {
    CafeWorld();

    // The cafe's map entry with that preset; an empty name takes the preset away.
    void Preset(const std::string& name);
    // The quest counted as completed, as handing it in counts it.
    void CompleteQuest(const std::string& quest);
    // A world-canvas element of that type owned by the creature.
    WorldCanvasEntity& CanvasElement(const GameEntity& owner, Ecs::WorldCanvas::EWorldCanvasUiType type);
    static bool Visible(const WorldCanvasEntity& element);
    // The gate's signal; -1 without the gate or its signal.
    double GateSignal();
    void RemoveGate();
    // Ellie locked on to a mutant and the player on Ellie's mutant, as a fight leaves them.
    void InFight();

    WorldCanvasContext& worldCanvas = contexts.worldCanvas();
    ::Shared::MapContextProvider mapProvider{contexts};
    Support::Analytics::EntryStatistics statistics;
    MapEntity* cafe = nullptr;
    GameEntity* ellie = nullptr;
    GameEntity* mutant = nullptr;
    WorldCanvasEntity* ellieBar = nullptr;

    CafeOpenBarricadeTutorialStep open{mapProvider, structures};
    CafeWaitCompleteQuest16TutorialStep quest16{{statistics}, mapProvider, structures};
    CafeWaitCompleteQuest17TutorialStep quest17{{statistics}, mapProvider, structures, {game, worldCanvas}};
};

} // namespace Tests::TutorialCafe
