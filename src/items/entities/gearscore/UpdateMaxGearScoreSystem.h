#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "items/entities/gearscore/IGearScoreCalculator.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Storekeeper {

// What UpdateMaxGearScoreSystem keeps.
struct UpdateMaxGearScoreSystemNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    TradeImplementation::IGearScoreCalculator& _calculator;
    ::Shared::SharedContextProvider& _shared;
};

// Keeps the player's best gear score ever reached: when one of the player's equipment containers
// changes, the first cells of all the player's containers are scored and summed, and a sum above
// the best so far becomes the new best, rounded up. The best never goes down.
class UpdateMaxGearScoreSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                       private Platform::Di::Keeps<UpdateMaxGearScoreSystemNeeds> {
public:
    explicit UpdateMaxGearScoreSystem(const UpdateMaxGearScoreSystemNeeds& needs);

    // The weapon slots and the clothes; None and Dropbox are not equipment either.
    static bool IsEquipment(EContainerType type);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Ecs::Storekeeper
