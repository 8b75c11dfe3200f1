#pragma once

// A read-only look at a list of ids that its issuer reuses: the route lists of the room graph's
// pool and the passages of a route answer. The issuer counts its queries; a view taken before the
// latest one reads a list that now holds another answer, which Debug builds catch. Callers that
// keep the ids copy them (ToVector).

#include "core/ids/InstanceId.h"
#include "platform/core/Assert.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ecs::Structures {

class IdListView {
public:
    IdListView() = default;
    // The list stays at its address; `generation` is the issuer's query count, read at every access.
    IdListView(const std::vector<InstanceId>& list, const std::uint32_t& generation)
        : _list(&list), _generation(&generation), _taken(generation) {}

    std::size_t size() const { return Ids().size(); }
    bool empty() const { return Ids().empty(); }
    const InstanceId& operator[](std::size_t index) const {
        const std::vector<InstanceId>& ids = Ids();
        VARNHOLT_ASSERT(index < ids.size(), "An id read past the end of its list");
        return ids[index];
    }
    const InstanceId& front() const { return (*this)[0]; }
    const InstanceId& back() const { return (*this)[size() - 1]; }
    std::vector<InstanceId>::const_iterator begin() const { return Ids().begin(); }
    std::vector<InstanceId>::const_iterator end() const { return Ids().end(); }
    std::vector<InstanceId> ToVector() const { return Ids(); }

private:
    static const std::vector<InstanceId>& Empty() {
        static const std::vector<InstanceId> none;
        return none;
    }
    const std::vector<InstanceId>& Ids() const {
        if (_list == nullptr) return Empty();
        VARNHOLT_ASSERT(*_generation == _taken, "A pooled id list was read after its issuer's next query");
        return *_list;
    }

    const std::vector<InstanceId>* _list = nullptr;
    const std::uint32_t* _generation = nullptr;
    std::uint32_t _taken = 0;
};

} // namespace Ecs::Structures
