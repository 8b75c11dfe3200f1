/*
 * Turns state changes in the game, action, quest, structure, storekeeper and building contexts
 * into Active and Position writes on radar icons. In the reactive systems a collector picks up
 * changed entities, Filter keeps those with the components React reads, and React finds the icons
 * by owner or by action target. No reason for hiding is stored, so rules that disagree meet only
 * in the icon's Active flag and their running order decides. Creature positions are polled
 * instead, and need the camera settings on the radar context first.
 */
#include "ui/hud/radar/RadarIconVisibility.h"

#include "core/strategies/OperateFlags.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Building/BuildingMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Radar/RadarMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/ecs/EntityIndex.h"
#include "world/structures/keys/EActionVisibility.h"

namespace Ui::Hud::Radar {

namespace {

using Platform::Ecs::GroupEvent;

// Walking a copy keeps the loops independent of the index's own set while they write to the icons
// it holds.
std::vector<RadarEntity*> Copy(const Platform::Ecs::EntitySet<RadarEntity>& found) {
    std::vector<RadarEntity*> icons;
    for (RadarEntity* icon : found) icons.push_back(icon);
    return icons;
}

// Gives every icon of the owner the same position, active or not, so an icon hidden while its
// source moves already stands at the new place when it is shown again.
void MoveOwnerIcons(RadarContext& radar, const InstanceId& owner, const Platform::Vector3& at) {
    for (RadarEntity* icon : Copy(GetEntitiesWithOwner(radar, owner))) icon->ReplacePosition(at);
}

// The respawn and visibility rules share this test, so they agree whichever runs last: a visible
// creature that is still dead gives false. Capture and sleep are not asked here.
bool ShownCreature(const GameEntity& creature) { return creature.isVisible() && !creature.isDead(); }

} // namespace

// Overwrites the flag without counting who hid the icon, so a single true undoes any number of
// earlier false calls.
void SetOwnerIconsActive(RadarContext& radar, const InstanceId& owner, bool active) {
    for (RadarEntity* icon : Copy(GetEntitiesWithOwner(radar, owner))) icon->isActive(active);
}

// Goes by the icon's action target instead of its owner, so icons with different owners that share
// one target change together.
void SetTargetIconsActive(RadarContext& radar, const InstanceId& target, bool active) {
    for (RadarEntity* icon : Copy(GetEntitiesWithActionTarget(radar, target))) icon->isActive(active);
}

// Listens for the Dead flag being taken off. ShownCreature then reads the state at the time of
// React, so a creature that has died again by then gets false.
RadarIconGameRespawnSystem::RadarIconGameRespawnSystem(const RadarVisibilityNeeds& needs, GameContext& game)
    : ARadarVisibilityRule(needs, game.CreateCollector(GameMatcher::Dead(), GroupEvent::Removed)) {}
bool RadarIconGameRespawnSystem::Filter(GameEntity* entity) { return entity->hasId(); }
void RadarIconGameRespawnSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) SetOwnerIconsActive(_radar, creature->id().Value, ShownCreature(*creature));
}

RadarIconVisibleSystem::RadarIconVisibleSystem(const RadarVisibilityNeeds& needs, ActionsContext& actions)
    : ARadarVisibilityRule(needs, actions.CreateCollector(ActionsMatcher::ActionVisibility())) {}
bool RadarIconVisibleSystem::Filter(ActionsEntity* entity) { return entity->hasActionVisibility() && entity->hasId(); }
void RadarIconVisibleSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        const bool seen = action->actionVisibility().Type == Ecs::Structures::EActionVisibility::PointOfView;
        SetOwnerIconsActive(_radar, action->id().Value, seen);
    }
}

// Both edges of the flag arrive here, and React looks at the creature instead of the event, so one
// lost and seen again before React runs ends up shown if alive.
RadarIconGameVisibleSystem::RadarIconGameVisibleSystem(const RadarVisibilityNeeds& needs, GameContext& game)
    : ARadarVisibilityRule(needs, game.CreateCollector(GameMatcher::Visible(), GroupEvent::AddedOrRemoved)) {}
bool RadarIconGameVisibleSystem::Filter(GameEntity* entity) { return entity->hasId(); }
void RadarIconGameVisibleSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) SetOwnerIconsActive(_radar, creature->id().Value, ShownCreature(*creature));
}

QuestIconDeactivateToRadarSystem::QuestIconDeactivateToRadarSystem(const QuestIconDeactivateToRadarSystemNeeds& needs,
                                                                   Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Complete())), Keeps(needs) {}
bool QuestIconDeactivateToRadarSystem::Filter(QuestEntity* entity) {
    return entity->isComplete() && entity->hasDestinationAddress();
}
void QuestIconDeactivateToRadarSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        // Two steps lead from quest to icons: the destination names an action, and that action's
        // target id selects the icons. A quest whose action is not found, or has no target, is
        // skipped alone.
        ActionsEntity* action = GetEntityWithName(_actions, quest->destinationAddress().Target);
        if (action == nullptr || !action->hasActionTarget()) continue;
        SetTargetIconsActive(_radar, action->actionTarget().Id, false);
    }
}

