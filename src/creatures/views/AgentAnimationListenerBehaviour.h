#pragma once

#include "platform/anim/AnimationPlayer.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"

#include <string_view>

class GameEntity;

namespace Ecs::Games::Behaviours {

// On the object of a creature's animation player: the clip events "ExecuteEvent" and
// "CharacterExecuteEvent" append their key to the linked entity's event lists, which the weapon and
// character event systems drain. The animation clock moves nothing by root motion unless asked, so
// the animated object stays where the creature's body puts it.
class AgentAnimationListenerBehaviour final : public Platform::Engine::ABehaviour,
                                              public Platform::Anim::IAnimationEventReceiver {
public:
    void Link(GameEntity& entity);
    void Unlink() { _entity.Reset(); }

    bool OnAnimationEvent(std::string_view functionName, std::string_view parameter) override;
    // Skipped while the entity runs timed events of its own outside a loop.
    void ExecuteEvent(std::string_view key);
    void CharacterExecuteEvent(std::string_view key);

private:
    Platform::Ecs::EntityRef<GameEntity> _entity{"AgentAnimationListenerBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Games::Behaviours
