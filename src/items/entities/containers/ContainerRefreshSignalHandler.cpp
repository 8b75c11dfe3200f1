/*
 * Walks a listener list that may change under it while callbacks run. A refresh first notes the
 * serials of the entries, then looks each one up again before every call, so a callback that adds
 * or removes entries cannot break the walk. Both kinds of subscription draw their serials from one
 * rising counter, and a flag tells a nested refresh from the outermost one.
 */
#include "items/entities/containers/ContainerRefreshSignalHandler.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"

#include <algorithm>
#include <utility>

namespace Zelk::Storekeeper {

ContainerRefreshSignalHandler::ContainerRefreshSignalHandler(std::vector<IOnContainerRefreshListener*> listeners) {
    for (IOnContainerRefreshListener* listener : listeners) {
        if (listener != nullptr) Subscribe(*listener);
    }
}

void ContainerRefreshSignalHandler::Subscribe(IOnContainerRefreshListener& listener) {
    // Duplicates are kept: a listener subscribed twice holds two serials and is called twice per
    // container.
    _listeners.push_back(Entry{&listener, {}, _nextSerial++});
}

void ContainerRefreshSignalHandler::Subscribe(Platform::Engine::Ref<IOnContainerRefreshListener> listener) {
    _listeners.push_back(Entry{nullptr, std::move(listener), _nextSerial++});
}

bool ContainerRefreshSignalHandler::Unsubscribe(const IOnContainerRefreshListener& listener) {
    // Get() resolves a view's handle as well, so an entry made by either overload is found by its
    // address.
    auto found = std::find_if(_listeners.begin(), _listeners.end(),
                              [&](const Entry& entry) { return entry.Get() == &listener; });
    if (found == _listeners.end()) return false;
    _listeners.erase(found);
    return true;
}

IOnContainerRefreshListener* ContainerRefreshSignalHandler::Find(unsigned serial) const {
    auto entry =
        std::find_if(_listeners.begin(), _listeners.end(), [serial](const Entry& e) { return e.serial == serial; });
    return entry != _listeners.end() ? entry->Get() : nullptr;
}

void ContainerRefreshSignalHandler::OnRefresh(std::span<StorekeeperEntity* const> containers) {
    std::vector<unsigned> nested;
    // A refresh started by a listener takes the local list, since clearing _order would pull it
    // from under the outer loop.
    std::vector<unsigned>& order = _refreshing ? nested : _order;
    const bool outermost = !_refreshing;
    order.clear();
    for (const Entry& entry : _listeners) order.push_back(entry.serial);
    _refreshing = true;
    // Lowers the flag even when a listener throws. A nested refresh leaves it raised, as the outer
    // one still runs.
    struct Done {
        ContainerRefreshSignalHandler& handler;
        bool outermost;
        ~Done() {
            if (outermost) handler._refreshing = false;
        }
    } done{*this, outermost};

    for (const unsigned serial : order) {
        for (StorekeeperEntity* container : containers) {
            if (container == nullptr || !container->hasContainer()) continue;
            // Looked up at every call: a listener may have removed itself or another one.
            IOnContainerRefreshListener* listener = Find(serial);
            // The entry is gone for the remaining containers too, so go on to the next serial.
            if (listener == nullptr) break;
            const ContainerId id = container->container().Id;
            if (listener->OnContainerRefreshIsActual(id)) listener->OnContainerRefresh(id);
        }
    }
}

} // namespace Zelk::Storekeeper
