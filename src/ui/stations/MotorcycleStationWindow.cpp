/*
 * Runs the motorcycle's storage panel: opens the container the station owns, shows its cells and
 * moves items in bulk. Control passes through the presenter: the panel fires events and writes
 * properties, BindModels routes them to the model, and the model writes its results back. Building
 * the panel fires OnActivated, which fills CellsValue; that creates widgets and fills CellsList,
 * which in turn sets the icons of locked cells. Hiding the panel fires OnClose, which undoes the
 * container's flags. The station must be set through OpenOn before the panel is built, since
 * activation looks the container up by it.
 */
#include "ui/stations/MotorcycleStationWindow.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/inventory/window/StationCells.h"

namespace Ui::Inventory {

using Ecs::Duderos::DuderoContextExtensions;
using Platform::Engine::SceneObject;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ETossSide;

void MotorcycleStationPresenter::Dispose() {
    Panel.Dispose();
    Station.Dispose();
    Container.Dispose();
    Active.Dispose();
    CellsList.Dispose();
    CellsValue.Dispose();
    PutAll.Dispose();
    TakeAll.Dispose();
    OnActivated.Dispose();
    OnClose.Dispose();
    OnClearEvent.Dispose();
}

// --- Model ---

void MotorcycleStationModel::OnPutAll() { _takeAll.TakeFrom(ETossSide::Other); }

void MotorcycleStationModel::OnTakeAll() { _takeAll.TakeFrom(ETossSide::Self); }

// Picks the first container owned by the station that has both cell settings and a container id,
// since OnActivated needs the id to build the cells. Null when there is none.
StorekeeperEntity* MotorcycleStationModel::OpenableContainer() const {
    for (StorekeeperEntity* container : GetEntitiesWithOwner(_storekeeper, _presenter.Station.Value())) {
        if (container->hasCellSettings() && container->hasContainer()) return container;
    }
    return nullptr;
}

void MotorcycleStationModel::OnActivated() {
    StorekeeperEntity* container = OpenableContainer();
    // A motorcycle without a container to enlarge has nothing to open or show.
    if (container == nullptr) return;
    container->isOpened(true);
    container->isTossOther(true);
    _presenter.Container.Value(container->container().Id);
    // The old widgets must go before CellsValue is written, because that write runs OnCells, which
    // adds to whatever CellsList still holds.
    OnClear();
    ::Ui::Organizers::CellList cells;
    _cellSettings.BuildCellsAndButtonsSettings(container->container().Id, cells);
    _presenter.CellsValue.Value(std::move(cells));
}

// The presenter's container is reset before the null check, so it ends as None even if the
// container entity has vanished. A second close then finds None and changes nothing.
void MotorcycleStationModel::OnClose() {
    const ContainerId id = _presenter.Container.Value();
    StorekeeperEntity* container = id == ContainerId::None() ? nullptr : GetEntityWithContainer(_storekeeper, id);
    _presenter.Container.Value(ContainerId::None());
    if (container == nullptr) return;
    container->isTossOther(false);
    container->isOpened(false);
}

// Works on a copy of the widget list and writes it back through the property, so that subscribers
// of CellsList hear of the change. OnCells does the same.
void MotorcycleStationModel::OnClear() {
    std::vector<InstanceId> widgets = _presenter.CellsList.Value();
    _cells.Clear(widgets);
    _presenter.CellsList.Value(std::move(widgets));
}

void MotorcycleStationModel::OnCells(const ::Ui::Organizers::CellList& cells) {
    std::vector<InstanceId> widgets = _presenter.CellsList.Value();
    _cells.Create(_presenter.Panel.Value(), _presenter.Station.Value(), ItemsContainer, cells, widgets);
    _presenter.CellsList.Value(std::move(widgets));
}

// Runs when CellsList changes and gives the locked icon to widgets whose type is anything other
// than Cell. Ids without a living element, and widgets without a cell type, are passed over.
void MotorcycleStationModel::OnCellsList(const std::vector<InstanceId>& widgets) {
    for (const InstanceId& id : widgets) {
        DuderoEntity* widget = GetEntityWithId(_dudero, id);
        if (widget == nullptr || !widget->hasContainerCellType()) continue;
        if (widget->containerCellType().Type != ::Ui::Organizers::EContainerCellType::Cell)
            widget->ReplaceIconId(LockedCellIcon);
    }
}

// --- Panel ---

DuderoEntity* MotorcycleStationPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The name is empty until BindViews has run once. Later builds look for the element under that
    // name and reuse it, falling back to a fresh build when it is gone.
    DuderoEntity* element = _name.empty() ? nullptr : DuderoContextExtensions::Find(context, _name);
    if (element == nullptr) element = APanelBuilder::BuildHierarchy(context, parent);
    // Written before OnActivated fires, because the cells created during activation are placed
    // using this id.
    _presenter.Panel.Value(element->id().Value);
    _presenter.OnActivated.Fire();
    return element;
}

void MotorcycleStationPanel::SetStation(const StructureEntity& station) {
    _presenter.Station.Value(station.id().Value);
}

