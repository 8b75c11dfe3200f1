#pragma once

// The location window's panel: what it shows of a location is drawn by the first drawer that takes
// the location's state, its header by every header listener that takes the location, and its
// buttons travel, reset the location's countdown or buy energy.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "startup/scenes/keys/LocationId.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "world/map/ui/LocationPanelView.h"

#include <memory>
#include <string>
#include <vector>

class MapEntity;
class SharedContext;

namespace Ecs::Maps {
class MapLocationDataModel;
class RunController;
} // namespace Ecs::Maps
namespace Shared {
class MapContextProvider;
class SharedContextProvider;
} // namespace Shared
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}

namespace Map::Ui {

class EnterNodeController;

// Draws the window for one state of a location: the first drawer in binding order that accepts the
// location's project-wide entity draws it, and is ticked while the window shows.
class IMapLocationDrawer {
public:
    virtual ~IMapLocationDrawer() = default;
    virtual bool IsAccept(MapEntity& location) = 0;
    virtual void Redraw(MapEntity& location, LocationPanelView& view) = 0;
    virtual void Tick(MapEntity& location, LocationPanelView& view) = 0;
};

// Fills the window's header; every listener that accepts the location applies, in binding order.
class ILocationPanelDrawerListener {
public:
    virtual ~ILocationPanelDrawerListener() = default;
    virtual bool Accept(MapEntity& location) = 0;
    virtual void Apply(MapEntity& location, LocationPanelView& view) = 0;
};

// What LocationPanelDrawerProvider keeps.
struct LocationPanelDrawerProviderNeeds {
    std::vector<ILocationPanelDrawerListener*> _listeners;
};

class LocationPanelDrawerProvider final : private Platform::Di::Keeps<LocationPanelDrawerProviderNeeds> {
public:
    explicit LocationPanelDrawerProvider(const LocationPanelDrawerProviderNeeds& needs) : Keeps(needs) {}

    void Redraw(MapEntity& location, LocationPanelView& view);
};

// The location the window shows, the no-energy event the map's analytics count, and whether the
// window shows.
class LocationPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    LocationPanelPresenter();

    void Dispose() override { APresenter::Dispose(); }

    std::unique_ptr<Dudero::IMutableProperty<Plan::LocationId>> CurrentLocation;
    std::unique_ptr<Dudero::IEventProperty<void>> OnNoEnergy;

protected:
    void OnDispose() override;
};

// What LocationPanel keeps.
struct LocationPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
    EnterNodeController& _enter;
    Ecs::Maps::RunController& _run;
    Ecs::Maps::MapLocationDataModel& _model;
    std::vector<IMapLocationDrawer*> _drawers;
    ::Shared::MapContextProvider& _map;
    LocationPanelDrawerProvider& _headers;
    LocationPanelPresenter& _presenter;
    const ::Ui::IIconDatabase& _icons;
};

class LocationPanel final : public ALocationPanel,
                            public Platform::Di::ITickable,
                            public Platform::Di::IDisposable,
                            private Platform::Di::Keeps<LocationPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ALocationPanel, Platform::Di::ITickable, Platform::Di::IDisposable>;

    static constexpr const char* ElementName = "Location";
    static constexpr const char* RunElement = "Run";
    static constexpr const char* RunFreeElement = "RunFree";
    static constexpr const char* CloseElement = "Close";
    static constexpr const char* CloseJoint = "Root.Map";
    static constexpr const char* MotorcycleIcon = "Ui.Motorcycle";
    static constexpr const char* MotorcycleGoKey = "Ui.Motorcycle.LocationPanel.Go.Button";
    static constexpr const char* GoToKey = "Ui.Share.GoTo";

    LocationPanel(const LocationPanelNeeds& needs, ::Shared::SharedContextProvider& shared);

    std::string PanelName() const override { return ElementName; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Open(MapEntity& location) override;
    void Tick() override;
    void Dispose() override { _disposables.Dispose(); }

    const std::string& Location() const { return _location; }
    // The drawer of the last showing; none while no drawer ever accepted.
    IMapLocationDrawer* Drawer() const { return _drawer; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    LocationPanelView& PanelView() const;
    void Initialize(LocationPanelView& view);
    void Subscribe(const Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour>& button, std::function<void()> action);
    void Run();

    std::string _location;
    IMapLocationDrawer* _drawer = nullptr;
    // A drawer whose tick failed is not ticked again until the window shows anew.
    bool _tickFailed = false;
    SharedContext& _shared;
    Platform::CompositeDisposable _disposables;
};

} // namespace Map::Ui
