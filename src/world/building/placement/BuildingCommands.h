#pragma once

// What applying, upgrading and removing a piece does besides placing it: the three command lists
// (every command that accepts runs, in binding order, each asked just before it would run) and the
// commands that pay for a piece, give back what its entry promises and ask for a save.

#include "core/ids/InstanceId.h"
#include "ecs/Building/BuildingFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <string>
#include <vector>

namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Saves {
class ISaveBridge;
}
namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IInventory;
class IStore;
} // namespace Trade
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Ecs::Analytics {
class IPurchaseCurrencyAnalytics;
}

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Building {

class BuildingsDatabaseAsset;
class IBuildingFactory;
class IBuildingResourcesChecker;

class IApplyBuildingCommand {
public:
    virtual ~IApplyBuildingCommand() = default;
    virtual bool Accepts(BuildingEntity& piece) = 0;
    virtual void Apply(BuildingEntity& piece) = 0;
};

class IRemoveBuildingCommand {
public:
    virtual ~IRemoveBuildingCommand() = default;
    virtual bool Accepts(BuildingEntity& piece) = 0;
    virtual void Remove(BuildingEntity& piece) = 0;
};

class IUpgradeBuildingCommand {
public:
    virtual ~IUpgradeBuildingCommand() = default;
    virtual bool Accepts(BuildingEntity& piece) = 0;
    virtual void Apply(BuildingEntity& piece) = 0;
};

// Takes a just-applied piece back out of the base because it was not paid for: out of the world,
// both verdicts refused, and destroyed without refunds (it carries no RemoveBuilding).
void RefusePlacement(BuildingContext& context, BuildingEntity& piece);

// Runs a command list on a piece: each accepting command in order. A command that throws ends the
// list, logged with its name, and the exception goes on to the caller; a piece refused on the way
// (destroyed) ends it quietly.
struct ApplyBuildingProviderNeeds {
    std::vector<IApplyBuildingCommand*> _commands;
};

class ApplyBuildingProvider final : private Platform::Di::Keeps<ApplyBuildingProviderNeeds> {
public:
    explicit ApplyBuildingProvider(const ApplyBuildingProviderNeeds& needs) : Keeps(needs) {}

    // False when the piece was refused on the way.
    bool Apply(BuildingEntity& piece);
};

void RunRemoveCommands(const std::vector<IRemoveBuildingCommand*>& commands, BuildingEntity& piece);
void RunUpgradeCommands(const std::vector<IUpgradeBuildingCommand*>& commands, BuildingEntity& piece);

// A piece taken from the player's held pieces: one trade item of its id.
struct ConsumeItemWhenApplyCommandNeeds {
    ::Trade::IInventory& _trade;
};

class ConsumeItemWhenApplyCommand final : public IApplyBuildingCommand,
                                          private Platform::Di::Keeps<ConsumeItemWhenApplyCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IApplyBuildingCommand>;
    explicit ConsumeItemWhenApplyCommand(const ConsumeItemWhenApplyCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity& piece) override;
    void Apply(BuildingEntity& piece) override;
};

// A piece bought in the store: its entry's product. A purchase that fails or is cancelled takes
// the piece back out of the base, whenever its result arrives; a successful one reports the price.
struct ConsumeMoneyWhenApplyCommandNeeds {
    BuildingContext& _building;
    ::Trade::IStore& _store;
    const BuildingsDatabaseAsset& _database;
    ::Ecs::Analytics::IPurchaseCurrencyAnalytics& _currency;
    const ::TradeImplementation::IProductDatabase& _products;
};

class ConsumeMoneyWhenApplyCommand final : public IApplyBuildingCommand,
                                           private Platform::Di::Keeps<ConsumeMoneyWhenApplyCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IApplyBuildingCommand>;
    explicit ConsumeMoneyWhenApplyCommand(const ConsumeMoneyWhenApplyCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity& piece) override;
    void Apply(BuildingEntity& piece) override;
};

// A piece paid from the player's stock: every ingredient of its entry, in order.
struct ConsumeResourcesWhenApplyCommandNeeds {
    ::Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
    const BuildingsDatabaseAsset& _database;
};

