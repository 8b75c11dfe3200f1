/*
 * Makes health bars as WorldCanvas entities and keeps them in step with the Game, Umpire and
 * Shared contexts. The reactive systems handle batches of changed entities, while two others go
 * through a whole group on each Execute. A bar is tied to its creature by owner id, and a creature
 * without a bar is skipped. The systems share the bar's components, above all its numbers and
 * flags arrays, where they write different entries. Creation fills in the current health, death
 * and visibility itself, so changes that came before the bar existed still show.
 */
#include "ui/hud/worldcanvas/bars/HealthBarSystems.h"

#include "combat/attack/AttackHelper.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameComponentsLookup.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/math/Vector3.h"
#include "ui/hud/worldcanvas/bars/HealthBarBuilders.h"
#include "ui/hud/worldcanvas/bars/HealthVisibleProcessor.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Ecs::WorldCanvas {

namespace {

using Platform::Ecs::GroupEvent;

// The element type is part of the search because one creature can own other elements too, such as
// a speech line. Null when the creature has no bar, which callers must check.
WorldCanvasEntity* HealthBarOf(WorldCanvasContext& worldCanvas, const InstanceId& owner) {
    return WorldCanvasExtensions::FindWithOwner(worldCanvas, owner, EWorldCanvasUiType::HealthBar);
}

} // namespace

// ---- Visibility

HealthVisibleWorldCanvasSystem::HealthVisibleWorldCanvasSystem(const HealthVisibleSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::InCameraFrustum(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

// The collector reports removal as well as addition, so an entity here may have InCameraFrustum or
// lack it. Nothing is read from the component; the processor works out the result from the
// creature.
void HealthVisibleWorldCanvasSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) _processor.UpdateVisibleFor(*entity);
}

HealthVisibleByVisibilityWorldCanvasSystem::HealthVisibleByVisibilityWorldCanvasSystem(
    const HealthVisibleSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Visible(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

void HealthVisibleByVisibilityWorldCanvasSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) _processor.UpdateVisibleFor(*entity);
}

HealthVisibleByFloorWorldCanvasSystem::HealthVisibleByFloorWorldCanvasSystem(const HealthVisibleSystemNeeds& needs,
                                                                             GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Floor(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

// For a batch of creature A, the player and creature B, A is updated singly, then the player
// triggers the full update and the loop ends, leaving B to that update.
void HealthVisibleByFloorWorldCanvasSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (entity->isPlayer()) {
            _processor.UpdateVisible();
            return;
        }
        _processor.UpdateVisibleFor(*entity);
    }
}

// ---- Health

HealthRefreshWorldCanvasSystem::HealthRefreshWorldCanvasSystem(const HealthRefreshWorldCanvasSystemNeeds& needs,
                                                               UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Health(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

// The collector also reports a removed Health, but such an entity is dropped here, so its bar
// keeps the last numbers.
bool HealthRefreshWorldCanvasSystem::Filter(UmpireEntity* entity) { return entity->hasHealth() && entity->hasId(); }

void HealthRefreshWorldCanvasSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        WorldCanvasEntity* bar = HealthBarOf(_worldCanvas, entity->id().Value);
        if (bar == nullptr) continue;
        // This is the bar's own array, not a copy: it is edited in place, and anything else
        // holding the pointer sees the new values at once. A new one is made only when the bar has
        // none.
        std::shared_ptr<std::vector<double>> numbers = bar->hasNumbers() ? bar->numbers().Values : nullptr;
        if (!numbers) numbers = std::make_shared<std::vector<double>>();
        // Both slots must exist before they are written by index. Longer arrays keep their further
        // entries.
        if (numbers->size() < 2) numbers->resize(2, 0.0);
        // Slot 0 is the current health and slot 1 the maximum: health 30 on a sheet with maximum
        // 50 gives 30 and 50, and without a sheet 30 and 0.
        const auto& sheet = entity->hasCharacter() ? entity->character().Reference : nullptr;
        (*numbers)[0] = entity->health().Value;
        (*numbers)[1] = sheet ? sheet->HealthMaximum : 0.0;
        // The Dead bit is written before the numbers are put back, so that a reaction to the new
        // numbers finds it already up to date. It is passed as a value, so it is also cleared for
        // a creature that is no longer dead.
        WorldCanvasExtensions::SetFlags(*bar, EHealthBarFlag::Dead, entity->isDead());
        // The same array again, so the numbers listener hears of it.
        bar->ReplaceNumbers(numbers);
    }
}

