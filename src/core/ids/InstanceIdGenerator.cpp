#include "core/ids/InstanceIdGenerator.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"

#include <limits>

namespace Gaming {

std::int32_t& InstanceIdGenerator::Index() {
    static std::int32_t index = 1000;
    return index;
}

void InstanceIdGenerator::NextIndex(std::int32_t index) {
    VARNHOLT_ASSERT(index >= 1000, "Instance ids start at 1000");
    Index() = index;
}

InstanceId InstanceIdGenerator::GetNext() {
    std::int32_t& index = Index();
    // A run hands out far fewer ids; running out would make ids repeat, so it is an error.
    if (index == std::numeric_limits<std::int32_t>::max()) {
        throw Platform::Exception("[InstanceIdGenerator] The instance ids of this run are used up!");
    }
    return InstanceId(index++);
}

} // namespace Gaming
