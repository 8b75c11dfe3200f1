#include "ai/npc/sensors/NpcPushAwaySystems.h"

#include "ai/npc/builders/NpcPush.h"
#include "ecs/Game/GameMatcher.h"

#include <algorithm>

namespace Ecs::Npc {

namespace {

const Platform::Ecs::Matcher& PushingStructures() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({GameComponentsLookup::PushForce, GameComponentsLookup::Structure})
            .WithComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}

// Dead, hidden, off-screen or executed bodies take no part in pushing.
bool IsOutOfPlay(const GameEntity& entity) {
    return entity.isDead() || !entity.isVisible() || !entity.isInCameraFrustum() || entity.isExecuted();
}

} // namespace

NpcPushAwaySystem::NpcPushAwaySystem(GameContext& game) : _pushing(game.GetGroup(GameMatcher::PushForce())) {}

void NpcPushAwaySystem::Execute() {
    _pushing.GetEntities(_buffer);
    std::erase_if(_buffer,
                  [](const GameEntity* entity) { return IsOutOfPlay(*entity) || entity->isIgnoreNpcPushForce(); });
    if (_buffer.size() >= 2) {
        for (GameEntity* agent : _buffer) {
            for (GameEntity* other : _buffer) {
                if (other->id().Value == agent->id().Value) continue;
                NpcContextExtensions::Push(*agent, *other);
            }
        }
    }
    _buffer.clear();
}

NpcStructurePushAwayPlayerSystem::NpcStructurePushAwayPlayerSystem(GameContext& game)
    : _game(game), _structures(game.GetGroup(PushingStructures())) {}

void NpcStructurePushAwayPlayerSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    _structures.GetEntities(_buffer);
    std::erase_if(_buffer, [](const GameEntity* entity) { return IsOutOfPlay(*entity); });
    for (GameEntity* structure : _buffer) NpcContextExtensions::Push(*structure, *player);
    _buffer.clear();
}

} // namespace Ecs::Npc
