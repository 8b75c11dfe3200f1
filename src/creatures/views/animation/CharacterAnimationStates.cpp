/*
 * Passes the event keys raised on a creature to the one handler registered for its animation type.
 * The reactive system picks up entities whose key component changed, checks them again just before
 * use, and gives them to the provider, which takes the key list over and runs the handler key by
 * key. The nest handler turns keys into calls on the effects behaviour or into a new gathering
 * point for its minions.
 */
#include "creatures/views/animation/CharacterAnimationStates.h"
#include "platform/core/Exception.h"

#include "creatures/views/CharacterEffects.h"
#include "ecs/Game/GameMatcher.h"
#include "services/logging/D.h"

#include <exception>
#include <utility>

namespace Ecs::Games {

CharacterAnimationStateProvider::CharacterAnimationStateProvider(const std::vector<ICharacterAnimationState*>& states) {
    for (ICharacterAnimationState* state : states) {
        if (_states.Contains(state->Type())) {
            throw Platform::Exception("[CharacterAnimationStateProvider] A second handler of the animation type " +
                                      ToString(state->Type()));
        }
        // The raw pointer is stored, so the handlers must outlive this provider.
        _states.Set(state->Type(), state);
    }
}

void CharacterAnimationStateProvider::OnChangeEvent(GameEntity& entity) {
    // The keys are taken out first: a handler may replace the component, which frees its list.
    _keys.clear();
    // The entity gets the emptied buffer in exchange, so both lists keep their capacity.
    _keys.swap(entity.characterAnimationExecuteEvent().List);
    ICharacterAnimationState* const* state = _states.Find(entity.characterAnimationType().Type);
    // A type without a handler is no error: its keys are dropped silently.
    if (state != nullptr) {
        try {
            for (const std::string& key : _keys) (*state)->Process(entity, key);
        } catch (const Platform::Exception& error) {
            D::Error("[CharacterAnimationStateProvider]", error.what());
        }
    }
    _keys.clear();
    // The swap already emptied the list, so this drops keys that a handler raised on the same
    // entity while running.
    if (entity.isEnabled() && entity.hasCharacterAnimationExecuteEvent())
        entity.characterAnimationExecuteEvent().List.clear();
}

ChangeCharacterAnimationExecuteEventSystem::ChangeCharacterAnimationExecuteEventSystem(
    const ChangeCharacterAnimationExecuteEventSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::CharacterAnimationExecuteEvent())), Keeps(needs) {}

// OnChangeEvent reads both components without asking, so an entity lacking either must stop here.
bool ChangeCharacterAnimationExecuteEventSystem::Filter(GameEntity* entity) {
    return entity->hasCharacterAnimationExecuteEvent() && entity->hasCharacterAnimationType();
}

void ChangeCharacterAnimationExecuteEventSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // A handler may have destroyed this or another collected creature.
        if (entity->isEnabled() && entity->hasCharacterAnimationExecuteEvent()) _provider.OnChangeEvent(*entity);
    }
}

void NestCharacterState::Process(GameEntity& entity, const std::string& key) {
    ICharacterEffectsBehaviour* effects =
        entity.hasCharacterEffectsBehaviour() ? entity.characterEffectsBehaviour().Component.Get() : nullptr;
    if (key == "Revive" || key == "TakeDamage" || key == "Death") {
        if (effects == nullptr) return;
        if (key == "Revive") {
            effects->OnRevive();
        } else if (key == "TakeDamage") {
            effects->OnTakeDamage();
        } else {
            effects->OnDeath();
        }
    } else if (key == "State.Alive" || key == "State.Death") {
        // The cast also yields null for null effects, so a nest without this behaviour ignores the
        // key.
        if (auto* nest = dynamic_cast<Behaviours::NestEffectsBehaviour*>(effects))
            nest->SetAliveState(key == "State.Alive");
    } else if (key == "GotoMinions") {
        // Without a target that still exists and has a position, the earlier minions position
        // stays.
        if (!entity.hasAttackTarget()) return;
        const GameEntity* target = GetEntityWithId(_game, entity.attackTarget().Id);
        if (target != nullptr && target->hasPosition()) entity.ReplaceMinionsPosition(target->position().Vector);
    } else {
        ThrowUnknownAnimationKey(key);
    }
}

} // namespace Ecs::Games
