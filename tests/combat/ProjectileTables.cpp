/*
 * Parses the text and passes it to the database's own reader; malformed JSON throws before that.
 */
#include "ProjectileTables.h"

#include "combat/projectiles/ProjectileDatabase.h"

#include <nlohmann/json.hpp>

namespace CombatTests {

std::shared_ptr<Ecs::Combat::ProjectileDatabase> ReadProjectiles(const char* json) {
    return Ecs::Combat::ProjectileDatabase::Read(nlohmann::json::parse(json), "projectiles.json");
}

} // namespace CombatTests
