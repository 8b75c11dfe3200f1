// The settings assets of the shipped scenes: a manager's container takes the ones its scene names
// after its entity world, runner and interface asset, filled from content, whatever location the visit is for;
// every row whose class exists binds, and the canvas provider they bind serves the scene's panels.

#include "commands/loot/LootSpawnConfig.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "composition/ManifestReading.h"
#include "economy/store/purchase/PurchaseOverlay.h"
#include "items/configuration/icons/IconRecord.h"
#include "platform/ui/Canvas.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/window/DialoguePanel.h"
#include "startup/MainBootstrap.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/startup/BootedProject.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/windows/panels/AsyncPanelFactory.h"
#include "ui/hud/screens/BlackFadePanel.h"
#include "ui/hud/screens/MovieModePanel.h"
#include "ui/touch/TapToGoPanel.h"
#include "world/map/BuildingMapElement.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/ui/MapIconsPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Platform::Di::TypeName;

struct SceneSettings : Support::Startup::BootedProject {
    SceneSettings() {
        if (!RunUntilCurrent(SceneOf("Location.City"))) throw Platform::Exception("the City did not load");
    }

    Platform::Di::Container* Visit(const std::string& location, const std::string& manager) {
        SceneEntity& entity = SceneOf(location);
        if (!entity.isCurrent()) {
            entity.isMarkToLoad(true);
            if (!RunUntilCurrent(entity)) return nullptr;
        }
        return ManagerContainer(manager);
    }
};

TEST_F(SceneSettings, EachManagerBindsItsSettingsAssetsAfterItsRunnerForEveryVisit) {
    const std::string icons{TypeName<Ui::IconRecords>()};
    const std::string locations{TypeName<Plan::LocationsDatabase>()};
    const std::string canvases{TypeName<Ecs::CanvasProvider>()};
    const std::string popupPresenter{TypeName<Ui::Popup::PopupPanelPresenter>()};
    const std::string assetReferences{TypeName<Ecs::RemoteContent::AssetReferencesDatabaseAsset>()};
    const std::string dialogues{TypeName<Dialogs::DialogsDatabase>()};
    const std::string purchaseCover{TypeName<TradeImplementation::PurchaseOverlayWidget>()};
    const std::string updateInfo{TypeName<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase>()};
    const std::string lootSpawn{TypeName<Ecs::Loot::LootSpawnConfig>()};
    const std::string panelFactory{TypeName<Tarvesk::Windows::AsyncPanelFactory>()};
    const std::string dialoguePanel{TypeName<Dialogs::DialoguePanel>()};
    const std::vector<std::string> gameplay{icons,          dialogues,       locations, updateInfo,
                                            popupPresenter, assetReferences, lootSpawn, panelFactory,
                                            dialoguePanel,  purchaseCover,   canvases};
    const struct {
        const char* location;
        const char* manager;
        std::vector<std::string> settings;
    } cases[] = {
        // The gameplay's template asset (its popup asset binding only the popup panel's presenter yet)
        // with its dialogues, the update reward (the gameplay's only), asset references and where loot
        // lands, then its interface: the dialogue panel with its factory, the purchase cover, the canvases.
        {"Location.City", "Main", gameplay},
        {"Location.Base", "Main", gameplay},
        {"Location.Forest", "Main", gameplay},
        // The map's: its marker styles beside the locations, then its interface: the purchase cover,
        // the movie mode, tap-to-go and black-fade panels with their factories, the canvases, the
        // location marker's template and the map window's icon layer with its factory.
        {"Location.MapWorld",
         "MapManager",
         {icons, dialogues, locations, std::string(TypeName<Ecs::Maps::MapLocationButtonStyles>()), popupPresenter,
          assetReferences, purchaseCover, panelFactory, std::string(TypeName<Ui::Hud::MovieModePanel>()), panelFactory,
          std::string(TypeName<Ui::Hud::TapToGoPanel>()), panelFactory,
          std::string(TypeName<Ui::Hud::BlackFadePanel>()), canvases,
          std::string(TypeName<Ecs::Maps::BuildingMapElementBehaviour>()), panelFactory,
          std::string(TypeName<Map::Ui::MapIconsPanel>())}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        Platform::Di::Container* manager = Visit(c.location, c.manager);
        ASSERT_NE(manager, nullptr);
        // After the runner (and the gameplay's interface installer and the interface asset), the
        // settings assets' bindings in a row.
        const auto dumped = CompositionTests::DumpedClasses(*manager);
        const auto runner = std::find(dumped.begin(), dumped.end(), TypeName<Ecs::Bootstrap::MainBootstrap>());
        ASSERT_NE(runner, dumped.end());
        EXPECT_NE(std::search(runner, dumped.end(), c.settings.begin(), c.settings.end()), dumped.end()) << [&] {
            std::string after;
            for (auto it = runner; it != dumped.end(); ++it) after += "\n  " + *it;
            return "bound after the runner:" + after;
        }();
        // The canvases the panels go under, made from their template when first asked for.
        auto* provider = dynamic_cast<Ecs::CanvasProvider*>(&manager->Resolve<Imra::SimpleUi::ICanvasProvider>());
        ASSERT_NE(provider, nullptr);
        ASSERT_NE(provider->Canvas(), nullptr);
        ASSERT_NE(provider->MessageCanvas(), nullptr);
        EXPECT_NE(provider->Canvas(), provider->MessageCanvas());
        EXPECT_EQ(manager->ResolveAll<Plan::LocationsDatabase>().size(), 1u);
    }
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
