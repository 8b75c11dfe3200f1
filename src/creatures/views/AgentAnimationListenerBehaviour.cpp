#include "creatures/views/AgentAnimationListenerBehaviour.h"

#include "ecs/Game/GameEntity.h"

#include <string>
#include <vector>

namespace Ecs::Games::Behaviours {

bool AgentAnimationListenerBehaviour::OnAnimationEvent(std::string_view functionName, std::string_view parameter) {
    if (functionName == "ExecuteEvent") {
        ExecuteEvent(parameter);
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
    if (_entity->hasAnimationEvents() && !_entity->hasAnimationClipLoop()) return;
    std::vector<std::string> list =
        _entity->hasAnimationExecuteEvent() ? _entity->animationExecuteEvent().List : std::vector<std::string>{};
    list.emplace_back(key);
    _entity->ReplaceAnimationExecuteEvent(list);
}

void AgentAnimationListenerBehaviour::CharacterExecuteEvent(std::string_view key) {
    if (_entity == nullptr || !_entity->isEnabled()) return;
    std::vector<std::string> list = _entity->hasCharacterAnimationExecuteEvent()
                                        ? _entity->characterAnimationExecuteEvent().List
                                        : std::vector<std::string>{};
    list.emplace_back(key);
    _entity->ReplaceCharacterAnimationExecuteEvent(list);
}

} // namespace Ecs::Games::Behaviours
