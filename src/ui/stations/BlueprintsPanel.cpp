/*
 * Shows blueprints as a scrolling list of reused cells. The panel binds the view, the mediator and
 * the models; the mediator hands cells to the scroll list from a pool, and each cell's drawer
 * copies an entry into its scene view and its UI element. A tap writes the entry to the
 * presenter's selected property, from where the panel passes it to both models and then updates
 * the active cells, while a changed filtered list refreshes the whole list. The mediator needs its
 * parent panel before the first cell is asked for. Views and elements are held by references that
 * may be empty, hence the null tests.
 */
#include "ui/stations/BlueprintsPanel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/BlueprintsPanelModels.h"

#include <string>
#include <utility>

namespace Stations::Ui {

namespace {

using ::Ecs::Duderos::DuderoContextExtensions;
using ::Ecs::Duderos::EUiType;

constexpr const char* Owner = "[Blueprints]";

// An empty reference is skipped, so a cell without one of these marks still draws the rest.
void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool shown) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

// The item a blueprint makes, none (logged) for a blueprint without a result.
const ::Zelk::Storekeeper::ItemId* ResultOf(const BlueprintElement& entry) {
    const ::Blueprints::BlueprintRef& blueprint = entry.Blueprint;
    // The tests run in this order because front() may not be called on an empty list of levels.
    if (blueprint == nullptr || blueprint->Levels.empty() || blueprint->Levels.front().Result.empty()) {
        D::Error(Owner, "The blueprint " + (blueprint != nullptr ? blueprint->Id.Value() : std::string("(none)")) +
                            " makes no item: its cell shows no icon");
        return nullptr;
    }
    // The address is handed out without a copy, so it is to be used while the entry is still held,
    // as Activate does.
    return &blueprint->DefaultResult().Item;
}

// An entry without a blueprint or without levels counts as level 0.
std::int32_t RequiredLevelOf(const BlueprintElement& entry) {
    const ::Blueprints::BlueprintRef& blueprint = entry.Blueprint;
    return blueprint != nullptr && !blueprint->Levels.empty() ? blueprint->RequiredLevel() : 0;
}

} // namespace

void BlueprintCraftButtonView::IsNew(bool value) { Show(_mark, value); }

void BlueprintCraftButtonView::SetSelected(bool selected) {
    _selected = selected;
    Show(_selectImage, selected);
}

// The type matters only when the blueprint is unavailable. Unavailable by Level shows the lock and
// the level marker and hides the name and background; a type other than Level or Drawing shows the
// lock alone.
void BlueprintCraftButtonView::SetAvailable(bool available, EBlueprintUnavailableType type) {
    _available = available;
    Show(_background, available);
    if (Platform::Ui::Label* name = _blueprintName.Get()) name->Owner().SetActive(available);
    Show(_lockImage, !available);
    Show(_levelMarker, !available && type == EBlueprintUnavailableType::Level);
    Show(_drawingMarker, !available && type == EBlueprintUnavailableType::Drawing);
}

void BlueprintCraftButtonView::SetLevel(std::int32_t level) {
    if (Platform::Ui::Label* count = _levelCount.Get()) count->Text(std::to_string(level));
}

// "axe" and "Name" give "axe.Name". The key is kept even when there is no label to put it on.
void BlueprintCraftButtonView::SetLabel(const std::string& domain, const std::string& key) {
    _labelKey = domain + "." + key;
    if (Platform::Ui::Label* name = _blueprintName.Get()) name->Text(_labelKey);
}

void BlueprintCraftButtonView::SetIcon(const std::shared_ptr<const Platform::Ui::Sprite>& sprite) {
    if (Platform::Ui::Image* icon = _icon.Get()) icon->SetSprite(sprite);
}

// The cell goes behind the children already there; SetSiblingIndex can move it afterwards.
void BlueprintCraftButtonView::Attach(Platform::Engine::SceneObject& parent) {
    Owner().SetParent(&parent);
    Owner().SetAsLastSibling();
}

