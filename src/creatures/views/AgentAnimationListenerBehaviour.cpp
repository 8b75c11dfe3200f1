/*
 * Passes named animation events on to the linked entity: OnAnimationEvent picks a handler by
 * function name, and the handler appends the key to its own list component and announces the
 * change. Keys that arrive before Link, or while the entity is not enabled, are dropped.
 */
#include "creatures/views/AgentAnimationListenerBehaviour.h"

#include "ecs/Game/GameComponentsLookup.h"
#include "ecs/Game/GameEntity.h"

#include <string>
#include <vector>

namespace Ecs::Games::Behaviours {

void AgentAnimationListenerBehaviour::Link(GameEntity& entity) { _entity = &entity; }

bool AgentAnimationListenerBehaviour::OnAnimationEvent(std::string_view functionName, std::string_view parameter) {
    if (functionName == "ExecuteEvent") {
        ExecuteEvent(parameter);
        // True means the function name was recognised, even when the handler dropped the key.
        return true;
    }
    if (functionName == "CharacterExecuteEvent") {
        CharacterExecuteEvent(parameter);
        return true;
    }
    return false;
}

void AgentAnimationListenerBehaviour::ExecuteEvent(std::string_view key) {
    if (_entity == nullptr || !_entity->isEnabled()) return;
    // An entity with AnimationEvents takes keys only while it also has AnimationClipLoop; one
    // without AnimationEvents takes them either way.
    if (_entity->hasAnimationEvents() && !_entity->hasAnimationClipLoop()) return;
    if (!_entity->hasAnimationExecuteEvent()) _entity->AddAnimationExecuteEvent({});
    // Appended in place and announced with the same object, so the list keeps its room.
    auto& events = _entity->animationExecuteEvent();
    events.List.emplace_back(key);
    _entity->ReplaceComponent(GameComponentsLookup::AnimationExecuteEvent, &events);
}

void AgentAnimationListenerBehaviour::CharacterExecuteEvent(std::string_view key) {
    if (_entity == nullptr || !_entity->isEnabled()) return;
    // Made on the first key, since the reference below needs the component to exist.
    if (!_entity->hasCharacterAnimationExecuteEvent()) _entity->AddCharacterAnimationExecuteEvent({});
    auto& events = _entity->characterAnimationExecuteEvent();
    events.List.emplace_back(key);
    _entity->ReplaceComponent(GameComponentsLookup::CharacterAnimationExecuteEvent, &events);
}

} // namespace Ecs::Games::Behaviours
