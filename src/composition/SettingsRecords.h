#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace GameSettings {
class MiscellaneousSettings;
class PlatformSpecificSettings;
} // namespace GameSettings
namespace Ecs::Games {
struct PetCompanionSettings;
struct RadarSettings;
} // namespace Ecs::Games
namespace Ui::Hud {
struct ScaleAnimationSettings;
}

namespace Ecs::Bootstrap {

// The small settings records the content ships one file each of. Every field is required and an
// unknown field is refused, naming the file, so a misspelt value can't fall back to a default.
namespace SettingsRecords {

// In the content's "startup" folder.
inline constexpr const char* MiscellaneousFile = "miscellaneous_settings.json";
inline constexpr const char* PlatformSpecificFile = "platform_settings.json";
// In the content's "npc" folder.
inline constexpr const char* PetCompanionFile = "pet_companion_settings.json";
// In the content's "ui" folder.
inline constexpr const char* RadarFile = "radar_settings.json";
inline constexpr const char* ScaleAnimationFile = "scale_animation_settings.json";

// At least one row: the game reads the first.
std::shared_ptr<GameSettings::MiscellaneousSettings> ReadMiscellaneous(const nlohmann::json& document,
                                                                       const std::string& fileName);
std::shared_ptr<GameSettings::PlatformSpecificSettings> ReadPlatformSpecific(const nlohmann::json& document,
                                                                             const std::string& fileName);
std::shared_ptr<Ecs::Games::PetCompanionSettings> ReadPetCompanion(const nlohmann::json& document,
                                                                   const std::string& fileName);
// Both radii above zero: the radar divides by them.
std::shared_ptr<Ecs::Games::RadarSettings> ReadRadar(const nlohmann::json& document, const std::string& fileName);
// A duration above zero: the run's progress divides by it.
std::shared_ptr<Ui::Hud::ScaleAnimationSettings> ReadScaleAnimation(const nlohmann::json& document,
                                                                    const std::string& fileName);

} // namespace SettingsRecords

} // namespace Ecs::Bootstrap
