#pragma once

#include "core/ids/IIdGenerator.h"
#include "core/ids/InstanceId.h"

#include <cstdint>

namespace Gaming {

// New entity ids. Every instance and the static GetNext share one counter for the whole run: it
// starts at 1000 and is never saved, restored or reset, so ids are unique across all contexts and
// containers of one run. Main thread only.
class InstanceIdGenerator : public Zelk::IdGenerator::IIdGenerator<InstanceId> {
public:
    static InstanceId GetNext();
    InstanceId Next() override { return GetNext(); }

private:
    static std::int32_t& Index();
};

} // namespace Gaming
