#pragma once

// What an active subscription does for the player: its buffs, a full heal whenever the list
// changes, the extra building quota, and at the home base the extra buildings restored or
// disabled by that quota, with a disabled station's items sent to the mailbox.

#include "ecs/Building/BuildingEntity.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "startup/splash/SplashState.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/structures/keys/Building/AdditionalBuildings.h"

#include <string>

#include <vector>

class BuildingContext;
class StorageContext;
class StorekeeperContext;
class StructureContext;
class UmpireContext;
class SharedContext;

namespace Ecs::Umpire {
class IBuffFactory;
}
namespace Saves {
class ISaveBridge;
}
namespace Shared {
class SharedContextProvider;
}
namespace Trade {
class IStorage;
}
namespace Zelk::Storekeeper {
class IStackManipulator;
}

namespace Ecs::Subscriptions {

class SubscriptionDatabase;

// What ActivateSubscriptionBuffsSystem keeps.
struct ActivateSubscriptionBuffsSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    UmpireContext& _umpire;
    const SubscriptionDatabase& _database;
    const ::Ecs::Umpire::IBuffFactory& _buffs;
};

// Takes back every buff the subscriptions granted and grants a fresh set from the list, on a change
// of the list and once more after a location has loaded, so they never pile up.
class ActivateSubscriptionBuffsSystem final
    : public ::Ecs::AReactiveSystem<SharedEntity, Ui::IOnLocationLoadedListener>,
      private Platform::Di::Keeps<ActivateSubscriptionBuffsSystemNeeds> {
public:
    explicit ActivateSubscriptionBuffsSystem(const ActivateSubscriptionBuffsSystemNeeds& needs);

    void OnLocationLoaded() override;

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    void Grant(const std::vector<std::string>& subscriptions);
};

// What SubscriptionHealSystem keeps.
struct SubscriptionHealSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    UmpireContext& _umpire;
};

// Fills the player's health and stamina whenever the list changes and is not empty.
class SubscriptionHealSystem final : public ::Ecs::AReactiveSystem<SharedEntity>,
                                     private Platform::Di::Keeps<SubscriptionHealSystemNeeds> {
public:
    explicit SubscriptionHealSystem(const SubscriptionHealSystemNeeds& needs);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

// What AdditionalSubscriptionBuildingsSystem keeps.
struct AdditionalSubscriptionBuildingsSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    const SubscriptionDatabase& _database;
};

// The extra building quota of all the subscriptions, in list order and unmerged, on a change of
// the list and once more after a location has loaded.
class AdditionalSubscriptionBuildingsSystem final
    : public ::Ecs::AReactiveSystem<SharedEntity, Ui::IOnLocationLoadedListener>,
      private Platform::Di::Keeps<AdditionalSubscriptionBuildingsSystemNeeds> {
public:
    explicit AdditionalSubscriptionBuildingsSystem(const AdditionalSubscriptionBuildingsSystemNeeds& needs);

    void OnLocationLoaded() override;

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    void Update(SharedEntity& entity);
};

// What UpdateAdditionalBuildingsSystem keeps.
struct UpdateAdditionalBuildingsSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    BuildingContext& _buildings;
    StructureContext& _structures;
};

// At the home base: disables every extra building, then restores as many of each id as the quota
// allows, in the buildings' order; on a change of the quota and when the splash has hidden.
class UpdateAdditionalBuildingsSystem final
    : public ::Ecs::AReactiveSystem<SharedEntity, Ui::IOnSplashStateChangedListener>,
      private Platform::Di::Keeps<UpdateAdditionalBuildingsSystemNeeds> {
public:
    explicit UpdateAdditionalBuildingsSystem(const UpdateAdditionalBuildingsSystemNeeds& needs);

    void OnSplashStateChanged(Ui::ESplashState state) override;
    void Update();

protected:
    bool Filter(SharedEntity*) override { return true; }
    void React(std::vector<SharedEntity*>&) override { Update(); }

private:
    Platform::Ecs::Group<BuildingEntity>& _candidatesGroup;
    Platform::Ecs::Group<SharedEntity>& _quotas;
    std::vector<BuildingEntity*> _candidates;
    std::vector<::Ecs::Shared::AdditionalBuildings> _rows;
};

// What StationBrokenReturnItemsProcessor keeps.
struct StationBrokenReturnItemsProcessorNeeds {
    StorekeeperContext& _storekeeper;
    ::Trade::IStorage& _storage;
    ::Zelk::Storekeeper::IStackManipulator& _stacks;
    ::Shared::SharedContextProvider& _shared;
};

// Sends what a disabled station holds to the mailbox.
class StationBrokenReturnItemsProcessor final : private Platform::Di::Keeps<StationBrokenReturnItemsProcessorNeeds> {
public:
    using Keeps::Keeps;

    // Every non-empty cell to the mailbox (not marked new), the Storage mark set. A container not
    // there yet, or resizing to another number of cells, leaves the items and flags the structure
    // broken again, so it is tried on the next run. A structure without a container holds nothing
    // and is left alone.
    void Return(StructureEntity& structure);
};

// What StationBrokenReturnItemsSystem keeps.
struct StationBrokenReturnItemsSystemNeeds {
    StructureContext& _structures;
    StationBrokenReturnItemsProcessor& _processor;
    ::Saves::ISaveBridge& _save;
};

// The stations that became broken and still are: their items to the mailbox, then one save request.
class StationBrokenReturnItemsSystem final : public ::Ecs::AReactiveSystem<StructureEntity>,
                                             private Platform::Di::Keeps<StationBrokenReturnItemsSystemNeeds> {
public:
    explicit StationBrokenReturnItemsSystem(const StationBrokenReturnItemsSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Subscriptions
