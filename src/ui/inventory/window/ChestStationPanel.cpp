/*
 * Builds the chest panel's elements and wires them both ways: clicks and scrolling on named
 * elements become presenter events and values, and presenter values are written back to the
 * elements. The models subscribe to those same presenters, so a press of take all runs from the
 * element to TakeAll and from there to the station model's OnTakeAll. Builder and binders share
 * nothing but part names, so renaming a part in one place means renaming it in the other. Showing
 * and hiding the panel drive the models through the IsActive, OnRefresh, OnClose and clear
 * signals, whose order matters.
 */
#include "ui/inventory/window/ChestStationPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/InputWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/inventory/window/ChestStation.h"
#include "ui/inventory/window/OrganizerPanels.h"

#include <vector>

namespace Ui::Organizers {

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// Puts the behaviour on the object and records it in the view's Elements in one step, so a widget
// added without this helper would be absent from that list. The reference it returns lets the
// caller attach the widget's label, image or button straight away.
template <typename TWidget>
TWidget& Widget(Tarvesk::Windows::PanelView& view, SceneObject& object) {
    auto& widget = object.AddBehaviour<TWidget>();
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

void MakeButton(Tarvesk::Windows::PanelView& view, SceneObject& parent, const char* name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    auto& button = object.AddBehaviour<Platform::Ui::Button>();
    Widget<Dudero::ButtonWidget>(view, object).SetButton(button);
}

void MakeIcon(Tarvesk::Windows::PanelView& view, SceneObject& parent, const char* name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    auto& image = object.AddBehaviour<Platform::Ui::Image>();
    // The image takes no pointer hits, so an icon lying over a button lets the click through.
    // ScrollButtonIcon needs this, being a separate child made after ScrollButton rather than a
    // part of it.
    image.RaycastTarget(false);
    Widget<Ecs::Duderos::IconWidget>(view, object).SetIcon(image);
}

// A click on the element fires the action; nothing when the element is missing.
template <typename F>
void OnClick(DuderoContext& context, const std::string& name, F action) {
    DuderoEntity* element = DuderoContextExtensions::Find(context, name);
    if (element == nullptr) return;
    // The subscriber list is added only when the element has none, so that handlers already
    // registered on it stay.
    if (!element->hasOnClickedSubscribers()) element->AddOnClickedSubscribers({});
    // The handler holds its own copy of the action. The actions passed in this file capture the
    // panel's this, so the panel must outlive the subscription.
    DuderoContextExtensions::SubscribeOnClick(*element, [action](DuderoEntity&) { action(); });
}

} // namespace

void BuildChestStationPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The view has to exist before the parts, since each helper below appends its widget to the
    // view's Elements.
    auto& view = object.AddBehaviour<ChestStationPanelView>(tweens, scheduler);
    // The description: its group carries the stage (Level) and whether it is the player's chest.
    SceneObject& group = ChildRect(object, "Group").Owner();
    Widget<Dudero::VisibleWidget>(view, group);
    MakeIcon(view, group, "ChestIcon");
    SceneObject& chestLabel = ChildRect(group, "ChestLabel").Owner();
    Widget<Ecs::Duderos::LocalizedWidget>(view, chestLabel).SetLabel(chestLabel.AddBehaviour<Platform::Ui::Label>());
    // The two labels take different input: ChestLabel is given a localization key, while
    // PersonalLabel shows its string as it stands, because a name the player typed is no key.
    SceneObject& personal = ChildRect(group, "PersonalLabel").Owner();
    Widget<Dudero::StringLabelWidget>(view, personal).SetLabel(personal.AddBehaviour<Platform::Ui::Label>());
    MakeButton(view, group, "UpgradeButton");
    MakeButton(view, group, "RenameButton");
    // The cells, in a vertical scroll view, with the button that jumps to its other end.
    Platform::Ui::RectTransform& scrollRect = ChildRect(object, "ScrollView");
    SceneObject& scrollObject = scrollRect.Owner();
    auto& scroll = scrollObject.AddBehaviour<Platform::Ui::ScrollRect>();
    Platform::Ui::RectTransform& content = ChildRect(scrollObject, "Content");
    scroll.Content(&content);
    // With horizontal scrolling off only the y of the scroll position carries meaning, and it is
    // the one coordinate ChestItemsPanel tests.
    scroll.Horizontal(false);
    Widget<Dudero::ScrollWidget>(view, scrollObject).SetScroll(scroll);
    // The name comes from the model's constant, so builder and model cannot drift apart. Sitting
    // inside Content, the container moves with the scrolling.
    Widget<Dudero::VisibleWidget>(view, ChildRect(content.Owner(), ChestItemsModel::ItemsContainer).Owner());
    MakeButton(view, object, "ScrollButton");
    MakeIcon(view, object, "ScrollButtonIcon");
    MakeButton(view, object, "TakeAllButton");
    MakeButton(view, object, "PutAllButton");
}

