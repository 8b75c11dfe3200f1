/*
 * Keeps the state around the player up to date. Most systems react to a component change: one
 * creates a second body when a player appears, and another moves that body to its own layer once
 * its behaviour is linked. The two radius systems instead recompute isInActionRadius on each
 * Execute, and a change of that flag on a structure is what StructureAliasEnableSystem passes on
 * to the canvas elements the structure owns.
 */
#include "startup/scenes/PlayerBodySystems.h"

#include "core/ids/InstanceIdGenerator.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/IOnCreatePlayerListener.h"
#include "creatures/IWeaponChangeHelper.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/physics/LayerTable.h"
#include "ui/hud/keys/WorldCanvas/EAliasVisibleFlag.h"

#include <cmath>
#include <memory>
#include <utility>

namespace Ecs::Games {

namespace {

using Platform::Ecs::GroupEvent;

// Recurses through the children so that the whole hierarchy ends up on one layer, whatever layers
// its parts had before.
void SetLayerDepthFirst(Platform::Engine::SceneObject& object, int layer) {
    object.Layer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerDepthFirst(object.Child(i), layer);
}

} // namespace

// The player's body ------------------------------------------------------------------------------

OnCreatePlayerSystem::OnCreatePlayerSystem(const OnCreatePlayerSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Behaviour())), Keeps(needs) {}

// The collector gathers every entity that gains a behaviour, so the player has to be picked out
// here.
bool OnCreatePlayerSystem::Filter(GameEntity* entity) { return entity->hasBehaviour() && entity->isPlayer(); }

void OnCreatePlayerSystem::React(std::vector<GameEntity*>& entities) {
    // Listeners get one round of calls for each entity in the batch, in list order and without
    // being told which entity it was.
    for (std::size_t i = 0; i < entities.size(); ++i) {
        for (IOnCreatePlayerListener* listener : _listeners) listener->OnCreatePlayer();
    }
}

CreateInventoryPlayerSystem::CreateInventoryPlayerSystem(const CreateInventoryPlayerSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Player())), Keeps(needs) {}

bool CreateInventoryPlayerSystem::Filter(GameEntity* entity) { return entity->isPlayer(); }

void CreateInventoryPlayerSystem::React(std::vector<GameEntity*>& entities) {
    // The uniqueness check sits inside the loop so that a double made for one entity of the batch
    // also stops the next.
    for (GameEntity* player : entities) {
        // The double is unique: a second one would fail, and the first still dresses like the player.
        if (_game.inventoryPlayerEntity() != nullptr) continue;
        GameEntity& body = *_game.CreateEntity();
        body.isInventoryPlayer(true);
        body.isVisible(true);
        body.isShowInventoryPlayerClothes(true);
        body.AddPosition(Platform::Vector3{0.0f, Height, 0.0f});
        body.AddRotation(0.0f);
        // The double gets an id of its own, so a lookup by id never confuses it with the player.
        body.AddId(Gaming::InstanceIdGenerator::GetNext());
        // The prefab name is read once, at this moment; a player that has none yet leaves the
        // double without one.
        if (player->hasPrefab()) body.AddPrefab(player->prefab().Name);
        // The double starts with fists whatever the player is holding.
        body.AddAnimationWeapon(EWeaponAnimationType::Fists);
        body.AddAnimationWeaponState(Shared::EWeaponType::Fists, Shared::EWeaponType::None);
        if (player->hasSkin()) {
            // A copy: the double's look follows the player's through the synchronisation systems.
            const auto& skin = player->skin();
            body.AddSkin(skin.IsFemale, skin.Hair, skin.FacialHair, skin.SkinColor, skin.HairColor);
        }
        // Unlike the skin, clothes are not copied from the player: they start blank.
        body.AddClothes(Shared::EBodyMask::None, 0, 0, 0, 0, 0, 0, 0);
        body.AddVisibility(1.0f);
        body.AddAnimationExecuteEvent(std::vector<std::string>{});
    }
}

