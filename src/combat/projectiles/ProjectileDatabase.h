#pragma once

#include "combat/keys/ProjectileId.h"
#include "combat/projectiles/ProjectileEntry.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Ecs::Combat {

// The projectile kinds: what each makes when requested and when its flight arrives.
class ProjectileDatabase final {
public:
    static constexpr const char* FileName = "projectiles.json";

    std::vector<ProjectileEntry> Entries;

    // The first entry of the id, in table order; null when none.
    const ProjectileEntry* Find(const ProjectileId& id) const;

    // [{"Id", "OnCreateDamage", "OnCreateEffects", "OnSuccessDamage", "OnSuccessEffects"}], each id
    // once. A curve is a list of [time, value] points joined by straight lines.
    static std::shared_ptr<ProjectileDatabase> Read(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<ProjectileDatabase> Load(const std::filesystem::path& file);
};

} // namespace Ecs::Combat
