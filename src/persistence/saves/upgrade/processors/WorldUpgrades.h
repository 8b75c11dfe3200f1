#pragma once

// The upgrades of where things are: the NPCs' whereabouts and the locations' ids in their map records.

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"

#include <string>

namespace Zelk::DataService {
class IDataService;
}

namespace Zelk::Statistics {
class IStatistics;
}

namespace Shared {
class SharedContextProvider;
}

namespace Plan {
class LocationsDatabase;
}

namespace Ecs::Npc {
class NpcContextProvider;
}

namespace Ecs::Quests {
class IQuestFactory;
class QuestContextProvider;
} // namespace Ecs::Quests

namespace Ecs::Upgrade {

// A location id of the versions before 1.1.0 as it is now: the twelve bare ids gain the
// "Location." prefix; any other id is already current.
std::string ConvertLocationId(const std::string& id);

// What FixNpcWhereaboutsUpdate keeps.
struct FixNpcWhereaboutsUpdateNeeds {
    Npc::NpcContextProvider& _npc;
    Zelk::Statistics::IStatistics& _statistics;
    Quests::QuestContextProvider& _quests;
    Quests::IQuestFactory& _factory;
};

// Below 1.0.2: once "Quest.19" was completed Ellie waits at the arena, and "Quest.27" starts
// unless it exists.
class FixNpcWhereaboutsUpdate final : public IUpgradeVersionProcessor,
                                      private Platform::Di::Keeps<FixNpcWhereaboutsUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 0, 2};
};

// What FixEllieToCafeWhereaboutsUpdate keeps.
struct FixEllieToCafeWhereaboutsUpdateNeeds {
    Npc::NpcContextProvider& _npc;
    ::Shared::SharedContextProvider& _shared;
};

// Below 1.5.1: Ellie left waiting in the City while the player is elsewhere moves to the cafe's parking.
class FixEllieToCafeWhereaboutsUpdate final : public IUpgradeVersionProcessor,
                                              private Platform::Di::Keeps<FixEllieToCafeWhereaboutsUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 5, 1};
};

// What FixDogWhereaboutsUpdate keeps.
struct FixDogWhereaboutsUpdateNeeds {
    Npc::NpcContextProvider& _npc;
    Zelk::Statistics::IStatistics& _statistics;
};

// Below 1.4.0: a dog that was healed stays at the base as the player's follower.
class FixDogWhereaboutsUpdate final : public IUpgradeVersionProcessor,
                                      private Platform::Di::Keeps<FixDogWhereaboutsUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 4, 0};
};

// What FixNpcWhereaboutsLocationUpdate keeps.
struct FixNpcWhereaboutsLocationUpdateNeeds {
    Npc::NpcContextProvider& _npc;
};

// Below 1.1.0: every NPC's whereabouts name its location by the current id, at the same point.
class FixNpcWhereaboutsLocationUpdate final : public IUpgradeVersionProcessor,
                                              private Platform::Di::Keeps<FixNpcWhereaboutsLocationUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100100; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 1, 0};
};

// What FixLocationsUpdate keeps.
struct FixLocationsUpdateNeeds {
    Zelk::DataService::IDataService& _dataService;
    const Plan::LocationsDatabase& _locations;
};

// Below 1.1.0: every location's map record names it by the current id; the file is saved after.
// A record that does not read is left as it is, with an error naming its key.
class FixLocationsUpdate final : public IUpgradeVersionProcessor, private Platform::Di::Keeps<FixLocationsUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100100; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 1, 0};
};

} // namespace Ecs::Upgrade
