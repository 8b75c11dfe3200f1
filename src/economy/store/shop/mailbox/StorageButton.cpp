/*
 * Draws one mailbox entry on a pooled button. Activate stores the entry's id and Refresh looks the
 * entity up by it, works out the button's state and fills the view; GetStorageEntity repeats that
 * lookup for a press, so a removed entry reads as null. The view is held through a reference that
 * can go empty, which is why the methods test View() before using it. Deactivate clears what ties
 * a button to its entry, and the factory builds new buttons from the product container.
 */
#include "economy/store/shop/mailbox/StorageButton.h"

#include "ecs/ContextProviders.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"

#include <utility>

namespace Ui::Store {

using Ui::Hud::EStorageType;
using Zelk::Storekeeper::EItemType;

// The switch has no default, so compilers can warn when an enumerator is added without a name. A
// value outside the enumeration falls through to the throw.
std::string_view StorageTypeName(EStorageType type) {
    switch (type) {
    case EStorageType::None:
        return "None";
    case EStorageType::Claimable:
        return "Claimable";
    case EStorageType::Suspended:
        return "Suspended";
    case EStorageType::NotEnoughSpace:
        return "NotEnoughSpace";
    case EStorageType::NotClaimable:
        return "NotClaimable";
    case EStorageType::Open:
        return "Open";
    }
    throw Platform::ArgumentOutOfRangeException("type", std::to_string(static_cast<std::int32_t>(type)));
}

StorageButton::StorageButton(Ui::Hud::StorageButtonBehaviour& view, Platform::Engine::SceneObject* parent,
                             const StorageButtonNeeds& needs)
    : Keeps(needs), _view(view.Owner().GetBehaviourRefTo(view)) {
    _caption.reserve(CaptionCapacity);
    view.Owner().SetParent(parent);
}

// On a missing id the stored one is reset as well, so a press on this button finds no entry
// instead of the one it showed before.
void StorageButton::Activate(InstanceId entry) {
    StorageEntity* found = GetEntityWithId(_storage, entry);
    if (found == nullptr) {
        // The list and the mailbox disagree only until the next refresh; nothing is drawn meanwhile.
        _entry = InstanceId::None();
        if (Ui::Hud::StorageButtonBehaviour* view = View()) view->Owner().SetActive(false);
        return;
    }
    Initialize(*found);
    Refresh();
}

void StorageButton::Initialize(StorageEntity& entry) { _entry = entry.id().Value; }

void StorageButton::Refresh() {
    StorageEntity* entry = GetStorageEntity();
    Ui::Hud::StorageButtonBehaviour* view = View();
    if (entry == nullptr || view == nullptr) return;
    const Zelk::Storekeeper::ItemId& itemId = entry->itemId().Id;
    const Zelk::Storekeeper::Item& item = _items.Get(itemId);
    // Undoes the hiding in Activate, since the same button may have been given a missing entry
    // earlier.
    view->Owner().SetActive(true);
    const EStorageType state = GetStorageType(*entry, item);
    view->SetType(state);
    BuildCaption(item);
    view->Description(item.Type == EItemType::Dropbox
                          ? _dropbox.GetDropboxDescription(Ui::Dropboxes::DropboxId(itemId.Value()))
                          : _localization.Find(itemId.Value(), "Description").Str());
    view->ButtonLabel(_localization.Find("Ui.Buttons", StorageTypeName(state)).Str());
    view->Icon(_icons.Find(itemId));
    view->Count(entry->quantity().Value);
    view->Show();
    view->SetCheckmark(entry->isHighlight());
}

// A level 2 item gives its name, a space and two sprite tags inside the size tag; level 0 leaves
// the size tag empty. The text is appended to a shared member, so each call relies on the previous
// one having cleared it.
void StorageButton::BuildCaption(const Zelk::Storekeeper::Item& item) {
    _caption.append(_localization.Find(item.Id.Value(), "Name").View());
    _caption.append(" ");
    _caption.append("<size=65%>");
    for (std::int32_t level = 0; level < item.Level; ++level) _caption.append("<sprite=3>");
    _caption.append("</size>");
    if (Ui::Hud::StorageButtonBehaviour* view = View()) view->Caption(_caption);
    _caption.clear();
}

// The order of the tests sets the priority. A claimable drop box is Open even when suspended, as
// room matters only for other items; an entry both unclaimable and suspended reads NotClaimable,
// not NotEnoughSpace.
EStorageType StorageButton::GetStorageType(const StorageEntity& entry, const Zelk::Storekeeper::Item& item) {
    const bool claimable = entry.isClaimable();
    if (item.Type == EItemType::Dropbox) return claimable ? EStorageType::Open : EStorageType::NotClaimable;
    if (!claimable) return EStorageType::NotClaimable;
    return entry.isSuspended() ? EStorageType::NotEnoughSpace : EStorageType::Claimable;
}

// Leaves the view's texts and visibility as they are; the next Activate redraws or hides it.
void StorageButton::Deactivate() {
    _entry = InstanceId::None();
    Clear();
}

void StorageButton::Subscribe(std::function<void()> onPress) {
    if (Ui::Hud::StorageButtonBehaviour* view = View()) view->Subscribe(std::move(onPress));
}

void StorageButton::Clear() {
    if (Ui::Hud::StorageButtonBehaviour* view = View()) view->Unsubscribe();
}

void StorageButton::SetParent(Platform::Engine::SceneObject* parent) {
    if (Ui::Hud::StorageButtonBehaviour* view = View()) view->Owner().SetParent(parent);
}

// The parent goes first, because the index counts among the new parent's children.
void StorageButton::SetParent(Platform::Engine::SceneObject* parent, std::int32_t siblingIndex) {
    SetParent(parent);
    SetSiblingIndex(siblingIndex);
}

// Without a view the answer is 0, the same as for a first child.
std::int32_t StorageButton::GetSiblingIndex() const {
    const Ui::Hud::StorageButtonBehaviour* view = View();
    return view != nullptr ? static_cast<std::int32_t>(view->Owner().SiblingIndex()) : 0;
}

void StorageButton::SetSiblingIndex(std::int32_t index) {
    Ui::Hud::StorageButtonBehaviour* view = View();
    if (view == nullptr) return;
    // Negative indices become 0; cast directly, -1 would turn into the largest std::size_t.
    view->Owner().SetSiblingIndex(index > 0 ? static_cast<std::size_t>(index) : 0u);
}

Zelk::Storekeeper::ItemId StorageButton::GetItemId() const {
    const StorageEntity* entry = GetStorageEntity();
    return entry != nullptr ? entry->itemId().Id : Zelk::Storekeeper::ItemId();
}

// Looked up at every call, so use the pointer at once and do not store it: the mailbox may drop
// the entry later.
StorageEntity* StorageButton::GetStorageEntity() const {
    if (_entry == InstanceId::None()) return nullptr;
    return GetEntityWithId(_storage, _entry);
}

// The button is added to the view's own scene object, so the two share an owner. The needs hold
// references to the container's services, which must therefore outlive the button.
StorageButton& StorageButton::Factory::Create(Platform::Engine::SceneObject* parent) {
    Platform::Di::Container& container = ProductContainer();
    Ui::Hud::StorageButtonBehaviour& view = container.Resolve<Ui::Hud::StorageButtonBehaviour>();
    const StorageButtonNeeds needs{
        container.Resolve<Zelk::Localization::ILocalization>(), container.Resolve<Ui::IIconDatabase>(),
        container.Resolve<Zelk::Storekeeper::IItemsDatabase>(), container.Resolve<Ui::Dropboxes::DropboxUiHelper>(),
        container.Resolve<::Shared::StorageContextProvider>().Context()};
    return view.Owner().AddBehaviour<StorageButton>(view, parent, needs);
}

} // namespace Ui::Store
