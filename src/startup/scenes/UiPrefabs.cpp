/*
 * Builds the interface asset from JSON and later binds its contents into a container. Read
 * resolves the footsteps address to a template and binder once; InstallBindings uses that pair and
 * never sees the address.
 */
#include "startup/scenes/UiPrefabs.h"

#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/di/catalog/ClassCatalog.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>

namespace Ecs {

void UiPrefabs::InstallBindings(Platform::Di::Container& container) {
    container.BindInstance(_icons);
    for (const auto& icons : _additionalIcons) {
        // Tested as the loop goes, so the icons and the sets before a missing one are already
        // bound when this throws.
        if (!icons) throw Platform::Exception("[UiPrefabs] An additional icon set is missing");
        icons->InstallBindings(container);
    }
    if (_footsteps.Binder != nullptr && _footsteps.Template) {
        if (_footsteps.Binder->bindFromTemplate == nullptr)
            throw Platform::Exception("[UiPrefabs] The footsteps' class is not a behaviour found on a template copy");
        _footsteps.Binder->bindFromTemplate(container, Composition::TemplateSource{_footsteps.Template, {}}, {});
    }
}

std::shared_ptr<UiPrefabs>
UiPrefabs::Read(const nlohmann::json& document, const std::string& fileName,
                std::vector<std::shared_ptr<::Storekeeper::IconsByTheirNameDatabase>> additionalIcons,
                const BehaviourTemplateLookup& templates) {
    auto asset = std::make_shared<UiPrefabs>();
    ::Databases::Content::Fields fields(document, fileName);
    ::Storekeeper::ReadIconRecords(fields, "Icons", asset->_icons, asset->_pictures);
    std::string footsteps;
    fields.Read("Footsteps", footsteps);
    fields.Done();
    // Presence is tested, not the text: an absent field leaves _footsteps empty for
    // InstallBindings to pass over, while an empty address is still looked up.
    if (fields.Has("Footsteps")) {
        constexpr std::string_view FootstepsClass = "FootstepsBehaviour";
        // Without a lookup _footsteps stays empty, so a document that names footsteps is refused
        // just as for an unknown address.
        if (templates) asset->_footsteps = templates(footsteps, FootstepsClass);
        if (!asset->_footsteps.Template || asset->_footsteps.Binder == nullptr)
            fields.Refuse("Footsteps", "no template \"" + footsteps + "\" of a " + std::string(FootstepsClass));
    }
    asset->_additionalIcons = std::move(additionalIcons);
    return asset;
}

} // namespace Ecs
