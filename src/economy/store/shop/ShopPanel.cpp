/*
 * Keeps the shop's tabs, its product grid and the shared presenter in step. The Open overloads
 * that take a category or a product only record where to start; OnShowBegin wires the view and
 * starts Position, which measures the grid and moves it there. Afterwards OnFilter turns a chosen
 * tab into a scroll, and OnScrollChanged turns a scroll into a chosen tab. IsAutoScrolling stands
 * between them, so that a scroll started by a tab does not select tabs on its way. OnHideBegin
 * takes the wiring down again and returns to the first tab.
 */
#include "economy/store/shop/ShopPanel.h"

#include "core/tasks/TaskExtensions.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "economy/store/ShopPanelPresenter.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/shop/IShopCategoryChangedListener.h"
#include "economy/store/shop/ShopPanelView.h"
#include "economy/store/shop/ShopPooledMediator.h"
#include "economy/store/shop/mailbox/ShopMailboxPanel.h"
#include "economy/store/shop/mailbox/ShopMailboxPanelPresenter.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/properties/Delegate.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/stations/FilterPanel.h"
#include "ui/stations/FilterPanelPresenter.h"

#include <string>

namespace Ui::Store {

using Trade::EProductCategory;

namespace {
// The frames the grid stays transparent at the first show, while its layout settles.
constexpr int FirstShowFrames = 3;
} // namespace

ShopPanel::ShopPanel(const ShopPanelNeeds& needs) : Keeps(needs) {}

// The Position coroutine works on this panel's members, so it is cancelled before they go.
ShopPanel::~ShopPanel() { StopPositioning(); }

// The index is a place in Tabs. Activate copies Tabs into FilterIds in the same order, so it fits
// both lists.
std::optional<std::int32_t> ShopPanel::TabIndex(EProductCategory category) {
    for (std::size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i].Category == category) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

ShopPanelView* ShopPanel::ShopView() const { return GetView<ShopPanelView>(); }

// An index outside the list gives Hot, and so does every index while FilterIds is still empty.
EProductCategory ShopPanel::CategoryAt(std::int32_t index) const {
    const auto& ids = _presenter.FilterIds.Value();
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) return EProductCategory::Hot;
    return ids[static_cast<std::size_t>(index)];
}

void ShopPanel::Open(EProductCategory category) {
    // The fixed tab table, not FilterIds: the window hands its argument over before the panel's
    // first build.
    std::optional<std::int32_t> index = TabIndex(category);
    if (!index) {
        D::Warning("[ShopPanel]", "The shop has no tab", Trade::ToString(category), "; it opens on Hot");
        index = 0;
    }
    // Only the index is stored here; Position selects the tab through OnFilter when the panel is
    // shown.
    _presenter.Id.Value(*index);
    _analytics.IsButtonClicked(false);
}

// Leaves the tab index alone: SelectPosition later turns the product into a grid position. An
// empty id, a product the shelf lacks, or a category without a tab all keep Hot as the fallback.
void ShopPanel::Open(const Trade::ProductId& product) {
    _presenter.OpenedItem.Value(product);
    // Where a product the grid does not draw opens: its section's start, else the top of Hot.
    _openedItemTab = EProductCategory::Hot;
    const ShopShelfEntry* entry = nullptr;
    if (!product.Value().empty() && _shelf.TryGet(product, entry) && entry != nullptr) {
        const std::optional<std::int32_t> index = TabIndex(entry->FilterCategory);
        // The Mail tab shows the mailbox container in place of the grid, so it cannot serve as a
        // grid position.
        if (index && entry->FilterCategory != EProductCategory::Mail) _openedItemTab = entry->FilterCategory;
    }
    _analytics.IsButtonClicked(false);
}

void ShopPanel::AddControllers(OnlyShopWindow::Panels& panels) {
    panels.Add<OrganizerBackgroundPanel>();
    panels.Add<ShopPanel>();
    panels.Add<Hud::TopBorderPanel>();
    _topLabel = &panels.Add<Hud::TopLabelPanel>();
    panels.Add<ShopMailboxPanel>();
    _filterPanel = &panels.Add<Stations::Ui::FilterPanel>();
    panels.Add<Hud::CurrencyPanel>();
    panels.Add<Organizers::BackButtonPanel>();
}

void ShopPanel::Open() {
    if (_topLabel != nullptr) _topLabel->Set(std::string(TopLabelIcon), std::string(TopLabelKey));
}

void ShopPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    _dudero = &context;
    ShopPanelView* view = ShopView();
    if (view == nullptr) {
        throw Platform::Exception("[ShopPanel] The panel's view is not a ShopPanelView",
                                  "Load the panel from an asset whose view is a ShopPanelView");
    }
    Platform::Ui::RectTransform* offerParent = view->OfferParent.Get();
    // The presenter gets the scene object that owns the parent transform, or null when the view
    // has none.
    _presenter.Container.Value(offerParent != nullptr ? &offerParent->Owner() : nullptr);
    for (const ShopPanelContainer& container : view->Containers) {
        if (container.Type != EShopPanelContainerType::Mailbox) continue;
        Platform::Ui::RectTransform* content = container.Content.Get();
        _mailbox.Parent.Value(content != nullptr ? &content->Owner() : nullptr);
    }
    if (ShopPooledScrollRectBehaviour* list = view->ScrollRect.Get()) {
        // The mediator learns its list before the list receives the mediator, so it is ready
        // should Initialize call back into it.
        _mediator.List(*list);
        list->Initialize(_mediator);
    }
    // A redraw selects the current tab again, which scrolls back to the start of its section.
    // OnFilter drops the request while an automatic scroll is running.
    _presenter.Redraw.Subscribe(Dudero::Delegate<void()>::Of(
        *this, [this] { OnFilter(_presenter.Id.Value(), Trade::ProductId::None(), true, true); }));
}

void ShopPanel::BindModels() {
    _presenter.CurrentFilter.Subscribe(Dudero::Delegate<void(const EProductCategory&)>::Of(
                                           *this,
                                           [this](const EProductCategory& category) {
                                               std::optional<std::int32_t> index = TabIndex(category);
                                               if (!index) {
                                                   D::Warning("[ShopPanel]", "The shop has no tab",
                                                              Trade::ToString(category), "; it shows Hot");
                                                   index = 0;
                                               }
                                               // OnFilter moves Id itself, so it sees the tab it leaves.
                                               OnFilter(*index, Trade::ProductId::None(), true, true);
                                           }),
                                       false);
}

// One pass over Tabs fills both lists, so a filter button and its category share an index.
// OnFilter refuses every index until this has run.
void ShopPanel::Activate() {
    std::vector<ShopPanelPresenter::Filter> filters;
    std::vector<EProductCategory> ids;
    filters.reserve(Tabs.size());
    ids.reserve(Tabs.size());
    for (const ShopTab& tab : Tabs) {
        filters.emplace_back(std::string(tab.Icon), false);
        ids.push_back(tab.Category);
    }
    _presenter.Filters.Value(std::move(filters));
    _presenter.FilterIds.Value(std::move(ids));
}

// Makes a tab current everywhere: presenter, listeners, labels, containers and filter buttons.
// With scroll set it also moves the grid to the target product, or to the tab's section when the
// target is empty or has no known position.
void ShopPanel::OnFilter(std::int32_t index, const Trade::ProductId& target, bool scroll, bool animate) {
    const auto& ids = _presenter.FilterIds.Value();
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) {
        D::Warning("[ShopPanel]", "No tab", index, "to select");
        return;
    }
    // Read before Id changes below: the tab being left decides the early return, the animation and
    // the refresh at the end.
    const EProductCategory previous = CategoryAt(_presenter.Id.Value());
    const EProductCategory category = ids[static_cast<std::size_t>(index)];
    // Choosing the same tab again during an automatic scroll is ignored, so the scroll runs on
    // undisturbed.
    if (previous == category && _presenter.IsAutoScrolling.Value()) return;
    _presenter.Id.Value(index);
    _categoryChanged.ChangeCategory(category);
    ShopPanelView* view = ShopView();
    if (view != nullptr) {
        const std::string key = std::string(CategoryLabelPrefix) + Trade::ToString(category);
        for (const auto& label : view->Labels)
            if (Zelk::Localization::LocalizationBehaviour* text = label.Get()) text->SetKey(key);
        // Mail has a container of its own; all other tabs share the shop grid and differ only in
        // scroll position.
        const EShopPanelContainerType shown =
            category == EProductCategory::Mail ? EShopPanelContainerType::Mailbox : EShopPanelContainerType::Shop;
        for (const ShopPanelContainer& container : view->Containers)
            if (Platform::Engine::SceneObject* object = container.Container.Get())
                object->SetActive(container.Type == shown);
    }
    _filter.Selected.Value(index);
    if (category != EProductCategory::Mail && scroll && !_presenter.IsAutoScrolling.Value() && view != nullptr) {
        // 1.0 is the top of the grid and lower values lie further down. With a section stored at
        // 0.4 and no product position, the grid goes to 0.4; with neither stored it goes to the
        // top.
        float position = 1.0f;
        const auto item =
            target.Value().empty() ? _presenter.ItemsPosition.end() : _presenter.ItemsPosition.find(target);
        if (item != _presenter.ItemsPosition.end()) {
            position = item->second;
        } else if (const auto section = _presenter.ScrollPositions.find(category);
                   section != _presenter.ScrollPositions.end()) {
            position = section->second;
        }
        // Set before the scroll starts, so that OnScrollChanged ignores its movement. Set
        // afterwards, it would also overwrite the reset if the callback ran at once, and would
        // then stay true.
        _presenter.IsAutoScrolling.Value(true);
        // Coming from Mail the grid was not on screen, so it jumps to its place without animation.
        view->ScrollToNormalizedPosition(position, animate && previous != EProductCategory::Mail,
                                         [this] { _presenter.IsAutoScrolling.Value(false); });
    }
    // The grid's container was switched off while Mail was shown, so its list is rebuilt on the
    // way out.
    if (previous == EProductCategory::Mail && view != nullptr)
        if (ShopPooledScrollRectBehaviour* list = view->ScrollRect.Get()) list->FullRefresh();
}