// Remembers the panel's full name, connects both buttons and moves the view under the organizer's
// right side. A missing panel element or button throws here, so an incomplete view shows up when
// it is bound and not at the first tap.
void MotorcycleStationPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    if (panel == nullptr)
        throw Platform::Exception("[MotorcycleStationPanel] Views bound before the panel's element exists");
    _name = panel->name().Value;
    MotorcycleStationPresenter& presenter = _presenter;
    const auto click = [&context, this](const char* suffix, Dudero::EventProperty<>& event) {
        DuderoEntity* button = DuderoContextExtensions::Find(context, _name + suffix);
        if (button == nullptr)
            throw Platform::Exception(std::string("[MotorcycleStationPanel] The panel has no element \"") + _name +
                                          suffix + "\"",
                                      "The motorcycle panel's view must provide it");
        // The stored handler keeps a reference to the presenter's event, so the presenter must
        // outlive the button's subscription. The context is used only while binding.
        DuderoContextExtensions::SubscribeOnClick(*button, [&event](DuderoEntity&) { event.Fire(); });
    };
    click(".TakeAllButton", presenter.TakeAll);
    click(".PutAllButton", presenter.PutAll);
    // Without a view or a right-hand panel the view stays under its present parent.
    if (MotorcycleStationPanelView* view = GetView<MotorcycleStationPanelView>())
        if (Platform::Ui::RectTransform* right = _organizer.PanelRight.Value().Get())
            view->Owner().SetParent(&right->Owner());
}

// CellsValue and CellsList form a chain: OnCells writes CellsList, which triggers OnCellsList.
// OnCellsList must therefore not write CellsList itself, or it would set itself off again.
void MotorcycleStationPanel::BindModels() {
    MotorcycleStationModel& model = _model;
    _presenter.PutAll.Subscribe(Dudero::Delegate<void()>::Bind<&MotorcycleStationModel::OnPutAll>(model));
    _presenter.TakeAll.Subscribe(Dudero::Delegate<void()>::Bind<&MotorcycleStationModel::OnTakeAll>(model));
    _presenter.OnActivated.Subscribe(Dudero::Delegate<void()>::Bind<&MotorcycleStationModel::OnActivated>(model));
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&MotorcycleStationModel::OnClose>(model));
    _presenter.OnClearEvent.Subscribe(Dudero::Delegate<void()>::Bind<&MotorcycleStationModel::OnClear>(model));
    _presenter.CellsValue.Subscribe(
        Dudero::Delegate<void(const ::Ui::Organizers::CellList&)>::Of(
            model, [&model](const ::Ui::Organizers::CellList& cells) { model.OnCells(cells); }),
        false);
    _presenter.CellsList.Subscribe(
        Dudero::Delegate<void(const std::vector<InstanceId>&)>::Of(
            model, [&model](const std::vector<InstanceId>& list) { model.OnCellsList(list); }),
        false);
}

void MotorcycleStationPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _presenter.Active.Value(true);
}

// OnClose fires only if the panel had begun to show, so hiding it twice closes the container once.
// Active is lowered afterwards, which means handlers of OnClose still read it as true.
void MotorcycleStationPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    if (_presenter.Active.Value()) _presenter.OnClose.Fire();
    _presenter.Active.Value(false);
}

// --- Window ---

MotorcycleStationWindow::MotorcycleStationWindow(const ::Stations::Ui::OrganizerStructureWindowNeeds& organizer,
                                                 const MotorcycleStationWindowNeeds& needs)
    : AOrganizerStructureWindow(organizer, {"Motorcycle", "MotorcycleStationWindow", "motorcycle", TopIcon, TopKey,
                                            EPanelPlace::BeforeInventory}),
      Keeps<MotorcycleStationWindowNeeds>(needs) {}

MotorcycleStationWindow::~MotorcycleStationWindow() = default;

// Keeps a pointer to the new controller for OpenOn, which uses it unchecked; this must therefore
// run before OpenOn.
Tarvesk::Windows::APanelBuilder& MotorcycleStationWindow::AddStructurePanel() {
    _panel = &AddController<MotorcycleStationPanel>();
    return *_panel;
}

bool MotorcycleStationWindow::IsPanelActive() const { return _presenter.Active.Value(); }

void MotorcycleStationWindow::OpenOn(StructureEntity& motorcycle) {
    _panel->SetStation(motorcycle);
    _motorcycle.Keep(motorcycle);
}

// --- Template ---

namespace {

using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;

// Makes one tappable child and lists it among the view's elements. The name has to match the
// suffix BindViews looks for: "TakeAllButton" here is found there as the panel name plus
// ".TakeAllButton".
void Button(MotorcycleStationPanelView& view, SceneObject& parent, const char* name) {
    SceneObject& object = Child(parent, name);
    object.AddBehaviour<Platform::Ui::Image>();
    auto& widget = object.AddBehaviour<Dudero::ButtonWidget>();
    widget.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    view.Elements.push_back(object.GetBehaviourRef<Dudero::AUiElementBehaviour>());
}

} // namespace

MotorcycleStationPanelView& BuildMotorcycleStationPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                            Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<MotorcycleStationPanelView>(tweens, scheduler);
    // Named by the same constant that OnCells passes when creating widgets, so the cells and the
    // template agree on where they go.
    SceneObject& cells = ChildRect(object, MotorcycleStationModel::ItemsContainer).Owner();
    cells.AddBehaviour<Dudero::VisibleWidget>();
    view.Elements.push_back(cells.GetBehaviourRef<Dudero::AUiElementBehaviour>());
    Button(view, object, "TakeAllButton");
    Button(view, object, "PutAllButton");
    return view;
}

void RegisterMotorcyclePanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler) {
    // The template holds references to the tween manager and the scheduler, so both must live for
    // as long as the template can be instantiated.
    assets.RegisterTemplate(std::string(MotorcycleStationPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildMotorcycleStationPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::Inventory
