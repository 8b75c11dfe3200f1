#pragma once

// The grade level of the backpack the player carries, which chooses the kind of backpack offer:
// read from the worn bag in a gameplay scene, from the saved inventory on the world map.

#include "ecs/Game/GameFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Shared {
class SharedContextProvider;
}
namespace Trade {
class IEquipmentProvider;
}

namespace Ui::Offers {

class IBackpackSelectProvider {
public:
    virtual ~IBackpackSelectProvider() = default;
    // 0 when no backpack is carried.
    virtual std::int32_t SelectByBackpack() = 0;
};

// What GameplayBackpackSelectProvider keeps.
struct GameplayBackpackSelectProviderNeeds {
    GameContext& _game;
    Trade::IEquipmentProvider& _equipment;
};

class GameplayBackpackSelectProvider final : public IBackpackSelectProvider,
                                             private Platform::Di::Keeps<GameplayBackpackSelectProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBackpackSelectProvider>;
    using Keeps::Keeps;

    std::int32_t SelectByBackpack() override;
};

// What MapBackpackSelectProvider keeps.
struct MapBackpackSelectProviderNeeds {
    ::Shared::SharedContextProvider& _shared;
    const Storekeeper::Clothes::IClothDatabase& _clothes;
};

class MapBackpackSelectProvider final : public IBackpackSelectProvider,
                                        private Platform::Di::Keeps<MapBackpackSelectProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBackpackSelectProvider>;
    using Keeps::Keeps;

    std::int32_t SelectByBackpack() override;
};

} // namespace Ui::Offers
