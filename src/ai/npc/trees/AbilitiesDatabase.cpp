/*
 * Reads the list of ability names from a JSON document and looks trees up only for names on that
 * list, so a tree that the content holds but the list leaves out is not found through Find.
 */
#include "ai/npc/trees/AbilitiesDatabase.h"

#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ecs::Abilities {

const Arbolet::Core::BehaviourTree*
AbilitiesDatabase::Find(std::string_view name, const Ecs::Npc::Ai::BehaviourTrees::TreeTable& trees) const {
    for (const std::string& ability : Abilities) {
        if (ability == name) return trees.Find(ability);
    }
    return nullptr;
}

std::shared_ptr<AbilitiesDatabase> AbilitiesDatabase::Read(const nlohmann::json& document,
                                                           const std::string& fileName) {
    Databases::Content::Fields fields(document, fileName);
    auto database = std::make_shared<AbilitiesDatabase>();
    fields.Required("Abilities", database->Abilities);
    fields.Done();
    return database;
}

} // namespace Ecs::Abilities
