#pragma once

// The upgrade steps that reset what an update leaves out of step with the new content: the
// incidents, the locations away from the base (and the player's place), the player's health and a
// retired cohort.

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"

namespace Shared {
class SharedContextProvider;
class MapContextProvider;
class IncidentContextProvider;
} // namespace Shared

namespace Ecs::Quests {
class QuestContextProvider;
}

namespace Ecs::Incidents {
class IncidentsDatabase;
}

namespace Ecs::Maps {
class MapLocationSaveProcessor;
}

namespace Ecs::Umpire {
class CharacterDatabase;
}

namespace Plan {
class LocationsDatabase;
}

namespace TradeImplementation {
class ICohortSettingsDatabase;
}

namespace Zelk::DataService {
class IDataService;
}

namespace Platform::Engine {
class AssetSystem;
}

namespace Ecs::Upgrade {

// What ResetIncidentAfterUpdateSystem keeps.
struct ResetIncidentAfterUpdateSystemNeeds {
    const IUpdateVersionProvider& _version;
    ::Shared::IncidentContextProvider& _incidents;
    Quests::QuestContextProvider& _quests;
    ::Shared::MapContextProvider& _map;
    const Incidents::IncidentsDatabase& _database;
    const Plan::LocationsDatabase& _locations;
    Zelk::DataService::IDataService& _dataService;
};

// Every incident starts over: its run, result and timers cleared, its quest and the quest's
// conditions gone, and the map locations that showed a finished one let it go.
class ResetIncidentAfterUpdateSystem final : public IUpgradeVersionProcessor,
                                             private Platform::Di::Keeps<ResetIncidentAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;
    using Keeps::Keeps;

    int Order() const override { return 950; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    void DropMapIncidents();
};

// What ResetLocationAfterUpdateSystem keeps.
struct ResetLocationAfterUpdateSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
    const Plan::LocationsDatabase& _locations;
    Zelk::DataService::IDataService& _dataService;
    Maps::MapLocationSaveProcessor& _mapSave;
};

// Every saved location but the base is built anew from the new content, and a player who was in
// one of them starts at the base; the City keeps its player.
class ResetLocationAfterUpdateSystem final : public IUpgradeVersionProcessor,
                                             private Platform::Di::Keeps<ResetLocationAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;
    using Keeps::Keeps;

    int Order() const override { return 1000; }
    void Upgrade(const Version& previous, const Version& current) override;
};

// What ReviveAfterUpdateSystem keeps.
struct ReviveAfterUpdateSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    const Umpire::CharacterDatabase& _characters;
};

// The player starts the new version with full health for their level.
class ReviveAfterUpdateSystem final : public IUpgradeVersionProcessor,
                                      private Platform::Di::Keeps<ReviveAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;
    using Keeps::Keeps;

    int Order() const override { return 1000; }
    void Upgrade(const Version& previous, const Version& current) override;
};

// What ChangeCohortAfterUpdateSystem keeps.
struct ChangeCohortAfterUpdateSystemNeeds {
    const IUpdateVersionProvider& _version;
    ::Shared::SharedContextProvider& _shared;
    const TradeImplementation::ICohortSettingsDatabase& _cohorts;
};

// The Vip cohort is retired: its players keep their status as the Vip customer flag and become payers.
class ChangeCohortAfterUpdateSystem final : public IUpgradeVersionProcessor,
                                            private Platform::Di::Keeps<ChangeCohortAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;
    using Keeps::Keeps;

    int Order() const override { return 1000; }
    void Upgrade(const Version& previous, const Version& current) override;
};

// What ClearCacheAfterUpdateSystem keeps.
struct ClearCacheAfterUpdateSystemNeeds {
    const IUpdateVersionProvider& _version;
    Platform::Engine::AssetSystem& _assets;
};

// The downloaded content of the old version is dropped, so the new version downloads its own. For
// a composition to bind.
class ClearCacheAfterUpdateSystem final : public IUpgradeVersionProcessor,
                                          private Platform::Di::Keeps<ClearCacheAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;
    using Keeps::Keeps;

    int Order() const override { return 1000; }
    void Upgrade(const Version& previous, const Version& current) override;
};

} // namespace Ecs::Upgrade
