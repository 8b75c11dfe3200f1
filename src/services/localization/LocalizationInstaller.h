#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SystemLanguage.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LanguageGroups.h"
#include "services/localization/LocalizationData.h"

#include <memory>

namespace Zelk::Localization {

// The localization service of the project container: the configuration, then every part in
// binding order, which is also the order of the change listeners (tables before font).
class LocalizationInstaller final : public Platform::Di::IInstaller {
public:
    LocalizationInstaller(std::shared_ptr<LocalizationData> data, std::shared_ptr<LanguageGroups> groups,
                          std::shared_ptr<Platform::Engine::IResources> resources,
                          Platform::Engine::DeviceLanguage device);

    void InstallBindings(Platform::Di::Container& container) override;

private:
    std::shared_ptr<LocalizationData> _data;
    std::shared_ptr<LanguageGroups> _groups;
    std::shared_ptr<Platform::Engine::IResources> _resources;
    Platform::Engine::DeviceLanguage _device;
};

} // namespace Zelk::Localization
