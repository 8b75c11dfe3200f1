#pragma once

// The entry points of the player's gestures on item cells: each handler passes its gesture to every
// listener of its kind, in binding order.

#include "items/storekeeper/InventorySignals.h"
#include "platform/di/Injection.h"

#include <optional>
#include <utility>
#include <vector>

namespace Zelk::Storekeeper {

namespace Detail {

// A listener that fails stops the walk: the failure goes to the caller and later listeners are not
// called, so a half-applied gesture is never followed by more changes.
template <class TListener, auto Method, class... TArgs>
class CellHandler {
public:
    explicit CellHandler(std::vector<TListener*> listeners) : _listeners(std::move(listeners)) {}

    void Process(TArgs... arguments) {
        for (TListener* listener : _listeners) (listener->*Method)(arguments...);
    }

private:
    std::vector<TListener*> _listeners;
};

} // namespace Detail

class CellSelectHandler final : public Detail::CellHandler<IOnSelectListener, &IOnSelectListener::OnSelect, CellId> {
public:
    using CellHandler::CellHandler;
};

class CellDoubleClickHandler final
    : public Detail::CellHandler<IOnDoubleClickListener, &IOnDoubleClickListener::OnDoubleClick, CellId> {
public:
    using CellHandler::CellHandler;
};

class CellSplitHandler final : public Detail::CellHandler<IOnSplitListener, &IOnSplitListener::OnSplit, CellId> {
public:
    using CellHandler::CellHandler;
};

class CellRemoveHandler final
    : public Detail::CellHandler<IOnRemoveListener, &IOnRemoveListener::OnRemove, CellId, bool> {
public:
    using CellHandler::CellHandler;
};

class CellSwapHandler final : public Detail::CellHandler<IOnSwapListener, &IOnSwapListener::OnSwap, CellId, CellId> {
public:
    using CellHandler::CellHandler;
};

class CellBeginDragHandler final
    : public Detail::CellHandler<IOnBeginDragListener, &IOnBeginDragListener::OnBeginDrag, CellId, Platform::Vector2> {
public:
    using CellHandler::CellHandler;
};

class CellDragHandler final
    : public Detail::CellHandler<IOnDragListener, &IOnDragListener::OnDrag, CellId, Platform::Vector2> {
public:
    using CellHandler::CellHandler;
};

class CellDropHandler final : public Detail::CellHandler<IOnDropListener, &IOnDropListener::OnDrop, CellId,
                                                         Platform::Vector2, std::optional<CellId>> {
public:
    using CellHandler::CellHandler;
};

} // namespace Zelk::Storekeeper
