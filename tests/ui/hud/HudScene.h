#pragma once

// A gameplay scene's HUD on the headless engine: the window stack with its opener, the contexts the
// status feed reads, the HUD's presenters, models, listeners and panels bound as the scene binds
// them, and the panels' views built as their assets build them, with an element widget for every
// child the panels write (the attack button a touch widget, the organizer's buttons click widgets).

#include "core/time/Clock.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsController.h"
#include "startup/pools/CompoundPrefabProvider.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/DuderoButtonAnimator.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/TouchWidgets.h"
#include "ui/framework/simpleui/InputModule.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/StandInWindows.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"
#include "ui/hud/exit/PlayerGotoModel.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/feed/PlayerStatusFeed.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"
#include "ui/hud/tracking/HudTrackingModel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/tracking/HudTrackingTemplates.h"
#include "ui/hud/world/WorldIconsPanel.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "ui/touch/TapToGoPanel.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace HudTests {

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// The location-result window as far as the HUD sees it: the same movable panels, moved to the
// top centre whenever it opens.
class LocationResultWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow>>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {
        _panels.push_back(&AddController<Ui::Hud::HealthBarPanel>());
        _panels.push_back(&AddController<Ui::Hud::PlayerNamePanel>());
        _panels.push_back(&AddController<Ui::Hud::GraphicStatusPanel>());
    }
    void Open() override {
        for (Ui::Hud::IMovablePanel* panel : _panels)
            panel->ChangePosition(Ui::Hud::EStatePositionType::LocationResult);
    }

private:
    std::string _name = "LocationResult";
    std::vector<Ui::Hud::IMovablePanel*> _panels;
};

