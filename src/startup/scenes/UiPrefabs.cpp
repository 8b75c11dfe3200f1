#include "startup/scenes/UiPrefabs.h"

#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Ecs {

void UiPrefabs::InstallBindings(Platform::Di::Container& container) {
    container.BindInstance(_icons);
    for (const auto& icons : _additionalIcons) {
        if (!icons) throw Platform::Exception("[UiPrefabs] An additional icon set is missing");
        icons->InstallBindings(container);
    }
}

std::shared_ptr<UiPrefabs>
UiPrefabs::Read(const nlohmann::json& document, const std::string& fileName,
                std::vector<std::shared_ptr<::Storekeeper::IconsByTheirNameDatabase>> additionalIcons) {
    auto asset = std::make_shared<UiPrefabs>();
    ::Databases::Content::Fields fields(document, fileName);
    ::Storekeeper::ReadIconRecords(fields, "Icons", asset->_icons, asset->_pictures);
    fields.Done();
    asset->_additionalIcons = std::move(additionalIcons);
    return asset;
}

} // namespace Ecs
