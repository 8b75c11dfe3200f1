#pragma once

#include "items/storekeeper/ETossSide.h"

namespace Zelk::Storekeeper {

// Moves everything between the two sides of an open transfer; the game implements it.
class ITakeAllContainer {
public:
    virtual ~ITakeAllContainer() = default;
    virtual void TakeFrom(ETossSide side) = 0;
};

} // namespace Zelk::Storekeeper
