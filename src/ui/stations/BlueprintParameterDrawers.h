#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/AWidget.h"
#include "ui/framework/styles/StyleEnums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Ui {
class Label;
}
namespace Storekeeper {
class ConsumableItem;
}
namespace Storekeeper::Clothes {
class ClothItem;
}
namespace Storekeeper::ModificationKits {
class ModificationKitItem;
}
namespace Storekeeper::Tools {
class ToolItem;
}
namespace Storekeeper::Weapons {
class WeaponItem;
}
namespace Ui::Styles {
class StyleConfig;
class UiColoredBehaviour;
} // namespace Ui::Styles
namespace Zelk::Localization {
class LocalizationBehaviour;
}
namespace Zelk::Storekeeper {
struct Item;
class IItemsDatabase;
template <typename T, typename TType>
class IInventoryItemsDatabase;
} // namespace Zelk::Storekeeper

namespace Stations::Ui {

// What the rows compare: an item to be crafted, or an item and its next or previous upgrade level.
enum class EDrawerType : std::int32_t {
    Craft = 0,
    Upgrade = 1,
};

// A short list of parameter rows that the item drawers fill.
class IParameterDrawerProvider {
public:
    virtual ~IParameterDrawerProvider() = default;
    // The current item's rows, compared with the relative item.
    virtual void Draw(const ::Zelk::Storekeeper::ItemId& current, const ::Zelk::Storekeeper::ItemId& relative,
                      EDrawerType type) = 0;
    // The next free row, shown; null once every row is taken (the drawer leaves the rest out).
    virtual DuderoEntity* GetParameterDrawer() = 0;
};

// Fills rows for one kind of item.
class IBlueprintInfoDrawer {
public:
    virtual ~IBlueprintInfoDrawer() = default;
    virtual bool Accept(const ::Zelk::Storekeeper::Item& item, EDrawerType type) = 0;
    virtual void Draw(const ::Zelk::Storekeeper::Item& current, const ::Zelk::Storekeeper::Item& relative,
                      IParameterDrawerProvider& provider) = 0;
};

// What the parameter row providers keep.
struct ParameterDrawerProviderNeeds {
    DuderoContext& _dudero;
    std::vector<IBlueprintInfoDrawer*> _drawers;
    const ::Zelk::Storekeeper::IItemsDatabase& _items;
};

// Rows "{parent}.Parameter.{index}", drawn by the first drawer that accepts the current item.
class AParameterDrawerProvider : public IParameterDrawerProvider,
                                 private Platform::Di::Keeps<ParameterDrawerProviderNeeds> {
public:
    explicit AParameterDrawerProvider(const ParameterDrawerProviderNeeds& needs) : Keeps(needs) {}

    virtual std::int32_t ParametersCount() const = 0;

    // Forgets the rows, then takes and hides "{parent}.Parameter.0" up to the last row; a row the
    // panel lacks is left out.
    void FindParameterEntities(const std::string& parentName);
    // Every row hidden; an item no drawer accepts leaves them so. An id the item table lacks throws.
    void Draw(const ::Zelk::Storekeeper::ItemId& current, const ::Zelk::Storekeeper::ItemId& relative,
              EDrawerType type) override;
    // Past the last row: null, and one logged error for the item being drawn.
    DuderoEntity* GetParameterDrawer() override;

private:
    // Kept by name: the panel's elements may go between two drawings.
    std::vector<std::string> _parameters;
    std::int32_t _lastRetrievedParameter = 0;
    std::string _drawing;
    bool _overflowReported = false;
};

// The craft panel's and the item upgrade's seven rows.
class BlueprintParameterDrawerProvider final : public AParameterDrawerProvider {
public:
    using AParameterDrawerProvider::AParameterDrawerProvider;
    std::int32_t ParametersCount() const override { return 7; }
};

// The where-to-find window's five rows.
class WhereToFindParameterDrawerProvider final : public AParameterDrawerProvider {
public:
    using AParameterDrawerProvider::AParameterDrawerProvider;
    std::int32_t ParametersCount() const override { return 5; }
};

// One row's four values.
struct ParameterRow {
    float Arrow = 0;
    ::Ui::Styles::EParameterStyle Style = ::Ui::Styles::EParameterStyle::None;
    std::string Label;
    std::string Value;
};

// Writes the row into the provider's next free row; false when there is none left.
bool WriteRow(IParameterDrawerProvider& provider, const ::Ui::Styles::StyleConfig& style, const ParameterRow& row);

// The number texts of the rows: Math-style rounding to decimals (exact halves to even), then the
// fixed or the default number text in the invariant culture.
double RoundTo(double value, int decimals);
std::string DefaultNumber(double value);

using ClothDatabase = ::Zelk::Storekeeper::IInventoryItemsDatabase<::Storekeeper::Clothes::ClothItem, void>;
using WeaponDatabase = ::Zelk::Storekeeper::IInventoryItemsDatabase<::Storekeeper::Weapons::WeaponItem, void>;
using ModDatabase =
    ::Zelk::Storekeeper::IInventoryItemsDatabase<::Storekeeper::ModificationKits::ModificationKitItem, void>;
using ConsumableDatabase = ::Zelk::Storekeeper::IInventoryItemsDatabase<::Storekeeper::ConsumableItem, void>;
using ToolDatabase = ::Zelk::Storekeeper::IInventoryItemsDatabase<::Storekeeper::Tools::ToolItem, void>;

// What each item drawer keeps: its kind's table and the style configuration.
template <class TDatabase>
struct ItemDrawerNeeds {
    const TDatabase& _database;
    const ::Ui::Styles::StyleConfig& _style;
};

// Defense, attack, then the slots; durability when the item has one.
class ClothBlueprintDrawer final : public IBlueprintInfoDrawer,
                                   private Platform::Di::Keeps<ItemDrawerNeeds<ClothDatabase>> {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintInfoDrawer>;
    using Keeps::Keeps;
    bool Accept(const ::Zelk::Storekeeper::Item& item, EDrawerType type) override;
    void Draw(const ::Zelk::Storekeeper::Item& current, const ::Zelk::Storekeeper::Item& relative,
              IParameterDrawerProvider& provider) override;
};

// Only what changes between two levels, with arrows on the side that improves.
class ClothUpgradeBlueprintDrawer final : public IBlueprintInfoDrawer,
                                          private Platform::Di::Keeps<ItemDrawerNeeds<ClothDatabase>> {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintInfoDrawer>;
    using Keeps::Keeps;
    bool Accept(const ::Zelk::Storekeeper::Item& item, EDrawerType type) override;
    void Draw(const ::Zelk::Storekeeper::Item& current, const ::Zelk::Storekeeper::Item& relative,
              IParameterDrawerProvider& provider) override;
};

// Attack, attack speed, range, damage per second and durability.
class WeaponBlueprintDrawer final : public IBlueprintInfoDrawer,
                                    private Platform::Di::Keeps<ItemDrawerNeeds<WeaponDatabase>> {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintInfoDrawer>;
    using Keeps::Keeps;
    bool Accept(const ::Zelk::Storekeeper::Item& item, EDrawerType type) override;
    void Draw(const ::Zelk::Storekeeper::Item& current, const ::Zelk::Storekeeper::Item& relative,
              IParameterDrawerProvider& provider) override;
};

// The weapon rows that differ between two levels.
class WeaponUpgradeBlueprintDrawer final : public IBlueprintInfoDrawer,
                                           private Platform::Di::Keeps<ItemDrawerNeeds<WeaponDatabase>> {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintInfoDrawer>;
    using Keeps::Keeps;
    bool Accept(const ::Zelk::Storekeeper::Item& item, EDrawerType type) override;
    void Draw(const ::Zelk::Storekeeper::Item& current, const ::Zelk::Storekeeper::Item& relative,
              IParameterDrawerProvider& provider) override;
};

// One row per kit parameter.
class ModBlueprintDrawer final : public IBlueprintInfoDrawer,
                                 private Platform::Di::Keeps<ItemDrawerNeeds<ModDatabase>> {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintInfoDrawer>;
    using Keeps::Keeps;
    bool Accept(const ::Zelk::Storekeeper::Item& item, EDrawerType type) override;
    void Draw(const ::Zelk::Storekeeper::Item& current, const ::Zelk::Storekeeper::Item& relative,
              IParameterDrawerProvider& provider) override;
};

// One row per consumable parameter.
class ConsumableBlueprintDrawer final : public IBlueprintInfoDrawer,
                                        private Platform::Di::Keeps<ItemDrawerNeeds<ConsumableDatabase>> {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintInfoDrawer>;
    using Keeps::Keeps;
    bool Accept(const ::Zelk::Storekeeper::Item& item, EDrawerType type) override;
    void Draw(const ::Zelk::Storekeeper::Item& current, const ::Zelk::Storekeeper::Item& relative,
              IParameterDrawerProvider& provider) override;
};

// The tool's durability.
class ToolBlueprintDrawer final : public IBlueprintInfoDrawer,
                                  private Platform::Di::Keeps<ItemDrawerNeeds<ToolDatabase>> {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintInfoDrawer>;
    using Keeps::Keeps;
    bool Accept(const ::Zelk::Storekeeper::Item& item, EDrawerType type) override;
    void Draw(const ::Zelk::Storekeeper::Item& current, const ::Zelk::Storekeeper::Item& relative,
              IParameterDrawerProvider& provider) override;
};

// One parameter row: the localized name, the value text in the row's colour, and an arrow that
// points up (red) or down (orange) by the sign of Float.
class BlueprintLocalizedLevelItemStatBehaviour final : public Dudero::AWidget,
                                                       public Ecs::Duderos::IOnFloatChangedListener,
                                                       public Ecs::Duderos::IOnLabelChangedListener,
                                                       public Ecs::Duderos::IOnStringChangedListener,
                                                       public Ecs::Duderos::IOnColorChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Parameter; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;
    void OnLabelChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;

    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _label;
    Platform::Engine::Ref<::Ui::Styles::UiColoredBehaviour> _arrows;
    Platform::Engine::Ref<Platform::Ui::Label> _statCount;
};

} // namespace Stations::Ui
