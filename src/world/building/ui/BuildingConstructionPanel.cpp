/*
 * Shows the catalogue rows as a horizontal list of pooled buttons and connects the presenter to
 * the panel's model. Building the panel hands the mediator its parent, container and list, then
 * subscribes the model to tab, filter and selection changes. On a refresh the list asks the
 * mediator for buttons; the mediator takes each from the pool and fills it from the presenter's
 * row. A button writes the row into its UI element, and the element's change listeners draw the
 * images and labels. The template functions at the end assemble the scene objects these classes
 * expect.
 */
#include "world/building/ui/BuildingConstructionPanel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/ui/BuildingModePresenters.h"

#include <string>
#include <utility>

namespace Ecs::Building::Ui {

namespace {

using Platform::Engine::SceneObject;

// A reference whose object is gone is skipped, so optional parts of a button may be missing.
void Show(const Platform::Engine::Ref<SceneObject>& object, bool shown) {
    if (SceneObject* live = object.Get()) live->SetActive(shown);
}

// The button's room in the row, which the list's element size follows.
constexpr float ButtonWidth = 180.0f;
// Used twice, in the row's layout and in the list's element size; the two must agree or scrolling
// positions drift from the drawn buttons.
constexpr float ButtonSpacing = 10.0f;

} // namespace

// --- the button ---

DuderoEntity* BuildingItemButtonView::Build(DuderoContext& context, DuderoEntity& panel) {
    // A pooled button is built once and keeps its element through later uses, so a second call
    // returns it without adding listeners again.
    if (DuderoEntity* built = Element()) return built;
    _parentName = panel.hasName() ? panel.name().Value : std::string();
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, &panel);
    // A pooled button is named only while it shows a row.
    if (element->hasName()) element->RemoveName();
    // Neutral values are set so that the components exist before a row arrives. False in the
    // boolean means locked, and a 0 to 0 range means no count yet.
    element->ReplaceIndex(0);
    element->isSelectable(true);
    element->ReplaceIntRange(0, 0);
    element->ReplaceBoolean(false);
    element->ReplaceOnSelectedChangedListener(this);
    element->ReplaceOnIconChangedListener(this);
    element->ReplaceOnStringChangedListener(this);
    element->ReplaceOnBooleanChangedListener(this);
    element->ReplaceOnIntRangeChangedListener(this);
    element->ReplaceOnNotificationChangedListener(this);
    element->ReplaceOnFlagChangedListener(this);
    // The unselected look is drawn directly, without waiting for a selection change.
    DrawSelected(false);
    return element;
}

void BuildingItemButtonView::Activate(std::int32_t, const BuildingItem& row) {
    // The object is switched on even when the row has no entry; in that case its previous content
    // stays.
    Owner().SetActive(true);
    DuderoEntity* element = Element();
    if (element == nullptr || row.Entry == nullptr) return;
    element->ReplaceBuildingId(row.Entry->Id);
    // The name joins the panel's name and the building id with a dot, so it changes with each row
    // the button takes over.
    element->ReplaceName(_parentName + "." + row.Entry->Id.Value());
    element->ReplaceIndex(row.Index);
    element->ReplaceIconId(row.IconId);
    // The element's boolean means available, the reverse of the row's IsBlock.
    element->ReplaceBoolean(!row.IsBlock);
    element->ReplaceString(row.BlockReason);
    SetVolatileData(row);
    element->ReplaceFlag(row.HasUpgrade);
    // The subscriber list is replaced, not extended. A recycled button would otherwise still call
    // the handler of the row it showed before, and a row without a callback leaves it with none.
    std::vector<Ecs::Duderos::ElementCallback> subscribers;
    if (row.Callback) subscribers.push_back(row.Callback);
    element->ReplaceOnClickedSubscribers(std::move(subscribers));
    element->isVisible(true);
}

