/*
 * Moves entities at once by replacing their position and rotation, with PlaceAt as the single
 * point where that happens. The first three actions resolve one target and one place. The NPC
 * actions share a base whose Execute picks the NPCs, has the subclass check its lists, then has it
 * place each NPC by index. That order lets an empty list be refused before anyone has moved.
 */
#include "progression/dialogues/scenario/actions/TeleportScenarioActions.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"

namespace Ecs::Scenario {

namespace {

void PlaceAt(GameEntity& entity, const Platform::Vector3& position, float rotation) {
    entity.ReplacePosition(position);
    entity.ReplaceRotation(rotation);
}

} // namespace

void TeleportGameEntityScenarioAction::Execute(ScenarioFsmEntity& brain) const {
    // The target and both values are fetched before PlaceAt, so a lookup that throws leaves the
    // entity where it was.
    GameEntity& target = GameEntityOf(brain, _target);
    const auto position = ScenarioFsmContextExtensions::GetVariable<Platform::Vector3>(brain, _position.Variable);
    // The angle is held as a double on the blackboard and narrowed to float for the rotation
    // component.
    const auto rotation = ScenarioFsmContextExtensions::GetVariable<double>(brain, _rotation.Variable);
    PlaceAt(target, position, static_cast<float>(rotation));
}

void TeleportGameEntityToStructureEntityScenarioAction::Execute(ScenarioFsmEntity& brain) const {
    GameEntity& target = GameEntityOf(brain, _target);
    StructureEntity& destination = StructureOf(brain, _destination);
    // Both components are required before either is read, so the target never takes a new place
    // while keeping its old facing.
    if (!destination.hasPosition() || !destination.hasRotation())
        Fail("The destination of the variable '" + _destination.Variable + "' has no position or rotation");
    PlaceAt(target, destination.position().Vector, destination.rotation().Angle);
}

void TeleportPlayerScenarioAction::Execute(ScenarioFsmEntity&) const {
    GameEntity* player = Game().playerEntity();
    if (player == nullptr) Fail("The scene has no player");
    PlaceAt(*player, _position, _rotation);
}

std::vector<GameEntity*> ATeleportNpcBySpawnGroupOrPointToScenarioAction::GetNpcs() const {
    GameContext& game = Game();
    std::vector<GameEntity*> npcs;
    switch (_searchBy) {
    case ESearchBy::SpawnGroup:
        for (GameEntity* npc : GetEntitiesWithSpawnGroup(game, _spawnGroup)) npcs.push_back(npc);
        return npcs;
    case ESearchBy::SpawnPoint:
        for (GameEntity* npc : GetEntitiesWithSpawnPoint(game, _spawnPoint)) npcs.push_back(npc);
        return npcs;
    case ESearchBy::SpawnGroupAndPoint:
        for (GameEntity* npc : GetEntitiesWithSpawnGroup(game, _spawnGroup)) {
            // The group is walked and narrowed by point: of three NPCs in the group with two at
            // the point, those two are returned in the group's order. The hasSpawnPoint test comes
            // first because an NPC of the group may have no spawn point to read.
            if (npc->hasSpawnPoint() && npc->spawnPoint().Value == _spawnPoint) npcs.push_back(npc);
        }
        return npcs;
    }
    // Reached only when _searchBy holds a number outside the three cases, since each case returns.
    throw Platform::ArgumentOutOfRangeException(
        "_searchBy", "[" + std::string(Name()) + "] Specified argument was out of the range of valid values: " +
                         std::to_string(static_cast<std::int32_t>(_searchBy)));
}

void ATeleportNpcBySpawnGroupOrPointToScenarioAction::Execute(ScenarioFsmEntity&) const {
    const std::vector<GameEntity*> npcs = GetNpcs();
    // Returning before CheckPlaces is what makes empty lists acceptable when no NPC was found.
    if (npcs.empty()) return;
    CheckPlaces();
    for (std::size_t i = 0; i < npcs.size(); ++i) Place(*npcs[i], i);
}

void ATeleportNpcBySpawnGroupOrPointToScenarioAction::RefuseEmpty(std::size_t count, std::string_view setting) const {
    if (count != 0) return;
    throw Platform::ArgumentOutOfRangeException(std::string(setting), "[" + std::string(Name()) + "] The list " +
                                                                          std::string(setting) +
                                                                          " is empty: no place for an NPC");
}

std::size_t ATeleportNpcBySpawnGroupOrPointToScenarioAction::Cycle(std::size_t index, std::size_t count,
                                                                   std::string_view setting) const {
    // The check is repeated here because a count of zero would make the remainder below undefined.
    RefuseEmpty(count, setting);
    return index % count;
}

void TeleportNpcBySpawnGroupOrPointToPositionScenarioAction::CheckPlaces() const {
    RefuseEmpty(_position.size(), "_position");
    RefuseEmpty(_rotation.size(), "_rotation");
}

void TeleportNpcBySpawnGroupOrPointToPositionScenarioAction::Place(GameEntity& npc, std::size_t index) const {
    // With 2 positions and 3 rotations, NPC 4 takes position 4 % 2 = 0 and rotation 4 % 3 = 1.
    PlaceAt(npc, _position[Cycle(index, _position.size(), "_position")],
            _rotation[Cycle(index, _rotation.size(), "_rotation")]);
}

void TeleportNpcBySpawnGroupOrPointToStructureScenarioAction::CheckPlaces() const {
    RefuseEmpty(_structure.size(), "_structure");
}

void TeleportNpcBySpawnGroupOrPointToStructureScenarioAction::Place(GameEntity& npc, std::size_t index) const {
    const std::string& name = _structure[Cycle(index, _structure.size(), "_structure")];
    // Structures are resolved one NPC at a time, and CheckPlaces looks only at the list's size. A
    // structure without a position or rotation therefore stops the run after earlier NPCs have
    // been placed.
    StructureEntity& structure = StructureNamed(name);
    if (!structure.hasPosition() || !structure.hasRotation())
        Fail("The structure '" + name + "' has no position or rotation");
    PlaceAt(npc, structure.position().Vector, structure.rotation().Angle);
}

} // namespace Ecs::Scenario
