#pragma once

// The fix-ups a composition can bind to start a player of an old save over after an update: each
// runs when its container initializes, and only on the first start after an update from a version
// whose second number is 8 or less ("1.8.2"). A previous version without a readable second number
// ("1", "1.x") is no such version: they do nothing then. Bound nowhere yet.

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <optional>
#include <string_view>

namespace Shared {
class SharedContextProvider;
}

namespace Ecs::Quests {
class QuestContextProvider;
}

namespace Ecs::Umpire {
class CharacterDatabase;
}

namespace Plan {
class LocationsDatabase;
}

namespace Trade {
class IInventory;
class IStorage;
} // namespace Trade

namespace Zelk::DataService {
class IDataService;
}

namespace Zelk::Statistics {
class IStatisticsDatabase;
}

namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ecs::Upgrade {

// The integer of the second dot-separated part ("1.8.2" gives 8); none without one that reads whole.
std::optional<int> PreviousMinor(std::string_view previous);
// An update from a version whose second number is 8 or less.
bool IsUpdateFromBeforeMinor9(const IUpdateVersionProvider& version);

// What ResetBaseAfterUpdateSystem keeps.
struct ResetBaseAfterUpdateSystemNeeds {
    const IUpdateVersionProvider& _version;
    const Plan::LocationsDatabase& _locations;
    Zelk::DataService::IDataService& _dataService;
};

// The base is built anew: its record goes.
class ResetBaseAfterUpdateSystem final : public Platform::Di::IInitializable,
                                         private Platform::Di::Keeps<ResetBaseAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;
    void Initialize() override;
};

// What ResetLevelAfterUpdateSystem keeps.
struct ResetLevelAfterUpdateSystemNeeds {
    const IUpdateVersionProvider& _version;
    ::Shared::SharedContextProvider& _shared;
    const Umpire::CharacterDatabase& _characters;
};

// The player's sheet starts over at the first level with the start's needs and no mutations.
class ResetLevelAfterUpdateSystem final : public Platform::Di::IInitializable,
                                          private Platform::Di::Keeps<ResetLevelAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;
    void Initialize() override;
};

// What ResetQuestAfterUpdateSystem keeps.
struct ResetQuestAfterUpdateSystemNeeds {
    const IUpdateVersionProvider& _version;
    ::Shared::SharedContextProvider& _shared;
    Quests::QuestContextProvider& _quests;
};

// The quests start over: the history forgotten, every quest gone, no destination.
class ResetQuestAfterUpdateSystem final : public Platform::Di::IInitializable,
                                          private Platform::Di::Keeps<ResetQuestAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;
    void Initialize() override;
};

// What ResetStatisticsSystem keeps.
struct ResetStatisticsSystemNeeds {
    const IUpdateVersionProvider& _version;
    Zelk::DataService::IDataService& _dataService;
    Zelk::Statistics::IStatisticsDatabase& _statistics;
};

// The counters start over, stored and in memory.
class ResetStatisticsSystem final : public Platform::Di::IInitializable,
                                    private Platform::Di::Keeps<ResetStatisticsSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;
    static constexpr const char* GlobalStatisticsKey = "Player.GlobalStatistics";
    void Initialize() override;
};

// What ResetTutorialAfterUpdateSystem keeps.
struct ResetTutorialAfterUpdateSystemNeeds {
    const IUpdateVersionProvider& _version;
    ::Shared::SharedContextProvider& _shared;
    Zelk::DataService::IDataService& _dataService;
};

// The tutorials start over: their entities and their record go.
class ResetTutorialAfterUpdateSystem final : public Platform::Di::IInitializable,
                                             private Platform::Di::Keeps<ResetTutorialAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;
    static constexpr const char* TutorialKey = "Tutorial.Save";
    void Initialize() override;
};

// What ReturnInventoryItemsAfterUpdateSystem keeps.
struct ReturnInventoryItemsAfterUpdateSystemNeeds {
    const IUpdateVersionProvider& _version;
    ::Shared::SharedContextProvider& _shared;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    Trade::IStorage& _mailbox;
};

// What the player carried goes to the mailbox, but the fists; an item the new content lacks is gone.
class ReturnInventoryItemsAfterUpdateSystem final
    : public Platform::Di::IInitializable,
      private Platform::Di::Keeps<ReturnInventoryItemsAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;
    static constexpr const char* KeptItem = "Weapon.Fists";
    void Initialize() override;
};

// What ReturnUnlockSlotsAfterUpdateSystem keeps.
struct ReturnUnlockSlotsAfterUpdateSystemNeeds {
    const IUpdateVersionProvider& _version;
    const Plan::LocationsDatabase& _locations;
    Zelk::DataService::IDataService& _dataService;
    Trade::IInventory& _inventory;
};

// The base stations' slots the player unlocked are paid back in coins: 170 for a station with none
// locked, 35 per unlocked slot of one with one or two locked, nothing with three or more.
class ReturnUnlockSlotsAfterUpdateSystem final : public Platform::Di::IInitializable,
                                                 private Platform::Di::Keeps<ReturnUnlockSlotsAfterUpdateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;
    void Initialize() override;
};

// Kept for a composition that binds it: there is nothing left to return.
class ReturnItemsAfterUpdateSystem final : public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    void Initialize() override {}
};

} // namespace Ecs::Upgrade