// Only what can change while the same row stays on the button: selection, new mark with inventory
// count, and the pieces and limit. Icon, lock, name and click handler need a full Activate.
void BuildingItemButtonView::SetVolatileData(const BuildingItem& row) {
    DuderoEntity* element = Element();
    if (element == nullptr) return;
    element->isSelected(row.IsSelected);
    element->ReplaceNotification(row.Visible, row.Counter);
    element->ReplaceIntRange(row.BuildingsCount.Min, row.BuildingsCount.Max);
}

void BuildingItemButtonView::Deactivate() {
    if (DuderoEntity* element = Element()) {
        // Handlers and name go first, so a button waiting in the pool neither answers taps nor can
        // be found under its last building's name.
        element->ReplaceOnClickedSubscribers({});
        if (element->hasName()) element->RemoveName();
        element->isVisible(false);
    }
    Owner().SetActive(false);
}

std::int32_t BuildingItemButtonView::GetSiblingIndex() const {
    return static_cast<std::int32_t>(Owner().SiblingIndex());
}

void BuildingItemButtonView::SetSiblingIndex(std::int32_t index) {
    // A negative index becomes 0; cast directly to an unsigned size, -1 would turn into a huge
    // position.
    Owner().SetSiblingIndex(static_cast<std::size_t>(index < 0 ? 0 : index));
}

void BuildingItemButtonView::SetParent(SceneObject* parent) { Owner().SetParent(parent); }

void BuildingItemButtonView::Clear() { Deactivate(); }

void BuildingItemButtonView::OnDestroy() {
    // The element outlives the button: it must not call a button that is gone.
    if (DuderoEntity* element = Element()) {
        // An element without these listeners is as wanted.
        (void)element->TryRemoveOnSelectedChangedListener();
        (void)element->TryRemoveOnIconChangedListener();
        (void)element->TryRemoveOnStringChangedListener();
        (void)element->TryRemoveOnBooleanChangedListener();
        (void)element->TryRemoveOnIntRangeChangedListener();
        (void)element->TryRemoveOnNotificationChangedListener();
        (void)element->TryRemoveOnFlagChangedListener();
    }
    ButtonWidget::OnDestroy();
}

void BuildingItemButtonView::DrawSelected(bool selected) {
    if (Platform::Ui::Image* border = _borderImage.Get())
        border->SetColor(selected ? _selectedBlueprint : _regularBlueprint);
    Show(_selectImage, selected);
}

void BuildingItemButtonView::DrawCounters(const DuderoEntity& element) {
    // The counts appear only on an unlocked entry with a real limit. A maximum equal to NoLimit
    // already hides them, as does a missing range.
    const bool available = element.hasBoolean() && element.boolean().Value;
    const bool limited = element.hasIntRange() && element.intRange().Maximum < NoLimit;
    Show(_itemContainer, available && limited);
}

void BuildingItemButtonView::OnSelectedChanged(DuderoEntity& element) { DrawSelected(element.isSelected()); }

void BuildingItemButtonView::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_icon, element); }

void BuildingItemButtonView::OnStringChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_lockLabel, element.hasString() ? element.string().Value : std::string());
}

void BuildingItemButtonView::OnBooleanChanged(DuderoEntity& element) {
    // A missing boolean reads as locked: the background is disabled and the lock shown.
    const bool available = element.hasBoolean() && element.boolean().Value;
    if (Platform::Ui::Image* background = _background.Get()) background->Enabled(available);
    Show(_lockContainer, !available);
    // The counts depend on availability as well as on the range, so both listeners redraw them,
    // whichever value changes first.
    DrawCounters(element);
}

void BuildingItemButtonView::OnIntRangeChanged(DuderoEntity& element) {
    if (element.hasIntRange()) {
        Dudero::WidgetParts::WriteText(_currentCount, std::to_string(element.intRange().Minimum));
        Dudero::WidgetParts::WriteText(_totalCount, std::to_string(element.intRange().Maximum));
    }
    DrawCounters(element);
}

void BuildingItemButtonView::OnNotificationChanged(DuderoEntity& element) {
    const bool visible = element.hasNotification() && element.notification().Visible;
    const std::int32_t counter = element.hasNotification() ? element.notification().Counter : 0;
    Show(_newMark, visible);
    if (Platform::Ui::Label* count = _inventoryCount.Get()) {
        // At zero the label is hidden and its old text left in place; any other number is written
        // out.
        count->Owner().SetActive(counter != 0);
        if (counter != 0) count->Text(std::to_string(counter));
    }
}

