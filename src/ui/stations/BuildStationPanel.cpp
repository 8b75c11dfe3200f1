/*
 * Connects the repair screen's widgets to a presenter shared with the model.
 * BuildStationWindow::Open hands the station to the panel, which stores its id and name in the
 * presenter; this has to happen before the panel shows, because the model looks the station up by
 * that id. When showing begins, the panel fires OnOpen and sets IsActive, and while IsActive is
 * set Tick is passed on as OnTick. The model answers by writing presenter properties, and the
 * handlers made in BindViews copy those values onto child elements found by name. Button clicks go
 * the other way, as presenter events.
 */
#include "ui/stations/BuildStationPanel.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/stations/BuildStationPanelModel.h"

namespace Stations::Ui {

namespace {

using ::Blueprints::ECanProduce;
using Ecs::Duderos::DuderoContextExtensions;

template <typename T>
using Changed = Dudero::Delegate<void(const T&)>;

} // namespace

BuildStationPanel::BuildStationPanel(const BuildStationPanelNeeds& needs) : Keeps(needs) {}

BuildStationPanel::~BuildStationPanel() { _disposable.Dispose(); }

void BuildStationPanel::Dispose() { _disposable.Dispose(); }

void BuildStationPanel::Open(StructureEntity& station) {
    // An entity without an id is stored as None, so the id of the station shown before can't
    // linger in the presenter. The name has no such reset: without a station component the
    // previous StationName stays.
    _presenter.StationId.Value(station.hasId() ? station.id().Value : InstanceId::None());
    if (station.hasStation()) _presenter.StationName.Value(station.station().Id);
}

DuderoEntity* BuildStationPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A null element means the hierarchy has not been built yet. Later calls skip the build and
    // the move to the organizer, and just run Activate on the existing element.
    DuderoEntity* element = UiElement();
    if (element == nullptr) {
        // Checked before the base class builds, so a wrong asset fails with a clear message and
        // leaves neither a half-built hierarchy nor a stored panel name.
        if (GetView<BuildStationPanelView>() == nullptr) {
            throw Platform::Exception("[BuildStationPanel] The panel's view is not a BuildStationPanelView",
                                      "Load the panel first, from an asset whose view is a BuildStationPanelView");
        }
        element = APanelBuilder::BuildHierarchy(context, parent);
        _panelName = element->name().Value;
        // The view moves under the organizer's right column once the base build has returned. If
        // the organizer has no right panel at that moment, the view stays under the parent it was
        // built with.
        if (BuildStationPanelView* view = GetView<BuildStationPanelView>())
            if (Platform::Ui::RectTransform* right = _organizer.PanelRight.Value().Get())
                view->Owner().SetParent(&right->Owner());
        return element;
    }
    Activate();
    return element;
}

// Looks an element up by its full dotted name: with _panelName "A.Panel", Child("NoAds") searches
// for "A.Panel.NoAds". The result is null until BindViews has stored the context and the panel
// name is known, and callers treat null as a widget to skip. The lookup is repeated on each call,
// so no element pointer is kept between changes.
DuderoEntity* BuildStationPanel::Child(std::string_view name) const {
    if (_context == nullptr || _panelName.empty()) return nullptr;
    return DuderoContextExtensions::Find(*_context, _panelName + "." + std::string(name));
}

void BuildStationPanel::SetVisible(std::string_view name, bool visible) const {
    if (DuderoEntity* element = Child(name)) element->isVisible(visible);
}

// Shows at most one of five elements, the one matching the stored check. FailedDueTheResources,
// for example, shows NotEnoughResources and hides the other four, and a result outside these five
// hides them all. A new ECanProduce value needs its own line here to be seen.
void BuildStationPanel::ShowStates() const {
    const ECanProduce check = _presenter.CanUpgrade.Value();
    SetVisible("StartRepairButton", check == ECanProduce::Success);
    SetVisible("NotEnoughLevel", check == ECanProduce::FailedDuePlayerLevel);
    SetVisible("QuestNotComplete", check == ECanProduce::FailedQuestNotComplete);
    SetVisible("NotEnoughResources", check == ECanProduce::FailedDueTheResources);
    SetVisible("CompleteTutorial", check == ECanProduce::FailedTutorialNotComplete);
}

// Gives the two elements opposite states from AdsAvailable, so a change of that value always swaps
// one for the other.
void BuildStationPanel::ShowAds() const {
    const bool available = _presenter.AdsAvailable.Value();
    SetVisible("AdsButton", available);
    SetVisible("NoAds", !available);
}

