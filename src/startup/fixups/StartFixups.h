#pragma once

// The start's fix-ups that move a player back to the base: after a cloud restore that left them
// away from the City and the base, after quitting in a raid on another base (repairing what dying
// there left), and after quitting in the City once its tutorial was over.

#include "platform/di/Injection.h"
#include "startup/fixups/ServerSaveLoad.h"

#include <cstdint>

namespace Shared {
class SharedContextProvider;
class MapContextProvider;
} // namespace Shared

namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ecs::Storekeeper {
class IBackpackDamageProcessor;
}

namespace Ecs::Umpire {
class CharacterDatabase;
}

namespace Ecs {

// What ReturnPlayerToBaseServerSaveLoadProcessor keeps.
struct ReturnPlayerToBaseServerSaveLoadProcessorNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// A restored save stands wherever the other device left it: anywhere but the City and the base it
// starts at the base's origin.
class ReturnPlayerToBaseServerSaveLoadProcessor final
    : public IServerSaveLoadProcessor,
      private Platform::Di::Keeps<ReturnPlayerToBaseServerSaveLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IServerSaveLoadProcessor>;
    using Keeps::Keeps;

    std::int32_t Order() const override { return 1000; }
    void Load() override;
};

// What RaidDeathPreload keeps.
struct RaidDeathPreloadNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
    Ecs::Storekeeper::IBackpackDamageProcessor& _backpackDamage;
    const Ecs::Umpire::CharacterDatabase& _characters;
    const Zelk::Storekeeper::IItemsDatabase& _items;
};

// A player who died in a raid and quit before returning comes back healed, paying for the death
// with broken cells of the backpack worn on the spine.
class RaidDeathPreload final : public IPreloadProcessor, private Platform::Di::Keeps<RaidDeathPreloadNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPreloadProcessor>;
    using Keeps::Keeps;

    std::int32_t Order() const override { return 10000; }
    void Process() override;
};

// What ReplaceSceneAfterRaidPreload keeps.
struct ReplaceSceneAfterRaidPreloadNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
};

// A raid is never resumed after a restart: the player starts at the base.
class ReplaceSceneAfterRaidPreload final : public IPreloadProcessor,
                                           private Platform::Di::Keeps<ReplaceSceneAfterRaidPreloadNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPreloadProcessor>;
    using Keeps::Keeps;

    std::int32_t Order() const override { return 12000; }
    void Process() override;
};

// What ReplaceSceneAfterCompleteCityPreload keeps.
struct ReplaceSceneAfterCompleteCityPreloadNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// The City is only played through its tutorial: once that is over, a start there goes to the base.
class ReplaceSceneAfterCompleteCityPreload final
    : public IPreloadProcessor,
      private Platform::Di::Keeps<ReplaceSceneAfterCompleteCityPreloadNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPreloadProcessor>;
    using Keeps::Keeps;

    std::int32_t Order() const override { return 12000; }
    void Process() override;
};

} // namespace Ecs
