// The HUD scene's touch panels, world icons, go-to-exit and map buttons, world canvas, hint lines and
// download button, bound as the gameplay scene binds them.

#include "HudSceneImpl.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "services/localization/ILocalization.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/download/DownloadButtonPanel.h"
#include "ui/download/DownloadPanelTemplate.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/guidance/hints/panels/HintPanelTemplates.h"
#include "ui/guidance/hints/panels/HintPanels.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/exit/GotoMapPanel.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"
#include "ui/hud/exit/PlayerGotoModel.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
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
    // Each pair is a level and the number of blueprints it unlocks, which gives 1 + 5 + 6 + 7 = 19
    // in all. Level 2 has no pair, so reaching it unlocks nothing.
    for (const auto& [level, count] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 1}, {4, 5}, {5, 6}, {6, 7}}) {
        for (std::int32_t n = 0; n < count; ++n) {
            // Counting starts at zero, so the pair {4, 5} yields "4.0" to "4.4". The blueprint id
            // and the id of the item it makes share this suffix: "Blueprint.4.0" makes "Item.4.0".
            const std::string name = std::to_string(level) + "." + std::to_string(n);
            // A new object is made on each pass because the list keeps shared handles; reusing one
            // object would leave all the entries showing the last id.
            auto blueprint = std::make_shared<::Blueprints::Blueprint>();
            blueprint->Id = ::Blueprints::BlueprintId("Blueprint." + name);
            ::Blueprints::BlueprintEntry entry;
            ::Blueprints::RangeIngredient made;
            made.Item = ::Zelk::Storekeeper::ItemId("Item." + name);
            made.Quantity = 1;
            entry.Result.push_back(made);
            // The level is stored on the entry, not on the blueprint, and each blueprint gets
            // exactly one entry.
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
        // The arguments are ignored and a default-constructed path is returned, so the answer is
        // the same from any position to any address.
        return {};
    }
};

// The tutorial line's icons and texts: none.
class NoIcons final : public Ui::IIconDatabase {
public:
    // The null sprites agree with the false answers of Has below, so a caller gets the same result
    // whether it asks first or looks up directly.
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

// Ids pass through unchanged, so a text asked for by key stays recognisable by that key.
class NoTexts final : public Zelk::Localization::ILocalizationProvider {
public:
    bool Has(std::string_view) const override { return false; }
    std::string GetId(std::string_view key) const override { return std::string(key); }
    // The first argument is dropped: GetId("a", "b") gives "b", the same id as GetId("b").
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
    // Here the domain is kept, unlike in NoTexts: Find("a", "b") carries "a.b", so equal keys from
    // different domains stay distinct.
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(domain) + "." + std::string(key));
    }
};

} // namespace

// Relies on BindPanels having already put the windows controller and the shared contexts into the
// container. The template lambdas run later, when an asset is built, and reach the scene through
// this.
void HudScene::Impl::BindTouchWorldIconsAndExit() {
    auto& container = scene.container;
    // The touch panels over the game's movement axis and the interface input switch.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::MoveJoystickPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildMoveJoystickPanel(object, scene.tweens, scene.scheduler);
                                         });
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hud::TapToGoPanelAddress), [this](Platform::Engine::SceneObject& object) {
            // This builder also takes the engine loop, which the joystick's builder does not need.
            Ui::Hud::BuildTapToGoPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    // The world icons panel over the scene's actions, its icons from the shipped template.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::WorldIconsPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildWorldIconsPanel(object, scene.tweens, scene.scheduler);
                                         });
    // This template has no BindPanel call, because the drawer is not a panel. It is reached
    // through the prefab provider, whose "ActionIconDrawer" record holds this same address;
    // changing only one of the two would leave the record pointing at no template.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::ActionIconDrawerAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildActionIconDrawer(object, scene.tweens, scene.engine.loop);
                                         });
    container.BindInstance<Ecs::Structures::ActionsDatabase>(actionTypes);
    container.BindInstance<Ecs::IPrefabProvider>(prefabs);
    container.Bind<Ui::WorldIcons::WorldIconsPanelPresenter>();
    container.Bind<Ui::WorldIcons::WorldIconsPanelModel>();
    scene.BindPanel<Ui::WorldIcons::WorldIconsPanel>(std::string(Ui::Hud::WorldIconsPanelAddress));
    // This is the same time object that Impl's clock is built on, so both follow one time source.
    // The analytics controller has a separate one.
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
    // The controller was constructed over Impl's recording provider, so events sent through this
    // interface go to that provider.
    container.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
    // Bound by its own type; its Injection alias names ILocationPathfinder as the interface it
    // stands for.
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
    // These three providers were constructed over the same contexts object that the rest of the
    // scene uses, so state written there by a test is the state they are built on.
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
    // Function statics are created on the first call and then shared by each scene in the process,
    // so they outlive any single scene's container. That works because the classes hold no state
    // that one test could leave behind for the next.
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
            // Both hint builders take the engine loop as well as the tweens and the scheduler.
            Ui::Hints::BuildHorizontalHintPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hints::TrackingHorizontalHintPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::Hints::BuildTrackingHorizontalHintPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    // The hint panels are bound without any presenter or model of their own here.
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
}

} // namespace HudTests
