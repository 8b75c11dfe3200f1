// The HUD scene's touch panels, world icons, go-to-exit and options buttons, then the builders of its panels,
// bound as the gameplay scene binds them.

#include "HudSceneImpl.h"
#include "RecordingAuraPopup.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/download/DownloadButtonPanel.h"
#include "ui/download/DownloadPanelTemplate.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/framework/windows/common/CommonPanelTemplates.h"
#include "ui/framework/windows/common/OptionButtonPanel.h"
#include "ui/guidance/hints/panels/HintPanelTemplates.h"
#include "ui/guidance/hints/panels/HintPanels.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/arena/ArenaHudPanel.h"
#include "ui/hud/auras/AuraPanel.h"
#include "ui/hud/exit/GotoMapPanel.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"
#include "ui/hud/exit/PlayerGotoModel.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
#include "ui/hud/incident/IncidentHudPanel.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/panels/BloodPanel.h"
#include "ui/hud/panels/ChangeWeaponButtonPanel.h"
#include "ui/hud/panels/EquipmentsStatusPanel.h"
#include "ui/hud/panels/ExperiencePanel.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/OpenPetPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"
#include "ui/hud/panels/QuickUsePanel.h"
#include "ui/hud/radar/RadarPanel.h"
#include "ui/hud/world/WorldIconsPanel.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "ui/touch/TapToGoPanel.h"
#include "world/structures/signals/Exits.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace HudTests {

std::vector<::Blueprints::BlueprintRef> HudBlueprints() {
    std::vector<::Blueprints::BlueprintRef> all;
    for (const auto& [level, count] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 1}, {4, 5}, {5, 6}, {6, 7}}) {
        for (std::int32_t n = 0; n < count; ++n) {
            const std::string name = std::to_string(level) + "." + std::to_string(n);
            auto blueprint = std::make_shared<::Blueprints::Blueprint>();
            blueprint->Id = ::Blueprints::BlueprintId("Blueprint." + name);
            ::Blueprints::BlueprintEntry entry;
            ::Blueprints::RangeIngredient made;
            made.Item = ::Zelk::Storekeeper::ItemId("Item." + name);
            made.Quantity = 1;
            entry.Result.push_back(made);
            entry.RequiredPlayerLevel = level;
            blueprint->Levels.push_back(entry);
            all.push_back(blueprint);
        }
    }
    return all;
}

namespace {
// Knows no room: every address is unreachable.
class NoRoutes final : public Ecs::Structures::ILocationPathfinder {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Structures::ILocationPathfinder>;
    Ecs::Structures::LocationPath GetPath(const Platform::Vector3&, const InstanceId&,
                                          const Ecs::Structures::LocationAddress&) override {
        return {};
    }
};

// The tutorial line's icons and texts: none.
class NoIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

class NoTexts final : public Zelk::Localization::ILocalizationProvider {
public:
    bool Has(std::string_view) const override { return false; }
    std::string GetId(std::string_view key) const override { return std::string(key); }
    std::string GetId(std::string_view, std::string_view key) const override { return std::string(key); }
    Zelk::Localization::LocalizedText Get(std::string_view id) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(id));
    }
};

// The download button's unit word: the key itself.
class KeysAsTexts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(domain) + "." + std::string(key));
    }
};

} // namespace

