#pragma once

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/InventorySignals.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"

#include <span>
#include <vector>

namespace Zelk::Storekeeper {

// Hands changed containers to the refresh listeners: the bound ones and the container views that
// subscribe themselves. A view is held by its handle, so one destroyed without unsubscribing is
// skipped. The list may change during a refresh: a removed listener is not called again, an added
// one waits for the next refresh.
class ContainerRefreshSignalHandler {
public:
    explicit ContainerRefreshSignalHandler(std::vector<IOnContainerRefreshListener*> listeners);

    // Listener by listener, each over all the containers in order.
    void OnRefresh(std::span<StorekeeperEntity* const> containers);
    // A listener that outlives the handler.
    void Subscribe(IOnContainerRefreshListener& listener);
    // A view's listener, skipped once its object is gone.
    void Subscribe(Platform::Engine::Ref<IOnContainerRefreshListener> listener);
    // Removes the first occurrence; false when it is not subscribed.
    bool Unsubscribe(const IOnContainerRefreshListener& listener);

private:
    struct Entry {
        IOnContainerRefreshListener* plain = nullptr;
        Platform::Engine::Ref<IOnContainerRefreshListener> view;
        // Tells entries apart, as a listener may be subscribed twice.
        unsigned serial = 0;
        IOnContainerRefreshListener* Get() const { return plain != nullptr ? plain : view.Get(); }
    };

    // The listener subscribed under that serial; null when it left or its view is gone.
    IOnContainerRefreshListener* Find(unsigned serial) const;

    std::vector<Entry> _listeners;
    // The listeners as a refresh started; nested refreshes take a list of their own.
    std::vector<unsigned> _order;
    bool _refreshing = false;
    unsigned _nextSerial = 1;
};

} // namespace Zelk::Storekeeper
