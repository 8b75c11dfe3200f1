#pragma once

#include "ui/framework/pooledlist/IElementDrawer.h"

#include <cstdint>
#include <vector>

namespace Zelk::PooledScrollList {

// The screen side of a pooled list: it owns the data and the element objects. The list of shown
// elements is the mediator's; the scroll list rearranges it in place.
template <typename T>
class IPooledScrollRectMediator {
public:
    virtual std::vector<IElementDrawer<T>*>& ActiveElements() = 0;
    virtual std::int32_t Count() const = 0;
    virtual void RedrawElement(IElementDrawer<T>& drawer, std::int32_t dataIndex) = 0;
    virtual void UpdateActiveElement(IElementDrawer<T>& drawer, std::int32_t dataIndex) = 0;
    // A drawer showing that item, placed in the content.
    virtual IElementDrawer<T>* GetElement(std::int32_t dataIndex) = 0;
    virtual void ReturnElement(std::int32_t listPosition, IElementDrawer<T>& drawer) = 0;

protected:
    ~IPooledScrollRectMediator() = default;
};

} // namespace Zelk::PooledScrollList
