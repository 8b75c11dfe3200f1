/*
 * Finds an NPC kind's settings row by level. The look-ups read rows through Row, which throws with
 * the character's id when the row is missing or null.
 */
#include "ai/npc/NpcEntry.h"

#include "platform/core/Exception.h"

#include <cstdlib>

namespace Ecs::Npc {

namespace {

const NpcParameters& Row(const NpcEntry& entry, std::size_t index) {
    if (index >= entry.Settings.size() || !entry.Settings[index])
        throw Platform::Exception("[NpcEntry] The character \"" + entry.Id.ToString() + "\" has no settings rows");
    return *entry.Settings[index];
}

} // namespace

const std::shared_ptr<NpcParameters>& NpcEntry::GetParametersToLevel(std::int32_t level) const {
    const std::size_t index = FindNearest(level);
    // Called only for its throw: without rows FindNearest gives 0, and Settings[0] would read past
    // the end.
    Row(*this, index);
    return Settings[index];
}

std::size_t NpcEntry::FindNearest(std::int32_t level) const {
    std::size_t nearest = 0;
    std::int64_t smallest = -1;
    for (std::size_t index = 0; index < Settings.size(); ++index) {
        const std::int64_t rowLevel = Row(*this, index).Level;
        if (rowLevel == level) return index;
        // 64 bits: the difference of two ints does not fit in one.
        const std::int64_t difference = std::llabs(rowLevel - level);
        // A negative smallest means no row has been measured yet. With levels 1, 5 and 9, level 7
        // is 2 away from both 5 and 9; the strict comparison keeps index 1.
        if (smallest < 0 || difference < smallest) {
            smallest = difference;
            nearest = index;
        }
    }
    return nearest;
}

std::int32_t NpcEntry::GetMaxLevel() const {
    if (Settings.empty()) Row(*this, 0);
    return Row(*this, Settings.size() - 1).Level;
}

} // namespace Ecs::Npc