class ConsumeResourcesWhenApplyCommand final : public IApplyBuildingCommand,
                                               private Platform::Di::Keeps<ConsumeResourcesWhenApplyCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IApplyBuildingCommand>;
    explicit ConsumeResourcesWhenApplyCommand(const ConsumeResourcesWhenApplyCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity& piece) override;
    void Apply(BuildingEntity& piece) override;
};

// An upgrade: every ingredient of the entry the piece has become.
class ConsumeResourcesWhenUpgradeCommand final : public IUpgradeBuildingCommand,
                                                 private Platform::Di::Keeps<ConsumeResourcesWhenApplyCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeBuildingCommand>;
    explicit ConsumeResourcesWhenUpgradeCommand(const ConsumeResourcesWhenApplyCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity& piece) override;
    void Apply(BuildingEntity& piece) override;
};

// A removed piece whose entry says so goes back to the held pieces.
class ReturnInInventoryCommand final : public IRemoveBuildingCommand,
                                       private Platform::Di::Keeps<ConsumeItemWhenApplyCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRemoveBuildingCommand>;
    explicit ReturnInInventoryCommand(const ConsumeItemWhenApplyCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity& piece) override;
    void Remove(BuildingEntity& piece) override;
};

// A removed piece whose entry says so gives its ingredients back to the player; what does not fit
// goes to the storage.
struct ReturnResourcesCommandNeeds {
    const BuildingsDatabaseAsset& _database;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    GameContext& _game;
};

class ReturnResourcesCommand final : public IRemoveBuildingCommand,
                                     private Platform::Di::Keeps<ReturnResourcesCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRemoveBuildingCommand>;
    explicit ReturnResourcesCommand(const ReturnResourcesCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity& piece) override;
    void Remove(BuildingEntity& piece) override;
};

// A wall or floor run: two frames after a structure piece is applied, the next piece of its id is
// offered under the cursor one grid step further along the run (straight ahead for the first of a
// run), unless the player can no longer have one. It stops when the applied piece is gone, building
// mode has ended or another piece is under the cursor meanwhile.
struct CreateNextBuildingWhenApplyCommandNeeds {
    BuildingContext& _building;
    IBuildingResourcesChecker& _resources;
    IBuildingFactory& _factory;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class CreateNextBuildingWhenApplyCommand final : public IApplyBuildingCommand,
                                                 private Platform::Di::Keeps<CreateNextBuildingWhenApplyCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IApplyBuildingCommand>;
    static constexpr int WaitFrames = 2;

    explicit CreateNextBuildingWhenApplyCommand(const CreateNextBuildingWhenApplyCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity& piece) override;
    void Apply(BuildingEntity& piece) override;

    // Steps 2 to 4 at once: the run, the offset and the offered piece (null when none is offered).
    BuildingEntity* OfferNext(BuildingEntity& piece);
    // Where the next piece of the run goes relative to the applied one.
    static Platform::Vector3 NextOffset(const std::vector<Platform::Vector3>& positions, bool newRun, float step,
                                        bool wallGrid, float angle);

private:
    Platform::Tasks::Task<> OfferLater(InstanceId id);

    Platform::Tasks::CancellationSource _lifetime;
};

// After every apply and every removal: a save, merged with the requests around it.
// Counts every applied piece: "Building.Create." and its id goes up by 1.
struct CreateBuildingStatisticsCommandNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

class CreateBuildingStatisticsCommand final : public IApplyBuildingCommand,
                                              private Platform::Di::Keeps<CreateBuildingStatisticsCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IApplyBuildingCommand>;
    static constexpr const char* CounterPrefix = "Building.Create.";
    explicit CreateBuildingStatisticsCommand(const CreateBuildingStatisticsCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity&) override { return true; }
    void Apply(BuildingEntity& piece) override;
};

struct BuildingSaveCommandNeeds {
    ::Saves::ISaveBridge& _save;
};

class BuildingSaveCommand final : public IApplyBuildingCommand,
                                  public IRemoveBuildingCommand,
                                  private Platform::Di::Keeps<BuildingSaveCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IApplyBuildingCommand, IRemoveBuildingCommand>;
    explicit BuildingSaveCommand(const BuildingSaveCommandNeeds& needs) : Keeps(needs) {}

    bool Accepts(BuildingEntity&) override { return true; }
    void Apply(BuildingEntity& piece) override;
    void Remove(BuildingEntity& piece) override;
};

} // namespace Ecs::Building