// Where the grid starts on a show: the opened product's own position first, then the section that
// Open remembered for it, and without a product the current tab's section. For a product that has
// no position and whose remembered section starts at 0.3, the result is 0.3. A section without a
// stored position gives the top.
float ShopPanel::SelectPosition() const {
    const Trade::ProductId& opened = _presenter.OpenedItem.Value();
    EProductCategory category = CategoryAt(_presenter.Id.Value());
    if (!opened.Value().empty()) {
        if (const auto item = _presenter.ItemsPosition.find(opened); item != _presenter.ItemsPosition.end())
            return item->second;
        category = _openedItemTab;
    } else if (category == EProductCategory::Mail) {
        return 1.0f;
    }
    const auto section = _presenter.ScrollPositions.find(category);
    return section != _presenter.ScrollPositions.end() ? section->second : 1.0f;
}

// Runs from the view's OnUpdate, which is set only between show and hide. The Redraw event leads
// to OnFilter through the subscription made in BindViews.
void ShopPanel::Update() {
    if (_mediator.TryUpdate()) _presenter.Redraw.Fire();
}

void ShopPanel::OnScrollChanged(const Platform::Vector2& position) {
    // An automatic scroll already has its tab, and following it would select each section it
    // passes.
    if (_presenter.IsAutoScrolling.Value()) return;
    const auto& ids = _presenter.FilterIds.Value();
    // The loop skips the last tab, so it needs two or more. The check also keeps size() - 1 from
    // wrapping around on an empty list.
    if (ids.size() < 2) return;
    // From the last shop tab (Coins) up: the first section that starts at or above the view's top.
    for (std::size_t i = ids.size() - 1; i-- > 0;) {
        const auto section = _presenter.ScrollPositions.find(ids[i]);
        // With sections starting at 1.0, 0.7 and 0.3 and the view at 0.5, the one at 0.3 is passed
        // over and the one at 0.7 is taken. If no section reaches the view's position, the
        // selection stays as it was.
        if (section == _presenter.ScrollPositions.end() || section->second < position.y) continue;
        if (ids[i] != _presenter.CurrentScrollPosition.Value()) {
            _presenter.CurrentScrollPosition.Value(ids[i]);
            _filter.Selected.Value(static_cast<std::int32_t>(i));
            _presenter.Id.Value(static_cast<std::int32_t>(i));
        }
        return;
    }
}

