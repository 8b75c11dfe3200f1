#pragma once

// Least stand-in: the Umpire BonusSets list holds these now; the items subsystem gives the fields.

namespace Storekeeper {

class BonusSetElement {
public:
    virtual ~BonusSetElement() = default;
};

} // namespace Storekeeper
