#pragma once

// The item-upgrade popup's state and rules: the item's level before and after as stars, its
// parameters before and after, the next level's ingredients, why the upgrade is blocked, and the
// upgrade itself.

#include "ecs/Items/ItemsContext.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "world/stations/craft/ECanProduce.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Blueprints {
class IBlueprintDatabase;
}
namespace Ecs::Storekeeper {
class BuffChangeProcessor;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::UpgradeItems {
class IUpgradeItemHelper;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

// What UpgradeItemAnalytics keeps.
struct UpgradeItemAnalyticsNeeds {
    ::Zelk::Analytics::IAnalytics& _analytics;
};

// An item upgraded: the new item under the old item's type.
class UpgradeItemAnalytics final : private Platform::Di::Keeps<UpgradeItemAnalyticsNeeds> {
public:
    using Keeps::Keeps;

    void Send(const std::string& itemType, const ::Zelk::Storekeeper::ItemId& result);
};

} // namespace Ecs::Analytics

namespace Stations::Ui {

class BlueprintParameterDrawerProvider;
class IngredientPanel;

class UpgradeItemPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> OnUpgrade;
    Dudero::EventProperty<> OnClose;
    Dudero::EventProperty<> OnOpen;
    Dudero::EventProperty<> OnHide;
    Dudero::MutableProperty<bool> IsActive{false};
    Dudero::MutableProperty<std::int32_t> StarsBefore{0};
    Dudero::MutableProperty<std::int32_t> StarsAfter{0};
    Dudero::MutableProperty<std::string> WeaponIcon;
    Dudero::MutableProperty<::Blueprints::ECanProduce> BlockReason{::Blueprints::ECanProduce::Success};
    Dudero::MutableProperty<std::string> BlockReasonText;
    Dudero::MutableProperty<bool> CanCraft{false};
    Platform::Ui::RectTransform* ResourceContainer = nullptr;
    Dudero::MutableProperty<::Zelk::Storekeeper::ItemId> ItemBefore;
    Dudero::MutableProperty<::Zelk::Storekeeper::ItemId> ItemAfter;
    Dudero::MutableProperty<::Zelk::Storekeeper::ItemInstanceId> Item;

    void Dispose() override {
        OnUpgrade.Dispose();
        OnClose.Dispose();
        OnOpen.Dispose();
        OnHide.Dispose();
        IsActive.Dispose();
        StarsBefore.Dispose();
        StarsAfter.Dispose();
        WeaponIcon.Dispose();
        BlockReason.Dispose();
        BlockReasonText.Dispose();
        CanCraft.Dispose();
        ItemBefore.Dispose();
        ItemAfter.Dispose();
        Item.Dispose();
    }
};

// What UpgradeItemPanelModel keeps.
struct UpgradeItemPanelModelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    ::Ui::UpgradeItems::IUpgradeItemHelper& _helper;
    const ::Zelk::Localization::ILocalization& _localization;
    ItemsContext& _items;
    IngredientPanel& _ingredients;
    UpgradeItemPanelPresenter& _presenter;
    BlueprintParameterDrawerProvider& _parameters;
    ::Ecs::Analytics::UpgradeItemAnalytics& _analytics;
    const ::Blueprints::IBlueprintDatabase& _blueprints;
    ::Ecs::Storekeeper::BuffChangeProcessor& _buffs;
};

class UpgradeItemPanelModel final : private Platform::Di::Keeps<UpgradeItemPanelModelNeeds> {
public:
    static constexpr const char* PanelName = "Root.UpgradeItem.UpgradeItemPanel";
    static constexpr const char* UnknownItem = "Try to upgrade unknown item [{0}]!";
    static constexpr const char* RefusedMessage = "Окно ResourcePurchasingWindow удалено!";

    using Keeps::Keeps;

    // Draws the step from the item's level to the next while the popup shows; an item without a
    // next level draws nothing.
    void OnItem(const ::Zelk::Storekeeper::ItemInstanceId& id, const std::string& panelName);
    // Throws UnknownItem for an item that is gone and RefusedMessage for missing resources; any
    // other refusal, or a cell that would not take the result, changes nothing.
    void OnUpgrade();
    void OnClose();
    void OnOpen();
    void OnHide();

private:
    static bool Accepted(::Blueprints::ECanProduce result) {
        return result == ::Blueprints::ECanProduce::Success || result == ::Blueprints::ECanProduce::FailedDueTheSpace;
    }
    std::string ReasonText(::Blueprints::ECanProduce result, std::int32_t blueprintLevel, std::int32_t nextLevel,
                           const std::string& quest) const;
};

} // namespace Stations::Ui
