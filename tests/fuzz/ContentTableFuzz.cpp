// One input read as each of the content tables a start loads: damaged content must be refused as
// such (a data error), never crash, hang or fail another way.

#include "character/CharacterDatabase.h"
#include "composition/SceneRegistration.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/ScenesDatabase.h"
#include "ui/framework/styles/StyleConfig.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace {

void Refused(const std::function<void()>& read) {
    try {
        read();
    } catch (const Platform::DataException&) {
        // refused as damaged content: what the reader is for
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Refused([&] { (void)Ecs::Umpire::CharacterDatabase::Parse(text, "characters.json"); });
    Refused([&] { (void)Ecs::Umpire::Systems::StartingInventoryAsset::Parse(text, "starting_inventory.json"); });
    Refused([&] {
        Ecs::Databases::ContainerSettingsDatabase asset;
        Ecs::Databases::ContainerSettingsDatabase::Parse(asset, text, "container_settings.json", "[]",
                                                         "cell_products.json");
        Ecs::Databases::ContainerSettingsDatabase::Parse(asset, "[]", "container_settings.json", text,
                                                         "cell_products.json");
    });
    Refused([&] { (void)Plan::LocationsDatabase::Parse(text, "locations.json"); });
    Refused([&] { (void)Ecs::Installers::ScenesDatabaseAsset::Parse(text, "scene_list.json"); });
    Refused([&] { (void)Ecs::Scenes::SceneRegistration::Parse(text, "scenes.json"); });
    Refused([&] {
        (void)Ui::Styles::StyleConfig::Read(Databases::Content::ParseText(text, "style_config.json"),
                                            "style_config.json");
    });
    return 0;
}
