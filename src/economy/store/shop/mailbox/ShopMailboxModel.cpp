/*
 * Lists the mailbox and answers the Mail tab's events. A switch to the tab comes in through the
 * presenter's CategoryChanged and ends in ShopMailboxModel::OnChanged, which relabels the tab,
 * refreshes the list and notes it as viewed; OnHide later turns that note into marking the mailbox
 * viewed. Refresh publishes ids instead of entity pointers, so a button looks its entity up again
 * when it draws or is pressed.
 */
#include "economy/store/shop/mailbox/ShopMailboxModel.h"

#include "economy/store/shop/mailbox/ShopMailboxPanel.h"
#include "economy/store/shop/mailbox/ShopMailboxPanelPresenter.h"
#include "ecs/Storage/StorageEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/dropboxes/DropboxWindow.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Ui::Store {

void ShopMailboxModel::Refresh() {
    _buffer.clear();
    for (StorageEntity* entry : _storage.GetAll()) {
        if (!entry->isDestroyed()) _buffer.push_back(entry);
    }
    // Claimable entries lead, and within a group the higher id, compared as a signed number, comes
    // first. Claimable 7 and 12 with unclaimable 9 come out as 12, 7, 9.
    std::sort(_buffer.begin(), _buffer.end(), [](const StorageEntity* a, const StorageEntity* b) {
        if (a->isClaimable() != b->isClaimable()) return a->isClaimable();
        return static_cast<std::int32_t>(a->id().Value) > static_cast<std::int32_t>(b->id().Value);
    });
    for (StorageEntity* entry : _buffer) entry->isClaimable(_claim.CanClaim(entry->itemId().Id));
    std::vector<InstanceId> ids;
    ids.reserve(_buffer.size());
    for (const StorageEntity* entry : _buffer) ids.push_back(entry->id().Value);
    _claim.Refresh();
    // Set once the suspensions are fresh, so the list is drawn from them.
    _presenter.StorageEntries.Value(std::move(ids));
    if (ShopMailboxPanelView* view = _presenter.View.Value()) {
        const bool empty = _buffer.empty();
        if (Platform::Engine::SceneObject* shown = view->EmptyContainer.Get()) shown->SetActive(empty);
        if (Platform::Engine::SceneObject* shown = view->NonEmptyContainer.Get()) shown->SetActive(!empty);
    }
    // Entries may go before the next refresh; none is kept past this one.
    _buffer.clear();
}

void ShopMailboxModel::OnChanged() {
    if (ShopMailboxPanelView* view = _presenter.View.Value()) {
        const std::string key = std::string(ShopCategoryKeyFormat) + Trade::ToString(Trade::EProductCategory::Mail);
        for (const auto& label : view->CategoryLabels) {
            if (Zelk::Localization::LocalizationBehaviour* live = label.Get()) live->SetKey(key);
        }
    }
    Refresh();
    _presenter.IsViewed.Value(true);
}

void ShopMailboxModel::OnButtonClicked(StorageEntity* entry) {
    if (entry == nullptr || entry->isDestroyed()) return;
    const Zelk::Storekeeper::ItemId item = entry->itemId().Id;
    if (_items.Get(item).Type == Zelk::Storekeeper::EItemType::Dropbox) {
        _analytics.StoreValue(std::string(LootBoxFunnelKey), std::string(LootBoxFunnelValue));
        _windowOpener.OpenWindow<Ui::Dropboxes::DropboxWindow, Ui::Dropboxes::DropboxId>(
            Ui::Dropboxes::DropboxId(item.Value()), Tarvesk::Windows::EOpenWindowType::Default);
        return;
    }
    // A claim can change what is listed and what still has room, so the list is rebuilt. The entry
    // pointer is not used again after the claim.
    _claim.OnClaim(*entry);
    Refresh();
}

void ShopMailboxModel::OnHide() {
    // The flag is read before it is cleared, so a second hide with no visit in between marks
    // nothing.
    if (_presenter.IsViewed.Value()) _storage.MarkAllAsViewed();
    _presenter.IsViewed.Value(false);
}

// Fires the presenter's event instead of calling the model; the handler bound in
// ShopMailboxPanel::BindModels carries it on.
void ShopMailboxCategoryChangedListener::OnChanged(Trade::EProductCategory category) {
    if (category == Trade::EProductCategory::Mail) _presenter.CategoryChanged.Fire();
}

} // namespace Ui::Store
