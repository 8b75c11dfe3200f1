#include "ai/abilities/AbilityUidGenerator.h"

#include "platform/core/Exception.h"

#include <limits>
#include <string>

namespace Ecs::Abilities {

std::int32_t& AbilityUidGenerator::Next() {
    static std::int32_t next = Seed;
    return next;
}

std::int32_t AbilityUidGenerator::GetUid() {
    // Reached only after an asset registered the uid just below the largest: the next step would wrap.
    if (Next() == std::numeric_limits<std::int32_t>::max())
        throw Platform::DataException("no fresh ability uid is left after " + std::to_string(Next() - 1));
    return Next()++;
}

std::int32_t AbilityUidGenerator::Register(std::int32_t uid) {
    // The largest uid leaves no fresh one after it: the counter would wrap onto used uids.
    if (uid == std::numeric_limits<std::int32_t>::max())
        throw Platform::DataException("ability uid " + std::to_string(uid) + " leaves no fresh uid after it");
    if (uid >= Next()) Next() = uid + 1;
    return uid;
}

void AbilityUidGenerator::Reset() { Next() = Seed; }

} // namespace Ecs::Abilities
