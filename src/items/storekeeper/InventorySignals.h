#pragma once

#include "items/storekeeper/CellId.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/math/Vector2.h"

#include <optional>

namespace Platform::Di {
class SignalBus;
}

namespace Zelk::Storekeeper {

// What the player does with cells, reported by the interface layer to every listener of a kind.
// A position is the pointer's position.

class IOnBeginDragListener {
public:
    virtual ~IOnBeginDragListener() = default;
    virtual void OnBeginDrag(CellId cell, Platform::Vector2 position) = 0;
};

class IOnDragListener {
public:
    virtual ~IOnDragListener() = default;
    virtual void OnDrag(CellId cell, Platform::Vector2 position) = 0;
};

class IOnDropListener {
public:
    virtual ~IOnDropListener() = default;
    // No destination when the drag ended on nothing; it may be CellId::Drop or CellId::Split.
    virtual void OnDrop(CellId cell, Platform::Vector2 position, std::optional<CellId> destination) = 0;
};

class IOnRemoveListener {
public:
    virtual ~IOnRemoveListener() = default;
    virtual void OnRemove(CellId cell, bool drop) = 0;
};

class IOnSelectListener {
public:
    virtual ~IOnSelectListener() = default;
    virtual void OnSelect(CellId cell) = 0;
};

class IOnSplitListener {
public:
    virtual ~IOnSplitListener() = default;
    virtual void OnSplit(CellId cell) = 0;
};

class IOnSwapListener {
public:
    virtual ~IOnSwapListener() = default;
    virtual void OnSwap(CellId current, CellId other) = 0;
};

class IOnDoubleClickListener {
public:
    virtual ~IOnDoubleClickListener() = default;
    virtual void OnDoubleClick(CellId cell) = 0;
};

class IOnContainerRefreshListener {
public:
    virtual ~IOnContainerRefreshListener() = default;
    // Whether the listener shows that container; asked before OnContainerRefresh.
    virtual bool OnContainerRefreshIsActual(ContainerId container) = 0;
    virtual void OnContainerRefresh(ContainerId container) = 0;
};

// The same events as plain records.

struct OnBeginDragSignal {
    Platform::Vector2 Position;
    Storekeeper::CellId CellId;
};

struct OnDragSignal {
    Platform::Vector2 Position;
    Storekeeper::CellId CellId;
};

struct OnDropSignal {
    Platform::Vector2 Position;
    std::optional<Storekeeper::CellId> DestinationCellId;
    Storekeeper::CellId CellId;
};

struct OnRemoveSignal {
    Storekeeper::CellId CellId;
    bool Drop = false;
};

struct OnSelectSignal {
    Storekeeper::CellId CellId;
};

struct OnSplitSignal {
    Storekeeper::CellId CellId;
};

struct OnSwapSignal {
    Storekeeper::CellId Current;
    Storekeeper::CellId Other;
};

struct OnDoubleClickSignal {
    Storekeeper::CellId CellId;
};

struct OnContainerRefreshSignal {
    ContainerId Target;
};

struct InventorySignalBus {
    // The events travel through the listener interfaces, so there is nothing to declare.
    static void DeclareInventory(Platform::Di::SignalBus& /*bus*/) {}
};

} // namespace Zelk::Storekeeper
