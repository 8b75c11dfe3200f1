/*
 * Fills the contexts with the few entities a tutorial step needs and reads back the marks it
 * leaves. The constructor makes the arrow's element and the player first, because the arrow
 * readers and MovePlayer use them without checking that they exist. The makers then add entities
 * under the names and ids that steps look up, and Play drives a step over them. The readers turn
 * the arrow and the UI path into plain values a test can compare.
 */
#include "FamilyWorld.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Tests::TutorialFamilies {

FamilyWorld::FamilyWorld() {
    // The world arrow's element, off, as the guidance builds it.
    DuderoEntity* arrow = dudero.CreateEntity();
    arrow->AddSceneArrow(false, Vector3{});
    arrow->AddSceneArrowTarget(false, std::string(), Ecs::Shared::EAddressType::Location);
    player = game.CreateEntity();
    player->AddId(Gaming::InstanceIdGenerator::GetNext());
    player->isPlayer(true);
    player->AddPosition(Vector3{});
}

DuderoEntity& FamilyWorld::Element(const std::string& name, bool active) {
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Create(dudero, name, Ecs::Duderos::EUiType::Panel);
    element->isActive(active);
    return *element;
}

StructureEntity& FamilyWorld::Structure(const std::string& name, const Vector3& position,
                                        Ecs::Structures::EStructureType type) {
    StructureEntity& structure = *structures.CreateEntity();
    structure.AddName(name);
    structure.AddId(Gaming::InstanceIdGenerator::GetNext());
    structure.AddStructure(type);
    structure.AddPosition(position);
    return structure;
}

// The structure needs its id and position already, as Structure gives them, because both are read
// here.
ActionsEntity& FamilyWorld::Action(const std::string& name, StructureEntity& structure) {
    ActionsEntity& action = *actions.CreateEntity();
    action.AddName(name);
    action.AddId(Gaming::InstanceIdGenerator::GetNext());
    action.AddActionTarget(structure.id().Value);
    action.AddPosition(structure.position().Vector);
    return action;
}

GameEntity& FamilyWorld::Creature(const std::string& name, const Vector3& position) {
    GameEntity& creature = *game.CreateEntity();
    creature.AddName(name);
    creature.AddId(Gaming::InstanceIdGenerator::GetNext());
    creature.AddPosition(position);
    return creature;
}

// This creature gets an NPC id and no name, so a lookup by name does not find it.
GameEntity& FamilyWorld::Creature(const Ecs::Npc::NpcId& id, const Vector3& position) {
    GameEntity& creature = *game.CreateEntity();
    creature.AddNpc(id);
    creature.AddId(Gaming::InstanceIdGenerator::GetNext());
    creature.AddPosition(position);
    return creature;
}

// The record is separate from the creature: neither maker creates the other's entity.
NpcEntity& FamilyWorld::NpcRecord(const Ecs::Npc::NpcId& id) {
    NpcEntity& record = *npc.CreateEntity();
    record.AddNpcId(id);
    return record;
}

// Replaced and not added, since the constructor has already given the player a position.
void FamilyWorld::MovePlayer(const Vector3& position) { player->ReplacePosition(position); }

// With three frames and a step that never finishes, Execute runs three times and between runs
// twice, with 0 and 1. With no frames the step is entered and left, and the result is InProgress.
EPathProcessResult FamilyWorld::Play(ITutorialStep& step, int frames, const std::function<void(int)>& between) {
    step.Enter();
    EPathProcessResult result = EPathProcessResult::InProgress;
    for (int frame = 0; frame < frames; ++frame) {
        result = step.Execute();
        if (result != EPathProcessResult::InProgress || frame + 1 == frames) break;
        if (between) between(frame);
    }
    // Reached both after a final result and when the frames run out, but not when Execute or
    // between throws.
    step.Exit();
    return result;
}

bool FamilyWorld::ArrowOn() { return dudero.sceneArrow().IsEnabled; }

Vector3 FamilyWorld::ArrowPosition() { return dudero.sceneArrow().Position; }

std::string FamilyWorld::ArrowTarget() {
    // A switched-off arrow reads as an empty name, even if a target is still stored.
    return dudero.sceneArrowTarget().IsEnabled ? dudero.sceneArrowTarget().Target : std::string();
}

std::vector<std::string> FamilyWorld::UiPath() {
    if (!dudero.hasUiPath()) return {};
    return {dudero.uiPath().Value.begin(), dudero.uiPath().Value.end()};
}

} // namespace Tests::TutorialFamilies
