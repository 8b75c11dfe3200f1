#pragma once

#include <cstdint>

namespace Zelk::PooledScrollList {

// One element object of a pooled list: its place among the content's children.
template <typename T>
class IElementDrawer {
public:
    virtual std::int32_t GetSiblingIndex() const = 0;
    virtual void SetSiblingIndex(std::int32_t index) = 0;

protected:
    ~IElementDrawer() = default;
};

} // namespace Zelk::PooledScrollList
