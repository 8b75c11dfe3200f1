#pragma once

// The working station's crafting panel: its view, the listener that ties the recipe list and the
// queue panel to the selected recipe, the processor of craft, claim and unlock, and the presenter
// that tells whether the panel shows.

#include "core/ids/InstanceId.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/services/SmallServices.h"
#include "ui/stations/StationPanelListeners.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <string>

namespace Platform::Ui {
class Image;
class Label;
class RectTransform;
} // namespace Platform::Ui
namespace Saves {
class ISaveBridge;
}
namespace Stations {
class StationCraft;
}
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
class LocalizationBehaviour;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Stations::Ui {

class StationBlueprintListPanel;
class StationBlueprintListPanelView;
class StationBlueprintQueuePanel;
class StationBlueprintQueuePanelView;
class StationUpgradeController;
class UpgradeStationPanel;

// The view every station panel shares.
class BaseStationPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<StationBlueprintListPanelView> BlueprintListPanel;
    Platform::Engine::Ref<StationBlueprintQueuePanelView> BlueprintQueuePanel;
};

class StationPanelView : public BaseStationPanelView {
public:
    using BaseStationPanelView::BaseStationPanelView;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> StationName;
    Platform::Engine::Ref<Platform::Ui::Image> StationIcon;
    Platform::Engine::Ref<Platform::Ui::Label> StationLevel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> StationMaxLevel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> StationCompleteTutorial;
    Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour> UpgradeButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> UpgradeUnavailable;
};

// Whether the station panel shows; false at creation.
class StationPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    Dudero::MutableProperty<bool> IsActive{false};
    void Dispose() override { IsActive.Dispose(); }
};

// What StationPanelProcessor keeps.
struct StationPanelProcessorNeeds {
    StationBlueprintQueuePanel& _queue;
    ::Stations::StationCraft& _craft;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    DeferredMessageContext& _deferred;
};

// Craft, claim and unlock of a station screen; the unique station screen shares it.
class StationPanelProcessor final : private Platform::Di::Keeps<StationPanelProcessorNeeds> {
public:
    static constexpr const char* ResourcesMessage = "Окно ResourcePurchasingWindow удалено!";

    using Keeps::Keeps;

    // Throws ResourcesMessage when the stock is short, after the queue panel was re-selected.
    void Craft(StructureEntity& station, const ::Blueprints::BlueprintId& blueprint);
    void Claim(StructureEntity& station, const ::Blueprints::BlueprintId& blueprint, std::int32_t index);
    // The additional-slot window opens through the deferred queue; one message waits at a time.
    void Unlock(StructureEntity& station);

private:
    void Reselect(StructureEntity& station, const ::Blueprints::BlueprintId& blueprint);
};

// What StationPanelListener keeps.
struct StationPanelListenerNeeds {
    StationBlueprintQueuePanel& _queue;
    StationBlueprintListPanel& _list;
    ::Stations::StationCraft& _craft;
    UpgradeStationPanel& _upgrade;
    StationPanelProcessor& _processor;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// Ties the recipe list and the queue panel to the selected recipe, which outlives the window.
class StationPanelListener final : public IStationPanelListener,
                                   public IStationPanelSelectableListener,
                                   private Platform::Di::Keeps<StationPanelListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStationPanelListener, IStationPanelSelectableListener>;

    using Keeps::Keeps;

    void OnCraft() override;
    void OnClaim(std::int32_t index) override;
    void OnUnlock() override;
    void OnSelect(const ::Blueprints::BlueprintId& blueprint, bool isUpdatePanel) override;

    void SetView(BaseStationPanelView& view);
    void SetStation(StructureEntity& station);
    void Reselect(bool isUpdatePanel);
    void Refresh();
    void Clear();
    void Activate(Platform::Ui::RectTransform* container, const std::string& parentName);
    void Hide();

    const ::Blueprints::BlueprintId& SelectedBlueprint() const { return _selectedBlueprint; }

private:
    ::Blueprints::BlueprintId _selectedBlueprint{};
    Platform::Ecs::EntityRef<StructureEntity> _station{"StationPanelListener", Platform::Ecs::EOnDestroyed::LetGo};
    BaseStationPanelView* _view = nullptr;
};

// What StationPanel keeps.
struct StationPanelNeeds {
    const ::Ui::IIconDatabase& _icons;
    ::Saves::ISaveBridge& _save;
    StationPanelListener& _listener;
    ::Zelk::Statistics::IStatistics& _statistics;
    StructureContext& _structures;
    StationBlueprintQueuePanel& _queue;
    StationPanelPresenter& _presenter;
    StationUpgradeController& _upgrade;
};

class StationPanel final : public Tarvesk::Windows::APanelBuilder,
                           public Platform::Di::ITickable,
                           public Platform::Di::IDisposable,
                           public ::Ui::IUpdatablePanel,
                           private Platform::Di::Keeps<StationPanelNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable, ::Ui::IUpdatablePanel>;

    StationPanel(const StationPanelNeeds& needs, ::Shared::SharedContextProvider& shared);
    ~StationPanel() override;

    // Its element is "Panel" under the window's.
    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Open(StructureEntity& station);
    void Tick() override;
    void Dispose() override;
    bool IsActive() const override { return _presenter.IsActive.Value(); }
    void Update() override;
    void ButtonsRefresh();

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    StructureEntity* Station() const;
    StationPanelView& View() const;
    void Redraw();

    InstanceId _stationId = InstanceId::None();
    Platform::CompositeDisposable _disposable;
    SharedContext& _shared;
};

} // namespace Stations::Ui
