#pragma once

#include "world/building/keys/BoundsMask.h"

#include <vector>

namespace Ecs::Building {

// One placement rule: it holds when any of its boxes is hit (Any) or all of them are, the answer
// turned round when Invert is set.
struct BoundsMaskExpressionNode {
    bool Invert = false;
    bool Any = false;
    std::vector<BoundsMask> Mask;
};

} // namespace Ecs::Building
