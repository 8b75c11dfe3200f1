/*
 * Runs the screen of a station that offers just its first active item recipe. The window's Open
 * gives the station to the panel, which keeps only its id and looks the entity up again when it
 * shows. Showing ties the view, the queue panel and the listener to that station; Tick then
 * refreshes the queue until hiding releases them. Clicks on the craft widget go through the queue
 * panel, and the listener passes craft, claim and unlock requests to the processor with the
 * station and the selected recipe. Separately, the window links its element to the station.
 */
#include "ui/stations/UniqueStationWindow.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "world/stations/craft/StationCraft.h"

#include <functional>
#include <string>

namespace Stations::Ui {

namespace {

using ::Blueprints::EBlueprintType;
using ::Ecs::Duderos::DuderoContextExtensions;
using ::Ecs::Duderos::EUiType;

::Blueprints::BlueprintRef FirstItemBlueprint(const StructureEntity& station) {
    // A station without the blueprints component is treated like one with no matching recipe: both
    // give a null reference.
    if (!station.hasBlueprints()) return nullptr;
    return station.blueprints().FindFirstElement(EBlueprintType::Item, -1, false);
}

} // namespace

// Ignored when no station is set, as after Hide, or when the station has no item recipe.
void UniqueStationPanelListener::OnCraft() {
    if (_station == nullptr || _selectedBlueprint.Value().empty()) return;
    _processor.Craft(*_station, _selectedBlueprint);
}

void UniqueStationPanelListener::OnClaim(std::int32_t index) {
    // Nothing is selected only on a station without an item recipe, whose queue holds nothing.
    if (_station == nullptr || _selectedBlueprint.Value().empty()) return;
    _processor.Claim(*_station, _selectedBlueprint, index);
}

// Unlike crafting and claiming, unlocking needs no selected recipe, only a station.
void UniqueStationPanelListener::OnUnlock() {
    if (_station == nullptr) return;
    _processor.Unlock(*_station);
}

void UniqueStationPanelListener::SetView(UniqueStationPanelView& view) {
    _view = &view;
    // The listener passes itself along, which is how the queue panel reaches its OnCraft, OnClaim
    // and OnUnlock.
    if (StationBlueprintQueuePanelView* queueView = view.BlueprintQueuePanel.Get()) _queue.SetView(*queueView, *this);
}

bool UniqueStationPanelListener::SetStation(StructureEntity& station) {
    _station = &station;
    // The queue is opened before the recipe is looked for, so a station without one still has its
    // queue panel opened.
    _queue.Open(station);
    const ::Blueprints::BlueprintRef first = FirstItemBlueprint(station);
    // Assigned in both cases, so a recipe selected for an earlier station cannot carry over.
    _selectedBlueprint = first ? first->Id : ::Blueprints::BlueprintId{};
    if (!first) return false;
    _queue.Select(*first, _craft.CanCraft(station, first->Id));
    return true;
}

// Keeps the recipe chosen at opening and only works out anew whether it can be crafted, for when
// the station's state has changed while the screen is open.
void UniqueStationPanelListener::Reselect() {
    if (_station == nullptr || _selectedBlueprint.Value().empty()) return;
    const auto& blueprint = _station->blueprints().GetById(_selectedBlueprint);
    _queue.Select(*blueprint, _craft.CanCraft(*_station, blueprint->Id));
}

// The selected id stays set; the cleared station is what makes later calls return early.
void UniqueStationPanelListener::Hide() {
    _queue.Clear();
    _queue.Forget();
    _station = nullptr;
}

UniqueStationPanel::UniqueStationPanel(const UniqueStationPanelNeeds& needs) : Keeps(needs) {}

UniqueStationPanel::~UniqueStationPanel() { _disposable.Dispose(); }

// Fails with a clear message instead of handing on a null view; it must be called only once the
// panel's view is loaded.
UniqueStationPanelView& UniqueStationPanel::View() const {
    UniqueStationPanelView* view = GetView<UniqueStationPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[UniqueStationPanel] The panel's view is not a UniqueStationPanelView",
                                  "Load the panel first, from an asset whose view is a UniqueStationPanelView");
    }
    return *view;
}

void UniqueStationPanel::Close() { _windowOpener.RootWindow(); }

