#pragma once

#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

class GameContext;

namespace Ecs::Views {

// Keeps the inventory screen's camera with the inventory copy of the player: once both views exist
// the camera's object goes under the player's (its local placement kept) and is switched off; from
// then on it is on exactly while the camera entity is Active.
class InventoryCameraSystem final : public Platform::Ecs::IExecuteSystem {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IExecuteSystem>;

    explicit InventoryCameraSystem(GameContext& game) : _game(game) {}

    void Execute() override;

    bool IsSetUp() const { return _isSetUp; }

private:
    GameContext& _game;
    bool _isSetUp = false;
};

} // namespace Ecs::Views
