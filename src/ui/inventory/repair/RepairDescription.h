#pragma once

// The repair window's right-hand side: the selected item's name, icon, parameter lines and
// durability, and the kit in use with how many are held and how much it repairs. It only shows.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "ui/framework/styles/StyleEnums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Repair {

class DescriptionRepairPanelPresenter;
class RepairItemParameterPool;
class RepairItemParameterPresenter;

// What DescriptionRepairPanelBuilder keeps.
struct DescriptionRepairPanelBuilderNeeds {
    RepairItemParameterPool& _pool;
    const Ui::Styles::StyleConfig& _style;
};

// The description's column of parameter lines. A drawing takes the lines in use in order (by
// being unused in this drawing, not by name) and more from the pool when it runs out; Finalize
// hides the lines it didn't use, which stay for the next drawing. Clear gives them all back.
class DescriptionRepairPanelBuilder final : private Platform::Di::Keeps<DescriptionRepairPanelBuilderNeeds> {
public:
    explicit DescriptionRepairPanelBuilder(const DescriptionRepairPanelBuilderNeeds& needs);

    // "{0}/{1}".
    RepairItemParameterPresenter& AddParameter(std::string_view name, std::int32_t value, std::int32_t max,
                                               Ui::Styles::EParameterStyle style);
    RepairItemParameterPresenter& AddParameter(std::string_view name, const std::string& text,
                                               Ui::Styles::EParameterStyle style);
    // Rounded to two decimals, halves to even, in its shortest form (12, 1.5, 0.75).
    RepairItemParameterPresenter& AddParameter(std::string_view name, float value, Ui::Styles::EParameterStyle style);
    // The next line unused by this drawing, keyed "EClothParameter." + name in the style's colour.
    RepairItemParameterPresenter& CreateParameter(std::string_view name, Ui::Styles::EParameterStyle style);
    RepairItemParameterPresenter& Get(std::string_view name, InstanceId container);
    // "Durability": the value and maximum with the active buff's additional durability, rounded up.
    // Nothing for an item without durability.
    void SetDurability(const ItemsEntity& item);
    void SetContainer(InstanceId container) { _container = container; }
    void Clear();
    void Finalize();

    InstanceId Container() const { return _container; }
    const std::vector<RepairItemParameterPresenter*>& Lines() const { return _lines; }

    static std::string FormatNumber(float value);

private:
    std::vector<RepairItemParameterPresenter*> _lines;
    InstanceId _container = InstanceId::None();
};

// What DescriptionRepairPanelModel keeps.
struct DescriptionRepairPanelModelNeeds {
    DescriptionRepairPanelPresenter& _presenter;
    DescriptionRepairPanelBuilder& _builder;
    ItemsContext& _items;
    Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
    const Zelk::Localization::ILocalization& _localization;
    const ::Storekeeper::ModificationKits::IModificationKitItemsDatabase& _kits;
};

// Draws the selected item and the kit on the description's presenter.
class DescriptionRepairPanelModel final : private Platform::Di::Keeps<DescriptionRepairPanelModelNeeds> {
public:
    using Keeps::Keeps;

    // An id whose item is gone (None after a close) leaves every text as it is. An item neither a
    // weapon nor a cloth throws "Cant repair:[{type}]"; a weapon neither melee nor ranged throws
    // an argument-out-of-range exception.
    void OnChangeItem(const Zelk::Storekeeper::ItemInstanceId& id);
    // The count reads "+" when none is held. A kit without a row, or whose row repairs nothing,
    // shows a power of 0.
    void OnRepairKit(const Zelk::Storekeeper::ItemId& kit);
    void OnClean();

    // A cloth parameter's text: its percent (truncated) when it has one, else its amount rounded up.
    static std::string ClothValue(float amount, float percent);

private:
    void DrawWeapon(const ItemsEntity& item);
    void DrawCloth(const ItemsEntity& item);
};

// What DescriptionRepairPanel keeps.
struct DescriptionRepairPanelNeeds {
    DescriptionRepairPanelPresenter& _presenter;
    DescriptionRepairPanelModel& _model;
    DescriptionRepairPanelBuilder& _builder;
};

// The description's part of the repair panel: its presenter on the panel's elements and on its model.
class DescriptionRepairPanel final : private Platform::Di::Keeps<DescriptionRepairPanelNeeds> {
public:
    using Keeps::Keeps;

    // The elements are looked up at each change under panelName; one missing throws naming it.
    void BindViews(DuderoContext& context, const std::string& panelName);
    void BindModels();
    // The lines go into the panel's ".ParamsContainer".
    void Build(DuderoContext& context, DuderoEntity& panel);
};

} // namespace Ui::Repair
