#pragma once

#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/icons/IconRecord.h"
#include "platform/di/Installer.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Ecs {

// The interface asset of the gameplay and map scenes: the interface's own icons and the icon sets
// by name, each an array the scene's icon table receives. Its effect, panel and footsteps
// templates join when their classes exist.
class UiPrefabs final : public Platform::Di::IInstaller {
public:
    std::vector<std::shared_ptr<::Storekeeper::IconsByTheirNameDatabase>> _additionalIcons;
    Ui::IconRecords _icons;

    // _icons as an instance, then each of _additionalIcons in order. The asset must outlive the
    // containers it is installed in.
    void InstallBindings(Platform::Di::Container& container) override;

    // {"Icons": [{"Name", "Sprite": picture name}]}; the additional icon sets are given.
    static std::shared_ptr<UiPrefabs>
    Read(const nlohmann::json& document, const std::string& fileName,
         std::vector<std::shared_ptr<::Storekeeper::IconsByTheirNameDatabase>> additionalIcons);

private:
    // The records only name their pictures; the asset keeps them.
    std::vector<::Storekeeper::SpriteHandle> _pictures;
};

} // namespace Ecs
