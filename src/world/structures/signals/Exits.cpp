/*
 * Counts the exit zones each creature stands in and turns a player's count of one into a choice
 * among exit commands. The trigger handler replaces the count component, and the reactive system
 * collects those changes, keeps the players, checks the tutorial context's permission flag and
 * looks up the current location's Map entity. ShowExitStrategy then offers that entity to its
 * commands in turn. The flag is raised by ExitEnabler at initialization.
 */
#include "world/structures/signals/Exits.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/physics/Collider.h"
#include "services/logging/D.h"

#include <algorithm>
#include <string>

namespace Ecs::Structures {

void ExitBehaviour::Link(StructureEntity& entity) {
    AEcsBehaviour::Link(entity);
    if (auto collider = Owner().GetBehaviourRef<Platform::Physics::ACollider>()) entity.ReplaceCollider(collider);
}

void ExitBehaviour::Unlink() { UnlinkChildren(_children); }

void ExitTriggerHandler::OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) {
    // Creatures take part by already having the count component; it is not added here.
    if (!creature.hasExitCollisions()) return;
    const std::int32_t quantity = creature.exitCollisions().Quantity;
    switch (state) {
    case ETriggerState::Enter: {
        // A count already at its largest stays there rather than wrapping.
        const std::int32_t entered = quantity == INT32_MAX ? quantity : quantity + 1;
        // The lower bound repairs a negative count: from -3 the sum is -2, yet standing in a zone
        // must count as at least 1.
        creature.ReplaceExitCollisions(std::max(entered, 1));
        // A trigger with no behaviour, or with one of another type, yields an empty location id,
        // which still replaces the earlier destination.
        const auto* exit =
            trigger.hasBehaviour() ? dynamic_cast<ExitBehaviour*>(trigger.behaviour().Component.Get()) : nullptr;
        creature.ReplaceExitDestination(Plan::LocationId(exit != nullptr ? exit->Destination : std::string()));
        break;
    }
    case ETriggerState::Exit:
        // The destination is left alone, so going from 2 zones to 1 keeps that of the last zone
        // entered, even if that is the one just left. An unmatched exit at 0 stays at 0.
        creature.ReplaceExitCollisions(std::max(quantity - 1, 0));
        break;
    default:
        throw Platform::ArgumentOutOfRangeException("state",
                                                    "Unknown trigger state " + std::to_string(static_cast<int>(state)));
    }
}

MapEntity* FindCurrentLocationMap(SceneContext& scenes, MapContext& maps, std::string& location) {
    SceneEntity* current = scenes.currentEntity();
    location = current != nullptr && current->hasLocation() ? current->location().Name.ToString() : std::string();
    return GetEntityWithName(maps, location);
}

void ShowExitStrategy::Execute(MapEntity& map) {
    // List order is priority: once a command accepts, those after it are not even asked.
    for (IShowExitCommand* listener : _listeners) {
        if (!listener->Accept(map)) continue;
        listener->Apply(map);
        return;
    }
}

bool ArenaShowExitCommand::Accept(MapEntity&) {
    SharedEntity* arena = _shared.Context().arenaStateEntity();
    return arena != nullptr && arena->arenaState().Value == Ecs::Shared::EArenaState::WaitForPlayer;
}

// Accepting is the whole effect, because Execute stops at this command and later ones do not run.
void ArenaShowExitCommand::Apply(MapEntity&) {}

ShowExitWindowSystem::ShowExitWindowSystem(const ShowExitWindowSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::ExitCollisions())), Keeps(needs) {}

// React reads the count without a test of its own, so entities that have lost the component must
// be held back here.
bool ShowExitWindowSystem::Filter(GameEntity* entity) { return entity->hasExitCollisions() && entity->isPlayer(); }

void ShowExitWindowSystem::React(std::vector<GameEntity*>& entities) {
    if (!_tutorial.Context().isCanExit()) return;
    for (GameEntity* player : entities) {
        // Both 0 to 1 and 2 to 1 pass. Only the present value is seen, so a count that went 0, 1,
        // 2 before this ran is skipped.
        if (player->exitCollisions().Quantity != 1) continue;
        std::string location;
        MapEntity* map = FindCurrentLocationMap(_scene.Context(), _map.Context(), location);
        if (map == nullptr) {
            // The strategies read the location's entity; without it leaving has nothing to show.
            D::Error("[ShowExitWindowSystem] No map entity for the current location \"" + location + "\"");
            continue;
        }
        _strategy.Execute(*map);
    }
}

void ExitEnabler::Initialize() { _tutorial.Context().isCanExit(true); }

} // namespace Ecs::Structures
