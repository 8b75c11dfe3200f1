/*
 * Runs the location window from wiring its buttons to drawing and ticking the shown location. The
 * hierarchy is built once from a loaded view, Open then stores the location's name, and showing
 * the window looks the entity up by that name, picks a drawer and fills the header. While the
 * presenter is active, each tick goes to the picked drawer. The panel keeps the name and not the
 * entity, so button clicks and ticks act on whatever location was opened last.
 */
#include "world/map/ui/LocationPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/MapLocationDataModel.h"
#include "world/map/RunController.h"
#include "world/map/ui/EnterNodeController.h"

#include <exception>

namespace Map::Ui {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;

// There is no break after a match: when two listeners accept the same location, the later one
// overwrites the parts both write.
void LocationPanelDrawerProvider::Redraw(MapEntity& location, LocationPanelView& view) {
    for (ILocationPanelDrawerListener* listener : _listeners) {
        if (listener->Accept(location)) listener->Apply(location, view);
    }
}

LocationPanelPresenter::LocationPanelPresenter()
    : CurrentLocation(std::make_unique<Dudero::MutableProperty<Plan::LocationId>>()),
      OnNoEnergy(std::make_unique<Dudero::EventProperty<void>>()) {}

void LocationPanelPresenter::OnDispose() {
    CurrentLocation->Dispose();
    OnNoEnergy->Dispose();
}

LocationPanel::LocationPanel(const LocationPanelNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

// For callers that cannot go on without a view. Tick asks GetView itself, because there a missing
// view only means nothing to update.
LocationPanelView& LocationPanel::PanelView() const {
    LocationPanelView* view = GetView<LocationPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[LocationPanel] The panel's view is not a loaded LocationPanelView",
                                  "Load the panel first, from an asset whose view is a LocationPanelView");
    }
    return *view;
}

DuderoEntity* LocationPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) throw Platform::Exception("[LocationPanel] The panel has no parent element");
    // A parent named Root is searched for Root.Location. Returning the element already built also
    // keeps Initialize from running again, which would subscribe each button twice and make one
    // click reset or buy twice.
    if (DuderoEntity* built = DuderoContextExtensions::Find(context, parent->name().Value + "." + ElementName))
        return built;
    LocationPanelView& view = PanelView();
    Initialize(view);
    DuderoEntity* element = CreateOwnElement(context, parent, &view.Owner());
    // Advert buttons add their own elements under the panel's, so the panel's element has to exist
    // first.
    for (const auto& advert : view.AdsButtons) {
        if (Ecs::Duderos::AdvertiseButtonBehaviour* button = advert.Get()) button->BuildHierarchy(context, element);
    }
    // A button the view lacks yields a null object; its element is created all the same, so the
    // element names do not depend on the view's parts.
    const auto objectOf = [](const Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour>& button) {
        return button.Get() != nullptr ? &button.Get()->Owner() : nullptr;
    };
    DuderoContextExtensions::Create(context, *element, RunElement, EUiType::Button, {}, objectOf(view.RunButton));
    DuderoContextExtensions::Create(context, *element, RunFreeElement, EUiType::Button, {},
                                    objectOf(view.RunFreeButton));
    Platform::Ui::Button* close = view.CloseWindowButton.Get();
    DuderoEntity* closeElement = DuderoContextExtensions::Create(context, *element, CloseElement, EUiType::Button, {},
                                                                 close != nullptr ? &close->Owner() : nullptr);
    closeElement->AddJoint(CloseJoint);
    return element;
}

// Does nothing when the view lacks the button or the styled button has no inner Button. The
// subscription is kept in _disposables, so Dispose ends it; the actions capture this and must not
// outlive the panel.
void LocationPanel::Subscribe(const Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour>& button,
                              std::function<void()> action) {
    ::Ui::Styles::UiButtonBehaviour* styled = button.Get();
    if (styled == nullptr || styled->Button.Get() == nullptr) return;
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*styled->Button.Get(), std::move(action))
        .AddTo(_disposables);
}

