/*
 * Recomputes the Visible bit that HealthBarWorldBehaviour::IsVisible demands besides a reason to
 * show the bar. UpdateVisible walks the NPC group through UpdateVisibleFor, which finds the bar by
 * the creature's id and asks IsSameFloor. The bit is worked out afresh each time, so repeated
 * calls do no harm.
 */
#include "ui/hud/worldcanvas/bars/HealthVisibleProcessor.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"

namespace Ecs::WorldCanvas {

HealthVisibleProcessor::HealthVisibleProcessor(const HealthVisibleProcessorNeeds& needs)
    : Keeps(needs), _npcs(needs._game.GetGroup(GameMatcher::Npc())) {}

void HealthVisibleProcessor::UpdateVisibleFor(GameEntity& creature) {
    if (_game.playerEntity() == nullptr || !creature.hasId()) return;
    WorldCanvasEntity* bar =
        WorldCanvasExtensions::FindWithOwner(_worldCanvas, creature.id().Value, EWorldCanvasUiType::HealthBar);
    if (bar == nullptr) return;
    // A creature without a show type may show its bar; only Never forbids it.
    const bool mayShow = !creature.hasHealthBar() || creature.healthBar().IsVisible();
    WorldCanvasExtensions::SetFlags(*bar, EHealthBarFlag::Visible,
                                    mayShow && creature.isVisible() && IsSameFloor(creature));
}

void HealthVisibleProcessor::UpdateVisible() {
    for (GameEntity* npc : _npcs.GetEntities(Buffer)) UpdateVisibleFor(*npc);
    // Drops the entity pointers but keeps the capacity for the next pass.
    Buffer.clear();
}

bool HealthVisibleProcessor::IsSameFloor(const GameEntity& creature) {
    const GameEntity* player = _game.playerEntity();
    // An unknown floor counts as the same one, so missing floor data alone never hides a bar.
    if (player == nullptr || !player->hasFloor() || !creature.hasFloor()) return true;
    return player->floor().FloorId == creature.floor().FloorId;
}

} // namespace Ecs::WorldCanvas