Platform::Ui::Button* BlueprintCraftButtonView::Button() const { return _button.Get(); }

BlueprintCraftButtonDrawer::BlueprintCraftButtonDrawer(const BlueprintCraftButtonDrawerNeeds& needs,
                                                       BlueprintCraftButtonView& view)
    : Keeps(needs), _view(view.Owner().GetBehaviourRefTo(view)) {}

BlueprintCraftButtonDrawer::~BlueprintCraftButtonDrawer() { Dispose(); }

// Called each time the mediator hands the cell out, so a cell that already has its element returns
// it at once and the listeners below are set a single time per element.
DuderoEntity* BlueprintCraftButtonDrawer::BuildHierarchy(DuderoContext& context, DuderoEntity& parent) {
    if (DuderoEntity* built = _uiElement.Get()) return built;
    _parentName = parent.hasName() ? parent.name().Value : std::string();
    BlueprintCraftButtonView* view = _view.Get();
    DuderoEntity* element = DuderoContextExtensions::Create(context, parent, "Cell", EUiType::Blueprint, {},
                                                            view != nullptr ? &view->Owner() : nullptr);
    // A cell is named only while it shows an entry.
    if (element->hasName()) element->RemoveName();
    element->ReplacePointerType(::Ecs::Duderos::EPointerType::Finger);
    element->isSelectable(true);
    // A tap on the element (a tutorial's or the scripted player's) selects as the button does.
    if (!element->hasOnClickedSubscribers()) element->AddOnClickedSubscribers({});
    DuderoContextExtensions::SubscribeOnClick(*element, [this](DuderoEntity&) {
        if (_onSelect != nullptr && _blueprint != nullptr) _onSelect->Value(_blueprint);
    });
    // From here on, changes to the element's flag, icon and visibility reach the view through the
    // three callbacks below. Activate also writes these to the view directly, so a cell without an
    // element is still drawn.
    element->ReplaceOnFlagChangedListener(this);
    element->ReplaceOnIconChangedListener(this);
    element->ReplaceOnVisibleChangedListener(this);
    _uiElement.Reset(element);
    return element;
}

void BlueprintCraftButtonDrawer::OnFlagChanged(DuderoEntity& element) {
    if (BlueprintCraftButtonView* view = _view.Get()) view->IsNew(element.hasFlag() && element.flag().Value);
}

// The element does not keep the sprite alive: if it has gone, lock() gives null and the view gets
// no sprite, as it does for an element without an icon.
void BlueprintCraftButtonDrawer::OnIconChanged(DuderoEntity& element) {
    if (BlueprintCraftButtonView* view = _view.Get())
        view->SetIcon(element.hasIcon() ? element.icon().Sprite.lock() : nullptr);
}

void BlueprintCraftButtonDrawer::OnVisibleChanged(DuderoEntity& element) {
    if (BlueprintCraftButtonView* view = _view.Get()) view->Owner().SetActive(element.isVisible());
}

// The index plays no part; the entry alone decides what is drawn. A null entry, or one without a
// blueprint, ends in Deactivate, which also clears the entry just stored.
void BlueprintCraftButtonDrawer::Activate(std::int32_t, const BlueprintElementPtr& element) {
    _blueprint = element;
    BlueprintCraftButtonView* view = _view.Get();
    DuderoEntity* ui = _uiElement.Get();
    if (element == nullptr || element->Blueprint == nullptr) {
        Deactivate();
        return;
    }
    const ::Zelk::Storekeeper::ItemId* result = ResultOf(*element);
    if (view != nullptr) {
        view->Owner().SetActive(true);
        view->IsNew(element->IsNew);
        view->SetLevel(RequiredLevelOf(*element));
        // Without a result the blueprint's own id stands in, so blueprint "axe_plan" is labelled
        // "axe_plan.Name".
        view->SetLabel(result != nullptr ? result->Value() : element->Blueprint->Id.Value(), "Name");
        view->SetSelected(element->IsSelected);
        view->SetAvailable(element->IsAvailable, element->UnavailableType);
        view->SetIcon(result != nullptr ? _icons.Find(*result) : nullptr);
    }
    if (ui != nullptr) {
        // Under a parent named "Panel", blueprint "axe_plan" names the cell "Panel.axe_plan"; with
        // an unnamed parent the name starts with the dot.
        ui->ReplaceName(_parentName + "." + element->Blueprint->Id.Value());
        ui->ReplaceBlueprintId(element->Blueprint->Id);
        // A reused element may still carry the icon id of its last entry, so having no result must
        // remove it and not just skip the step.
        if (result != nullptr)
            ui->ReplaceIconId(result->Value());
        else if (ui->hasIconId())
            ui->RemoveIconId();
        ui->ReplaceFlag(element->IsNew);
        ui->isVisible(true);
        ui->isSelected(element->IsSelected);
    }
}

