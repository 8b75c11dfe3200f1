#pragma once

// The HUD scene's parts, shared by the files that wire it: HudScene.cpp binds the quest column and
// the windows, HudScenePanels.cpp the presenters and models of the HUD's panels and its organizer,
// HudSceneTouch.cpp the touch panels, the world icons, the exit button and the other panels'
// builders, so that no one file compiles every binding.

#include "HudScene.h"
#include "buttons/HudButtonFakes.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "core/time/Clock.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "items/entities/durability/WearServices.h"
#include "platform/engine/Time.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/AnalyticsController.h"
#include "startup/pools/CompoundPrefabProvider.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/combatpower/CombatPowerUiSettings.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/simpleui/InputModule.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/HudPanelTemplates.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <functional>
#include <string>

namespace HudTests {

// The blueprints of the HUD scene, in database order; "Item.<level>.<n>" for the n-th of a level.
std::vector<::Blueprints::BlueprintRef> HudBlueprints();

struct HudScene::Impl {
    Impl(HudScene& owner, const std::function<void(Platform::Di::Container&)>& bind);

    // The HUD's panels, their presenters, models and templates, in the gameplay scene's order.
    void BindPanels(HudScene& owner);
    // The touch panels, the world icons, the go-to-exit and map buttons, the world canvas, the hint
    // lines and the download button.
    void BindTouchWorldIconsAndExit();
    // The arena and incident banners, the options button, then the status and action panels' builders.
    void BindBannersAndBuilders();
    // The combat power window the power bar opens: a bare background and the shipped panel.
    void BindCombatPowerWindow();

    ::Contexts contexts;
    // What the experience panel's levels unlock: none at 2, one at 3, five at 4, six at 5, seven at 6.
    ::Blueprints::BlueprintDatabase blueprints{HudBlueprints()};
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    Ecs::Structures::ActionsDatabase actionTypes;
    Ecs::PrefabRecordArray prefabRecords{{"ActionIconDrawer", {std::string(Ui::Hud::ActionIconDrawerAddress)}}};
    Ecs::CompoundPrefabProvider prefabs{{{&prefabRecords}}};
    Shared::SharedContextProvider sharedProvider{contexts.shared()};
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, contexts.quest()};
    Ui::Styles::StyleConfig style;
    Shared::SoundContextProvider soundProvider{contexts};
    Shared::TutorialContextProvider tutorialProvider{contexts};
    Shared::MapContextProvider mapProvider{contexts};
    Shared::SceneContextProvider sceneProvider{contexts};
    Support::Analytics::NullStatistics statistics;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Platform::Engine::EngineTime analyticsTime;
    Zelk::Analytics::AnalyticsController analytics{analyticsProvider, analyticsTime};
    Support::Windows::PanelScene scene{0.05};
    Ecs::Clock clock{scene.engine.time};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Ui::Controls::MoveDoubleAxis::Settings axisSettings;
    Imra::SimpleUi::InputModule input{{*scene.canvases}};
    Ecs::Duderos::OnClickedSubscribersDuderoSystem clicks{scene.dudero};
    // The quick-use button's item use: nothing held, nothing to use it on.
    NoGoods noGoods;
    NoConsumableRows noConsumables;
    Ecs::Storekeeper::PlayerInventoryInteraction interaction{
        {contexts.items(), contexts.game(), noGoods, {}, noConsumables}};
    Trade::EquipmentProvider equipment{contexts.storekeeper(), contexts.items(), contexts.game()};
    NoWeapons weaponHelper;
    // The power window's suggestions: none, so opening it draws only the power and the level.
    Ui::CombatPowerPanel::CombatPowerUiSettings combatPowerSettings;
    NoUpgrades noUpgrades;

    // The shipped template at key, noting the view it made.
    template <typename TView>
    void RegisterView(const std::string& key, TView** made,
                      TView& (*build)(Platform::Engine::SceneObject&, Platform::Tween::TweenManager&,
                                      Platform::Tasks::MainThreadScheduler&)) {
        scene.engine.assets.RegisterTemplate(key, [this, made, build](Platform::Engine::SceneObject& object) {
            *made = &build(object, scene.tweens, scene.scheduler);
        });
    }
};

} // namespace HudTests
