/*
 * Builds the repair panel's view tree, wires its elements to the presenter and opens it on a kit
 * and target. The window hands its argument to the panel, which stores it until BuildHierarchy has
 * an element and then passes it to the model. Clicks fire presenter events, the models react to
 * these, and the presenter's section flags go back to elements looked up by name, so the names in
 * the view builder must match the suffixes used for binding.
 */
#include "ui/inventory/repair/RepairPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/inventory/repair/RepairDescription.h"
#include "ui/inventory/repair/RepairList.h"
#include "ui/inventory/repair/RepairPanelModel.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/repair/RepairWindow.h"

#include <string>
#include <vector>

namespace Ui::Repair {

using Ecs::Duderos::DuderoContextExtensions;
using Platform::Engine::SceneObject;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

namespace {

// Joins the two without a separator, so the suffix brings its own dot: panel "A" and
// ".CloseButton" give "A.CloseButton".
DuderoEntity& Element(DuderoContext& context, const std::string& panel, std::string_view suffix) {
    const std::string name = panel + std::string(suffix);
    DuderoEntity* element = DuderoContextExtensions::Find(context, name);
    if (element == nullptr)
        throw Platform::Exception("[RepairPanel] The panel has no element \"" + name + "\"",
                                  "The repair panel's view must provide it");
    return *element;
}

// The lambda keeps its own copy of the panel's name but only a view of the suffix, so the suffix
// must outlive the subscription; the callers pass string literals. The element is looked up at
// each change, so a rebuilt one is found without subscribing again.
void ShowSection(Dudero::MutableProperty<bool>& flag, DuderoContext& context, const std::string& panel,
                 std::string_view suffix) {
    DuderoContext* live = &context;
    flag.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(
            flag, [live, panel, suffix](const bool& on) { Element(*live, panel, suffix).ReplaceBoolean(on); }),
        false);
}

} // namespace

void ItemsRepairPanel::BindViews(DuderoContext& context, const std::string& panelName) {
    ShowSection(_presenter.IsItemsInPocket, context, panelName, ".PocketContainer");
    ShowSection(_presenter.IsItemsInContainers, context, panelName, ".ChestContainer");
    ShowSection(_presenter.IsItemsInEquipment, context, panelName, ".EquippedContainer");
}

void ItemsRepairPanel::BindModels() {
    ItemsRepairPanelModel& model = _model;
    _presenter.Selected.Subscribe(Dudero::Delegate<void(const ItemInstanceId&)>::Of(
                                      model, [&model](const ItemInstanceId& id) { model.OnChangeSelected(id); }),
                                  false);
    _presenter.Items.Subscribe(Dudero::Delegate<void(const std::vector<ItemInstanceId>&)>::Of(
                                   model, [&model](const std::vector<ItemInstanceId>& list) { model.OnList(list); }),
                               false);
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&ItemsRepairPanelModel::OnClose>(model));
}

// The list model's SelectContainer reads these ids to place each button, so they must be set
// before the first list is drawn. A view that lacks one of the elements throws here.
void ItemsRepairPanel::Build(DuderoContext& context, DuderoEntity& panel) {
    const std::string& name = panel.name().Value;
    _presenter.PocketItemsContainer.Value(Element(context, name, ".PocketItemsContainer").id().Value);
    _presenter.ChestItemsContainer.Value(Element(context, name, ".ChestItemsContainer").id().Value);
    _presenter.EquippedItemsContainer.Value(Element(context, name, ".EquippedItemsContainer").id().Value);
}

// Reuses the element found under the panel's name, so a second call doesn't build again;
// _panelName is empty until BindViews has run, which makes the first call build. Either way a
// waiting open is then carried out.
DuderoEntity* RepairPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = _panelName.empty() ? nullptr : DuderoContextExtensions::Find(context, _panelName);
    if (element == nullptr) {
        // Stored before the base build, because Activate throws while _context is null.
        _context = &context;
        element = APanelBuilder::BuildHierarchy(context, parent);
    }
    OpenPending();
    return element;
}