void BuildingItemButtonView::OnFlagChanged(DuderoEntity& element) {
    Show(_upgrade, element.hasFlag() && element.flag().Value);
}

// --- the pool and the list ---

BuildingItemButtonView& BuildingItemButtonFactory::Create(SceneObject* parent) {
    // The button comes without its UI element. The mediator builds that on first use, when the
    // panel's element is known.
    BuildingItemButtonView& button = ProductContainer().Resolve<BuildingItemButtonView>();
    button.Owner().SetParent(parent);
    return button;
}

BuildingConstructionScrollRectMediator::~BuildingConstructionScrollRectMediator() { Dispose(); }

std::int32_t BuildingConstructionScrollRectMediator::Count() const {
    return static_cast<std::int32_t>(_presenter.BuildingItems.Value().size());
}

const BuildingItem& BuildingConstructionScrollRectMediator::Row(std::int32_t index) const {
    const std::vector<BuildingItem>& rows = _presenter.BuildingItems.Value();
    // The negative test comes before the cast, which would wrap. The returned reference points
    // into the presenter's list and lasts only until BuildingItems is next assigned.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        throw Platform::Exception("[BuildingConstructionScrollRectMediator] No row " + std::to_string(index) + " of " +
                                  std::to_string(rows.size()));
    }
    return rows[static_cast<std::size_t>(index)];
}

Zelk::PooledScrollList::IElementDrawer<BuildingItem>*
BuildingConstructionScrollRectMediator::GetElement(std::int32_t index) {
    DuderoEntity* parent = _parent.Get();
    // Buttons are built under the panel's element, so being asked before BuildHierarchy has set it
    // is an error in the order of calls.
    if (parent == nullptr) {
        throw Platform::Exception(
            "[BuildingConstructionScrollRectMediator] asked for a button before the panel was built",
            "Build the construction panel first");
    }
    const BuildingItem& row = Row(index);
    BuildingItemButtonView& button = _pool.Get(_container);
    // A button fresh from the factory has no element yet; one returning from the pool has, and is
    // only refilled.
    if (button.Current() == nullptr) button.Build(_dudero, *parent);
    button.SetSiblingIndex(index);
    button.Activate(index, row);
    return &button;
}

void BuildingConstructionScrollRectMediator::RedrawElement(Zelk::PooledScrollList::IElementDrawer<BuildingItem>& drawer,
                                                           std::int32_t index) {
    // The cast holds because GetElement, the source of the list's drawers, hands out nothing but
    // BuildingItemButtonView.
    static_cast<BuildingItemButtonView&>(drawer).Activate(index, Row(index));
}

void BuildingConstructionScrollRectMediator::UpdateActiveElement(
    Zelk::PooledScrollList::IElementDrawer<BuildingItem>& drawer, std::int32_t index) {
    // Leaves icon, lock and handler alone, which is enough when the rows kept their places and
    // only counts or selection changed.
    static_cast<BuildingItemButtonView&>(drawer).SetVolatileData(Row(index));
}

void BuildingConstructionScrollRectMediator::ReturnElement(
    std::int32_t, Zelk::PooledScrollList::IElementDrawer<BuildingItem>& drawer) {
    auto& button = static_cast<BuildingItemButtonView&>(drawer);
    // The button is cleared and taken out of the container before the pool gets it back, so an
    // idle button takes up no place among the shown ones.
    button.Deactivate();
    button.Owner().SetParent(nullptr);
    _pool.Return(button);
}

void BuildingConstructionScrollRectMediator::Dispose() {
    // The list is released while the pool and the parent are still there, then both are let go.
    // The destructor comes here as well; after an earlier call it finds no list to release.
    if (BuildingConstructionPooledScrollRectBehaviour* list = _list.Get()) list->Release();
    _list = {};
    _active.clear();
    _pool.Dispose();
    _parent.Reset(nullptr);
}

