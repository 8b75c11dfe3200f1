/*
 * Moves the cafe's barrier gate by writing its signal, in step with Ellie's quests. The opening
 * step and the quest steps test the cafe's map preset first, and the quest steps then let the
 * inherited quest wait decide before they touch the gate. Entities are looked up anew on every
 * call and no pointer is kept between calls, so a gate that turns up late is found by a later
 * Execute. The second quest step also switches Ellie's health bars on in Enter and off in Exit.
 */
#include "progression/tutorial/chapters/cafe/CafeTutorialSteps.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Duderos::Tutorial::Cafe {

bool HasEllieQuestPreset(MapContext& map) {
    const MapEntity* cafe = GetEntityWithName(map, CafeNames::Location);
    return cafe != nullptr && cafe->hasPreset() && cafe->preset().Name == CafeNames::Preset;
}

// The false result lets ACafeQuestGateStep::Execute stay in progress and try again, rather than
// succeed with the gate's signal unset.
bool SetBarrierGate(StructureContext& structures, double signal) {
    StructureEntity* gate = GetEntityWithName(structures, CafeNames::BarrierGate);
    if (gate == nullptr) return false;
    gate->ReplaceSignal(signal);
    return true;
}

EPathProcessResult CafeOpenBarricadeTutorialStep::Execute() {
    if (!HasEllieQuestPreset(_map.Context())) return EPathProcessResult::InProgress;
    StructureEntity* gate = GetEntityWithName(_structures, CafeNames::BarrierGate);
    if (gate == nullptr) return EPathProcessResult::InProgress;
    // Replaced only when not open yet, so that the gate's listeners hear no second opening.
    if (!gate->hasSignal() || !gate->signal().IsActive()) gate->ReplaceSignal(1.0);
    return EPathProcessResult::Success;
}

EPathProcessResult ACafeQuestGateStep::Execute() {
    if (!HasEllieQuestPreset(_map.Context())) return EPathProcessResult::Failed;
    // The quest wait runs only after the preset test, so a missing preset gives Failed even when
    // the quest is complete. Any result but Success is handed on with the gate untouched; on
    // Success the signal becomes 0.0 for Quest.16 and 1.0 for Quest.17.
    const EPathProcessResult result = AWaitCompleteQuestTutorialStep::Execute();
    if (result != EPathProcessResult::Success) return result;
    return SetBarrierGate(_structures, GateOnCompletion()) ? EPathProcessResult::Success
                                                           : EPathProcessResult::InProgress;
}

void CafeWaitCompleteQuest17TutorialStep::Enter() {
    ACafeQuestGateStep::Enter();
    SetEllieHealthBarsVisible(true);
}

void CafeWaitCompleteQuest17TutorialStep::Exit() {
    ACafeQuestGateStep::Exit();
    if (GameEntity* ellie = Games::GameContextExtensions::GetFirstNpc(_game, CafeNames::Ellie)) {
        // Ellie may hold some of these components or none when the step ends, so each is tested
        // before it is removed.
        if (ellie->hasVigilantTarget()) ellie->RemoveVigilantTarget();
        if (ellie->hasAttackTarget()) ellie->RemoveAttackTarget();
        if (ellie->hasAttackTargetsInRadius()) ellie->RemoveAttackTargetsInRadius();
    }
    if (GameEntity* player = _game.playerEntity(); player != nullptr && player->hasAttackTarget())
        player->RemoveAttackTarget();
    SetEllieHealthBarsVisible(false);
}

void CafeWaitCompleteQuest17TutorialStep::SetEllieHealthBarsVisible(bool visible) {
    const GameEntity* ellie = Games::GameContextExtensions::GetFirstNpc(_game, CafeNames::Ellie);
    if (ellie == nullptr || !ellie->hasId()) return;
    for (WorldCanvasEntity* element : GetEntitiesWithOwner(_worldCanvas, ellie->id().Value)) {
        if (element->hasElementType() && element->elementType().Value == WorldCanvas::EWorldCanvasUiType::HealthBar)
            WorldCanvas::WorldCanvasExtensions::SetFlags(*element, WorldCanvas::EHealthBarFlag::Visible, visible);
    }
}

} // namespace Ecs::Duderos::Tutorial::Cafe