// The layer number is looked up once, at construction, and reused for each batch; React treats a
// negative number as a missing layer.
InventoryPlayerChangeLayerSystem::InventoryPlayerChangeLayerSystem(const InventoryPlayerChangeLayerSystemNeeds& needs,
                                                                   GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Behaviour())), Keeps(needs),
      _layer(needs._layers.NameToLayer(LayerName)) {}

bool InventoryPlayerChangeLayerSystem::Filter(GameEntity* entity) {
    return entity->hasBehaviour() && entity->isInventoryPlayer();
}

void InventoryPlayerChangeLayerSystem::React(std::vector<GameEntity*>& entities) {
    if (_layer < 0) return; // a scene without the layer draws the double with the rest
    for (GameEntity* body : entities) {
        // The component's reference can be empty, in which case the body is passed over and its
        // layers stay as they are.
        if (Platform::Engine::ABehaviour* behaviour = body->behaviour().Component.Get())
            SetLayerDepthFirst(behaviour->Owner(), _layer);
    }
}

SetPlayerLastWeaponTypeSystem::SetPlayerLastWeaponTypeSystem(const SetPlayerLastWeaponTypeSystemNeeds& needs,
                                                             GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Behaviour())), Keeps(needs) {}

bool SetPlayerLastWeaponTypeSystem::Filter(GameEntity* entity) { return entity->isPlayer(); }

void SetPlayerLastWeaponTypeSystem::React(std::vector<GameEntity*>& entities) {
    const SharedEntity* shared = _shared.Context().playerEntity();
    // With no weapon type remembered in the Shared context, the player keeps the weapon it has.
    if (shared == nullptr || !shared->hasLastWeaponType()) return;
    const Shared::EWeaponType type = shared->lastWeaponType().Type;
    for (GameEntity* player : entities) {
        // The remembered type may no longer be among the player's weapons; then nothing is
        // switched.
        if (!_weapons.Has(*player, type)) continue;
        if (player->hasWeaponActive() && player->weaponActive().Type == type) continue;
        _weapons.SwitchToOther(*player, type);
    }
}

// Combat -----------------------------------------------------------------------------------------

UpdatePlayerInCombatSystem::UpdatePlayerInCombatSystem(const UpdatePlayerInCombatSystemNeeds& needs)
    : AReactiveSystem(std::make_unique<Platform::Ecs::Collector<GameEntity>>(
          std::vector<Platform::Ecs::GroupBase*>{&needs._game.GetGroup(GameMatcher::VigilantTarget()),
                                                 &needs._game.GetGroup(GameMatcher::Dead())},
          std::vector<GroupEvent>{GroupEvent::AddedOrRemoved, GroupEvent::AddedOrRemoved})),
      Keeps(needs), _watchers(needs._game.GetGroup(GameMatcher::VigilantTarget())) {}

// Everything collected passes, including an entity that has just lost its target: such a removal
// is what can end combat.
bool UpdatePlayerInCombatSystem::Filter(GameEntity* /*entity*/) { return true; }

// The batch is only a trigger. The flag is recomputed from all watchers, so if two watch the
// player and one dies, the other still keeps it true.
void UpdatePlayerInCombatSystem::React(std::vector<GameEntity*>& /*entities*/) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    Zelk::Extensions::APooledList<GameEntity*>::Scope watchers(GameContextExtensions::GetPooledEntities(_watchers));
    bool inCombat = false;
    for (GameEntity* watcher : watchers.List()) {
        if (IsWatchingThePlayer(*watcher, *player)) {
            inCombat = true;
            break;
        }
    }
    player->isInCombat(inCombat);
}

// The cheap tests on the watcher come first; they also guarantee that the target and the id read
// below exist.
bool UpdatePlayerInCombatSystem::IsWatchingThePlayer(GameEntity& watcher, const GameEntity& player) {
    if (watcher.isDead() || !watcher.hasVigilantTarget() || !watcher.hasId()) return false;
    const GameEntity* watched = GetEntityWithId(_game, watcher.vigilantTarget().Id);
    // Watching an entity the player controls counts as watching the player, while a target id that
    // finds no entity does not count.
    if (watched == nullptr || (watched != &player && !watched->isControlledByPlayer())) return false;
    // The same id links the two contexts: the watcher lives in Game, its health in Umpire.
    const UmpireEntity* character = GetEntityWithId(_umpire, watcher.id().Value);
    return character != nullptr && character->hasHealth() && std::fabs(character->health().Value) >= NoHealth;
}

