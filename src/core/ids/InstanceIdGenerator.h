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

    // The number the next id gets. A test that plays the same run twice in one process sets it
    // back before the second, so both runs hand out the same ids, as two processes would (names
    // that carry an id then match too).
    static std::int32_t NextIndex() { return Index(); }
    static void NextIndex(std::int32_t index);

private:
    static std::int32_t& Index();
};

} // namespace Gaming
