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

NpcPushAwaySystem::NpcPushAwaySystem(const NpcPushAwaySystemNeeds& needs)
    : Keeps(needs), _pushing(needs._game.GetGroup(GameMatcher::PushForce())) {}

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

NpcStructurePushAwayPlayerSystem::NpcStructurePushAwayPlayerSystem(const NpcStructurePushAwayPlayerSystemNeeds& needs)
    : Keeps(needs), _structures(needs._game.GetGroup(PushingStructures())) {}

void NpcStructurePushAwayPlayerSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    _structures.GetEntities(_buffer);
    std::erase_if(_buffer, [](const GameEntity* entity) { return IsOutOfPlay(*entity); });
    for (GameEntity* structure : _buffer) NpcContextExtensions::Push(*structure, *player);
    _buffer.clear();
}

} // namespace Ecs::Npc
