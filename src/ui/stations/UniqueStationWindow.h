#pragma once

// The screen of a station that makes one kind of thing: only the queue panel for the station's first
// active item recipe, the station's description and two ways back to the play screen. Crafting,
// claiming and unlocking go through the station window's processor.

#include "core/ids/InstanceId.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/services/SmallServices.h"
#include "ui/stations/StationPanelListeners.h"
#include "ui/stations/StructureLink.h"
#include "world/stations/keys/BlueprintId.h"

#include <cstdint>
#include <string>

namespace Platform::Ui {
class Button;
}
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

namespace Stations::Ui {

class StationBlueprintQueuePanel;
class StationBlueprintQueuePanelView;
class StationPanelProcessor;

class UniqueStationPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<StationBlueprintQueuePanelView> BlueprintQueuePanel;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour> QueueIsBusyButton;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Description;
};

// Whether the unique station panel shows; false at creation.
class UniqueStationPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    Dudero::MutableProperty<bool> IsActive{false};
    void Dispose() override { IsActive.Dispose(); }
};

// What UniqueStationPanelListener keeps.
struct UniqueStationPanelListenerNeeds {
    StationBlueprintQueuePanel& _queue;
    ::Stations::StationCraft& _craft;
    StationPanelProcessor& _processor;
};

// Ties the queue panel to the station's first active item recipe, chosen anew at every opening.
class UniqueStationPanelListener final : public IStationPanelListener,
                                         private Platform::Di::Keeps<UniqueStationPanelListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStationPanelListener>;
    using Keeps::Keeps;

    void OnCraft() override;
    void OnClaim(std::int32_t index) override;
    void OnUnlock() override;

    void SetView(UniqueStationPanelView& view);
    // Opens the queue panel on the station and selects its first active item recipe; false, with
    // nothing selected, when it has none.
    bool SetStation(StructureEntity& station);
    void Reselect();
    void Hide();

    const ::Blueprints::BlueprintId& SelectedBlueprint() const { return _selectedBlueprint; }

private:
    ::Blueprints::BlueprintId _selectedBlueprint{};
    Platform::Ecs::EntityRef<StructureEntity> _station{"UniqueStationPanelListener",
                                                       Platform::Ecs::EOnDestroyed::LetGo};
    UniqueStationPanelView* _view = nullptr;
};

// What UniqueStationPanel keeps.
struct UniqueStationPanelNeeds {
    ::Saves::ISaveBridge& _save;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    StructureContext& _structures;
    const ::Ui::IIconDatabase& _icons;
    UniqueStationPanelListener& _listener;
    StationBlueprintQueuePanel& _queue;
    UniqueStationPanelPresenter& _presenter;
};

class UniqueStationPanel final : public Tarvesk::Windows::APanelBuilder,
                                 public Platform::Di::ITickable,
                                 public Platform::Di::IDisposable,
                                 public ::Ui::IUpdatablePanel,
                                 private Platform::Di::Keeps<UniqueStationPanelNeeds> {
public:
    static constexpr const char* CloseButtonName = "CloseButton";

    using Injection =
        Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable, ::Ui::IUpdatablePanel>;

    explicit UniqueStationPanel(const UniqueStationPanelNeeds& needs);
    ~UniqueStationPanel() override;

    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Open(StructureEntity& station) { _stationId = station.id().Value; }
    void Tick() override;
    void Dispose() override { _disposable.Dispose(); }
    bool IsActive() const override { return _presenter.IsActive.Value(); }
    void Update() override { _listener.Reselect(); }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    UniqueStationPanelView& View() const;
    void Close();

    InstanceId _stationId = InstanceId::None();
    Platform::CompositeDisposable _disposable;
};

class UniqueStationWindow final : public Tarvesk::Windows::AWindow,
                                  public Tarvesk::Windows::IOpenWindow<StructureEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;

    UniqueStationWindow();
    ~UniqueStationWindow() override;

    const std::string& Name() const override { return _name; }
    // Relinks an element that exists at once; else the element is linked as it is built.
    void Open(StructureEntity* const& station) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "UniqueStation";
    UniqueStationPanel* _panel = nullptr;
    StructureLink _station{"UniqueStationWindow"};
};

} // namespace Stations::Ui
