/*
 * Walks the atlases of the language list and registers a font asset for each under the atlas name,
 * then builds the localization installer from that list.
 */
#include "composition/ContentLocalization.h"

#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"
#include "services/localization/LanguageGroups.h"
#include "services/localization/LocalizationInstaller.h"

#include <any>
#include <utility>

namespace Ecs::Bootstrap {

std::shared_ptr<Platform::Di::IInstaller>
ContentLocalizationInstaller(std::shared_ptr<Zelk::Localization::LocalizationData> languages,
                             Platform::Engine::AssetSystem& assets, const std::filesystem::path& resourcesFolder) {
    for (const Zelk::Localization::TextAtlasElement& atlas : languages->Atlases()) {
        auto font = std::make_shared<Platform::Ui::Font>();
        font->Name = atlas.Atlas;
        // std::any_cast matches only the exact stored type, so the font is wrapped as a FontRef
        // before it goes in.
        assets.RegisterAsset(atlas.Atlas, std::any(Platform::Ui::FontRef(std::move(font))));
    }
    // The list is given away here, so the loop that reads it has to run first.
    return std::make_shared<Zelk::Localization::LocalizationInstaller>(
        std::move(languages), std::make_shared<Zelk::Localization::LanguageGroups>(),
        std::make_shared<Platform::Engine::FolderResources>(resourcesFolder), Platform::Engine::DeviceLanguage{});
}

} // namespace Ecs::Bootstrap