void HudScene::Impl::BindTouchWorldIconsExitAndBuilders() {
    auto& container = scene.container;
    // The touch panels over the game's movement axis and the interface input switch.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::MoveJoystickPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildMoveJoystickPanel(object, scene.tweens, scene.scheduler);
                                         });
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hud::TapToGoPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::Hud::BuildTapToGoPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    // The world icons panel over the scene's actions, its icons from the shipped template.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::WorldIconsPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildWorldIconsPanel(object, scene.tweens, scene.scheduler);
                                         });
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::ActionIconDrawerAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildActionIconDrawer(object, scene.tweens, scene.engine.loop);
                                         });
    container.BindInstance<Ecs::Structures::ActionsDatabase>(actionTypes);
    container.BindInstance<Ecs::IPrefabProvider>(prefabs);
    container.Bind<Ui::WorldIcons::WorldIconsPanelPresenter>();
    container.Bind<Ui::WorldIcons::WorldIconsPanelModel>();
    scene.BindPanel<Ui::WorldIcons::WorldIconsPanel>(std::string(Ui::Hud::WorldIconsPanelAddress));
    container.BindInstance<Platform::Engine::ITime>(scene.engine.time);
    container.BindInstance(axisSettings);
    container.BindInstance<Imra::SimpleUi::IInputModule>(input);
    container.Bind<Ui::Controls::MoveDoubleAxis>();
    container.Bind<Ui::Controls::TouchAnchoredJoystickPanel::Factory>();
    scene.BindPanel<Ui::Hud::MoveJoystickPanel>(std::string(Ui::Hud::MoveJoystickPanelAddress));
    scene.BindPanel<Ui::Hud::TapToGoPanel>(std::string(Ui::Hud::TapToGoPanelAddress));
    container.Bind<Ui::Hud::JoystickPanelClosedStopMovementSystem>();
    // The go-to-exit button over a location whose exits no path reaches.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::PlayerGoToExitPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildPlayerGoToExitPanel(object, scene.tweens, scene.scheduler);
                                         });
    container.BindInstance(contexts.structure());
    container.BindInstance<Zelk::Statistics::IStatistics>(statistics);
    container.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
    container.Bind<NoRoutes>();
    container.Bind<Ecs::Structures::OptimalExitFinder>();
    container.Bind<Ui::Hud::FindExitPathAnalytics>();
    container.Bind<Ui::Hud::PlayerGoToExitPresenter>();
    container.Bind<Ui::Hud::PlayerGotoModel>();
    scene.BindPanel<Ui::Hud::PlayerGoToExitPanel>(std::string(Ui::Hud::PlayerGoToExitPanelAddress));
    // The map button over the exit strategies a test binds (none by default).
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::GotoMapPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildGotoMapPanel(object, scene.tweens, scene.scheduler);
                                         });
    container.BindInstance(tutorialProvider);
    container.BindInstance(mapProvider);
    container.BindInstance(sceneProvider);
    container.Bind<Ecs::Structures::ShowExitStrategy>();
    scene.BindPanel<Ui::Hud::GotoMapPanel>(std::string(Ui::Hud::GotoMapPanelAddress));
    // The world canvas and the tutorial's message line, from their shipped templates.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::WorldCanvasPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildWorldCanvasPanel(object, scene.tweens, scene.scheduler);
                                         });
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::TutorialMessagePanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildTutorialMessagePanel(object, scene.tweens, scene.scheduler);
                                         });
    static NoIcons noIcons;
    static NoTexts noTexts;
    container.BindInstance<Ui::IIconDatabase>(noIcons);
    container.BindInstance<Zelk::Localization::ILocalizationProvider>(noTexts);
    container.Bind<Ecs::WorldCanvas::WorldCanvasPanelPresenter>();
    container.Bind<Ui::Hints::TutorialMessagePanelPresenter>();
    scene.BindPanel<Ecs::WorldCanvas::WorldCanvasPanel>(std::string(Ui::Hud::WorldCanvasPanelAddress));
    scene.BindPanel<Ui::Hints::TutorialMessagePanel>(std::string(Ui::Hud::TutorialMessagePanelAddress));
    // The two label hint panels, from their shipped templates.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hints::HorizontalHintPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::Hints::BuildHorizontalHintPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hints::TrackingHorizontalHintPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::Hints::BuildTrackingHorizontalHintPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    scene.BindPanel<Ui::Hints::HorizontalHintPanel>(std::string(Ui::Hints::HorizontalHintPanelAddress));
    scene.BindPanel<Ui::Hints::TrackingHorizontalHintPanel>(std::string(Ui::Hints::TrackingHorizontalHintPanelAddress));
    // The background download's button over the project's Shared context.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Download::DownloadButtonPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::Download::BuildDownloadButtonPanelView(object, scene.tweens, scene.scheduler);
        });
    static KeysAsTexts keysAsTexts;
    container.BindInstance<Zelk::Localization::ILocalization>(keysAsTexts);
    container.Bind<Ui::Download::DownloadButtonPresenter>();
    container.Bind<Ui::Download::DownloadButtonModel>();
    scene.BindPanel<Ui::Download::DownloadButtonPanel>(std::string(Ui::Download::DownloadButtonPanelAddress));
    // The arena's result banner.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Arena::ArenaHudPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Arena::BuildArenaHudPanelView(object, scene.tweens, scene.scheduler);
                                         });
    container.Bind<Ui::Arena::ArenaHudPanelPresenter>();
    scene.BindPanel<Ui::Arena::ArenaHudPanel>(std::string(Ui::Arena::ArenaHudPanelAddress));
    // The running incident's banner.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::IncidentHud::IncidentHudPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::IncidentHud::BuildIncidentHudPanelView(object, scene.tweens, scene.scheduler);
        });
    container.Bind<Ui::IncidentHud::IncidentHudPanelPresenter>();
    scene.BindPanel<Ui::IncidentHud::IncidentHudPanel>(std::string(Ui::IncidentHud::IncidentHudPanelAddress));
    // The options button: its view the toolkit's button only.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hud::OptionButtonPanelAddress), [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::OptionButtonPanelView>(scene.tweens, scene.scheduler);
            Platform::Engine::SceneObject& button = object.CreateChild("OptionButton");
            view.OptionButton = button.GetBehaviourRefTo(button.AddBehaviour<Platform::Ui::Button>());
        });
    scene.BindPanel<Ui::Hud::OptionButtonPanel>(std::string(Ui::Hud::OptionButtonPanelAddress));
    scene.BindPanel<Ui::Hud::ActionsHudPanel>("Ui/ActionsHudPanel");
    scene.BindPanel<Ui::Hud::GraphicStatusPanel>("Ui/GraphicStatusPanel");
    scene.BindPanel<Ui::Hud::HealthBarPanel>("Ui/HealthBarPanel");
    scene.BindPanel<Ui::Hud::PlayerNamePanel>("Ui/StatePanel");
    scene.BindPanel<Ui::Hud::PowerBarPanel>("Ui/PowerBarPanel");
    scene.BindPanel<Ui::Hud::Radar::RadarPanel>("Ui/RadarPanel");
    // The quick-use button over the scene's items.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::QuickUsePanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildQuickUsePanel(object, scene.tweens, scene.scheduler);
                                         });
    container.BindInstance(interaction);
    container.BindInstance<Trade::IEquipmentProvider>(equipment);
    container.Bind<Ui::Hud::QuickUsePanelPresenter>();
    container.Bind<Ui::Hud::QuickUsePanelModel>();
    scene.BindPanel<Ui::Hud::QuickUsePanel>(std::string(Ui::Hud::QuickUsePanelAddress));
    // The blood overlay on the scene's frames.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hud::BloodPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::Hud::BuildBloodPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    scene.BindPanel<Ui::Hud::BloodPanel>(std::string(Ui::Hud::BloodPanelAddress));
    // The equipment figure over the scene's equipment.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::EquipmentsStatusPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildEquipmentsStatusPanel(object, scene.tweens, scene.scheduler);
                                         });
    container.Bind<Ui::Hud::EquipmentsStatusPanelPresenter>();
    container.Bind<Ui::Hud::EquipmentsStatusPanelModel>();
    scene.BindPanel<Ui::Hud::EquipmentsStatusPanel>(std::string(Ui::Hud::EquipmentsStatusPanelAddress));
    // The pet button over the scene's NPCs.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::OpenPetPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildOpenPetPanel(object, scene.tweens, scene.scheduler);
                                         });
    container.BindInstance(npcProvider);
    container.Bind<Ui::Hud::OpenPetPanelPresenter>();
    container.Bind<Ui::Hud::OpenPetPanelModel>();
    scene.BindPanel<Ui::Hud::OpenPetPanel>(std::string(Ui::Hud::OpenPetPanelAddress));
    // The aura row: its icons are copies of the shipped icon template, styled from the scene's styles.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::AuraPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildAuraPanel(object, scene.tweens, scene.scheduler);
                                         });
    style.Auras.push_back({"Aura.Bleeding", 1, {0.8f, 0.25f, 0.2f, 1.0f}, {0.2f, 0.2f, 0.2f, 1.0f}});
    style.Auras.push_back({"Aura.Poison", 1, {0.5f, 0.8f, 0.3f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f}});
    container.BindInstance(scene.engine.host);
    auto auraIcons = container.Bind<Ui::Hud::AuraIconView>();
    Platform::Di::FromComponentInNewTemplate(
        auraIcons, [this](Platform::Engine::SceneObject& object) { Ui::Hud::BuildAuraIconView(object, scene.tweens); });
    auraIcons.AsTransient();
    container.Bind<HudTests::RecordingAuraPopup>();
    container.BindFactory<Ui::Hud::AuraIcon::Factory>();
    container.Bind<Ui::Hud::AuraIconPool>();
    container.Bind<Ui::Hud::AuraPanelPresenter>();
    scene.BindPanel<Ui::Hud::AuraPanel>(std::string(Ui::Hud::AuraPanelAddress));
    // The experience panel over the scene's blueprints.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::ExperiencePanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildExperiencePanel(object, scene.tweens, scene.scheduler);
                                         });
    container.BindInstance<::Blueprints::IBlueprintDatabase>(blueprints);
    container.Bind<Ui::Hud::ExperiencePanelModel>();
    scene.BindPanel<Ui::Hud::ExperiencePanel>(std::string(Ui::Hud::ExperiencePanelAddress));
    // The weapon change button over the scene's weapon cells.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hud::ChangeWeaponButtonPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::Hud::BuildChangeWeaponButtonPanel(object, scene.tweens, scene.scheduler);
        });
    container.BindInstance(contexts.items());
    container.BindInstance<Ecs::Games::Weapons::IWeaponChangeHelper>(weaponHelper);
    container.Bind<Ui::Hud::ChangeWeaponPresenter>();
    container.Bind<Ui::Hud::ChangeWeaponModel>();
    scene.BindPanel<Ui::Hud::ChangeWeaponButtonPanel>(std::string(Ui::Hud::ChangeWeaponButtonPanelAddress));
}

} // namespace HudTests
