// The HUD's scene, wired once for every test of the HUD.

#include "HudScene.h"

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

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace HudTests {

namespace {

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

} // namespace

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

struct HudScene::Impl {
    Impl(HudScene& owner, const std::function<void(Platform::Di::Container&)>& bind) {
        contexts.shared().SetCharacterNames({});
        RegisterView("Ui/HealthBarPanel", &owner.healthView, &Ui::Hud::BuildHealthBarPanel);
        RegisterView("Ui/StatePanel", &owner.nameView, &Ui::Hud::BuildPlayerNamePanel);
        RegisterView("Ui/PowerBarPanel", &owner.powerView, &Ui::Hud::BuildPowerBarPanel);
        RegisterView("Ui/OrganizersPanel", &owner.organizerView, &Ui::Hud::BuildOrganizerHudPanel);
        RegisterView("Ui/GraphicStatusPanel", &owner.statusView, &Ui::Hud::BuildGraphicStatusPanel);
        scene.engine.assets.RegisterTemplate(
            "Ui/ActionsHudPanel", [this, &owner](Platform::Engine::SceneObject& object) {
                Ui::Hud::BuildActionsHudPanel(object, scene.tweens, scene.scheduler);
                owner.actionsView = object.GetBehaviour<Ui::Hud::ActionsHudPanelView>();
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

HudScene::HudScene(const std::function<void(Platform::Di::Container&)>& bind)
    : _impl(std::make_unique<Impl>(*this, bind)), contexts(_impl->contexts), actionTypes(_impl->actionTypes),
      sharedProvider(_impl->sharedProvider), sounds(_impl->sounds), scene(_impl->scene), controller(_impl->controller),
      input(_impl->input), clicks(_impl->clicks) {}

HudScene::~HudScene() = default;

void HudScene::Finish(Platform::Tasks::Task<> transition) {
    scene.Run(transition);
    if (transition.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
}

void HudScene::OpenWindow(const Ui::WindowTypeKey& type) {
    Finish(
        controller.OnOpenWindow(type, Tarvesk::Windows::EOpenWindowType::Default, Tarvesk::Windows::WindowArgument()));
}

template <>
void HudScene::Open<LocationResultWindow>() {
    OpenWindow(Ui::WindowTypeKey::Of<LocationResultWindow>());
}

void HudScene::Prebuild() {
    Hud().Prebuild();
    scene.Frames(5);
}

Platform::Di::Container& HudScene::Container() { return scene.container; }

Ui::Hud::HudWindow& HudScene::Hud() { return Get<Ui::Hud::HudWindow>(); }

DuderoEntity* HudScene::Find(const std::string& name) {
    return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
}

void HudScene::Click(const std::string& name) {
    DuderoEntity* element = Find(name);
    if (element == nullptr) throw std::runtime_error("no element " + name);
    element->isClicked(true);
    clicks.Execute();
}

std::string HudScene::String(const std::string& name) {
    DuderoEntity* element = Find(name);
    return element != nullptr && element->hasString() ? element->string().Value : std::string("<none>");
}

std::string HudScene::Label(const std::string& name) {
    DuderoEntity* element = Find(name);
    return element != nullptr && element->hasLabel() ? element->label().Value : std::string("<none>");
}

UmpireEntity& HudScene::Player(float healthMaximum, float experienceMaximum) {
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

Platform::Tween::Gradient HudScene::RedToGreen() {
    return Platform::Tween::Gradient({{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f}}, {});
}

Ui::Hud::GraphicStatusPanelView& HudScene::BuildStatusView(Platform::Engine::SceneObject& object) {
    auto& view = object.AddBehaviour<Ui::Hud::GraphicStatusPanelView>();
    view.Amount = RedToGreen();
    view.Container = RefTo(object.CreateChild("Container").AddBehaviour<Platform::Ui::RectTransform>());
    view.HungerViewBehaviour = Icon(object, "Hunger");
    view.ThirstViewBehaviour = Icon(object, "Thirst");
    view.ImmunityViewBehaviour = Icon(object, "Immunity");
    view.PsycheViewBehaviour = Icon(object, "Psyche");
    return view;
}

Platform::Engine::Ref<Ui::Hud::Behaviours::StatusIconViewBehaviour>
HudScene::Icon(Platform::Engine::SceneObject& parent, const char* name) {
    Platform::Engine::SceneObject& object = parent.CreateChild(name);
    auto& icon = object.AddBehaviour<Ui::Hud::Behaviours::StatusIconViewBehaviour>();
    auto& value = object.CreateChild("Value").AddBehaviour<Platform::Ui::Label>();
    icon.SetParts({}, RefTo(value), {});
    return RefTo(icon);
}
} // namespace HudTests