// --- the panel ---

BuildingConstructionPanel::~BuildingConstructionPanel() { _disposable.Dispose(); }

BuildingConstructionPooledScrollRectBehaviour* BuildingConstructionPanel::List() const {
    // Looked up on each call, so the refresh handlers notice when the view or its list is gone and
    // do nothing.
    BuildingConstructionPanelView* view = GetView<BuildingConstructionPanelView>();
    return view != nullptr ? view->ScrollRect.Get() : nullptr;
}

DuderoEntity* BuildingConstructionPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second call returns the existing element. Going on would subscribe everything twice and
    // run each handler twice per change.
    if (DuderoEntity* built = UiElement()) return built;
    BuildingConstructionPanelView* view = GetView<BuildingConstructionPanelView>();
    // Checked before anything is built or subscribed, so a failure here leaves nothing to undo.
    if (view == nullptr || view->ScrollRect.Get() == nullptr) {
        throw Platform::Exception("[BuildingConstructionPanel] The panel's view has no pooled list",
                                  "Load the panel from an asset whose view is a BuildingConstructionPanelView");
    }
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    // Parent, container and list are set before Initialize, because from then on the list may ask
    // the mediator for elements.
    _mediator.Parent(*element);
    Platform::Ui::RectTransform* container = view->Container.Get();
    _mediator.Container(container != nullptr ? &container->Owner() : nullptr);
    BuildingConstructionPooledScrollRectBehaviour& list = *view->ScrollRect.Get();
    _mediator.List(list);
    list.Initialize(_mediator);

    // The old filter result is dropped and the whole catalogue filled in before the subscriptions
    // below. The tab handler picks its entries from All, so it would find none if All came later.
    _presenter.Filtered.Value({});
    _presenter.All.Value(SortedCatalogue(_database));

    const auto tab =
        _filter.OnCurrentBuildTypeChanged.Subscribe([this](EBuildingType type) { _model.OnFilterChanged(type); });
    // Each subscription is paired at once with its removal. The handlers capture this panel, so
    // they must be gone before it is; Dispose and the destructor both run the removals.
    _disposable.Add([this, tab] { _filter.OnCurrentBuildTypeChanged.Unsubscribe(tab); });
    const auto counters = Dudero::Delegate<void()>::Of(*this, [this] { _model.RefreshCounters(); });
    _presenter.RefreshCounters.Subscribe(counters);
    _disposable.Add([this, counters] { _presenter.RefreshCounters.Unsubscribe(counters); });
    const auto filtered = Dudero::Delegate<void(const std::vector<const BuildingItemEntry*>&)>::Of(
        *this, [this](const std::vector<const BuildingItemEntry*>& entries) { _model.OnFilteredChanged(entries); });
    _presenter.Filtered.Subscribe(filtered, false);
    _disposable.Add([this, filtered] { _presenter.Filtered.Unsubscribe(filtered); });
    const auto selected = Dudero::Delegate<void(const BuildingItemEntry* const&)>::Of(
        *this, [this](const BuildingItemEntry* entry) { _model.OnSelectedChanged(entry); });
    _presenter.Selected.Subscribe(selected, false);
    _disposable.Add([this, selected] { _presenter.Selected.Unsubscribe(selected); });
    const auto full = Dudero::Delegate<void()>::Of(*this, [this] {
        // Rebuilds the shown buttons from the new rows, unlike the handler below, which only
        // updates their changing values.
        if (BuildingConstructionPooledScrollRectBehaviour* live = List()) live->FullRefresh();
    });
    _presenter.FullRefresh.Subscribe(full);
    _disposable.Add([this, full] { _presenter.FullRefresh.Unsubscribe(full); });
    const auto active = Dudero::Delegate<void()>::Of(*this, [this] {
        if (BuildingConstructionPooledScrollRectBehaviour* live = List()) live->UpdateActiveElements();
    });
    _presenter.UpdateActiveElements.Subscribe(active);
    _disposable.Add([this, active] { _presenter.UpdateActiveElements.Unsubscribe(active); });

    _buildingConstructionPanelPresenter.Container.Value(container != nullptr ? &container->Owner() : nullptr);
    // The view is published last, so whoever reacts to it finds the list initialized and the
    // handlers in place.
    _presenter.View.Value(view);
    return element;
}

