#pragma once

#include "platform/di/Injection.h"
#include "ui/inventory/dropboxes/IDropboxController.h"

namespace Ecs::Storekeeper {
class DropboxPlayerInventoryInteraction;
}
namespace Saves {
class ISaveBridge;
}
namespace Shared {
class SharedContextProvider;
}
namespace TradeImplementation::Assets {
class TradeItemDatabase;
}
namespace Ui::Offers {
class ISpinnerSlotsItemGiver;
}
namespace Ui::Store {
class DropboxAnalytics;
}

namespace Ui::Dropboxes {

class DropboxSettings;

// What DropboxController keeps.
struct DropboxControllerNeeds {
    const DropboxSettings& _settings;
    Ui::Store::DropboxAnalytics& _analytics;
    Saves::ISaveBridge& _saveBridge;
    const TradeImplementation::Assets::TradeItemDatabase& _tradeItems;
    Ui::Offers::ISpinnerSlotsItemGiver& _giver;
    ::Shared::SharedContextProvider& _shared;
    Ecs::Storekeeper::DropboxPlayerInventoryInteraction& _inventory;
};

class DropboxController final : public IDropboxController, private Platform::Di::Keeps<DropboxControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDropboxController>;

    using Keeps::Keeps;

    std::pair<bool, Zelk::Storekeeper::ItemId> GiveRewards(const DropboxId& id,
                                                           const std::vector<Trade::LootBoxItem>& rewards) override;
    std::int32_t GetDropboxCount(const DropboxId& id) override;
    // Also ends the cycle when the list already holds the row's count or more (a row that shrank in
    // an update would otherwise never end it).
    void UpdateReceivedGuaranteedRewards(const DropboxId& id, std::int32_t currentIndex,
                                         std::int32_t totalCount) override;
    // Without a RollsByGrade row the counter has no limit to wrap at: throws, naming the settings.
    void UpdateDropboxOpenCount(const DropboxId& id) override;
};

} // namespace Ui::Dropboxes