DuderoEntity* UniqueStationPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second call returns the existing element, since running on would subscribe the buttons and
    // widgets again and one click would act twice.
    if (DuderoEntity* built = UiElement()) return built;
    UniqueStationPanelView& view = View();
    // The subscriptions capture this, so they go into _disposable, which both Dispose and the
    // destructor release.
    const auto subscribe = [this](Platform::Ui::Button* button) {
        if (button == nullptr) return;
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this] {
            Close();
        }).AddTo(_disposable);
    };
    subscribe(view.CloseButton.Get());
    if (::Ui::Styles::UiButtonBehaviour* busy = view.QueueIsBusyButton.Get()) subscribe(busy->Button.Get());
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    Platform::Ui::Button* close = view.CloseButton.Get();
    // The element is made even without a close button in the view; it then has no owner object.
    DuderoEntity* closeElement = DuderoContextExtensions::Create(context, *element, CloseButtonName, EUiType::Button,
                                                                 {}, close != nullptr ? &close->Owner() : nullptr);
    closeElement->AddJoint("Root.Hud");
    closeElement->AddQuadrant(Zelk::Extensions::EQuadrant::Backward, 90.0f);
    closeElement->ReplacePointerType(::Ecs::Duderos::EPointerType::Arrow);
    StationBlueprintQueuePanelView* queueView = view.BlueprintQueuePanel.Get();
    if (queueView == nullptr) return element;
    // Reuses a child element that already bears the widget's name and builds one only if there is
    // none, so a widget does not get two elements.
    const auto widget = [&](Dudero::AUiElementBehaviour* behaviour, std::function<void()> onClick) {
        if (behaviour == nullptr) return;
        DuderoEntity* built =
            DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*element, behaviour->Name()));
        if (built == nullptr) built = behaviour->BuildHierarchy(context, element);
        // A widget without click subscribers is reported and left unconnected; the rest of the
        // panel is still built.
        if (!built->hasOnClickedSubscribers()) {
            D::Error("[UniqueStationPanel]", built->name().Value,
                     "the widget is not a button; its clicks are not heard");
            return;
        }
        // The handler is copied into the subscription because the lambda's parameter is gone by
        // the time of a click.
        DuderoContextExtensions::SubscribeOnClick(*built, [onClick](DuderoEntity&) { onClick(); });
    };
    widget(queueView->CraftWidget.Get(), [this] { _queue.OnCraft(); });
    widget(queueView->TrackWidget.Get(), [this] { _queue.Track(); });
    BuildQueueHierarchy(context, *element, *queueView);
    return element;
}

void UniqueStationPanel::OnShowBegin() {
    _presenter.IsActive.Value(true);
    // Only the id was kept at opening, so a station that has since disappeared is found out here
    // and not through a stale pointer.
    StructureEntity* station = GetEntityWithId(_structures, _stationId);
    if (station == nullptr)
        throw Platform::Exception("[UniqueStationPanel] the station " + _stationId.ToString() + " does not exist");
    UniqueStationPanelView& view = View();
    const std::string id = station->hasStation() ? station->station().Id.Value() : std::string();
    // For a station id "Forge" the key is "Forge.Description".
    if (Zelk::Localization::LocalizationBehaviour* description = view.Description.Get())
        description->SetKey(id + ".Description");
    // Removes what an earlier opening left before the view and the new station are set. SetView
    // comes before SetStation, which opens the queue on that view.
    _queue.Clear();
    _listener.SetView(view);
    if (!_listener.SetStation(*station)) {
        D::Error("[UniqueStationPanel]",
                 "The unique station \"" + id + "\" has no active item recipe; its screen shows nothing to craft");
        // The screen stays open without a recipe. Returning here also protects the code below,
        // which dereferences the first recipe.
        return;
    }
    StationBlueprintQueuePanelView* queueView = view.BlueprintQueuePanel.Get();
    ::Ui::Styles::UiButtonBehaviour* craft = queueView != nullptr ? queueView->Craft.Get() : nullptr;
    if (craft == nullptr) return;
    // The add look: the recipe's product as the icon and "+" as the count.
    const ::Blueprints::BlueprintRef first = FirstItemBlueprint(*station);
    const ::Ui::IconSprite icon = _icons.Find(first->DefaultResult().Item);
    if (Platform::Ui::Image* image = craft->_image.Get()) {
        image->SetSprite(icon);
        // With no icon found the image object is switched off, so no blank picture shows.
        image->Owner().SetActive(icon != nullptr);
    }
    if (Platform::Ui::Label* count = craft->_countText.Get()) {
        count->Text("+");
        count->Owner().SetActive(true);
    }
}

// Refreshes only between OnShowBegin and OnHideBegin, which switch IsActive.
void UniqueStationPanel::Tick() {
    if (_presenter.IsActive.Value()) _queue.Refresh();
}

// The panel goes inactive first, so Tick stops refreshing before the listener clears the queue and
// lets go of the station.
void UniqueStationPanel::OnHideBegin() {
    _presenter.IsActive.Value(false);
    _listener.Hide();
    _save.Save(false);
}

UniqueStationWindow::UniqueStationWindow() = default;

UniqueStationWindow::~UniqueStationWindow() = default;

void UniqueStationWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    AddController<::Ui::Hud::BackgroundRootPanel>();
    // Kept so that Open can reach the panel; until this has run, Open throws.
    _panel = &AddController<UniqueStationPanel>();
}

// Both checks come before any state changes, so a refused call leaves the previous station in
// place.
void UniqueStationWindow::Open(StructureEntity* const& station) {
    if (station == nullptr) throw Platform::Exception("[UniqueStationWindow] opened with no station");
    if (_panel == nullptr) {
        throw Platform::Exception("[UniqueStationWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _panel->Open(*station);
    _station.Keep(*station);
    // On the first opening the element may not exist yet; LinkTo then does nothing and the station
    // stays kept for BuildHierarchy. On a later opening the existing element is relinked here.
    _station.LinkTo(UiElement());
}

DuderoEntity* UniqueStationWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    // Does nothing if Open has already linked the station or none was kept.
    _station.LinkTo(element);
    return element;
}

} // namespace Stations::Ui
