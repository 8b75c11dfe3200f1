/*
 * Keeps the flags on health bars in step with hostility and with recent hits. Two reactive systems
 * copy hostility from game entities to the bar found by the entity's id. Damage takes a longer
 * path: one system sets a flag and a time stamp on the victim's bar, and a system that runs on
 * each Execute removes both once the stamp is old enough. The stamp on the bar is the only link
 * between those last two, and both read the clock they are given.
 */
#include "ai/npc/entities/NpcHealthBarSystems.h"

#include "combat/keys/Umpire/ETeam.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasComponentsLookup.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"

namespace Ecs::Npc {

using WorldCanvas::EHealthBarFlag;
using WorldCanvas::WorldCanvasExtensions;

// Listens to removal as well as addition, so that a creature that calms down also gets its bit
// cleared.
NpcShowHealthBarInHostileSystem::NpcShowHealthBarInHostileSystem(const NpcShowHealthBarInHostileSystemNeeds& needs,
                                                                 GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Hostile(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

void NpcShowHealthBarInHostileSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // The bar is addressed by its owner's id, so an entity without one has no bar to set.
        if (!entity->hasId()) continue;
        WorldCanvasExtensions::SetHealthBar(_worldCanvas, entity->id().Value, EHealthBarFlag::Hostile,
                                            entity->isHostile());
    }
}

NpcShowHealthBarHostileTeamSystem::NpcShowHealthBarHostileTeamSystem(
    const NpcShowHealthBarHostileTeamSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::HostileTeams())), Keeps(needs) {}

void NpcShowHealthBarHostileTeamSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (!entity->hasId()) continue;
        // Writes the answer either way: a list that no longer holds the player's team clears the
        // bit.
        WorldCanvasExtensions::SetHealthBar(_worldCanvas, entity->id().Value, EHealthBarFlag::HostileToPlayer,
                                            entity->hostileTeams().IsHostileTo(Umpire::ETeam::Player));
    }
}

NpcShowHealthBarAfterTackingDamageSystem::NpcShowHealthBarAfterTackingDamageSystem(
    const NpcShowHealthBarAfterTackingDamageSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::AppliedDamage())), Keeps(needs) {
    // A bar's first mark comes with a fight's first blow: its components are made now.
    _worldCanvas.GetComponentPool(WorldCanvasComponentsLookup::LastTimeTackingDamage)
        .Prepare<WorldCanvas::LastTimeTackingDamageComponent>(MarksMadeAhead);
}

void NpcShowHealthBarAfterTackingDamageSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const auto& damage = entity->appliedDamage().List;
        // The list is held through a pointer that may be null, and an empty list means no hit to
        // show.
        if (!damage || damage->empty() || !entity->hasId()) continue;
        WorldCanvasEntity* bar = WorldCanvasExtensions::FindWithOwner(_worldCanvas, entity->id().Value,
                                                                      WorldCanvas::EWorldCanvasUiType::HealthBar);
        if (!bar) continue;
        WorldCanvasExtensions::SetFlags(*bar, EHealthBarFlag::TackingDamage, true);
        // Replacing the stamp, rather than adding it, lets a second hit overwrite the first while
        // the mark is still up.
        bar->ReplaceLastTimeTackingDamage(_clock.Time());
    }
}

namespace {

// Built once on the first call and then reused. Requiring Flags and ElementType beside the stamp
// lets Execute read the element type without checking for it.
const Platform::Ecs::Matcher& MarkedElements() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({WorldCanvasComponentsLookup::LastTimeTackingDamage, WorldCanvasComponentsLookup::Flags,
                    WorldCanvasComponentsLookup::ElementType})
            .WithComponentNames(&WorldCanvasComponentsLookup::componentNames());
    return matcher;
}

} // namespace

NpcHideHealthBarAfterEndTimeTackingDamageSystem::NpcHideHealthBarAfterEndTimeTackingDamageSystem(
    const NpcHideHealthBarAfterEndTimeTackingDamageSystemNeeds& needs)
    : Keeps(needs), _marked(needs._worldCanvas.GetGroup(MarkedElements())) {}

void NpcHideHealthBarAfterEndTimeTackingDamageSystem::Execute() {
    const float now = _clock.Time();
    // Works on a copy of the group, because removing the stamp below takes the element out of the
    // group during the loop.
    _marked.GetEntities(_buffer);
    for (WorldCanvasEntity* element : _buffer) {
        if (element->elementType().Value != WorldCanvas::EWorldCanvasUiType::HealthBar) continue;
        // With a pause of 5 seconds, a bar hit at 12.0 is skipped at 16.9 and loses its mark at
        // 17.0, as the comparison is strict.
        if (now < element->lastTimeTackingDamage().Value + PauseTime) continue;
        element->RemoveLastTimeTackingDamage();
        // The owner's bar, as the hit marked it; an element without an owner has nothing to clear.
        if (element->hasOwner())
            WorldCanvasExtensions::SetHealthBar(_worldCanvas, element->owner().Id, EHealthBarFlag::TackingDamage,
                                                false);
    }
    // Drops the element pointers so that none is kept until the next run; the vector keeps its
    // capacity.
    _buffer.clear();
}

} // namespace Ecs::Npc
