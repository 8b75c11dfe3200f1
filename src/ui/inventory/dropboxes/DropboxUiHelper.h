#pragma once

// The drop box texts and figures the drop box screens and hints share, and the blocking of the
// window's back, currency and storage buttons while a roll runs.

#include "economy/store/assets/IDropboxDatabase.h"
#include "items/storekeeper/EGrade.h"
#include "platform/di/Injection.h"
#include "ui/inventory/dropboxes/keys/DropboxEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trade {
class ILootBoxDatabase;
}
namespace Ui::Hud {
class CurrencyPanelPresenter;
class StorageButtonPresenter;
} // namespace Ui::Hud
namespace Ui::Organizers {
class BackButtonPanelPresenter;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Dropboxes {

class IDropboxController;

// The chance that at least one possible loot box of a grade joins an opening, in percent, and how
// many possible loot boxes have that grade.
struct ItemChanceByGrade {
    Zelk::Storekeeper::EGrade Grade = Zelk::Storekeeper::EGrade::None;
    float ChancePercent = 0.0f;
    std::int32_t ItemCount = 0;
};

// What DropboxUiHelper keeps.
struct DropboxUiHelperNeeds {
    const Zelk::Localization::ILocalization& _localization;
    const Trade::IDropboxDatabase& _dropboxes;
    Ui::Organizers::BackButtonPanelPresenter& _backButton;
    Ui::Hud::StorageButtonPresenter& _storageButton;
    Ui::Hud::CurrencyPanelPresenter& _currencyPanel;
    IDropboxController& _controller;
    const Trade::ILootBoxDatabase& _lootBoxes;
    const Zelk::Storekeeper::IItemsDatabase& _items;
};

class DropboxUiHelper final : private Platform::Di::Keeps<DropboxUiHelperNeeds> {
public:
    // The most loot boxes a Random drop box's description promises.
    static constexpr std::int32_t MostDescribedLootboxes = 6;

    using Keeps::Keeps;

    // The grades that the texts and chances name.
    static const std::vector<Zelk::Storekeeper::EGrade>& Grades();

    void SwitchButtonsBlocked(bool blocked) const;
    std::int32_t GetDropboxCount(const DropboxId& id) const;
    std::string GetDropboxDescription(const DropboxId& id) const;
    // The names of the named grades among the possible loot boxes, ascending, joined by "/".
    std::string GetBuiltGradeTexts(const DropboxEntry& entry) const;
    // One record per grade of Grades, in order.
    std::vector<ItemChanceByGrade> GetGradeChances(const DropboxId& id) const;
};

} // namespace Ui::Dropboxes
