/*
 * Cages catch creatures here, and the health bars of caged creatures are kept hidden. The enter
 * system copies the cage and creature groups into buffers each frame, skips cages that are already
 * shut on a creature, and lets each remaining cage look for one match. A capture shuts the cage,
 * raises the statistic, binds the creature through ConvoyHelper and hides its bar; the sight
 * system hides the bar again whenever a caged creature comes into view. Separately, the location's
 * spawn records get their teams from the NPC table.
 */
#include "progression/incidents/ConvoyCages.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "progression/incidents/Convoy.h"
#include "services/analytics/statistics/IStatistics.h"

#include <string>

namespace Ecs::Incidents {

namespace {

using WorldCanvas::WorldCanvasExtensions;

// Emptied however the frame ends.
template <typename T>
struct ClearAfter {
    // A reference to the system's own vector: clearing it leaves no entity pointers behind for the
    // next frame, while the capacity stays for reuse.
    std::vector<T*>& buffer;
    ~ClearAfter() { buffer.clear(); }
};

} // namespace

CageNpcEnterSystem::CageNpcEnterSystem(StructureContext& structures, GameContext& game, WorldCanvasContext& worldCanvas,
                                       Zelk::Statistics::IStatistics& statistics)
    : _worldCanvas(worldCanvas), _statistics(statistics),
      _cageGroup(structures.GetGroup(
          Platform::Ecs::Matcher().AllOf({StructureComponentsLookup::CapturedNpc, StructureComponentsLookup::Radius,
                                          StructureComponentsLookup::Visible}))),
      _creatureGroup(game.GetGroup(GameMatcher::Npc())) {}

void CageNpcEnterSystem::Execute() {
    _cageGroup.GetEntities(_cages);
    _creatureGroup.GetEntities(_creatures);
    ClearAfter<StructureEntity> cages{_cages};
    ClearAfter<GameEntity> creatures{_creatures};
    for (StructureEntity* cage : _cages) {
        // The buffer is a snapshot taken before the first capture, so an entity in it may have
        // been disabled since.
        if (!cage->isEnabled()) continue;
        if (cage->hasSignal() && cage->signal().IsActive() && cage->isNpcInCage()) continue;
        TryCapture(*cage);
    }
}

void CageNpcEnterSystem::TryCapture(StructureEntity& cage) {
    // The cage group guarantees CapturedNpc and Radius, which are read below without a check, but
    // not a position.
    if (!cage.hasPosition()) return;
    const Platform::Vector3& center = cage.position().Vector;
    const float radius = cage.radius().Value;
    const Npc::NpcId& kind = cage.capturedNpc().Id;
    for (GameEntity* creature : _creatures) {
        if (!creature->isEnabled() || !creature->hasPosition() || creature->npc().Id != kind) continue;
        // A creature caught already sits within the radius of its cage's neighbours too: it stays
        // in its own cage and counts once.
        if (Games::GameContextExtensions::IsCaptured(*creature)) continue;
        // Squares are compared to avoid a square root. With radius 3 a creature offset by (2, 0,
        // 2) gives 8 <= 9 and is caught, one offset by (3, 0, 1) gives 10 and is not; exactly 9
        // still counts.
        if ((creature->position().Vector - center).SqrMagnitude() > radius * radius) continue;
        cage.ReplaceSignal(1.0);
        _statistics.IncrementValue(CaptureStatistic + creature->npc().Id.Value(), 1.0);
        ConvoyHelper::SetCaptured(*creature, cage);
        if (creature->hasId())
            WorldCanvasExtensions::ChangeHealthBarVisibility(_worldCanvas, creature->id().Value, false);
        // Ends the search after one capture, so further creatures in range stay free for other
        // cages.
        return;
    }
}

CapturedNpcInSightHealthBarsSystem::CapturedNpcInSightHealthBarsSystem(GameContext& game,
                                                                       WorldCanvasContext& worldCanvas)
    : AReactiveSystem(game.CreateCollector(GameMatcher::InCameraFrustum(), Platform::Ecs::GroupEvent::Added)),
      _worldCanvas(worldCanvas) {}

bool CapturedNpcInSightHealthBarsSystem::Filter(GameEntity* entity) {
    return entity->isInCameraFrustum() && entity->hasId() && Games::GameContextExtensions::IsCaptured(*entity);
}

void CapturedNpcInSightHealthBarsSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities)
        WorldCanvasExtensions::ChangeHealthBarVisibility(_worldCanvas, creature->id().Value, false);
}

void ChangeUnselectableEnemiesConvoySystem::ConvertEnemiesFromUnselectable() {
    if (!_game.hasLocationCreatures()) return;
    // The records are changed in place, so a spawn added to the list after this call keeps the
    // team it came with.
    for (Games::CreatureSpawn& spawn : _game.locationCreatures().List) spawn.Team = _npcs.GetNpc(spawn.Id).Team;
}

} // namespace Ecs::Incidents
