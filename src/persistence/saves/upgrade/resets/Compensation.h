#pragma once

// The compensation after an update that took progress away, for a composition to bind: the list of
// what is owed is made, then given, then shown (the window's step lives with the window); the
// update-info entity hands it on from one to the next.

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Shared {
class SharedContextProvider;
}

namespace Trade {
class ICompensationDatabase;
class IInventory;
class IStorage;
} // namespace Trade

namespace Ecs::Upgrade {

// What CreateCompensationInfoAfterUpdateSystem keeps.
struct CreateCompensationInfoAfterUpdateSystemNeeds {
    const IUpdateVersionProvider& _version;
    ::Shared::SharedContextProvider& _shared;
    const Trade::ICompensationDatabase& _compensations;
};

// Gathers the items of the "0.10.0" row owed to the previous version.
class CreateCompensationInfoAfterUpdateSystem final
    : public Platform::Di::IInitializable,
      private Platform::Di::Keeps<CreateCompensationInfoAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;

    static constexpr const char* CompensationVersion = "0.10.0";
    static constexpr const char* ResetProgress = "ResetProgress";

    void Initialize() override;
};

// What GiveCompensationItemsSystem keeps.
struct GiveCompensationItemsSystemNeeds {
    const IUpdateVersionProvider& _version;
    ::Shared::SharedContextProvider& _shared;
    Trade::IInventory& _inventory;
    Trade::IStorage& _mailbox;
};

// Gives the gathered items: currencies and boosters to the trade inventory (free coins as coins),
// items to the mailbox. A record of another kind stops the giving with an argument error naming it.
class GiveCompensationItemsSystem final : public Platform::Di::IInitializable,
                                          private Platform::Di::Keeps<GiveCompensationItemsSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Ecs::Upgrade
