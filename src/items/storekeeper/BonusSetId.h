#pragma once

#include "core/ids/AId.h"

namespace Storekeeper {

// A bonus set; the text is also the localization key of the set's name.
class BonusSetId : public Gaming::AId<BonusSetId, std::string> {
public:
    using AId::AId;
    operator const std::string&() const { return Value(); }
};

} // namespace Storekeeper

template <>
struct std::hash<Storekeeper::BonusSetId> {
    std::size_t operator()(const Storekeeper::BonusSetId& id) const { return id.Hash(); }
};
