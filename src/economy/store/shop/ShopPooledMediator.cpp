/*
 * Chooses which shelf entries the grid draws, serves them to the pooled list by index, and works
 * out where sections and products stand. FillEntries has to run before the two Calculate methods:
 * they walk the entries it gathered, the section one also the tabs it stored, and write their
 * results into the presenter's maps. Buttons are created, redrawn and returned through the buttons
 * provider. Entries are held as pointers into the shelf table or into _placeholders, so a refill
 * ends the life of the earlier placeholders.
 */
#include "economy/store/shop/ShopPooledMediator.h"

#include "core/ui/EngineComponentsExtensions.h"
#include "economy/store/ShopPanelPresenter.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/shop/ShopButtonsProvider.h"
#include "economy/store/shop/ShopPanelView.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Ui::Store {

using Trade::EProductCategory;
using TradeImplementation::EShopCohortType;

namespace {

bool IsPlaceholder(const ShopShelfEntry& entry) { return entry.Category == EProductCategory::Empty; }

// Whether a drawn entry still stands in the tab's section while the sections are walked.
bool Belongs(const ShopShelfEntry& entry, EProductCategory tab) {
    // A hot entry counts for the Hot tab whatever its own category. A placeholder counts for
    // whichever tab is being walked, so the section before it takes it in and the next one starts
    // on an even index.
    return (tab == EProductCategory::Hot && entry.IsHot) || entry.FilterCategory == tab || IsPlaceholder(entry);
}

} // namespace

ShopPooledMediator::ShopPooledMediator(const ShopPooledMediatorNeeds& needs) : Keeps(needs) {}

ShopPooledMediator::~ShopPooledMediator() { Dispose(); }

void ShopPooledMediator::List(ShopPooledScrollRectBehaviour& list) { _list = list.Owner().GetBehaviourRefTo(list); }

void ShopPooledMediator::Dispose() {
    // The list may outlive this mediator, so it is told to let go first. A second call, as from
    // the destructor after the container's, finds the reference empty and does nothing here.
    if (ShopPooledScrollRectBehaviour* list = _list.Get()) list->Release();
    _list = {};
    _entries.clear();
    _placeholders.clear();
}

std::vector<ShopPooledMediator::Drawer*>& ShopPooledMediator::ActiveElements() { return _buttons.ActiveElements(); }

void ShopPooledMediator::RedrawElement(Drawer& drawer, std::int32_t dataIndex) {
    _buttons.Redraw(drawer, Entry(dataIndex));
}

// The buttons keep themselves up to date: nothing to do for a kept one.
void ShopPooledMediator::UpdateActiveElement(Drawer&, std::int32_t) {}

ShopPooledMediator::Drawer* ShopPooledMediator::GetElement(std::int32_t dataIndex) {
    return _buttons.Create(Entry(dataIndex));
}

void ShopPooledMediator::ReturnElement(std::int32_t, Drawer& drawer) { _buttons.Return(drawer); }

ShopShelfEntry ShopPooledMediator::GetEmptyEntry(EProductCategory filterCategory) {
    ShopShelfEntry entry;
    entry.Id = Trade::ProductIdKeys::EmptyDeal;
    entry.Category = EProductCategory::Empty;
    entry.FilterCategory = filterCategory;
    entry.IsActive = true;
    entry.IsHot = false;
    entry.OfferType = Trade::EShopOfferType::None;
    entry.Cohort = EShopCohortType::All;
    entry.Stars = 0;
    return entry;
}

bool ShopPooledMediator::PassesCohort(const ShopShelfEntry& entry, bool hasCohort, EShopCohortType cohort) const {
    return entry.Cohort == EShopCohortType::All || (hasCohort && entry.Cohort == cohort);
}

void ShopPooledMediator::AddPlaceholder(EProductCategory filterCategory) {
    // A deque keeps its elements in place when it grows at the end, so pointers taken for earlier
    // placeholders stay valid; a vector could move them.
    _entries.push_back(&_placeholders.emplace_back(GetEmptyEntry(filterCategory)));
}