// Updates only what can change while the cell keeps its entry: selection, the new mark and
// availability. Name, icon and level stay as Activate left them, and an idle cell does nothing.
void BlueprintCraftButtonDrawer::Refresh() {
    if (_blueprint == nullptr) return;
    if (DuderoEntity* ui = _uiElement.Get()) {
        ui->isSelected(_blueprint->IsSelected);
        ui->ReplaceFlag(_blueprint->IsNew);
    }
    if (BlueprintCraftButtonView* view = _view.Get()) {
        view->IsNew(_blueprint->IsNew);
        view->SetSelected(_blueprint->IsSelected);
        view->SetAvailable(_blueprint->IsAvailable, _blueprint->UnavailableType);
    }
}

// The entry goes first, so a tap on an idle cell selects nothing. The name and the blueprint id
// are tested before removal, because a cell that was given a null entry on its first use has
// neither. The icon id stays, as the next Activate replaces or removes it.
void BlueprintCraftButtonDrawer::Deactivate() {
    _blueprint.reset();
    if (DuderoEntity* ui = _uiElement.Get()) {
        if (ui->hasBlueprintId()) ui->RemoveBlueprintId();
        if (ui->hasName()) ui->RemoveName();
        ui->isVisible(false);
    }
    if (BlueprintCraftButtonView* view = _view.Get()) view->Owner().SetActive(false);
}

// The property is remembered even if the view has no button, so a tap on the element can still
// select; the caller then gets an empty subscription. The drawer keeps a bare pointer, so the
// property must outlive its use here.
Zelk::Extensions::ClickSubscription
BlueprintCraftButtonDrawer::Subscribe(Dudero::MutableProperty<BlueprintElementPtr>& onSelect) {
    _onSelect = &onSelect;
    BlueprintCraftButtonView* view = _view.Get();
    Platform::Ui::Button* button = view != nullptr ? view->Button() : nullptr;
    if (button == nullptr) return {};
    // The entry is read at the moment of the click and not when subscribing, so a cell reused for
    // another blueprint selects the one it shows now.
    return Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this] {
        if (_onSelect != nullptr && _blueprint != nullptr) _onSelect->Value(_blueprint);
    });
}

void BlueprintCraftButtonDrawer::Attach(Platform::Engine::SceneObject& parent) {
    if (BlueprintCraftButtonView* view = _view.Get()) view->Attach(parent);
}

// A cell whose view has gone reports 0, the same as the first child.
std::int32_t BlueprintCraftButtonDrawer::GetSiblingIndex() const {
    const BlueprintCraftButtonView* view = _view.Get();
    return view != nullptr ? static_cast<std::int32_t>(view->Owner().SiblingIndex()) : 0;
}

// Negative places become 0 before the cast: -1 turned straight into an unsigned size would be a
// huge index.
void BlueprintCraftButtonDrawer::SetSiblingIndex(std::int32_t index) {
    if (BlueprintCraftButtonView* view = _view.Get())
        view->Owner().SetSiblingIndex(static_cast<std::size_t>(index < 0 ? 0 : index));
}