OperateActiveIconToRadarSystem::OperateActiveIconToRadarSystem(const RadarVisibilityNeeds& needs,
                                                               StructureContext& structures)
    : ARadarVisibilityRule(needs, structures.CreateCollector(StructureMatcher::Operate())) {}
bool OperateActiveIconToRadarSystem::Filter(StructureEntity* entity) { return entity->hasOperate() && entity->hasId(); }
void OperateActiveIconToRadarSystem::React(std::vector<StructureEntity*>& entities) {
    using Ecs::Structures::EStructureOperate;
    // Operate types are tested as bit flags, so one shared bit is enough: a state holding Locked
    // together with a bit outside the mask still shows its icons.
    constexpr auto shown = static_cast<std::int32_t>(EStructureOperate::Closed) |
                           static_cast<std::int32_t>(EStructureOperate::Locked) |
                           static_cast<std::int32_t>(EStructureOperate::Broken);
    for (StructureEntity* structure : entities) {
        const auto state = static_cast<std::int32_t>(structure->operate().Type);
        // Zero needs its own test, because 0 & shown is 0 and would otherwise hide a structure
        // with no operate state.
        SetOwnerIconsActive(_radar, structure->id().Value, state == 0 || (state & shown) != 0);
    }
}

DeactivateContainerIconToRadarSystem::DeactivateContainerIconToRadarSystem(const RadarVisibilityNeeds& needs,
                                                                           StorekeeperContext& storekeeper)
    : ARadarVisibilityRule(needs, storekeeper.CreateCollector(StorekeeperMatcher::Empty())) {}
bool DeactivateContainerIconToRadarSystem::Filter(StorekeeperEntity* entity) {
    return entity->isEmpty() && entity->hasContainerType() && entity->hasOwner() &&
           entity->containerType().Value == Ecs::Storekeeper::EContainerType::Shelf;
}
void DeactivateContainerIconToRadarSystem::React(std::vector<StorekeeperEntity*>& entities) {
    // The id passed on is the container's owner, matched against the icons' action target; the
    // container's own id plays no part.
    for (StorekeeperEntity* container : entities) SetTargetIconsActive(_radar, container->owner().Id, false);
}

DeactivateEnemyIconToRadarSystem::DeactivateEnemyIconToRadarSystem(const RadarVisibilityNeeds& needs, GameContext& game)
    : ARadarVisibilityRule(needs, game.CreateCollector(GameMatcher::Dead())) {}
// A dead creature without the Npc component is left out, so this rule does not change its icons.
// RadarIconGameRespawnSystem, which runs when Dead is removed, does not ask for Npc.
bool DeactivateEnemyIconToRadarSystem::Filter(GameEntity* entity) {
    return entity->isDead() && entity->hasNpc() && entity->hasId();
}
void DeactivateEnemyIconToRadarSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) SetOwnerIconsActive(_radar, creature->id().Value, false);
}

RadarIconWithNoActionVisibleChangedSystem::RadarIconWithNoActionVisibleChangedSystem(const RadarVisibilityNeeds& needs,
                                                                                     StructureContext& structures)
    : ARadarVisibilityRule(needs, structures.CreateCollector(StructureMatcher::Visible(), GroupEvent::AddedOrRemoved)) {
}
bool RadarIconWithNoActionVisibleChangedSystem::Filter(StructureEntity* entity) {
    return entity->hasRadarIconNoAction() && entity->hasId();
}
void RadarIconWithNoActionVisibleChangedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities)
        SetOwnerIconsActive(_radar, structure->id().Value, structure->isVisible());
}

// The group is fetched once and gathers the icons that have a Level, so an icon without one is not
// touched by floor changes.
RadarIconVisibleByLevelSystem::RadarIconVisibleByLevelSystem(const RadarVisibilityNeeds& needs, GameContext& game)
    : ARadarVisibilityRule(needs, game.CreateCollector(GameMatcher::Coordinate())),
      _levels(needs._radar.GetGroup(RadarMatcher::Level())) {}
bool RadarIconVisibleByLevelSystem::Filter(GameEntity* entity) { return entity->hasCoordinate() && entity->isPlayer(); }
void RadarIconVisibleByLevelSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* player : entities) {
        const std::int32_t floor = player->coordinate().Level;
        // With the player on level 2, an icon with index 2 becomes active and those with 1 or 3
        // inactive. The former value is ignored, even if another rule had set it.
        for (RadarEntity* icon : _levels.GetEntities(_buffer)) icon->isActive(icon->level().Index == floor);
        // Drops the icon pointers so none is held until the next run; the vector keeps its
        // capacity for reuse.
        _buffer.clear();
    }
}