// Action radius ----------------------------------------------------------------------------------

PlayerInGameRadiusSystem::PlayerInGameRadiusSystem(const PlayerInGameRadiusSystemNeeds& needs)
    : Keeps(needs), _group(needs._game.GetGroup(GameMatcher::ActionRadius())) {}

void PlayerInGameRadiusSystem::Execute() {
    const GameEntity* player = _game.playerEntity();
    // Without a positioned player nothing is recomputed, and the flags keep their last values.
    if (player == nullptr || !player->hasPosition()) return;
    const Platform::Vector3 center = player->position().Vector;
    _group.GetEntities(_buffer);
    for (GameEntity* entity : _buffer) {
        if (!entity->hasPosition()) continue;
        const float radius = entity->actionRadius().Value;
        // Comparing squares avoids a square root. The test is strict, so an entity exactly on the
        // edge is outside: radius 3 and offset (0, 0, 3) compare 9 with 9.
        entity->isInActionRadius((entity->position().Vector - center).SqrMagnitude() < radius * radius);
    }
    // Emptied so that no entity pointers linger until the next run.
    _buffer.clear();
}

PlayerInStructureRadiusSystem::PlayerInStructureRadiusSystem(const PlayerInStructureRadiusSystemNeeds& needs)
    : Keeps(needs), _group(needs._structures.GetGroup(StructureMatcher::ActionRadius())) {}

void PlayerInStructureRadiusSystem::Execute() {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition()) return;
    const Platform::Vector3 center = player->position().Vector;
    _group.GetEntities(_buffer);
    for (StructureEntity* structure : _buffer) {
        if (!structure->hasPosition()) continue;
        Platform::Vector3 offset = structure->position().Vector - center;
        // Dropping the height lets a structure far above or below still count. With radius 5,
        // offset (3, 10, 0) gives 109 against 25 and is outside; flattened it gives 9 and is
        // inside.
        if (_groundPlane) offset.y = 0.0f;
        const float radius = structure->actionRadius().Value;
        structure->isInActionRadius(offset.SqrMagnitude() < radius * radius);
    }
    _buffer.clear();
}

StructureAliasEnableSystem::StructureAliasEnableSystem(const StructureAliasEnableSystemNeeds& needs,
                                                       StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::InActionRadius(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// The id is the key React uses to find owned canvas elements, so a structure without one is left
// out.
bool StructureAliasEnableSystem::Filter(StructureEntity* entity) { return entity->hasId(); }

void StructureAliasEnableSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        for (WorldCanvasEntity* element : GetEntitiesWithOwner(_canvas, structure->id().Value)) {
            // The flag is written from the structure's current state, so the same call serves both
            // entering and leaving the radius.
            WorldCanvas::WorldCanvasExtensions::SetFlags(
                *element, static_cast<int>(WorldCanvas::EAliasVisibleFlag::InActionRadius),
                structure->isInActionRadius());
        }
    }
}

// Footsteps --------------------------------------------------------------------------------------

void PlayerCharacterState::Process(GameEntity& entity, const std::string& key) {
    // The key is checked before the entity, so an unknown key is an error for the player too.
    if (key != "Footstep") ThrowUnknownAnimationKey(key);
    // The player's own footsteps play no sound from here; other entities get one that depends on
    // whether they crouch.
    if (entity.isPlayer()) return;
    Sound::SoundContextExtensions::Play(_context.Context(),
                                        ::Audio::SoundId(entity.isCrouch() ? "FootstepCrouch" : "Footstep"),
                                        Sound::ESoundType::Sound, 0.0f);
}

} // namespace Ecs::Games
