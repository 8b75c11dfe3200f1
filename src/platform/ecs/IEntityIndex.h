#pragma once

#include <cstddef>
#include <string>

namespace Platform::Ecs {

// An index of a context's entities by a key read from one component, kept up to date from the
// events of a group.
class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& name() const = 0;
    // Starts following the group again and files what it holds.
    virtual void Activate() = 0;
    // Stops following the group and unfiles everything.
    virtual void Deactivate() = 0;
    virtual std::string ToString() const = 0;
    // Room in its tables by entity slot for every slot below `slots` (see ContextBase::NewRecord).
    virtual void ReserveSlots(std::size_t slots) = 0;
};

} // namespace Platform::Ecs
