#pragma once

// The upgrade screen's panel: a built station's current and next level, the upgrade's icon,
// ingredients and time, the item blueprints the next level brings and the state texts of why the
// upgrade cannot start; a running-upgrade view counts down while the station is in upgrade mode.

#include "core/ids/InstanceId.h"
#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/stations/StationPanel.h"
#include "world/stations/craft/ECanProduce.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Duderos {
class AdvertiseButtonBehaviour;
}
namespace Platform::Ui {
class Image;
class Label;
class RectTransform;
} // namespace Platform::Ui
namespace Stations {
class StationCraft;
class UpgradeStationProcessor;
} // namespace Stations
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class UiButtonBehaviour;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Stations::Ui {

class IngredientPanel;
class UpgradeStationPanelPresenter;

// An object shown exactly when the craft check is one of its kinds.
struct StateElement {
    std::vector<::Blueprints::ECanProduce> Types;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Element;
};

class UpgradeStationPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Image> BigIcon;
    Platform::Engine::Ref<Platform::Ui::Label> MinMaxLevel;
    Platform::Engine::Ref<Platform::Ui::Label> CurrentLevel;
    Platform::Engine::Ref<Platform::Ui::Label> NextLevel;
    Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour> UpgradeButton;
    Platform::Engine::Ref<Platform::Ui::Label> UpgradeButtonText;
    Platform::Engine::Ref<Platform::Ui::Label> NotEnoughLevel;
    Platform::Engine::Ref<Platform::Ui::Label> NotEnoughResources;
    Platform::Engine::Ref<Platform::Engine::SceneObject> BlueprintTimeRoot;
    Platform::Engine::Ref<Platform::Ui::Label> BlueprintTime;
    Platform::Engine::Ref<Platform::Engine::SceneObject> TimerRoot;
    Platform::Engine::Ref<Platform::Ui::Label> Timer;
    Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour> WatchAdButton;
    Platform::Engine::Ref<Ecs::Duderos::AdvertiseButtonBehaviour> AdButton;
    Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour> CantWatchAdButton;
    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
    std::vector<Platform::Engine::Ref<Platform::Ui::Image>> NewItemBlueprints;
    Platform::Engine::Ref<Platform::Engine::SceneObject> CraftPanel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> TimePanel;
    Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour> WhereToFindButton;
    Platform::Engine::Ref<Platform::Ui::Label> CompleteTutorialText;
    std::vector<StateElement> StateButtons;
};

// The station panel's view with a place for the upgrade panel.
class StationUpgradePanelView final : public StationPanelView {
public:
    using StationPanelView::StationPanelView;
    Platform::Engine::Ref<Platform::Ui::RectTransform> UpgradePanelContainer;
};

// The view of the element that opens the upgrade screen; it has no widgets of its own.
class UpgradeOpenerPanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What UpgradeStationPanel keeps.
struct UpgradeStationPanelNeeds {
    const ::Ui::IIconDatabase& _icons;
    IngredientPanel& _ingredients;
    ::Stations::UpgradeStationProcessor& _upgrades;
    StructureContext& _structures;
    ::Ecs::IClock& _clock;
    const ::Zelk::Localization::ILocalization& _localization;
    ::Stations::StationCraft& _craft;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    UpgradeStationPanelPresenter& _presenter;
    DuderoContext& _dudero;
};

class UpgradeStationPanel final : public Tarvesk::Windows::APanelBuilder,
                                  public Platform::Di::ITickable,
                                  public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<UpgradeStationPanelNeeds> {
public:
    static constexpr const char* RefusedMessage = "Окно ResourcePurchasingWindow удалено!";

    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;

    explicit UpgradeStationPanel(const UpgradeStationPanelNeeds& needs);
    ~UpgradeStationPanel() override;

    // Its element is "Upgrade" under the window's.
    std::string PanelName() const override { return "Upgrade"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Open(StructureEntity& station);
    void Clear();
    void Tick() override;
    void Dispose() override;

    // The view's state for the station: the two views, the time, the buttons and the new blueprints.
    void OnUiRefresh(StructureEntity& station);
    // Starts the upgrade and returns to the root window; throws RefusedMessage unless it may start.
    void OnUpgrade();
    void OnBoost();

    StructureEntity* Station() const;
    const ::Blueprints::BlueprintRef& UpgradeBlueprint() const { return _upgradeBlueprint; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    UpgradeStationPanelView* View() const { return GetView<UpgradeStationPanelView>(); }
    void InitializePanel(StructureEntity& station);
    void ShowButtons(StructureEntity& station);
    void ShowNewBlueprints(StructureEntity& station);
    void SetUpIngredients();

    std::int64_t _lastUpdate = 0;
    InstanceId _stationId = InstanceId::None();
    const ::Blueprints::BlueprintEntry* _entry = nullptr;
    ::Blueprints::BlueprintRef _upgradeBlueprint;
    Platform::CompositeDisposable _disposable;
};

} // namespace Stations::Ui