void BlueprintCraftButtonDrawer::Dispose() {
    // The element outlives the drawer: it must not call a drawer that is gone.
    if (DuderoEntity* element = _uiElement.Get()) {
        // An element without these listeners is as wanted.
        (void)element->TryRemoveOnFlagChangedListener();
        (void)element->TryRemoveOnIconChangedListener();
        (void)element->TryRemoveOnVisibleChangedListener();
    }
    _blueprint.reset();
    _onSelect = nullptr;
    _uiElement.Reset(nullptr);
}

BlueprintsScrollRectMediator::BlueprintsScrollRectMediator(const BlueprintsScrollRectMediatorNeeds& needs)
    : Keeps(needs) {
    // The pool is built on a vector with room already reserved, so returning up to PoolCapacity
    // cells does not grow it. The capacity is no limit; more cells can still be pushed.
    std::vector<BlueprintCraftButtonDrawer*> storage;
    storage.reserve(PoolCapacity);
    _pool = decltype(_pool)(std::move(storage));
}

BlueprintsScrollRectMediator::~BlueprintsScrollRectMediator() { Dispose(); }

// Must run before GetElement, which builds cells under this panel and ties their click
// subscriptions to this disposable.
void BlueprintsScrollRectMediator::BuildHierarchy(DuderoEntity& panel,
                                                  std::shared_ptr<Platform::CompositeDisposable> disposable) {
    _parent.Reset(&panel);
    _disposable = std::move(disposable);
}

std::int32_t BlueprintsScrollRectMediator::Count() const {
    return static_cast<std::int32_t>(_provider.Filtered.Value().size());
}

// The cell returned last is used first, and a new one is made only when the pool is empty.
Zelk::PooledScrollList::IElementDrawer<BlueprintElement>* BlueprintsScrollRectMediator::GetElement(std::int32_t index) {
    DuderoEntity* parent = _parent.Get();
    if (parent == nullptr) {
        throw Platform::Exception("[BlueprintsScrollRectMediator] asked for a cell before the panel was built",
                                  "Build the blueprints panel first");
    }
    BlueprintCraftButtonDrawer* cell = nullptr;
    if (!_pool.empty()) {
        cell = _pool.top();
        _pool.pop();
    } else {
        // _made owns the cells until Dispose; the pool holds bare pointers to them.
        _made.push_back(_factory.Create());
        cell = _made.back().get();
        // One click binding per cell, however often the pool hands it out again.
        Zelk::Extensions::ClickSubscription click = cell->Subscribe(_presenter.Selected);
        if (_disposable != nullptr) click.AddTo(*_disposable);
    }
    // The element must exist before Activate, which writes the name, blueprint id and flags to it.
    cell->BuildHierarchy(_dudero, *parent);
    cell->Activate(index, _provider.GetFiltered.Get(index));
    if (_container != nullptr) cell->Attach(*_container);
    return cell;
}

void BlueprintsScrollRectMediator::RedrawElement(Zelk::PooledScrollList::IElementDrawer<BlueprintElement>& cell,
                                                 std::int32_t index) {
    // The cast holds because GetElement hands out no other kind of cell; the list must pass back
    // only cells it got from there.
    static_cast<BlueprintCraftButtonDrawer&>(cell).Activate(index, _provider.GetFiltered.Get(index));
}

void BlueprintsScrollRectMediator::UpdateActiveElement(Zelk::PooledScrollList::IElementDrawer<BlueprintElement>& cell,
                                                       std::int32_t index) {
    // Fired before the redraw so that the entry can be brought up to date first. Refresh reads the
    // entry the cell already holds, so a change shows only if it is made in that same entry.
    _provider.RefreshFiltered.Fire(index);
    static_cast<BlueprintCraftButtonDrawer&>(cell).Refresh();
}

// A cell must come back once per use: pushed twice, it would be handed out for two places in the
// list.
void BlueprintsScrollRectMediator::ReturnElement(std::int32_t,
                                                 Zelk::PooledScrollList::IElementDrawer<BlueprintElement>& cell) {
    auto& drawer = static_cast<BlueprintCraftButtonDrawer&>(cell);
    _pool.push(&drawer);
    drawer.Deactivate();
}

