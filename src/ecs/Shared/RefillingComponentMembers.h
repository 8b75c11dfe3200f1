#pragma once

#include "ecs/Shared/SharedCollections.h"
#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace RefillingItems {

// The hand-written members of RefillingItems.RefillingComponent.
// The refill state of one trade item, under the name the refilling code uses.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RefillingComponentMembers : Fields {
    using Fields::Records;
    using Fields::Timestamp;

    using Entry = ::RefillingItems::RefillingEntry;
};

} // namespace RefillingItems