class HudScene {
public:
    // `bind` adds what a test needs (the organizer's buttons, say) before the windows are set up.
    explicit HudScene(const std::function<void(Platform::Di::Container&)>& bind = {}) {
        contexts.shared().SetCharacterNames({});
        RegisterView("Ui/HealthBarPanel", &healthView, &Ui::Hud::BuildHealthBarPanel);
        RegisterView("Ui/StatePanel", &nameView, &Ui::Hud::BuildPlayerNamePanel);
        RegisterView("Ui/PowerBarPanel", &powerView, &Ui::Hud::BuildPowerBarPanel);
        RegisterView("Ui/OrganizersPanel", &organizerView, &Ui::Hud::BuildOrganizerHudPanel);
        RegisterView("Ui/GraphicStatusPanel", &statusView, &Ui::Hud::BuildGraphicStatusPanel);
        scene.engine.assets.RegisterTemplate("Ui/ActionsHudPanel", [this](Platform::Engine::SceneObject& object) {
            Ui::Hud::BuildActionsHudPanel(object, scene.tweens, scene.scheduler);
            actionsView = object.GetBehaviour<Ui::Hud::ActionsHudPanelView>();
        });

        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.BindInstance(contexts.umpire());
        container.BindInstance(contexts.game());
        container.BindInstance(contexts.actions());
        container.BindInstance(contexts.command());
        container.BindInstance(sharedProvider);
        container.BindInstance(soundProvider);
        container.BindInstance(sounds);
        container.Bind<Ui::Hud::HealthBarPresenter>();
        container.Bind<Ui::Hud::PlayerNamePanelPresenter>();
        container.Bind<Ui::Hud::PlayerNamePanelModel>();
        container.Bind<Ui::Hud::PowerBarPanelPresenter>();
        container.Bind<Ui::Hud::PowerBarPanelModel>();
        container.Bind<Ui::Hud::ExperiencePanelPresenter>();
        container.Bind<Ui::Hud::GraphicStatusPanelPresenter>();
        container.Bind<Ui::Hud::GraphicStatusPanelListener>();
        container.Bind<Ui::Hud::ActionHudPanelPresenter>();
        container.Bind<Ui::Hud::ActionHudPanelModel>();
        container.Bind<Dudero::DuderoButtonAnimator>();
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
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Hud::ActionIconDrawerAddress), [this](Platform::Engine::SceneObject& object) {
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
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Hud::PlayerGoToExitPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Hud::BuildPlayerGoToExitPanel(object, scene.tweens, scene.scheduler);
            });
        container.BindInstance(contexts.structure());
        container.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        container.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
        container.Bind<Ecs::Structures::LocationPathfinder>();
        container.Bind<Ecs::Structures::OptimalExitFinder>();
        container.Bind<Ui::Hud::FindExitPathAnalytics>();
        container.Bind<Ui::Hud::PlayerGoToExitPresenter>();
        container.Bind<Ui::Hud::PlayerGotoModel>();
        scene.BindPanel<Ui::Hud::PlayerGoToExitPanel>(std::string(Ui::Hud::PlayerGoToExitPanelAddress));
        scene.BindPanel<Ui::Hud::ActionsHudPanel>("Ui/ActionsHudPanel");
        scene.BindPanel<Ui::Hud::GraphicStatusPanel>("Ui/GraphicStatusPanel");
        scene.BindPanel<Ui::Hud::HealthBarPanel>("Ui/HealthBarPanel");
        scene.BindPanel<Ui::Hud::PlayerNamePanel>("Ui/StatePanel");
        scene.BindPanel<Ui::Hud::PowerBarPanel>("Ui/PowerBarPanel");
        container.Bind<Ui::Hud::OrganizerHudPanelPresenter>();
        container.Bind<Ui::Hud::OrganizerHudPanelModel>();
        scene.BindPanel<Ui::Hud::OrganizerHudPanel>("Ui/OrganizersPanel");
        // The quest column over the project's quests, as the gameplay scene binds it.
        for (auto type : {Ui::Styles::ETextType::Orange, Ui::Styles::ETextType::GrayC3C3C3, Ui::Styles::ETextType::Red,
                          Ui::Styles::ETextType::LightGreen})
            style.WindowStyle.LabelStyles.push_back({type, {1.0f, 1.0f, 1.0f, 1.0f}});
        Ui::Hud::Tracking::RegisterHudTrackingPanel(scene.engine.assets, scene.tweens, scene.scheduler);
        container.BindInstance(questProvider);
        container.BindInstance(style);
        container.BindInstance<Ecs::IClock>(clock);
        container.Bind<Ui::Hud::Tracking::DeadlineTrackedQuestConditionDrawer>();
        container.Bind<Ui::Hud::Tracking::DefaultTrackedQuestConditionDrawer>();
        container.Bind<Ui::Hud::Tracking::ResourceTrackedQuestConditionDrawer>();
        container.Bind<Ui::Hud::Tracking::DemandTrackedQuestConditionDrawer>();
        container.Bind<Ui::Hud::Tracking::HudTrackingPresenter>();
        container.Bind<Ui::Hud::Tracking::TrackedQuestPanelFactory>();
        container.Bind<Ui::Hud::Tracking::TrackedQuestOnClickListener>();
        container.Bind<Ui::Hud::Tracking::TrackedQuestFactory>();
        container.Bind<Ui::Hud::Tracking::HudTrackingModel>();
        container.Bind<Ui::Hud::Tracking::HudTrackingListener>();
        scene.BindPanel<Ui::Hud::Tracking::HudTrackingPanel>(std::string(Ui::Hud::Tracking::HudTrackingPanelAddress));
        if (bind) bind(container);
        container.Bind<Ui::Hud::HudWindow>();
        container.Bind<LocationResultWindow>();
        container.Bind<Ui::EnterNameWindow>();
        container.Bind<Ui::CombatPowerWindow>();
        Tarvesk::Windows::WindowsInitializer(controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container,
                                             scene.dudero)
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<Ui::Hud::HudWindow>());
    }

    // Runs the transition to its end.
    void Finish(Platform::Tasks::Task<> transition) {
        scene.Run(transition);
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
    }
    template <typename TWindow>
    void Open() {
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<TWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                       Tarvesk::Windows::WindowArgument()));
    }
    void Prebuild() {
        Hud().Prebuild();
        scene.Frames(5);
    }

    template <typename T>
    T& Get() {
        return scene.container.Resolve<T>();
    }
    Ui::Hud::HudWindow& Hud() { return Get<Ui::Hud::HudWindow>(); }
    DuderoEntity* Find(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    }
    // Clicks the element as its button would, and runs the click subscribers.
    void Click(const std::string& name) {
        DuderoEntity* element = Find(name);
        if (element == nullptr) throw std::runtime_error("no element " + name);
        element->isClicked(true);
        clicks.Execute();
    }
    std::string String(const std::string& name) {
        DuderoEntity* element = Find(name);
        return element != nullptr && element->hasString() ? element->string().Value : std::string("<none>");
    }
    std::string Label(const std::string& name) {
        DuderoEntity* element = Find(name);
        return element != nullptr && element->hasLabel() ? element->label().Value : std::string("<none>");
    }

    // The player's Umpire entity with a sheet of those maxima.
    UmpireEntity& Player(float healthMaximum = 100.0f, float experienceMaximum = 50.0f) {
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->HealthMaximum = healthMaximum;
        sheet->ExperienceMaximum = experienceMaximum;
        sheet->HungerMaximum = 100.0f;
        sheet->ThirstMaximum = 100.0f;
        sheet->Immunity = 100.0f;
        sheet->Psyche = 100.0f;
        sheet->Level = 3;
        UmpireEntity* player = contexts.umpire().CreateEntity();
        player->isPlayer(true);
        player->AddCharacter(sheet);
        return *player;
    }

    // Red when a need is empty, green when it is full.
    static Platform::Tween::Gradient RedToGreen() {
        return Platform::Tween::Gradient({{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f}}, {});
    }
    // A status view on the object, with a Container child and one icon per need, each with its value
    // label.
    static Ui::Hud::GraphicStatusPanelView& BuildStatusView(Platform::Engine::SceneObject& object) {
        auto& view = object.AddBehaviour<Ui::Hud::GraphicStatusPanelView>();
        view.Amount = RedToGreen();
        view.Container = RefTo(object.CreateChild("Container").AddBehaviour<Platform::Ui::RectTransform>());
        view.HungerViewBehaviour = Icon(object, "Hunger");
        view.ThirstViewBehaviour = Icon(object, "Thirst");
        view.ImmunityViewBehaviour = Icon(object, "Immunity");
        view.PsycheViewBehaviour = Icon(object, "Psyche");
        return view;
    }
    static Platform::Engine::Ref<Ui::Hud::Behaviours::StatusIconViewBehaviour>
    Icon(Platform::Engine::SceneObject& parent, const char* name) {
        Platform::Engine::SceneObject& object = parent.CreateChild(name);
        auto& icon = object.AddBehaviour<Ui::Hud::Behaviours::StatusIconViewBehaviour>();
        auto& value = object.CreateChild("Value").AddBehaviour<Platform::Ui::Label>();
        icon.SetParts({}, RefTo(value), {});
        return RefTo(icon);
    }

    ::Contexts contexts;
    Ecs::Structures::ActionsDatabase actionTypes;
    Ecs::PrefabRecordArray prefabRecords{{"ActionIconDrawer", {std::string(Ui::Hud::ActionIconDrawerAddress)}}};
    Ecs::CompoundPrefabProvider prefabs{{&prefabRecords}};
    Shared::SharedContextProvider sharedProvider{contexts.shared()};
    Ecs::Quests::QuestContextProvider questProvider{contexts.quest()};
    Ui::Styles::StyleConfig style;
    Shared::SoundContextProvider soundProvider{contexts};
    Ecs::Sound::SoundContextExtensions sounds;
    Support::Analytics::NullStatistics statistics;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Platform::Engine::EngineTime analyticsTime;
    Zelk::Analytics::AnalyticsController analytics{analyticsProvider, analyticsTime};
    Support::Windows::PanelScene scene{0.05};
    Ecs::Clock clock{scene.engine.time};
    Tarvesk::Windows::WindowsController controller{scene.scheduler};
    Ui::Controls::MoveDoubleAxis::Settings axisSettings;
    Imra::SimpleUi::InputModule input{*scene.canvases};
    Ecs::Duderos::OnClickedSubscribersDuderoSystem clicks{scene.dudero};
    Ui::Hud::HealthBarPanelView* healthView = nullptr;
    Ui::Hud::PlayerNamePanelView* nameView = nullptr;
    Ui::Hud::PowerBarPanelView* powerView = nullptr;
    Ui::Hud::GraphicStatusPanelView* statusView = nullptr;
    Ui::Hud::ActionsHudPanelView* actionsView = nullptr;
    Ui::Hud::OrganizerHudPanelView* organizerView = nullptr;

private:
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