// Only stores the request; BuildHierarchy carries it out. A second call before that replaces the
// first.
void RepairPanel::Open(const ItemId& kit, const ItemInstanceId& target) {
    _pendingKit = kit;
    _pendingTarget = target;
}

// Needs both a kit and a target. With a None target nothing reaches the model, and the kit stays
// stored until the next Open overwrites it.
void RepairPanel::OpenPending() {
    if (!_pendingKit || _pendingTarget == ItemInstanceId::None()) return;
    // Copied and cleared before OnOpen, so the request is used once: a later BuildHierarchy, or
    // one reached from inside OnOpen, finds nothing waiting.
    const ItemId kit = *_pendingKit;
    const ItemInstanceId target = _pendingTarget;
    _pendingKit.reset();
    _pendingTarget = ItemInstanceId::None();
    _model.OnOpen(_panelName, kit, target);
}

// The name taken here is the prefix for the lookups below and what BuildHierarchy uses to find the
// panel again.
void RepairPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[RepairPanel] Views bound before the panel's element exists");
    _panelName = panel->name().Value;
    RepairPanelPresenter& presenter = _presenter;
    DuderoContextExtensions::SubscribeOnClick(Element(context, _panelName, ".RepairButton"),
                                              [&presenter](DuderoEntity&) { presenter.OnRepair.Fire(); });
    DuderoContextExtensions::SubscribeOnClick(Element(context, _panelName, ".CloseButton"),
                                              [&presenter](DuderoEntity&) { presenter.OnClose.Fire(); });
    _items.BindViews(context, _panelName);
    _description.BindViews(context, _panelName);
}

// The list also subscribes to Selected and OnClose in _items.BindModels, with its own model as the
// key, so setting Selected once reaches both models.
void RepairPanel::BindModels() {
    RepairPanelModel& model = _model;
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&RepairPanelModel::OnClose>(model));
    _presenter.Selected.Subscribe(Dudero::Delegate<void(const ItemInstanceId&)>::Of(
                                      model, [&model](const ItemInstanceId& id) { model.OnChangeSelected(id); }),
                                  false);
    _presenter.RepairKit.Subscribe(
        Dudero::Delegate<void(const ItemId&)>::Of(model, [&model](const ItemId& kit) { model.OnRepairKit(kit); }),
        false);
    _presenter.OnRepair.Subscribe(Dudero::Delegate<void()>::Bind<&RepairPanelModel::OnRepair>(model));
    _items.BindModels();
    _description.BindModels();
}

// Records the list's container ids and gives the description its panel. It needs the panel's
// element and the context BuildHierarchy stored, and throws without either.
void RepairPanel::Activate() {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr || _context == nullptr) throw Platform::Exception("[RepairPanel] Built without an element");
    _items.Build(*_context, *panel);
    _description.Build(*_context, *panel);
}

void RepairPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _presenter.IsActive.Value(true);
}

void RepairPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.IsActive.Value(false);
}

// Must run before Open, which otherwise logs an error and drops the argument.
void RepairWindow::AddControllers() { _panel = &AddController<RepairPanel>(); }

void RepairWindow::Open(const RepairWindowArgument& argument) {
    if (_panel == nullptr) {
        D::Error("[RepairWindow] Opened before its panel was added");
        return;
    }
    _panel->Open(argument.first, argument.second);
}

