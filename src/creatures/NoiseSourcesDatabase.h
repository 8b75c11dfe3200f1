#pragma once

#include "creatures/NoiseSourceEntry.h"
#include "platform/di/Injection.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Games {

// The noises that weapons and tools make, by the noise-source id their item rows carry. Hearing
// ranks what it hears by these numbers.
class NoiseSourcesDatabase final : public INoiseSourcesDatabase {
public:
    using Injection = Platform::Di::Interfaces<INoiseSourcesDatabase>;

    static constexpr std::string_view FileName = "noise_sources.json";

    std::vector<NoiseSourceEntry> NoiseSources;

    // The first row of that id, so of two rows with one id the earlier counts.
    const NoiseSourceEntry& Get(const NoiseSourceId& id) const override;

    // [{"Id", "Radius", "Loudness", "Lifetime"}]: a bad row throws a data error naming the file,
    // the row and the field.
    static std::shared_ptr<NoiseSourcesDatabase> Read(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<NoiseSourcesDatabase> Load(const std::filesystem::path& file);
};

} // namespace Ecs::Games
