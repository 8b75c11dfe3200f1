#pragma once

// The combat power window ("Root.CombatPower"): the player's power and level, and below them the
// suggestions for growing stronger that can be acted on now, each leading to its screen. The
// suggestions are rebuilt at every showing and whenever the equipped gear becomes upgradable or
// stops being so while the window shows.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRefList.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/combatpower/CombatPowerUiSettings.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Di {
class Container;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::UpgradeItems {
class IUpgradeItemHelper;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::CombatPowerPanel {

class CombatPowerWidgetPool;

// The panel's view model. Every property fires on each set; the panel subscribes without an
// immediate call.
class CombatPowerPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ~CombatPowerPanelPresenter() override;

    Dudero::EventProperty<void> Close;
    Dudero::EventProperty<void> RedrawElements;
    Dudero::MutableProperty<float> CombatPower{0.0f};
    Dudero::MutableProperty<std::int32_t> PlayerLevel{0};
    // The element the suggestions go in, and the panel's own element.
    Dudero::MutableProperty<DuderoEntity*> ElementsContainer{nullptr};
    Dudero::MutableProperty<DuderoEntity*> Parent{nullptr};

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

// Whether a suggestion is listed now, and what its button does (none: nothing).
struct CombatPowerElementData {
    bool Shown = false;
    std::function<void()> Action;
};

// What CombatPowerElementsDataProvider keeps. The windows it opens sit above this area, so they
// are opened by name from the scene's container.
struct CombatPowerElementsDataProviderNeeds {
    UmpireContext& _umpire;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    ItemsContext& _items;
    Ui::UpgradeItems::IUpgradeItemHelper& _upgradeItemHelper;
    Platform::Di::Container& _container;
};

class CombatPowerElementsDataProvider final : private Platform::Di::Keeps<CombatPowerElementsDataProviderNeeds> {
public:
    static constexpr std::string_view UpgradeItemWindowName = "UpgradeItem";
    static constexpr std::string_view PlayerMutationWindowName = "PlayerMutation";

    using Keeps::Keeps;

    // Throws for a type it does not know.
    CombatPowerElementData GetData(ECombatPowerElementType type);

private:
    // The first item the player owns that can be upgraded now, or none.
    ItemsEntity* FirstUpgradableItem();
    void OpenUpgradeItem();
    void OpenPlayerMutation();
};

// What CombatPowerPanelModel keeps.
struct CombatPowerPanelModelNeeds {
    const Zelk::Localization::ILocalization& _localization;
    CombatPowerPanelPresenter& _presenter;
    const Ui::IIconDatabase& _icons;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    UmpireContext& _umpire;
    CombatPowerWidgetPool& _pool;
    const CombatPowerUiSettings& _settings;
    CombatPowerElementsDataProvider& _dataProvider;
};

class CombatPowerPanelModel final : private Platform::Di::Keeps<CombatPowerPanelModelNeeds> {
public:
    static constexpr const char* ElementFormat = "CombatElement.{0}";

    using Keeps::Keeps;

    // Power and level read again; the suggestions on screen go back to the pool and those shown
    // now are taken anew.
    void Redraw();
    // Back to the scene's main window, not merely the previous one.
    void Close();

    const std::vector<DuderoEntity*>& Elements() const { return _elements.Entities(); }

private:
    void ReturnElements();

    Platform::Ecs::EntityRefList<DuderoEntity> _elements{"CombatPowerPanelModel"};
};

// What CombatPowerPanel keeps.
struct CombatPowerPanelNeeds {
    CombatPowerPanelPresenter& _presenter;
    CombatPowerPanelModel& _model;
};

// "Root.CombatPower.CombatPowerPanel".
class CombatPowerPanel final : public Tarvesk::Windows::APanelBuilder,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<CombatPowerPanelNeeds> {
public:
    static constexpr const char* LogTag = "[CombatPowerPanel]";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~CombatPowerPanel() override;

    void Dispose() override;

    // The power's text: the whole number, no decimals.
    static std::string PowerText(float power);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view name) const;

    DuderoContext* _dudero = nullptr;
    std::string _name;
    bool _disposed = false;
};

// What CanUpgradeEquippedChangePowerUiSystem keeps.
struct CanUpgradeEquippedChangePowerUiSystemNeeds {
    ItemsContext& _items;
    CombatPowerPanelPresenter& _presenter;
};

// The equipped gear became upgradable or stopped being so: the shown window redraws.
class CanUpgradeEquippedChangePowerUiSystem final
    : public ::Ecs::AReactiveSystem<ItemsEntity>,
      private Platform::Di::Keeps<CanUpgradeEquippedChangePowerUiSystemNeeds> {
public:
    explicit CanUpgradeEquippedChangePowerUiSystem(const CanUpgradeEquippedChangePowerUiSystemNeeds& needs);

protected:
    bool Filter(ItemsEntity*) override { return true; }
    void React(std::vector<ItemsEntity*>& entities) override;
};

// The popup "CombatPower": a background panel and the combat power panel.
class CombatPowerWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IPopUp {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "CombatPower";
};

} // namespace Ui::CombatPowerPanel