// The list is released first, while the cells it may still hold exist, and the pool's pointers are
// dropped before their owners. The destructor calls this again after an explicit Dispose and then
// finds everything empty.
void BlueprintsScrollRectMediator::Dispose() {
    if (BlueprintPooledScrollRectBehaviour* list = _list.Get()) list->Release();
    _list = {};
    _active.clear();
    while (!_pool.empty()) _pool.pop();
    _made.clear();
    _disposable.reset();
    _parent.Reset(nullptr);
}

BlueprintsPanelView* BlueprintsPanel::ListView() const { return GetView<BlueprintsPanelView>(); }

void BlueprintsPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* element = UiElement();
    BlueprintsPanelView* view = ListView();
    if (element == nullptr || view == nullptr) {
        throw Platform::Exception("[BlueprintsPanel] The panel's view is not a BlueprintsPanelView",
                                  "Load the panel from an asset whose view is a BlueprintsPanelView");
    }
    _presenter.View.Value(view);
    _mediator.BuildHierarchy(*element,
                             element->hasCompositeDisposable() ? element->compositeDisposable().Reference : nullptr);
    Platform::Ui::RectTransform* container = view->BlueprintsContainer.Get();
    // With no container, GetElement leaves cells where they were created.
    _mediator.Container(container != nullptr ? &container->Owner() : nullptr);
    if (BlueprintPooledScrollRectBehaviour* list = view->ScrollRect.Get()) {
        _mediator.List(*list);
        // Comes last, because the list may start asking for cells, which needs the parent and the
        // container set above.
        list->Initialize(_mediator);
    }
}

void BlueprintsPanel::BindModels() {
    _presenter.Selected.Subscribe(Dudero::Delegate<void(const BlueprintElementPtr&)>::Of(
                                      *this,
                                      [this](const BlueprintElementPtr& entry) {
                                          // Both models take the selection before the active cells
                                          // are updated, since the cells read their selected state
                                          // from the entries.
                                          _model.OnSelected(entry);
                                          _providerModel.OnSelected(entry);
                                          if (BlueprintsPanelView* view = ListView())
                                              if (BlueprintPooledScrollRectBehaviour* list = view->ScrollRect.Get())
                                                  list->UpdateActiveElements();
                                      }),
                                  false);
    _providerPresenter.Filter.Subscribe(
        Dudero::Delegate<void(const ::Zelk::Storekeeper::EItemType&)>::Of(
            *this, [this](const ::Zelk::Storekeeper::EItemType& type) { _providerModel.OnFilter(type); }),
        false);
    // A new filtered list can differ in length and order, so updating the cells in place would not
    // do and the whole list is refreshed.
    _providerPresenter.Filtered.Subscribe(
        Dudero::Delegate<void(const BlueprintElements&)>::Of(*this,
                                                             [this](const BlueprintElements&) {
                                                                 if (BlueprintsPanelView* view = ListView())
                                                                     if (BlueprintPooledScrollRectBehaviour* list =
                                                                             view->ScrollRect.Get())
                                                                         list->FullRefresh();
                                                             }),
        false);
}

void BlueprintsPanel::OnShowBegin() {
    // The model is activated before a waiting blueprint is opened, because Open needs the entries
    // to be there.
    _model.Activate();
    if (_pending) {
        // Taken out before opening, so one request is used for one showing only.
        const ::Blueprints::BlueprintId id = std::move(*_pending);
        _pending.reset();
        _model.Open(id);
    }
    APanelBuilder::OnShowBegin();
}

void BlueprintsPanel::Open(const ::Blueprints::BlueprintId& id) {
    // The window hands the id over before it shows; the shown entries are made at the showing.
    if (!IsVisible()) {
        // A second request before the showing replaces the first.
        _pending = id;
        return;
    }
    // Drops an older request, so the next showing does not jump back to it.
    _pending.reset();
    _model.Open(id);
}

} // namespace Stations::Ui