void ShopPanel::OnShowBegin() {
    // Clears the flag in case hiding cut a scroll short before its callback; left set, it would
    // block both scroll tracking and new scrolls.
    _presenter.IsAutoScrolling.Value(false);
    _presenter.IsActive.Value(true);
    _analytics.SubEvent("Shop");
    ShopPanelView* view = ShopView();
    if (view != nullptr) {
        view->OnUpdate = [this] { Update(); };
        // A token of 0 means not subscribed, so showing twice without a hide between does not
        // subscribe twice.
        if (Platform::Ui::ScrollRect* scroll = view->Scroll.Get(); scroll != nullptr && _scrollToken == 0)
            _scrollToken = scroll->OnValueChanged().Subscribe(
                [this](const Platform::Vector2& position) { OnScrollChanged(position); });
    }
    // The tabs are named under this window: the filter panel takes its place here before it gets them.
    if (_filterPanel != nullptr && _dudero != nullptr)
        if (DuderoEntity* element = UiElement(); element != nullptr && element->hasName()) {
            const std::string& name = element->name().Value;
            const std::string suffix = "." + PanelName();
            // With a panel named "ShopPanel", the element "Shop.ShopPanel" yields the window name
            // "Shop". The size check rules out an empty window name.
            if (name.size() > suffix.size() && name.ends_with(suffix))
                if (DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Find(
                        *_dudero, name.substr(0, name.size() - suffix.size())))
                    _filterPanel->BuildHierarchy(*_dudero, window);
        }
    _filter.OnChange.Value([this](std::int32_t index) { OnFilter(index, Trade::ProductId::None(), true, true); });
    _filter.Filters.Value(_presenter.Filters.Value());
    _filter.Selected.Value(_presenter.Id.Value());
    // The entries go in before Position starts, since it begins by refreshing the list.
    _mediator.FillEntries(_presenter.FilterIds.Value());
    // Each show gets a fresh cancellation source, and the earlier run is cancelled first so that
    // two runs do not move the same grid.
    StopPositioning();
    _positioning = std::make_unique<Platform::Tasks::CancellationSource>();
    Zelk::Extensions::TaskExtensions::HandleExceptions(Position(_positioning->Token())).Own(_positioning->Token());
}

// Places the grid for one show. The order matters: refresh the list, let the first layout settle,
// measure the positions, select the tab, then move the grid by those measurements.
Platform::Tasks::Task<> ShopPanel::Position(Platform::Tasks::CancellationToken token) {
    ShopPanelView* view = ShopView();
    ShopPooledScrollRectBehaviour* list = view != nullptr ? view->ScrollRect.Get() : nullptr;
    if (list == nullptr) co_return;
    list->FullRefresh();
    // Only until one run has completed is the grid made transparent and the wait taken; later
    // shows measure straight away.
    if (!_presenter.IsInitialized.Value()) {
        view->ScrollAlpha(0.0f);
        co_await _scheduler.WaitForFrames(FirstShowFrames, token);
        // The view may have gone with its scene meanwhile.
        view = ShopView();
        list = view != nullptr ? view->ScrollRect.Get() : nullptr;
        if (list == nullptr) co_return;
        view->ScrollAlpha(1.0f);
    }
    // Measured on every show, because SelectPosition and OnFilter read the stored positions and
    // fall back to the top without them.
    if (const Platform::Ui::ScrollRect* scroll = view->Scroll.Get()) {
        const float elementSize = list->ElementSize();
        _mediator.CalculateScrollPositions(elementSize, *scroll);
        _mediator.CalculateItemsPosition(elementSize, *scroll);
    }
    // Scrolling is off here, so this call only switches the tab and its containers; the next line
    // moves the grid. IsAutoScrolling is not set by it, so a scroll event from that move can still
    // mark the tab of the section reached.
    OnFilter(_presenter.Id.Value(), _presenter.OpenedItem.Value(), false, false);
    list->OffsetBy(0, SelectPosition());
    // Set only at the end: a run that returned early leaves the next show to hide the grid and
    // wait again.
    _presenter.IsInitialized.Value(true);
    // Cleared only after SelectPosition has used it, so that the next show without a product
    // starts from its tab.
    _presenter.OpenedItem.Value(Trade::ProductId::None());
}

// Does nothing when no run was started, so it can be called repeatedly.
void ShopPanel::StopPositioning() {
    if (_positioning) _positioning->Cancel();
    _positioning.reset();
}

void ShopPanel::OnHideBegin() {
    // Stopped first, so that a pending first show does not go on to move the grid of a hidden
    // panel.
    StopPositioning();
    _presenter.IsActive.Value(false);
    _analytics.OnOpen();
    _filter.OnClear.Fire();
    // Index 0 is Hot, so the next show starts there unless Open records another tab.
    _presenter.Id.Value(0);
    ShopPanelView* view = ShopView();
    if (view != nullptr) {
        view->OnUpdate = nullptr;
        if (Platform::Ui::ScrollRect* scroll = view->Scroll.Get(); scroll != nullptr && _scrollToken != 0)
            scroll->OnValueChanged().Unsubscribe(_scrollToken);
        view->LetTapsThrough(true);
        // Ends a scroll still in progress, so that it does not carry on after the panel is hidden.
        view->KillScroll();
    }
    // Reset even when the view is already gone, because otherwise the next show would skip
    // subscribing to its new view.
    _scrollToken = 0;
}

} // namespace Ui::Store
