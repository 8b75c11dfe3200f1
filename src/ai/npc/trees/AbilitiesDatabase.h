#pragma once

// Least: the abilities' behaviour trees by name, found among the content's trees until the
// abilities come with a table of their own.

#include "ai/npc/trees/TreeTable.h"
#include "platform/di/Injection.h"

#include <string_view>

namespace Ecs::Abilities {

// What AbilitiesDatabase keeps.
struct AbilitiesDatabaseNeeds {
    const Ecs::Npc::Ai::BehaviourTrees::TreeTable& _trees;
};

class AbilitiesDatabase final : private Platform::Di::Keeps<AbilitiesDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // The stored tree of that ability, never run itself; none when content has none.
    const Arbolet::Core::BehaviourTree* Find(std::string_view name) const { return _trees.Find(name); }
};

} // namespace Ecs::Abilities