void BuildStationPanel::BindViews(DuderoContext& context) {
    // The context and the name must both be set before the click calls below: they use Child at
    // once, and with either one missing it returns null and the buttons would stay unwired. The
    // name is taken from the element here because BuildHierarchy stores it only after the base
    // build returns.
    _context = &context;
    if (_panelName.empty() && UiElement() != nullptr) _panelName = UiElement()->name().Value;
    // Forwards a button's click to a presenter event. The inner lambda keeps a reference to that
    // event, so the presenter must outlive the button's subscription. A button that is absent or
    // has no clicked-subscribers component is passed over without an error.
    const auto click = [this](std::string_view name, Dudero::EventProperty<void>& event) {
        if (DuderoEntity* button = Child(name); button != nullptr && button->hasOnClickedSubscribers())
            DuderoContextExtensions::SubscribeOnClick(*button, [&event](DuderoEntity&) { event.Fire(); });
    };
    click("AdsButton", _presenter.OnAds);
    click("StartRepairButton", _presenter.OnStartRepair);
    click("UnlockButton", _presenter.OnUnlock);

    // The handler ignores the value it is given, as ShowAds reads the same property from the
    // presenter; the CanUpgrade handler below works likewise with ShowStates.
    _presenter.AdsAvailable.Subscribe(Changed<bool>::Of(*this, [this](const bool&) { ShowAds(); }), false);
    _presenter.AdsVisible.Subscribe(Changed<bool>::Of(*this,
                                                      [this](const bool& visible) {
                                                          SetVisible("AdsButton", visible);
                                                          SetVisible("NoAds", visible);
                                                      }),
                                    false);
    // The same text goes to two different components: the button takes it as its label, while
    // NoAds takes it as a plain string.
    _presenter.ButtonAdLabel.Subscribe(Changed<std::string>::Of(*this,
                                                                [this](const std::string& label) {
                                                                    if (DuderoEntity* ads = Child("AdsButton"))
                                                                        ads->ReplaceLabel(label);
                                                                    if (DuderoEntity* none = Child("NoAds"))
                                                                        none->ReplaceString(label);
                                                                }),
                                       false);
    _presenter.CanUpgrade.Subscribe(Changed<ECanProduce>::Of(*this, [this](const ECanProduce&) { ShowStates(); }),
                                    false);
    // The cost travels in the button's Level component, so whatever draws the price has to read it
    // from there.
    _presenter.UnlockCost.Subscribe(Changed<std::int32_t>::Of(*this,
                                                              [this](const std::int32_t& cost) {
                                                                  if (DuderoEntity* unlock = Child("UnlockButton"))
                                                                      unlock->ReplaceLevel(cost);
                                                              }),
                                    false);
    _presenter.Progress.Subscribe(Changed<float>::Of(*this,
                                                     [this](const float& progress) {
                                                         if (DuderoEntity* bar = Child("Progress"))
                                                             bar->ReplaceFloat(progress);
                                                     }),
                                  false);
    _presenter.NotEnoughLevel.Subscribe(Changed<std::string>::Of(*this,
                                                                 [this](const std::string& text) {
                                                                     if (DuderoEntity* level = Child("NotEnoughLevel"))
                                                                         level->ReplaceLabel(text);
                                                                 }),
                                        false);
    _presenter.QuestNotCompleteText.Subscribe(Changed<std::string>::Of(*this,
                                                                       [this](const std::string& text) {
                                                                           if (DuderoEntity* quest =
                                                                                   Child("QuestNotComplete"))
                                                                               quest->ReplaceLocalizationValue(text);
                                                                       }),
                                              false);
    // The id is the stem of two localization keys: an id "Forge" gives "Forge.Name" and
    // "Forge.Description". Renaming a station id therefore means renaming both keys.
    _presenter.StationName.Subscribe(
        Changed<::Stations::StationId>::Of(*this,
                                           [this](const ::Stations::StationId& id) {
                                               if (DuderoEntity* name = Child("StationName"))
                                                   name->ReplaceLocalizationKey(id.Value() + ".Name");
                                               if (DuderoEntity* text = Child("StationDescription"))
                                                   text->ReplaceLocalizationKey(id.Value() + ".Description");
                                           }),
        false);
    _presenter.RepairTime.Subscribe(Changed<float>::Of(*this,
                                                       [this](const float& seconds) {
                                                           DuderoEntity* time = Child("DescriptionRepairTime");
                                                           if (time == nullptr) return;
                                                           // Times under three seconds are hidden rather than
                                                           // shown: 2.9 hides the element, while 90.7 is cut to
                                                           // 90 and shown. The new time is written before the
                                                           // element is made visible, so it does not appear
                                                           // with the old one.
                                                           if (seconds < 3.0F) {
                                                               time->isVisible(false);
                                                               return;
                                                           }
                                                           time->ReplaceTime(static_cast<std::int32_t>(seconds));
                                                           time->isVisible(true);
                                                       }),
                                    false);
    _presenter.TimeRemain.Subscribe(Changed<float>::Of(*this,
                                                       [this](const float& left) {
                                                           DuderoEntity* timer = Child("RepairTimer");
                                                           if (timer == nullptr) return;
                                                           // The countdown system writes Time beside Timer.
                                                           if (!timer->hasTime()) timer->AddTime(0);
                                                           // The timer gets a start stamp from the realtime
                                                           // clock together with the seconds left from that
                                                           // moment. The two belong together, so a new
                                                           // remaining time always comes with a new stamp.
                                                           timer->ReplaceTimer(_clock.RealtimeTimestamp(),
                                                                               static_cast<double>(left), false);
                                                       }),
                                    false);
    // The two containers exclude each other: the offer to repair is visible exactly when no repair
    // is marked as running.
    _presenter.InProgress.Subscribe(Changed<bool>::Of(*this,
                                                      [this](const bool& running) {
                                                          SetVisible("RepairContainer", !running);
                                                          SetVisible("InProgressContainer", running);
                                                      }),
                                    false);
    _presenter.Blueprint.Subscribe(
        Changed<::Blueprints::BlueprintRef>::Of(*this,
                                                [this](const ::Blueprints::BlueprintRef& blueprint) {
                                                    DuderoEntity* icon = Child("StationIcon");
                                                    // The model stores an empty blueprint when the
                                                    // station has no upgrade at its level, so the
                                                    // reference is tested before use; the previous icon
                                                    // then stays.
                                                    if (icon == nullptr || !blueprint) return;
                                                    icon->ReplaceIcon(_icons.Find(blueprint->DefaultResult().Item));
                                                }),
        false);
}

