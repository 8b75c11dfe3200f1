#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs::DeferredMessage {

// The hand-written members of Ecs.DeferredMessage.BlockingQueueComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BlockingQueueComponentMembers : Fields {
    using Fields::List;

    operator const std::vector<::InstanceId>&() const { return List; }
};

} // namespace Ecs::DeferredMessage
