/*
 * Three systems run each frame over their own group: each copies the group into a buffer it keeps,
 * walks the copy and clears it. The first turns a player close to a creature into an attack
 * command, and an existing command holds back the next. The other two share one box test against
 * the camera. The corpse system runs that test itself instead of reading the flag the camera
 * system sets, because its group takes in dead entities that are not NPCs and so never get the
 * flag.
 */
#include "ai/npc/sensors/NpcViewSystems.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/keys/ERagdollState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameComponentsLookup.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/nav/ActiveNavigation.h"

namespace Ecs::Npc {

using Games::GameContextExtensions;

bool IsInCameraFrustum(GameContext& game, const Platform::Vector3& position) {
    return GameContextExtensions::IsVisibleBoundsForCamera(game, position, CameraTestSize);
}

namespace {

// Built on the first call and handed out by reference from then on, as are the two matchers below.
const Platform::Ecs::Matcher& Triggers() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({GameComponentsLookup::Radius, GameComponentsLookup::Active, GameComponentsLookup::Npc})
            .WithComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}

const Platform::Ecs::Matcher& NpcsWithPosition() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({GameComponentsLookup::Npc, GameComponentsLookup::Position})
            .WithComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}

// The player is left out, so a dead player is never hidden as a corpse. A position is not asked
// for here, which is why Execute checks for one.
const Platform::Ecs::Matcher& Corpses() {
    static const Platform::Ecs::Matcher matcher = Platform::Ecs::Matcher()
                                                      .AllOf({GameComponentsLookup::Dead})
                                                      .NoneOf({GameComponentsLookup::Player})
                                                      .WithComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}

} // namespace

// Trigger radius ----------------------------------------------------------------------------------

PlayerTriggerNpcSystem::PlayerTriggerNpcSystem(const PlayerTriggerNpcSystemNeeds& needs)
    : Keeps(needs), _triggers(needs._game.GetGroup(Triggers())) {}

void PlayerTriggerNpcSystem::Execute() {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    _triggers.GetEntities(_buffer);
    for (const GameEntity* creature : _buffer) {
        // The matcher does not ask for an id, yet both the search for the creature's commands and
        // the new command need one.
        if (!creature->isActive() || !creature->hasId()) continue;
        // While any command of its own exists the creature gets no second one.
        if (!GetEntitiesWithOwner(_commands, creature->id().Value).Empty()) continue;
        CreateCommand(*player, *creature);
    }
    _buffer.clear();
}

void PlayerTriggerNpcSystem::CreateCommand(const GameEntity& player, const GameEntity& creature) {
    const Platform::Vector3 target = player.position().Vector;
    const Platform::Vector3 offset = target - creature.position().Vector;
    const float radius = creature.radius().Value;
    // Squares are compared, so no root is taken. With radius 5, a player offset by 3 in x, 4 in z
    // and 9 in height gives 25 > 25, which is false, and is attacked; 4 and 4 give 32 and are not.
    if (offset.x * offset.x + offset.z * offset.z > radius * radius) return;
    CommandEntity& attack = Handlers::CommandContextExtensions::CreateCommand(_commands, creature.id().Value,
                                                                              ::Plan::EActionType::AttackPlayer);
    // The range was tested on the player's real place, but the command gets the nearest point on
    // the navmesh. That point is where the player stood at creation; this system does not move it
    // later, since a creature with a command is skipped.
    attack.AddPosition(_navigation.ClosestPointOnNavmesh(_active.Service(), target));
}

// Camera ------------------------------------------------------------------------------------------

SetGameInCameraFrustumSystem::SetGameInCameraFrustumSystem(const SetGameInCameraFrustumSystemNeeds& needs)
    : Keeps(needs), _npcs(needs._game.GetGroup(NpcsWithPosition())) {}

void SetGameInCameraFrustumSystem::Execute() {
    _npcs.GetEntities(_buffer);
    // Written on every pass, true or false, so the flag also drops once the NPC leaves the view.
    for (GameEntity* npc : _buffer) npc->isInCameraFrustum(IsInCameraFrustum(_game, npc->position().Vector));
    _buffer.clear();
}

// Corpses -----------------------------------------------------------------------------------------

HideCorpsesProvider::HideCorpsesProvider(const HideCorpsesProviderNeeds& needs)
    : Keeps(needs), _corpses(needs._game.GetGroup(Corpses())) {}

void HideCorpsesProvider::Execute() {
    _corpses.GetEntities(_buffer);
    for (GameEntity* corpse : _buffer) {
        // Hiding clears the visible flag below, so a body is dealt with once and skipped here on
        // later frames unless something shows it again.
        if (!corpse->isVisible() || !corpse->hasPosition()) continue;
        // The box reaches 2 units from the body's position, so one whose centre is just past the
        // edge of the view still counts as seen and stays.
        if (IsInCameraFrustum(_game, corpse->position().Vector)) continue;
        corpse->isHiddenForever(true);
        corpse->isVisible(false);
        corpse->ReplaceRagdoll(Games::ERagdollState::Disabled);
    }
    _buffer.clear();
}

} // namespace Ecs::Npc