// ---- Colour

HealthBarColorByTeamWorldCanvasSystem::HealthBarColorByTeamWorldCanvasSystem(
    const HealthBarColorByTeamWorldCanvasSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Team(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

// Without a player there is no one to be hostile to, so the whole batch is dropped and the bars
// keep their colours.
void HealthBarColorByTeamWorldCanvasSystem::React(std::vector<GameEntity*>& entities) {
    if (_game.playerEntity() == nullptr) return;
    for (GameEntity* entity : entities) {
        if (!entity->hasId()) continue;
        WorldCanvasEntity* bar = HealthBarOf(_worldCanvas, entity->id().Value);
        if (bar == nullptr) continue;
        if (const auto color = HealthBarColor(_game, *entity)) bar->ReplaceColorId(*color);
    }
}

// ---- Wariness and execution

PlayerSuspectedWorldCanvasSystem::PlayerSuspectedWorldCanvasSystem(const PlayerSuspectedWorldCanvasSystemNeeds& needs)
    : Keeps(needs), _perceiving(needs._game.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {GameComponentsLookup::Hearing, GameComponentsLookup::Vision}))) {}

// Both bits are written on every pass, false as well as true, so a bar loses its mark as soon as
// the condition ends. A creature that turns hostile drops Vigilant even if it is still vigilant.
void PlayerSuspectedWorldCanvasSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    for (GameEntity* creature : _perceiving.GetEntities(_buffer)) {
        if (!creature->hasId()) continue;
        const InstanceId id = creature->id().Value;
        WorldCanvasEntity* bar = HealthBarOf(_worldCanvas, id);
        if (bar == nullptr || !bar->hasFlags()) continue;
        WorldCanvasExtensions::SetFlags(*bar, EHealthBarFlag::Vigilant,
                                        creature->isVigilant() && !creature->isHostile());
        // The order matters: the target is read only once it is known to exist, and the attack
        // helper is asked only about the creature the player is targeting. Bars of the others get
        // false without that call.
        const bool execution =
            player->hasAttackTarget() && player->attackTarget().Id == id && _attack.IsExecution(*player, id);
        WorldCanvasExtensions::SetFlags(*bar, EHealthBarFlag::InstantKill, execution);
    }
    // Drops the entity pointers so that none is held between frames; the vector keeps its capacity
    // for the next one.
    _buffer.clear();
}

// ---- Creation

HealthCreateWorldCanvasSystem::HealthCreateWorldCanvasSystem(const HealthCreateWorldCanvasSystemNeeds& needs,
                                                             UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::BaseCharacter())), Keeps(needs) {}

// The id is required here because React reads it unchecked to find the Game entity and to set the
// bar's owner.
bool HealthCreateWorldCanvasSystem::Filter(UmpireEntity* entity) { return !entity->isPlayer() && entity->hasId(); }

void HealthCreateWorldCanvasSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const InstanceId id = entity->id().Value;
        GameEntity* creature = GetEntityWithId(_game, id);
        if (creature == nullptr) continue;
        // A replaced sheet counts as added; the bar made with the first one stays.
        if (HealthBarOf(_worldCanvas, id) != nullptr) continue;

        const auto& sheet = entity->hasCharacter() ? entity->character().Reference : nullptr;
        // Same layout as HealthRefreshWorldCanvasSystem writes, current then maximum, with 0 for
        // whichever is not known yet.
        auto numbers = std::make_shared<std::vector<double>>(std::vector<double>{
            entity->hasHealth() ? entity->health().Value : 0.0, sheet ? sheet->HealthMaximum : 0.0});
        // The flag values serve as indexes and operator[] checks no bounds, so FlagCount must stay
        // above the highest EHealthBarFlag. With 9 the valid indexes are 0 to 8.
        auto flags = std::make_shared<std::vector<bool>>(FlagCount, false);
        (*flags)[static_cast<std::size_t>(EHealthBarFlag::Dead)] = entity->isDead();
        // A creature without a HealthBar component is not held back by it. The bit starts true
        // only if the creature is visible too: a visible creature whose component says not visible
        // starts with false.
        const bool mayShow = !creature->hasHealthBar() || creature->healthBar().IsVisible();
        (*flags)[static_cast<std::size_t>(EHealthBarFlag::Visible)] = creature->isVisible() && mayShow;

        WorldCanvasEntity& bar = *_worldCanvas.CreateEntity();
        bar.AddPrefab(Prefab);
        bar.AddElementType(EWorldCanvasUiType::HealthBar);
        bar.AddOwner(id);
        bar.AddContext(EEcsContext::Game);
        bar.AddPosition(Platform::Vector3());
        bar.AddRotation(0.0f);
        bar.AddOffset(Platform::Vector3(0.0f, Height, 0.0f));
        bar.AddLayer(ELayer::Second);
        bar.AddIcon({});
        bar.AddNumbers(std::move(numbers));
        bar.AddFlags(std::move(flags));
        // This is the entity's own visible state, separate from the Visible bit in the flags array
        // above.
        bar.isVisible(true);
        // HealthNearPlayerWorldCanvasSystem goes through the OnScreen group, so it passes a new
        // bar by until that is set.
        bar.isOnScreen(false);
        // The builders come last because they find the creature through Owner and may set a bit in
        // Flags. They run in list order, so a later one can overwrite what an earlier one set.
        for (IHealthBarBuilder* builder : _builders) builder->Build(bar);
    }
}

// ---- The dog's name

UpdateDogHealthBarSystem::UpdateDogHealthBarSystem(const UpdateDogHealthBarSystemNeeds& needs,
                                                   ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::CharacterNames())), Keeps(needs) {}

bool UpdateDogHealthBarSystem::Filter(SharedEntity* entity) { return entity->hasCharacterNames(); }

// NpcHealthBarBuilder reads the stored name when the bar is made; this covers a rename after that.
// If the dog or its bar does not exist yet, nothing needs doing here.
void UpdateDogHealthBarSystem::React(std::vector<SharedEntity*>& entities) {
    const GameEntity* dog = Games::GameContextExtensions::FindPet(_game);
    if (dog == nullptr || !dog->hasId()) return;
    WorldCanvasEntity* bar = HealthBarOf(_worldCanvas, dog->id().Value);
    if (bar == nullptr) return;
    // Only the first entity of the batch is read, so the batch must not be empty.
    const SharedEntity& names = *entities.front();
    for (const auto& entry : names.characterNames().List) {
        // The names are matched by character id, and the first match ends the search. With no
        // match the label stays as it was.
        if (entry.Character != dog->npc().Id.Value()) continue;
        bar->ReplaceLabel(entry.Name);
        return;
    }
}

// ---- Near the player

HealthNearPlayerWorldCanvasSystem::HealthNearPlayerWorldCanvasSystem(
    const HealthNearPlayerWorldCanvasSystemNeeds& needs)
    : Keeps(needs), _onScreen(needs._worldCanvas.GetGroup(WorldCanvasMatcher::OnScreen())) {}

void HealthNearPlayerWorldCanvasSystem::Execute() {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    // Stands in when the player has no NearestEnemies, so the reference below binds to a list
    // either way and none is built per frame. With it every bar handled gets NearPlayer cleared.
    static const std::vector<InstanceId> none;
    const std::vector<InstanceId>& nearest = player->hasNearestEnemies() ? player->nearestEnemies().List : none;
    for (WorldCanvasEntity* element : _onScreen.GetEntities(_buffer)) {
        // A station name or a speech line on screen is no reason to stop.
        if (element->hasElementType() && element->elementType().Value != EWorldCanvasUiType::HealthBar) continue;
        // A dead creature's bar keeps the NearPlayer bit it last had. An element without a type
        // gets past the check above and is judged here by its flags and owner.
        if (!element->hasFlags() || element->flags().IsSet(EHealthBarFlag::Dead) || !element->hasOwner()) continue;
        // With 7 and 12 in the list, the bar owned by 12 gets true and the one owned by 9 gets
        // false.
        const bool near = std::find(nearest.begin(), nearest.end(), element->owner().Id) != nearest.end();
        WorldCanvasExtensions::SetFlags(*element, EHealthBarFlag::NearPlayer, near);
    }
    _buffer.clear();
}

} // namespace Ecs::WorldCanvas
