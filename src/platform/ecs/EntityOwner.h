#pragma once

#include "platform/core/Assert.h"

#include <string>

namespace Platform::Ecs {

// Who retains an entity: the context, a collector, an index, a link, a handle. Entities file
// their owners by address, so an owner that died while still filed would let a later object at
// that address release what it never retained; an owner therefore keeps count of what it holds
// and must have let everything go before it dies. The name is what fault reports show.
class EntityOwner {
public:
    explicit EntityOwner(std::string name) : _ownerName(std::move(name)) {}
    EntityOwner(const EntityOwner&) = delete;
    EntityOwner& operator=(const EntityOwner&) = delete;
    ~EntityOwner() {
        VARNHOLT_ASSERT(_retainedEntities == 0, "Entity owner '" + _ownerName + "' is destroyed while it retains " +
                                                    std::to_string(_retainedEntities) + " entities");
    }

    const std::string& ownerName() const { return _ownerName; }
    // Entities this owner retains now.
    int retainedEntities() const { return _retainedEntities; }

protected:
    void ownerName(std::string name) { _ownerName = std::move(name); }

private:
    friend class Entity;
    friend class ContextBase;

    std::string _ownerName;
    int _retainedEntities = 0;
};

} // namespace Platform::Ecs
