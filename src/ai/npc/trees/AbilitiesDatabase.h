#pragma once

// The abilities the game runs as behaviour trees: a settings asset that lists the content's trees
// by their asset name.

#include "ai/npc/trees/TreeTable.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Abilities {

class AbilitiesDatabase {
public:
    static constexpr const char* FileName = "abilities.json";

    // The trees of the abilities, by the name of their file among the content's trees.
    std::vector<std::string> Abilities;

    // The stored tree of the first listed ability of that name, found among the content's trees;
    // none when the ability is not listed or content has no such tree. Never run itself.
    const Arbolet::Core::BehaviourTree* Find(std::string_view name,
                                             const Ecs::Npc::Ai::BehaviourTrees::TreeTable& trees) const;

    // Throws Platform::DataException, naming the file, for a malformed document.
    static std::shared_ptr<AbilitiesDatabase> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ecs::Abilities
