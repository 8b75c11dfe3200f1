#pragma once

// What the shop's Mail tab shows and hears: the entries in display order, whether the tab was
// looked at, the pressed entry, and where the mailbox view is placed.

#include "core/ids/InstanceId.h"
#include "ecs/Storage/StorageFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <vector>

namespace Platform::Engine {
class SceneObject;
}

namespace Ui::Store {

class ShopMailboxPanelView;

class ShopMailboxPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // The shop switched to the Mail tab.
    Dudero::EventProperty<> CategoryChanged;
    // The entries to list, in display order.
    Dudero::MutableProperty<std::vector<InstanceId>> StorageEntries;
    // The mailbox was shown since it was last marked viewed.
    Dudero::MutableProperty<bool> IsViewed{false};
    // The entry whose claim button was pressed; set only with a live entry.
    Dudero::MutableProperty<StorageEntity*> ButtonClicked{nullptr};
    // Where the mailbox view goes: the shop panel's Mailbox container, which the shop panel sets.
    Dudero::MutableProperty<Platform::Engine::SceneObject*> Parent{nullptr};
    // The parent of the entry buttons.
    Dudero::MutableProperty<Platform::Engine::SceneObject*> EntryContainer{nullptr};
    Dudero::MutableProperty<ShopMailboxPanelView*> View{nullptr};

    // Its listeners are gone: a panel disposed after it has nothing left to unsubscribe.
    bool IsDisposed() const { return _disposed; }

    void Dispose() override {
        _disposed = true;
        CategoryChanged.Dispose();
        StorageEntries.Dispose();
        IsViewed.Dispose();
        ButtonClicked.Dispose();
        Parent.Dispose();
        EntryContainer.Dispose();
        View.Dispose();
    }

private:
    bool _disposed = false;
};

} // namespace Ui::Store
