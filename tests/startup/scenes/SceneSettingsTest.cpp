// The settings assets of the shipped scenes: a manager's container takes the ones its scene names
// after its entity world, runner and interface asset, filled from content, whatever location the visit is for;
// every row whose class exists binds, and the canvas provider they bind serves the scene's panels.

#include "commands/loot/LootSpawnConfig.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "composition/ManifestReading.h"
#include "economy/store/OrganizerBackgroundPanel.h"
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
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/panels/AsyncPanelFactory.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/screens/BlackFadePanel.h"
#include "ui/hud/screens/MovieModePanel.h"
#include "ui/hud/screens/PlainPanels.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "ui/touch/TapToGoPanel.h"
#include "world/map/MapLocationButtonStyles.h"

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
    const std::string markerStyles{TypeName<Ecs::Maps::MapLocationButtonStyles>()};
    const std::string characteristics{TypeName<Ui::Hud::PlayerCharacteristicPanel>()};
    const std::string joystick{TypeName<Ui::Hud::MoveJoystickPanel>()};
    const std::string blackFade{TypeName<Ui::Hud::BlackFadePanel>()};
    const std::string actionsPanel{TypeName<Ui::Hud::ActionsHudPanel>()};
    const std::string tapToGo{TypeName<Ui::Hud::TapToGoPanel>()};
    const std::string movieMode{TypeName<Ui::Hud::MovieModePanel>()};
    const std::string organizerBackground{TypeName<Ui::Store::OrganizerBackgroundPanel>()};
    const std::string currency{TypeName<Ui::Hud::CurrencyPanel>()};
    const std::string backgroundRoot{TypeName<Ui::Hud::BackgroundRootPanel>()};
    const std::string topBorder{TypeName<Ui::Hud::TopBorderPanel>()};
    const std::string topLabel{TypeName<Ui::Hud::TopLabelPanel>()};
    const std::vector<std::string> gameplay{
        icons,        dialogues,       locations,     updateInfo,   popupPresenter,      assetReferences,
        lootSpawn,    panelFactory,    dialoguePanel, panelFactory, organizerBackground, purchaseCover,
        panelFactory, characteristics, panelFactory,  joystick,     panelFactory,        blackFade,
        panelFactory, currency,        panelFactory,  actionsPanel, panelFactory,        backgroundRoot,
        panelFactory, tapToGo,         panelFactory,  topBorder,    panelFactory,        topLabel,
        panelFactory, movieMode,       canvases};
    const struct {
        const char* location;
        const char* manager;
        std::vector<std::string> settings;
    } cases[] = {
        // The gameplay's template asset (its popup asset binding only the popup panel's presenter yet)
        // with its dialogues, the update reward (the gameplay's only), asset references and where loot
        // lands, then its interface: the dialogue panel with its factory, the purchase cover, the play
        // screen's panels and the full-screen windows' shared panels each after its factory, the canvases. The
        // map's interface has three of the play screen's panels and all the shared ones.
        {"Location.City", "Main", gameplay},
        {"Location.Base", "Main", gameplay},
        {"Location.Forest", "Main", gameplay},
        {"Location.MapWorld",
         "MapManager",
         {icons,        dialogues,           locations,      markerStyles, popupPresenter, assetReferences,
          panelFactory, organizerBackground, purchaseCover,  panelFactory, topBorder,      panelFactory,
          currency,     panelFactory,        backgroundRoot, panelFactory, movieMode,      panelFactory,
          tapToGo,      panelFactory,        blackFade,      panelFactory, topLabel,       canvases}},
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
