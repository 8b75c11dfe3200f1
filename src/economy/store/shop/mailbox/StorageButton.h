#pragma once

// One entry of the Mail tab's list: the claim button and the item over the entry's scene view, the
// factory that makes one from a copy of the view template its container binds, and the pools that
// hand them out again.

#include "core/ids/InstanceId.h"
#include "core/pools/APrefabPool.h"
#include "ecs/Storage/StorageFwd.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/pooledlist/IElementDrawer.h"
#include "ui/hud/shared/StorageButtonBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Ui {
class IIconDatabase;
}

namespace Ui::Dropboxes {
class DropboxUiHelper;
}

namespace Ui::Store {

// The key of a button state's label in "Ui.Buttons": the state's name.
std::string_view StorageTypeName(Ui::Hud::EStorageType type);

// What StorageButton keeps.
struct StorageButtonNeeds {
    const Zelk::Localization::ILocalization& _localization;
    const Ui::IIconDatabase& _icons;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const Ui::Dropboxes::DropboxUiHelper& _dropbox;
    StorageContext& _storage;
};

// Holds its entry by id: an entry the mailbox removed while the tab shows reads as none, never as a
// stale entity.
class StorageButton final : public Platform::Engine::ABehaviour,
                            public Zelk::PooledScrollList::IElementDrawer<StorageEntity>,
                            public Zelk::IPoolablePrefab,
                            private Platform::Di::Keeps<StorageButtonNeeds> {
public:
    class Factory;
    class Pool;

    static constexpr std::size_t CaptionCapacity = 32;

    // Puts the view under the parent.
    StorageButton(Ui::Hud::StorageButtonBehaviour& view, Platform::Engine::SceneObject* parent,
                  const StorageButtonNeeds& needs);

    // Shows the entry of that id; an id the mailbox no longer has leaves the button hidden and empty.
    void Activate(InstanceId entry);
    void Initialize(StorageEntity& entry);
    void Refresh();
    // No entry and no press listeners.
    void Deactivate();
    void Subscribe(std::function<void()> onPress);
    // Takes off the claim button's press listeners.
    void Clear() override;
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void SetParent(Platform::Engine::SceneObject* parent, std::int32_t siblingIndex);
    std::int32_t GetSiblingIndex() const override;
    void SetSiblingIndex(std::int32_t index) override;
    // None without an entry.
    Zelk::Storekeeper::ItemId GetItemId() const;
    // The entry shown, while the mailbox has it.
    StorageEntity* GetStorageEntity() const;

    // A drop box opens while it may be claimed; anything else is claimed, waits for room or stays.
    static Ui::Hud::EStorageType GetStorageType(const StorageEntity& entry, const Zelk::Storekeeper::Item& item);

    Ui::Hud::StorageButtonBehaviour* View() const { return _view.Get(); }

private:
    void BuildCaption(const Zelk::Storekeeper::Item& item);

    Platform::Engine::Ref<Ui::Hud::StorageButtonBehaviour> _view;
    InstanceId _entry = InstanceId::None();
    std::string _caption;
};

// Makes a button under a parent: a new copy of the view template its container binds, and the
// button on the view's object. Shaped as the container's factories are, so its row takes a parent.
class StorageButton::Factory final : public Platform::Di::Factory<StorageButton, Platform::Engine::SceneObject*>,
                                     public Zelk::IPrefabFactory<StorageButton> {
public:
    using FactoryBase::FactoryBase;

    StorageButton& Create(Platform::Engine::SceneObject* parent) override;
};

class StorageButton::Pool final : public Zelk::APrefabPool<StorageButton> {
public:
    explicit Pool(StorageButton::Factory& factory) : APrefabPool(factory) {}
};

// What MailboxItemPool keeps.
struct MailboxItemPoolNeeds {
    StorageButton::Pool& _pool;
};

// The mailbox list's pool of buttons, over the buttons' one pool.
class MailboxItemPool final : private Platform::Di::Keeps<MailboxItemPoolNeeds> {
public:
    using Keeps::Keeps;

    StorageButton& Get(Platform::Engine::SceneObject* parent) { return _pool.Get(parent); }
    void Return(StorageButton& button) { _pool.Return(button); }
};

} // namespace Ui::Store
