#pragma once

#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"

#include <utility>

namespace Zelk::Storekeeper {

// Per-kind records of one family (clothes, weapons, tools, ...) that add family data to an item
// kind. IItemExtension<> is the plain record; IItemExtension<T> also has the family's type T.
template <typename T = void>
class IItemExtension;

template <>
class IItemExtension<void> {
public:
    virtual ~IItemExtension() = default;
    // The kind that the record extends; also the record's key.
    virtual const ItemId& Parent() const = 0;
};

template <typename T>
class IItemExtension : public virtual IItemExtension<void> {
public:
    virtual T Type() const = 0;
};

template <typename T = void>
class AItemExtension;

template <>
class AItemExtension<void> : public virtual IItemExtension<void> {
public:
    ItemId ParentId;

    AItemExtension() = default;
    explicit AItemExtension(ItemId parentId) : ParentId(std::move(parentId)) {}
    const ItemId& Parent() const override { return ParentId; }
};

template <typename T>
class AItemExtension : public AItemExtension<void>, public IItemExtension<T> {
public:
    T TypeId{};

    AItemExtension() = default;
    AItemExtension(ItemId parentId, T typeId) : AItemExtension<void>(std::move(parentId)), TypeId(typeId) {}
    T Type() const override { return TypeId; }
};

// A record that belongs to one item instance.
class IItemExtensionInstance {
public:
    virtual ~IItemExtensionInstance() = default;
    virtual const ItemInstanceId& Parent() const = 0;
};

} // namespace Zelk::Storekeeper
