#pragma once

// The upgrades of the base's stored record: the chests' special cells, which chest buildings count
// as additional, and the drafts the base and the player held.

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::DataService {
class IDataService;
}

namespace Shared {
class SharedContextProvider;
}

namespace Trade {
class IStorage;
}

namespace Saves {
class LocationSave;
struct BuildingSave;
} // namespace Saves

namespace Ecs {
struct ContainerCell;
}

namespace Ecs::Upgrade {

// Folds the advert-unlocked cells of a list (Ads count one, Ads5 five) into one chest-locked cell
// at its end; a list with none is left as it is.
void ConvertAdvertCells(std::vector<::Ecs::ContainerCell>& cells);

// The chest buildings of the record in the order the count correction reads them: by the integer
// that is the third part of the name; a name without one sorts after the numbered ones, in table
// order, with one warning.
std::vector<::Saves::BuildingSave*> SortedChestBuildings(::Saves::LocationSave& save);

// What FixLockedCellsAfterUpdate keeps.
struct FixLockedCellsAfterUpdateNeeds {
    Zelk::DataService::IDataService& _dataService;
    ::Shared::SharedContextProvider& _shared;
};

// Below 1.4.0: cells unlocked by adverts in chests and backpacks become chest-locked cells; a VIP
// chest short of its 25 cells gets them and keeps only its plain cell settings.
class FixLockedCellsAfterUpdate final : public IUpgradeVersionProcessor,
                                        private Platform::Di::Keeps<FixLockedCellsAfterUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 11000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 4, 0};
};

// What ResetChestVipCellsUpdate keeps.
struct ResetChestVipCellsUpdateNeeds {
    Zelk::DataService::IDataService& _dataService;
};

// Below 1.1.0: VIP chests get their 25 plain cells, every other chest a VIP cell setting of 10.
class ResetChestVipCellsUpdate final : public IUpgradeVersionProcessor,
                                       private Platform::Di::Keeps<ResetChestVipCellsUpdateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 11000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 1, 0};
};

// What CorrectChestCountUpdate keeps.
struct CorrectChestCountUpdateNeeds {
    Zelk::DataService::IDataService& _dataService;
};

// Below 1.6.7: of 7 to 12 chest buildings the first 6 are regular and the rest additional; fewer
// change nothing, more are all regular.
class CorrectChestCountUpdate final : public IUpgradeVersionProcessor,
                                      private Platform::Di::Keeps<CorrectChestCountUpdateNeeds> {
public:
    static constexpr std::size_t RegularChestCount = 6;
    static constexpr std::size_t SubscriptionChestCount = 12;

    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 11000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    Version _version{1, 6, 7};
};

// What ReturnDraftsAfterUpdate keeps.
struct ReturnDraftsAfterUpdateNeeds {
    ::Shared::SharedContextProvider& _shared;
    Trade::IStorage& _storage;
    Zelk::DataService::IDataService& _dataService;
};

// Below 1.6.0: blueprint levels and the higher drafts are paid back in uncommon drafts, to the
// mailbox in portions of 20, and the Storage button is marked.
class ReturnDraftsAfterUpdate final : public IUpgradeVersionProcessor,
                                      private Platform::Di::Keeps<ReturnDraftsAfterUpdateNeeds> {
public:
    static constexpr std::int32_t Portion = 20;

    using Injection = Platform::Di::Interfaces<IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return 100000; }
    void Upgrade(const Version& previous, const Version& current) override;

private:
    std::int32_t ReturnBlueprints();
    std::int32_t ReturnItems();

    Version _version{1, 6, 0};
};

} // namespace Ecs::Upgrade
