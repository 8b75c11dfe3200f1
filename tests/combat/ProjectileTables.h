#pragma once

// Projectile tables from JSON text, for the combat tests that write their rows inline. The parser
// is compiled once here rather than in every test that reads a table.

#include <memory>

namespace Ecs::Combat {
class ProjectileDatabase;
}

namespace CombatTests {

// The projectile table read from that JSON text, as the shipped file is read.
std::shared_ptr<Ecs::Combat::ProjectileDatabase> ReadProjectiles(const char* json);

} // namespace CombatTests