// Looks the element up anew at each call instead of keeping a pointer. Null before BindView has
// run or when no element has that name; callers then drop the write.
DuderoEntity* ChestDescriptionPanel::Element(std::string_view suffix) const {
    if (_context == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_context, _panel + std::string(suffix));
}

void ChestDescriptionPanel::BindView(DuderoContext& context, const std::string& panel) {
    // Context and name are stored before any subscription, because the handlers below find their
    // elements through Element, which needs both.
    _context = &context;
    _panel = panel;
    using Dudero::Delegate;
    // The stage is passed on as the enumerator's number in the group's Level, so renumbering the
    // stages changes what readers of that Level receive.
    _presenter.Stage.Subscribe(Delegate<void(const Ecs::Structures::EStructureStage&)>::Of(
                                   *this,
                                   [this](const Ecs::Structures::EStructureStage& stage) {
                                       if (DuderoEntity* group = Element(".Group"))
                                           group->ReplaceLevel(static_cast<std::int32_t>(stage));
                                   }),
                               false);
    _presenter.IsPlayerChest.Subscribe(Delegate<void(const bool&)>::Of(*this,
                                                                       [this](const bool& player) {
                                                                           if (DuderoEntity* group = Element(".Group"))
                                                                               group->ReplaceBoolean(player);
                                                                       }),
                                       false);
    // One handler shape for the three text parts, which differ only in the suffix and the
    // component written. The suffix is captured as a view, not a copy, so it must refer to text
    // that outlives the subscription, as the literals below do. For a panel named ChestPanel, a
    // new Name looks up ChestPanel.ChestLabel and replaces its localization key; the part's
    // parent, Group, does not appear in the name.
    const auto text = [this](Dudero::MutableProperty<std::string>& property, std::string_view suffix, auto write) {
        property.Subscribe(Delegate<void(const std::string&)>::Of(property,
                                                                  [this, suffix, write](const std::string& value) {
                                                                      if (DuderoEntity* element = Element(suffix))
                                                                          write(*element, value);
                                                                  }),
                           false);
    };
    text(_presenter.Icon, ".ChestIcon",
         [](DuderoEntity& element, const std::string& value) { element.ReplaceIconId(value); });
    text(_presenter.Name, ".ChestLabel",
         [](DuderoEntity& element, const std::string& value) { element.ReplaceLocalizationKey(value); });
    text(_presenter.PersonalName, ".PersonalLabel",
         [](DuderoEntity& element, const std::string& value) { element.ReplaceString(value); });
    // The buttons only fire presenter events. The model is reached through the subscriptions made
    // in BindModel, so firing the event from code has the same effect as a click.
    OnClick(context, panel + ".UpgradeButton", [this] { _presenter.OnUpgrade.Fire(); });
    OnClick(context, panel + ".RenameButton", [this] { _presenter.OnRename.Fire(); });
}

void ChestDescriptionPanel::BindModel() {
    using Event = Dudero::Delegate<void()>;
    _presenter.OnRefresh.Subscribe(Event::Of(*this, [this] { _model.OnRefresh(); }));
    _presenter.OnUpgrade.Subscribe(Event::Of(*this, [this] { _model.OnUpgrade(); }));
    _presenter.OnRename.Subscribe(Event::Of(*this, [this] { _model.OnRename(); }));
}

DuderoEntity* ChestItemsPanel::Element(std::string_view suffix) const {
    if (_context == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_context, _panel + std::string(suffix));
}

void ChestItemsPanel::BindView(DuderoContext& context, const std::string& panel) {
    _context = &context;
    _panel = panel;
    OnClick(context, panel + ".ScrollButton", [this] { _presenter.OnScrollClick.Fire(); });
    if (DuderoEntity* scroll = Element(".ScrollView"); scroll != nullptr && scroll->hasOnVectorSubscribers()) {
        DuderoContextExtensions::SubscribeOnVectorChanged(*scroll, [this](DuderoEntity& changed) {
            // The element's scroll position is copied into the presenter, where both the arrow
            // icon and the jump read it.
            if (changed.hasVector()) _presenter.Vector.Value(changed.vector().Value);
        });
    }
    // The arrow points to the end a click would go to: at y = 0.8 it is ArrowDown, at y = 0.2
    // ArrowUp. Exactly 0.5 counts as the lower half.
    _presenter.Vector.Subscribe(Dudero::Delegate<void(const Platform::Vector3&)>::Of(
                                    *this,
                                    [this](const Platform::Vector3& vector) {
                                        if (DuderoEntity* icon = Element(".ScrollButtonIcon"))
                                            icon->ReplaceIconId(vector.y > 0.5f ? "UiIcons.ArrowDown"
                                                                                : "UiIcons.ArrowUp");
                                    }),
                                false);
    _presenter.OnScrollClick.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { OnScrollClick(); }));
}