void ShopPooledMediator::FillEntries(const std::vector<EProductCategory>& tabs) {
    // Goes before the placeholders, since some of these pointers lead into them.
    _entries.clear();
    _placeholders.clear();
    _tabs = tabs;
    // Before the player exists there is no cohort: only the entries of every cohort pass.
    SharedEntity* player = _shared.Context().playerEntity();
    const bool hasCohort = player != nullptr && player->hasShopCohort();
    const EShopCohortType cohort = hasCohort ? player->shopCohort().Type : EShopCohortType::All;
    const auto rows = _shelf.Values();
    // The hot block ignores the tabs. A hot entry whose category is among them is added again by
    // the second pass and so is drawn twice.
    for (const ShopShelfEntry* entry : rows) {
        if (entry == nullptr || !entry->IsActive || !entry->IsHot || !PassesCohort(*entry, hasCohort, cohort)) continue;
        if (!_buttons.IsAvailable(*entry)) continue;
        _entries.push_back(entry);
    }
    // Null at first, so the first section is padded off the hot block as well: after three hot
    // entries a placeholder takes index 3 and the section starts at index 4. Sections follow the
    // table's order, so rows of one category need to stand together, and in the order of the tabs
    // that CalculateScrollPositions walks.
    const ShopShelfEntry* previous = nullptr;
    for (const ShopShelfEntry* entry : rows) {
        if (entry == nullptr || !entry->IsActive || !PassesCohort(*entry, hasCohort, cohort)) continue;
        if (std::find(tabs.begin(), tabs.end(), entry->FilterCategory) == tabs.end()) continue;
        if (!_buttons.IsAvailable(*entry)) continue;
        // A new section starts on a new row.
        if ((previous == nullptr || previous->FilterCategory != entry->FilterCategory) && _entries.size() % 2 == 1)
            AddPlaceholder(entry->FilterCategory);
        _entries.push_back(entry);
        previous = entry;
    }
}

// Only the vertical part is used. With rows of 320 the offset is 1.445 * 320 = 462.4.
float ShopPooledMediator::Focused(float point, float elementSize, const Platform::Ui::ScrollRect& scroll) const {
    return Zelk::Extensions::EngineComponentsExtensions::CalculateFocusedScrollPosition(scroll, {0.0f, point},
                                                                                        FocusOffsetFactor * elementSize)
        .y;
}

void ShopPooledMediator::CalculateScrollPositions(float elementSize, const Platform::Ui::ScrollRect& scroll) {
    auto& positions = _presenter.ScrollPositions;
    positions.clear();
    // Carried on from tab to tab, so each section starts where the one before it stopped; a tab
    // with no entries gets the same start as the next.
    std::size_t i = 0;
    // The last tab, the mailbox, has no section in the grid.
    for (std::size_t t = 0; t + 1 < _tabs.size(); ++t) {
        const EProductCategory tab = _tabs[t];
        const auto row = static_cast<float>(i / 2);
        // The point is measured down from the top, hence the flip to a scale where 1 is the top. A
        // section starting at index 4 is on row 2, which is point 640 for rows of 320.
        positions.insert_or_assign(tab, 1.0f - Focused(row * elementSize, elementSize, scroll));
        while (i < _entries.size() && Belongs(*_entries[i], tab)) ++i;
    }
}

void ShopPooledMediator::CalculateItemsPosition(float elementSize, const Platform::Ui::ScrollRect& scroll) {
    auto& positions = _presenter.ItemsPosition;
    positions.clear();
    const Platform::Ui::RectTransform* content = scroll.Content();
    const Platform::Ui::RectTransform* viewport = content != nullptr ? content->ParentRect() : nullptr;
    const float viewportHeight = viewport != nullptr ? viewport->Size().y : 0.0f;
    // Measured up from the bottom, unlike the section starts, so the results are not flipped. Rows
    // of 320 in a viewport of 1000 start at -680; without a viewport the height counts as 0.
    float point = elementSize - viewportHeight;
    std::size_t visited = 0;
    for (std::size_t i = _entries.size(); i-- > 0;) {
        const ShopShelfEntry& entry = *_entries[i];
        // Walking backwards, a product drawn twice ends with the place it is drawn first.
        if (!IsPlaceholder(entry)) positions.insert_or_assign(entry.Id, Focused(point, elementSize, scroll));
        if (++visited % 2 == 1) point += elementSize;
    }
}

bool ShopPooledMediator::TryUpdate() {
    bool changed = false;
    for (Drawer* drawer : _buttons.ActiveElements()) {
        // Buttons without this interface have no timed deal to follow and are passed over.
        auto* updatable = dynamic_cast<IUpdateableDealButton*>(drawer);
        if (updatable == nullptr) continue;
        // Every button is asked and refreshed, whatever the others answered.
        if (_buttons.TryUpdate(updatable->Entry())) changed = true;
        updatable->Update();
    }
    return changed;
}

} // namespace Ui::Store