namespace {

using Platform::Ui::TemplateParts::AnchoredChild;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// Adds the widget and lists it in the view's Elements, so a part made through it is registered in
// the same step.
template <typename TWidget>
TWidget& Widget(RepairPanelView& view, SceneObject& part) {
    auto& widget = part.AddBehaviour<TWidget>();
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

void Localized(RepairPanelView& view, SceneObject& parent, std::string_view name) {
    auto& label = Part<Platform::Ui::Label>(parent, name);
    Widget<Ecs::Duderos::LocalizedWidget>(view, label.Owner()).SetLabel(label);
}

void Icon(RepairPanelView& view, SceneObject& parent, std::string_view name) {
    auto& image = Part<Platform::Ui::Image>(parent, name);
    Widget<Ecs::Duderos::IconWidget>(view, image.Owner()).SetIcon(image);
}

void Text(RepairPanelView& view, SceneObject& parent, std::string_view name) {
    auto& label = Part<Platform::Ui::Label>(parent, name);
    Widget<Dudero::TextWidget>(view, label.Owner()).SetLabel(label);
}

void Button(RepairPanelView& view, SceneObject& parent, std::string_view name, Platform::Vector2 min,
            Platform::Vector2 max) {
    SceneObject& button = AnchoredChild(parent, name, min, max);
    button.AddBehaviour<Platform::Ui::Image>();
    Widget<Dudero::ButtonWidget>(view, button).SetButton(button.AddBehaviour<Platform::Ui::Button>());
}

} // namespace

RepairPanelView& BuildRepairPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                      Platform::Tasks::MainThreadScheduler& scheduler) {
    // Both anchors are at the parent's centre, so SizeDelta is the whole size: 960 by 600,
    // whatever the parent's.
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.AnchorMin({0.5f, 0.5f});
    rect.AnchorMax({0.5f, 0.5f});
    rect.SizeDelta({960.0f, 600.0f});
    object.AddBehaviour<Platform::Ui::Image>();
    auto& view = object.AddBehaviour<RepairPanelView>(tweens, scheduler);

    // The list on the left: equipped, pockets, chest, each hidden while it holds nothing.
    SceneObject& list = AnchoredChild(object, "List", {0.0f, 0.15f}, {0.45f, 1.0f});
    // Each section is 0.33 high, measured down from its top: 0.67 to 1.0, 0.33 to 0.66 and 0.0 to
    // 0.33. The names are those ShowSection and ItemsRepairPanel::Build look up, so a rename must
    // be made in both places.
    const struct {
        const char* section;
        const char* items;
        float top;
    } sections[] = {{"EquippedContainer", "EquippedItemsContainer", 1.0f},
                    {"PocketContainer", "PocketItemsContainer", 0.66f},
                    {"ChestContainer", "ChestItemsContainer", 0.33f}};
    for (const auto& section : sections) {
        SceneObject& box = AnchoredChild(list, section.section, {0.0f, section.top - 0.33f}, {1.0f, section.top});
        // The box takes the flag ShowSection writes; the items' container fills the lower 85
        // percent of it and is the parent of the list's buttons.
        Widget<Dudero::VisibleBooleanWidget>(view, box);
        Widget<Dudero::VisibleWidget>(view, AnchoredChild(box, section.items, {0.0f, 0.0f}, {1.0f, 0.85f}));
    }

    // The description on the right.
    SceneObject& description = AnchoredChild(object, "Description", {0.5f, 0.15f}, {1.0f, 1.0f});
    Localized(view, description, "ItemHeader");
    Localized(view, description, "ItemDescription");
    Icon(view, description, "ItemIcon");
    Widget<Dudero::VisibleWidget>(view, AnchoredChild(description, "ParamsContainer", {0.0f, 0.3f}, {1.0f, 0.7f}));
    SceneObject& ammo = AnchoredChild(description, "AmmoContainer", {0.0f, 0.2f}, {1.0f, 0.3f});
    Widget<Dudero::VisibleBooleanWidget>(view, ammo);
    Localized(view, ammo, "AmmoType");
    SceneObject& kit = AnchoredChild(description, "RepairKit", {0.0f, 0.0f}, {1.0f, 0.2f});
    Icon(view, kit, "RepairKitIcon");
    Text(view, kit, "RepairKitCount");
    Text(view, kit, "RepairPowerLabel");

    // Ends at 0.12, below the list and the description, which start at 0.15.
    Button(view, object, "RepairButton", {0.55f, 0.0f}, {0.95f, 0.12f});
    Button(view, object, "CloseButton", {0.92f, 0.92f}, {1.0f, 1.0f});
    return view;
}

void RegisterRepairPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    // The template keeps references to the tweens and the scheduler, so both must outlive its
    // registration.
    assets.RegisterTemplate(std::string(RepairPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildRepairPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::Repair
