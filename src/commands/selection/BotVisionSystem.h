#pragma once

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <vector>

namespace Ecs::Structures {

// What a test bot knows of the scene: the names of the actions offered now, and a queue of the
// actions it means to take.
class BotKnowledgeBehaviour final : public Platform::Engine::ABehaviour {
public:
    std::vector<std::string> ActionsAvailable;
    std::vector<std::string> ActionsQueue;
};

// What BotVisionSystem keeps.
struct BotVisionSystemNeeds {
    ActionsContext& _actions;
    GameContext& _game;
    Platform::Engine::SceneHost& _host;
    const Behaviours::IInput& _input;
};

// The bot-vision recorder, a development aid no scene binds: every frame it lists the offered
// actions on a "Knowledge" object, and when the space key goes down the player takes every offered
// door.
class BotVisionSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<BotVisionSystemNeeds> {
public:
    static constexpr const char* ObjectName = "Knowledge";
    // The engine's key code of the space bar.
    static constexpr Behaviours::EKeyCode Space = static_cast<Behaviours::EKeyCode>(32);

    explicit BotVisionSystem(const BotVisionSystemNeeds& needs);

    void Execute() override;

    // Empty once the object is destroyed.
    Platform::Engine::Ref<BotKnowledgeBehaviour> Knowledge() const { return _knowledge; }

private:
    Platform::Ecs::Group<ActionsEntity>& _group;
    Platform::Engine::Ref<BotKnowledgeBehaviour> _knowledge;
    std::vector<ActionsEntity*> _buffer;
    bool _spaceHeld = false;
};

} // namespace Ecs::Structures