void ChestItemsPanel::OnScrollClick() {
    DuderoEntity* view = Element(".ScrollView");
    if (view == nullptr) return;
    // To the other end of the list.
    view->ReplaceVector(_presenter.Vector.Value().y > 0.5f ? Platform::Vector3{0.0f, 0.0f, 0.0f}
                                                           : Platform::Vector3{0.0f, 1.0f, 0.0f});
}

void ChestItemsPanel::BindModel() {
    // The chest refresh system reaches these same two properties through OnClear() and Cells(): it
    // fires the clear first and then assigns the list, so the model's Clear is called before
    // OnUpdateCells.
    _presenter.OnClearEvent.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.Clear(); }));
    _presenter.CellEntries.Subscribe(Dudero::Delegate<void(const CellList&)>::Of(
                                         *this, [this](const CellList& cells) { _model.OnUpdateCells(cells); }),
                                     false);
    _presenter.CellsList.Subscribe(
        Dudero::Delegate<void(const std::vector<InstanceId>&)>::Of(
            *this, [this](const std::vector<InstanceId>& cells) { _model.OnChangeCellList(cells); }),
        false);
}

// Keeps the chest's id rather than the entity. A chest without an alias sets an empty personal
// name, which replaces the one left from the chest shown before.
void ChestStationPanel::SetStation(StructureEntity& chest) {
    _presenter.Station.Value(chest.id().Value);
    _descriptionPresenter.PersonalName.Value(chest.hasAlias() ? chest.alias().Id : std::string());
}

void ChestStationPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _presenter.IsActive.Value(true);
}

// The model first hears that the panel is inactive, then gets OnClose, and only after that are the
// cells cleared, so OnClose still runs with the cells in place.
void ChestStationPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.IsActive.Value(false);
    _presenter.OnClose.Fire();
    _itemsPresenter.OnClearEvent.Fire();
}

void ChestStationPanel::BindViews(DuderoContext& context) {
    DuderoEntity* element = UiElement();
    // Every name below is built from the element's own name, so without an element or a name
    // nothing is bound, the two sub-panels included.
    if (element == nullptr || !element->hasName()) return;
    const std::string panel = element->name().Value;
    OnClick(context, panel + ".TakeAllButton", [this] { _presenter.TakeAll.Fire(); });
    OnClick(context, panel + ".PutAllButton", [this] { _presenter.PutAll.Fire(); });
    _items.BindView(context, panel);
    _description.BindView(context, panel);
}

void ChestStationPanel::BindModels() {
    using Event = Dudero::Delegate<void()>;
    _presenter.OnClose.Subscribe(Event::Of(*this, [this] { _model.OnClose(); }));
    _presenter.PutAll.Subscribe(Event::Of(*this, [this] { _model.OnPutAll(); }));
    _presenter.TakeAll.Subscribe(Event::Of(*this, [this] { _model.OnTakeAll(); }));
    _presenter.OnRefresh.Subscribe(Event::Of(*this, [this] { _model.OnRefresh(); }));
    // Opening and closing both come through this one handler; the value tells the model which it
    // is.
    _presenter.IsActive.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(*this, [this](const bool& active) { _model.OnActive(active); }), false);
    _items.BindModel();
    _description.BindModel();
}

void ChestStationPanel::Activate() {
    // Moves the view under the organizer's right-hand panel. When the view or that panel is
    // absent, the view stays under its present parent.
    if (ChestStationPanelView* view = GetView<ChestStationPanelView>()) {
        if (Platform::Ui::RectTransform* right = _organizerPanelPresenter.PanelRight.Value().Get())
            view->SetParent(right->Owner());
    }
    if (DuderoEntity* element = UiElement()) _presenter.Panel.Value(element->id().Value);
    // Assigning the value to itself leaves the data unchanged and matters only to subscribers: a
    // name that SetStation stored before BindView ran had no label handler to reach.
    _descriptionPresenter.PersonalName.Value(_descriptionPresenter.PersonalName.Value());
    _presenter.IsActive.Value(true);
    // The refresh is fired last, when the panel's id and the active flag are already set for the
    // model to read.
    _presenter.OnRefresh.Fire();
}

} // namespace Ui::Organizers
