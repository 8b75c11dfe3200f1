/*
 * Sets up the state the cafe steps read and gives tests the means to change it. The constructor
 * makes the map entry, the closed gate, the two creatures and Ellie's bar; the other methods then
 * alter or read those same entities, and completed quests go into the statistics the quest steps
 * were built with.
 */
#include "CafeWorld.h"

#include "core/ids/InstanceId.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"

#include <vector>

namespace Tests::TutorialCafe {

CafeWorld::CafeWorld() {
    cafe = contexts.map().CreateEntity();
    cafe->AddName(CafeNames::Location);
    cafe->AddPreset(CafeNames::Preset);
    Structure(CafeNames::BarrierGate).AddSignal(0.0);
    ellie = &Creature(CafeNames::Ellie, Vector3{3.0f, 0.0f, 0.0f});
    mutant = &Creature(std::string("Mutant"), Vector3{6.0f, 0.0f, 0.0f});
    ellieBar = &CanvasElement(*ellie, Ecs::WorldCanvas::EWorldCanvasUiType::HealthBar);
}

void CafeWorld::Preset(const std::string& name) {
    if (name.empty()) {
        // The check lets the preset be taken away repeatedly, as a callback run more than once may
        // do.
        if (cafe->hasPreset()) cafe->RemovePreset();
        return;
    }
    cafe->ReplacePreset(name);
}

void CafeWorld::CompleteQuest(const std::string& quest) {
    // The key comes from the tutorial's own function, so the count lands where the quest steps
    // look for it.
    statistics.IncrementValue(Ecs::Duderos::Tutorial::QuestCompleteKey(Ecs::Quests::QuestId(quest)), 1.0);
}

WorldCanvasEntity& CafeWorld::CanvasElement(const GameEntity& owner, Ecs::WorldCanvas::EWorldCanvasUiType type) {
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    element.AddOwner(owner.id().Value);
    element.AddElementType(type);
    return element;
}

bool CafeWorld::Visible(const WorldCanvasEntity& element) {
    // An element fresh from CanvasElement has no flags yet and counts as hidden.
    return element.hasFlags() && element.flags().IsSet(Ecs::WorldCanvas::EHealthBarFlag::Visible);
}

double CafeWorld::GateSignal() {
    const StructureEntity* gate = GetEntityWithName(structures, CafeNames::BarrierGate);
    // The -1.0 cannot be mistaken for a closed gate at 0.0 or an open one at 1.0.
    return gate != nullptr && gate->hasSignal() ? gate->signal().Value : -1.0;
}

void CafeWorld::RemoveGate() {
    if (StructureEntity* gate = GetEntityWithName(structures, CafeNames::BarrierGate)) gate->Destroy();
}

void CafeWorld::InFight() {
    const InstanceId target = mutant->id().Value;
    ellie->AddVigilantTarget(target);
    ellie->AddAttackTarget(target);
    ellie->AddAttackTargetsInRadius(std::vector<InstanceId>{target});
    player->AddAttackTarget(target);
}

} // namespace Tests::TutorialCafe