// The actions read _location when clicked, not when subscribed, so this single wiring serves each
// location opened later. The paired reset and energy buttons differ only in the purchase method
// they pass.
void LocationPanel::Initialize(LocationPanelView& view) {
    ShowPart(view.WalkButton, false);
    Subscribe(view.RunButton, [this] { Run(); });
    Subscribe(view.RunFreeButton, [this] { Run(); });
    Subscribe(view.EnterButton, [this] { _enter.Open(_location); });
    Subscribe(view.ResetLocationButton, [this] { _model.TryReset(_location, Trade::EPurchaseMethod::Currency); });
    Subscribe(view.ResetAdsLocationButton, [this] { _model.TryReset(_location, Trade::EPurchaseMethod::Advertise); });
    Subscribe(view.BuyEnergyButton, [this] { _model.BuyEnergy(Trade::EPurchaseMethod::Currency); });
    Subscribe(view.FreeEnergyButton, [this] { _model.BuyEnergy(Trade::EPurchaseMethod::Advertise); });
    // The close button is a plain Button without the styled wrapper, so it cannot go through
    // Subscribe and is wired here by hand.
    if (Platform::Ui::Button* close = view.CloseWindowButton.Get()) {
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*close, [this] {
            _windows.RootWindow();
        }).AddTo(_disposables);
    }

    // The travel button rides the motorcycle once the player has one.
    const bool motorcycle = _shared.hasMotorcycle() && _shared.motorcycle().Value;
    ShowPart(view.RunButtonImage, motorcycle);
    // The icon is looked up only when it will be seen; without a motorcycle the image part is
    // hidden and its sprite left alone.
    if (motorcycle) {
        if (Platform::Ui::Image* image = view.RunButtonImage.Get()) image->SetSprite(_icons.Find(MotorcycleIcon));
    }
    ShowKey(view.RunButtonLabel, motorcycle ? MotorcycleGoKey : GoToKey);
}

// Serves both the paid and the free travel button. The entity is looked up anew at the click; if
// it is gone or has no location component, the error is logged and the window stays open.
// Otherwise the root window opens whether or not the run could start, as the result of RunToIfCan
// is not used here.
void LocationPanel::Run() {
    MapEntity* location = ::GetEntityWithName(_map.Context(), _location);
    if (location == nullptr || !location->hasLocation()) {
        D::Error("[LocationPanel]", "No map location [" + _location + "] to run to");
        return;
    }
    _run.RunToIfCan(location->location().Name);
    _windows.RootWindow();
}

// Must come before the window shows, since OnShowBegin finds the entity by the name stored here.
// Missing components give an empty name or a default id, so no value of the previous location is
// left behind.
void LocationPanel::Open(MapEntity& location) {
    _location = location.hasName() ? location.name().Value : std::string();
    _presenter.CurrentLocation->Value(location.hasLocation() ? location.location().Name : Plan::LocationId());
}

void LocationPanel::OnShowBegin() {
    _presenter.IsActive->Value(true);
    _model.SetName(_location);
    _tickFailed = false;
    MapEntity* location = ::GetEntityWithName(_map.Context(), _location);
    if (location == nullptr) {
        D::Error("[LocationPanel]", "No map location [" + _location + "] to show");
        return;
    }
    LocationPanelView& view = PanelView();
    // Every button a state may offer is hidden first, so a drawer only has to show its own and
    // none is left from the last showing.
    ShowPart(view.EnterButton, false);
    ShowPart(view.ResetLocationButton, false);
    ShowPart(view.ResetAdsLocationButton, false);
    ShowPart(view.RunButton, false);
    ShowPart(view.RunFreeButton, false);
    ShowPart(view.BuyEnergyButton, false);
    ShowPart(view.FreeEnergyButton, false);
    // With no drawer taking the location, the one of the last showing draws it again.
    for (IMapLocationDrawer* drawer : _drawers) {
        if (drawer->IsAccept(*location)) {
            _drawer = drawer;
            break;
        }
    }
    // The drawer goes before the headers, so where both write the same part the header's value
    // stays.
    if (_drawer != nullptr) _drawer->Redraw(*location, view);
    _headers.Redraw(*location, view);
    // Fired at most once per showing, and by the model's answer alone, whichever drawer was
    // picked.
    if (!_model.CanTravel(_location)) _presenter.OnNoEnergy->Fire();
}

// This also stops the drawer's ticks, as Tick returns early while IsActive is false.
void LocationPanel::OnHideBegin() { _presenter.IsActive->Value(false); }

void LocationPanel::Tick() {
    if (!_presenter.IsActive->Value() || _drawer == nullptr || _tickFailed) return;
    LocationPanelView* view = GetView<LocationPanelView>();
    if (view == nullptr) return;
    // The entity is asked of the model on each tick, inside the try, so a failing lookup is
    // handled like a failing drawer. Only Platform::Exception is caught; other exceptions pass to
    // the caller.
    try {
        _drawer->Tick(_model.GetEntity(_location), *view);
    } catch (const Platform::Exception& e) {
        // Once per showing: a failing state would otherwise report every frame.
        _tickFailed = true;
        D::Exception("[LocationPanel]", "The drawer of [" + _location + "] failed:", e.what());
    }
}

} // namespace Map::Ui
