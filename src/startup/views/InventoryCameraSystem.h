#pragma once

#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

class GameContext;

namespace Ecs::Views {

// What InventoryCameraSystem keeps.
struct InventoryCameraSystemNeeds {
    GameContext& _game;
};

// Keeps the inventory screen's camera with the inventory copy of the player: once both views exist
// the camera's object goes under the player's (its local placement kept) and is switched off; from
// then on it is on exactly while the camera entity is Active.
class InventoryCameraSystem final : public Ecs::AExecuteSystem,
                                    private Platform::Di::Keeps<InventoryCameraSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;

    bool IsSetUp() const { return _isSetUp; }

private:
    bool _isSetUp = false;
};

} // namespace Ecs::Views