void BuildingConstructionPanel::Dispose() { _disposable.Dispose(); }

// --- the templates ---

void BuildBuildingConstructionPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::RefTo;
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({1.0f, 0.0f});
    // Anchored across the bottom edge, a width delta of 0 means the parent's full width, and the
    // height is a fixed 240.
    rect.SizeDelta({0.0f, 240.0f});
    auto& view = object.AddBehaviour<BuildingConstructionPanelView>(tweens, scheduler);
    SceneObject& scrollObject = Child(object, "ScrollView");
    auto& viewRect = scrollObject.AddBehaviour<Platform::Ui::RectTransform>();
    viewRect.SizeDelta({1200.0f, 220.0f});
    SceneObject& content = Child(scrollObject, "Container");
    auto& contentRect = content.AddBehaviour<Platform::Ui::RectTransform>();
    contentRect.AnchorMin({0.0f, 0.0f});
    contentRect.AnchorMax({0.0f, 1.0f});
    // With the pivot on the left edge, the content grows to the right and the first button stays
    // at the start.
    contentRect.Pivot({0.0f, 0.5f});
    contentRect.SizeDelta({1200.0f, 0.0f});
    auto& row = content.AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
    row.Spacing(ButtonSpacing);
    auto& scroll = scrollObject.AddBehaviour<Platform::Ui::ScrollRect>();
    scroll.Content(&contentRect);
    scroll.Vertical(false);
    scroll.Horizontal(true);
    auto& list = scrollObject.AddBehaviour<BuildingConstructionPooledScrollRectBehaviour>();
    list.ScrollRect(scroll);
    // One step is 180 + 10 = 190, so the 1200 wide scroll area shows a little over six buttons at
    // once.
    list.ElementSize(ButtonWidth + ButtonSpacing);
    view.Container = RefTo(contentRect);
    view.ScrollRect = RefTo(list);
}

BuildingItemButtonView& BuildBuildingItemButton(SceneObject& object) {
    using Platform::Ui::Image;
    using Platform::Ui::Label;
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::Part;
    using Platform::Ui::TemplateParts::RefTo;
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.SizeDelta({ButtonWidth, 200.0f});
    auto& element = object.AddBehaviour<Platform::Ui::LayoutElement>();
    // The layout group sizes buttons by this width, so it has to match the width from which the
    // list computes its step.
    element.PreferredWidth(ButtonWidth);
    auto& button = object.AddBehaviour<Platform::Ui::Button>();
    auto& view = object.AddBehaviour<BuildingItemButtonView>();
    view.SetButton(button);
    view._borderImage = RefTo(Part<Image>(object, "Border"));
    view._background = RefTo(Part<Image>(object, "Background"));
    view._icon = RefTo(Part<Image>(object, "Icon"));
    view._selectImage = Child(object, "Select").GetRef();
    SceneObject& counts = Child(object, "Counts");
    // The container is kept besides the two labels, so that current and total are shown or hidden
    // together.
    view._itemContainer = counts.GetRef();
    view._currentCount = RefTo(Part<Label>(counts, "Current"));
    view._totalCount = RefTo(Part<Label>(counts, "Total"));
    SceneObject& lock = Child(object, "Lock");
    // The reason label lies inside the lock object and disappears with it when the entry is
    // unlocked.
    view._lockContainer = lock.GetRef();
    view._lockLabel = RefTo(Part<Label>(lock, "Reason"));
    view._newMark = Child(object, "NewMark").GetRef();
    view._upgrade = Child(object, "Upgrade").GetRef();
    // Placed on the button itself, not under Counts, so the number held in the inventory stays
    // visible when the limit counts are hidden.
    view._inventoryCount = RefTo(Part<Label>(object, "InventoryCount"));
    return view;
}

} // namespace Ecs::Building::Ui
