#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/AssetSystem.h"
#include "services/localization/LocalizationData.h"

#include <filesystem>
#include <memory>

namespace Ecs::Bootstrap {

// The localization service over the shipped language list and the text tables in the resources
// folder. Headless there are no font files: each font group's asset is registered as a font of that
// name first.
std::shared_ptr<Platform::Di::IInstaller>
ContentLocalizationInstaller(std::shared_ptr<Zelk::Localization::LocalizationData> languages,
                             Platform::Engine::AssetSystem& assets, const std::filesystem::path& resourcesFolder);

} // namespace Ecs::Bootstrap