ChangeCapturedRadarIconsVisibilitySystem::ChangeCapturedRadarIconsVisibilitySystem(const RadarVisibilityNeeds& needs,
                                                                                   GameContext& game)
    : ARadarVisibilityRule(needs, game.CreateCollector(GameMatcher::Capturer(), GroupEvent::AddedOrRemoved)) {}
bool ChangeCapturedRadarIconsVisibilitySystem::Filter(GameEntity* entity) { return entity->hasId(); }
void ChangeCapturedRadarIconsVisibilitySystem::React(std::vector<GameEntity*>& entities) {
    // Reads the component as it stands now, so capture and release share one line.
    for (GameEntity* creature : entities) SetOwnerIconsActive(_radar, creature->id().Value, !creature->hasCapturer());
}

ChangeSleepingRadarIconsVisibilitySystem::ChangeSleepingRadarIconsVisibilitySystem(const RadarVisibilityNeeds& needs,
                                                                                   GameContext& game)
    : ARadarVisibilityRule(needs, game.CreateCollector(GameMatcher::Sleeping(), GroupEvent::AddedOrRemoved)) {}
bool ChangeSleepingRadarIconsVisibilitySystem::Filter(GameEntity* entity) { return entity->hasId(); }
void ChangeSleepingRadarIconsVisibilitySystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) SetOwnerIconsActive(_radar, creature->id().Value, !creature->isSleeping());
}

SynchronizeGameTransformRadarSystem::SynchronizeGameTransformRadarSystem(
    const SynchronizeGameTransformRadarSystemNeeds& needs)
    : Keeps(needs), _icons(_radar.GetGroup(RadarMatcher::GameIcon())) {}

// Runs each frame instead of on change because a rotatable icon's angle depends on the camera as
// well, which can turn while the creature stands still.
void SynchronizeGameTransformRadarSystem::Execute() {
    GameEntity* camera = _game.cameraEntity();
    if (camera == nullptr || !_radar.hasCameraSettings()) return;
    // Holds the part of the angle common to all icons; a camera without rotation counts as 0. With
    // the camera at 90, an offset of 45 and a creature at 30, the icon gets 135 - 30 = 105.
    const float turn = (camera->hasRotation() ? camera->rotation().Angle : 0.0f) + _radar.cameraSettings().AngleOffset;
    for (RadarEntity* icon : _icons.GetEntities(_buffer)) {
        // Inactive icons keep their last place, and can get a fresh one on the first run after
        // they become active.
        if (!icon->isActive() || !icon->hasOwner()) continue;
        GameEntity* creature = GetEntityWithId(_game, icon->owner().Id);
        if (creature == nullptr || !creature->hasPosition()) continue;
        icon->ReplacePosition(creature->position().Vector);
        if (icon->isRotatable()) {
            icon->ReplaceRotation(turn - (creature->hasRotation() ? creature->rotation().Angle : 0.0f));
        }
    }
}

SynchronizeStructureTransformRadarSystem::SynchronizeStructureTransformRadarSystem(const RadarVisibilityNeeds& needs,
                                                                                   StructureContext& structures)
    : ARadarVisibilityRule(needs, structures.CreateCollector(StructureMatcher::Position())) {}
bool SynchronizeStructureTransformRadarSystem::Filter(StructureEntity* entity) {
    return entity->hasPosition() && entity->hasId();
}
void SynchronizeStructureTransformRadarSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities)
        MoveOwnerIcons(_radar, structure->id().Value, structure->position().Vector);
}

SynchronizeBuildingTransformRadarSystem::SynchronizeBuildingTransformRadarSystem(const RadarVisibilityNeeds& needs,
                                                                                 BuildingContext& buildings)
    : ARadarVisibilityRule(needs, buildings.CreateCollector(BuildingMatcher::Position())) {}
bool SynchronizeBuildingTransformRadarSystem::Filter(BuildingEntity* entity) {
    return entity->hasPosition() && entity->hasId();
}
void SynchronizeBuildingTransformRadarSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* building : entities) MoveOwnerIcons(_radar, building->id().Value, building->position().Vector);
}

SynchronizeActionTransformRadarSystem::SynchronizeActionTransformRadarSystem(const RadarVisibilityNeeds& needs,
                                                                             ActionsContext& actions)
    : ARadarVisibilityRule(needs, actions.CreateCollector(ActionsMatcher::Position())) {}
bool SynchronizeActionTransformRadarSystem::Filter(ActionsEntity* entity) {
    return entity->hasPosition() && entity->hasId();
}
void SynchronizeActionTransformRadarSystem::React(std::vector<ActionsEntity*>& entities) {
    // The action's own id is the owner key, the same one RadarIconVisibleSystem uses, and not the
    // action target that the quest rule goes by.
    for (ActionsEntity* action : entities) MoveOwnerIcons(_radar, action->id().Value, action->position().Vector);
}

} // namespace Ui::Hud::Radar
