// The scripted player's look-ups of what stands over a creature: its health bar, the icons of the
// actions aimed at it and the player's target marker.

#include "app/GameQueries.h"

#include "app/script/ScriptGame.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/scene/TargetPointBehaviour.h"
#include "ui/hud/worldcanvas/bars/HealthBarWorldBehaviour.h"

#include <vector>

namespace Ecs::Bootstrap {

namespace GameCreatureQueries {
const char* NoLocationLoaded = "no location loaded";
}

// Gives one flag per health bar, not per creature: with three creatures of the id, one of them
// without a bar, the result has two entries. An empty list means that no such creature has a bar;
// a failure means that no location is loaded.
Platform::Result<std::vector<bool>> GameQueries::CreatureBars(std::string_view id) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(GameCreatureQueries::NoLocationLoaded);
    WorldCanvasContext& worldCanvas = gameplay->Resolve<WorldCanvasContext>();
    std::vector<bool> bars;
    for (GameEntity* creature : gameplay->Resolve<GameContext>().GetEntities()) {
        // The id asked for can fit several creatures, while bars are found by the instance id of
        // their owner, so a creature without one is skipped.
        if (!IsCreature(*creature, id) || !creature->hasId()) continue;
        const WorldCanvasEntity* bar = WorldCanvas::WorldCanvasExtensions::FindWithOwner(
            worldCanvas, creature->id().Value, WorldCanvas::EWorldCanvasUiType::HealthBar);
        if (bar != nullptr) bars.push_back(WorldCanvas::HealthBarWorldBehaviour::IsVisible(*bar));
    }
    return bars;
}

// The flags of the matching creatures' actions are joined in one list: two creatures with two and
// one actions aimed at them give three entries, and the list does not say which creature an entry
// belongs to.
Platform::Result<std::vector<bool>> GameQueries::CreatureActionIcons(std::string_view id) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(GameCreatureQueries::NoLocationLoaded);
    ActionsContext& actions = gameplay->Resolve<ActionsContext>();
    std::vector<bool> icons;
    for (GameEntity* creature : gameplay->Resolve<GameContext>().GetEntities()) {
        if (!IsCreature(*creature, id) || !creature->hasId()) continue;
        // Each action aimed at the creature counts, shown icon or not; the flag tells the two
        // apart.
        for (const ActionsEntity* action : GetEntitiesWithActionTarget(actions, creature->id().Value))
            icons.push_back(action->isVisibleActionIcon());
    }
    return icons;
}

// Sums the markers found under the views of the matching creatures, so 0 stands both for no such
// creature and for creatures without a marker.
Platform::Result<std::int32_t> GameQueries::CreatureMarkers(std::string_view id) const {
    Platform::Di::Container* gameplay = _game.Gameplay();
    if (gameplay == nullptr) return Platform::Fail(GameCreatureQueries::NoLocationLoaded);
    std::int32_t markers = 0;
    for (GameEntity* creature : gameplay->Resolve<GameContext>().GetEntities()) {
        // Markers are looked for among the objects under the creature's view, so a creature that
        // has no view, or whose view reference is empty, adds nothing.
        if (!IsCreature(*creature, id) || !creature->hasBehaviour()) continue;
        const Platform::Engine::ABehaviour* view = creature->behaviour().Component.Get();
        if (view == nullptr) continue;
        // A marker taken back leaves its creature at once, so one still under it is shown.
        markers += static_cast<std::int32_t>(
            view->Owner().GetBehavioursInChildren<Duderos::PlayerTargetPointBehaviour>(true).size());
    }
    return markers;
}

} // namespace Ecs::Bootstrap
