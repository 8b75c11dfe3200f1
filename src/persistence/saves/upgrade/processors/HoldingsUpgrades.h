#pragma once

// The upgrades of what the player holds: timed offers, the trade inventory's stored form, and the
// few items and weapon settings later versions grant or retire.

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"

namespace Zelk::DataService {
class IDataService;
}

namespace Zelk::Statistics {
class IStatistics;
}

namespace Shared {
class OffersContextProvider;
class SharedContextProvider;
} // namespace Shared

namespace Trade {
class IInventory;
class IStorage;
} // namespace Trade

namespace Ecs::Offers {
class IOfferController;
}

namespace Ecs::Upgrade {

// What ResetOffersAfterUpdate keeps.
struct ResetOffersAfterUpdateNeeds {
    Zelk::DataService::IDataService& _dataService;
    ::Shared::OffersContextProvider& _offers;
    Offers::IOfferController& _controller;
    Zelk::Statistics::IStatistics& _statistics;
};

// At every update to a higher version: the stored offers are forgotten, a current set offer ends,
// and a player who has been to the Forest gets the regular offers queued afresh.
class ResetOffersAfterUpdate final : public IUpgradeVersionProcessor,
                                     private Platform::Di::Keeps<ResetOffersAfterUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 9000; }
    void Upgrade(const Version& previous, const Version& current) override;
};

// What SendDogBackpackAfterUpdate keeps.
struct SendDogBackpackAfterUpdateNeeds {
    Trade::IStorage& _storage;
};

// Below 1.4.1: the dog's backpack is sent to the mailbox, except to a player whose previous version
// is the default one (0.6.0), who never played before.
class SendDogBackpackAfterUpdate final : public IUpgradeVersionProcessor,
                                         private Platform::Di::Keeps<SendDogBackpackAfterUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 11000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 4, 1};
    Version _default{0, 6, 0};
};

// What DropDroneUpdate and FistsUpdate keep.
struct PlayerUpdateNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// Below 1.5.1: the retired drone leaves the player's inventory (its first entry, in place).
class DropDroneUpdate final : public IUpgradeVersionProcessor, private Platform::Di::Keeps<PlayerUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 5, 1};
};

// Below 1.5.1: a player with no last weapon type has fists (in place).
class FistsUpdate final : public IUpgradeVersionProcessor, private Platform::Di::Keeps<PlayerUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 5, 1};
};

// What BinarySaveInventoryUpdate keeps.
struct BinarySaveInventoryUpdateNeeds {
    Zelk::DataService::IDataService& _dataService;
    Trade::IStorage& _storage;
    Trade::IInventory& _inventory;
};

// Below 1.6.4: the trade counts stored as JSON under "Inventory" move into the trade inventory,
// revive kits into the mailbox with nothing to claim or notice; the record itself stays.
class BinarySaveInventoryUpdate final : public IUpgradeVersionProcessor,
                                        private Platform::Di::Keeps<BinarySaveInventoryUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100100; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 6, 4};
};

} // namespace Ecs::Upgrade