void BuildStationPanel::BindModels() { _model.Bind(); }

// Brings the presenter up to date with the view and the station's queue. IsInProgress finds the
// station through StationId, so the panel's Open must have stored it first. The ingredients'
// rectangle has to be in the presenter before OnOpen fires, since the model hands it to the
// ingredient panel there.
void BuildStationPanel::Activate() {
    if (BuildStationPanelView* view = GetView<BuildStationPanelView>())
        _presenter.ResourceContainer.Value(view->ResourceContainer.Get());
    _presenter.InProgress.Value(_model.IsInProgress());
    // Fired by hand so that the name and description are written again even though the value
    // itself has not been changed here.
    _presenter.StationName.Fire();
}

void BuildStationPanel::OnShowBegin() {
    // OnOpen goes out before IsActive is set, so the model is told of the opening before Tick may
    // forward its first OnTick, which relies on the Duration set there.
    _presenter.OnOpen.Fire(_panelName);
    _presenter.IsActive.Value(true);
}

void BuildStationPanel::OnHideBegin() { _presenter.IsActive.Value(false); }

void BuildStationPanel::Tick() {
    if (_presenter.IsActive.Value()) _presenter.OnTick.Fire();
}

BuildStationWindow::BuildStationWindow(const BuildStationWindowNeeds& needs) : Keeps(needs) {}

BuildStationWindow::~BuildStationWindow() = default;

// Two controllers are remembered because Open needs them later. Both pointers are null until this
// has run, which is how Open recognises a window that was not initialized.
void BuildStationWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    // Its right column holds the build panel, its left one the inventory.
    AddController<::Ui::Organizers::OrganizerPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Organizers::InventoryPanel>();
    _panel = &AddController<BuildStationPanel>();
    AddController<::Ui::Organizers::OrganizerContextMenuPanel>();
    AddController<::Ui::InventoryUi::DraggablePanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void BuildStationWindow::Open(StructureEntity* const& station) {
    // Both checks come before anything is written, so a refused opening leaves the presenter, the
    // station link and the context menu tracker as they were.
    if (station == nullptr) throw Platform::Exception("[BuildStationWindow] opened with no station");
    if (_panel == nullptr) {
        throw Platform::Exception("[BuildStationWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _panel->Open(*station);
    _station.Keep(*station);
    // Linked here to the element that exists now, and again in BuildHierarchy to the one just
    // built, so the link does not depend on which of the two runs first.
    _station.LinkTo(UiElement());
    // Uses the same ".Name" key as the panel's StationName handler, so the top label and the panel
    // show the same name.
    if (_topLabelPanel != nullptr && station->hasStation())
        _topLabelPanel->Set(TopIcon, station->station().Id.Value() + ".Name");
    _contextMenuTracker.Clear();
}

DuderoEntity* BuildStationWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    _station.LinkTo(element);
    return element;
}

void BuildStationWindow::Open() {
    if (_panel != nullptr) _contextMenuTracker.OnOpen(_presenter.IsActive.Value(), *_panel);
}

void BuildStationWindow::OnFocusLost() {
    AWindow::OnFocusLost();
    // IsActive is read after the base call, so the tracker sees any change that losing focus has
    // already made to it.
    _contextMenuTracker.OnBeforeHide(_presenter.IsActive.Value());
}

void BuildStationWindow::Back(bool isOpenedAsMain, bool isCurrentPopup) {
    AWindow::Back(isOpenedAsMain, isCurrentPopup);
    // Skipped in just one case: the window was opened as the main one and no popup is current. A
    // main window with a popup on top still reports the step back.
    if (!isOpenedAsMain || isCurrentPopup) _contextMenuTracker.OnBack();
}

} // namespace Stations::Ui
