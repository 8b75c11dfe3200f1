// The HUD's scene, wired once for every test of the HUD.

#include "HudSceneImpl.h"

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/combatpower/CombatPowerPanel.h"
#include "ui/combatpower/CombatPowerTemplates.h"
#include "ui/combatpower/CombatPowerWidget.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/comics/ComicsPanel.h"
#include "ui/hud/feed/PlayerStatusFeed.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/tracking/HudTrackingModel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/tracking/HudTrackingTemplates.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace HudTests {

namespace {

// Wires one headless HUD and gives tests short ways to open windows, run transitions, find
// elements and click them. The Impl constructor binds the panels, the quest column, the caller's
// additions and the windows, in that order, and then hands the windows to the initializer, so a
// window bound later would be missed. HudScene itself holds references into that Impl. Windows
// opened through it pass through Finish, which turns a faulted transition into an exception, and
// element access goes through Find with the full dotted name.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

} // namespace

// Keeps plain pointers to its panels as IMovablePanel, filled by AddControllers and walked on each
// Open. It does not own the panels through that list, and until the list is filled an Open moves
// nothing.
class LocationResultWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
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

// Binds what the combat-power window is built from: two panel templates, the settings, the
// presenter and model, and the widget pool with its factory. The window itself is bound by the
// constructor, after this has run.
void HudScene::Impl::BindCombatPowerWindow() {
    auto& container = scene.container;
    // The callback captures this and may run long after this function returns, so the Impl must
    // stay at its address; HudScene holds it on the heap for that.
    scene.engine.assets.RegisterTemplate("Ui/BackgroundPanel", [this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        object.AddBehaviour<Tarvesk::Windows::PanelView>(scene.tweens, scene.scheduler);
    });
    scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
    Ui::CombatPowerPanel::RegisterCombatPowerScreens(scene.engine.assets, scene.tweens, scene.scheduler);
    scene.BindPanel<Ui::CombatPowerPanel::CombatPowerPanel>(std::string(Ui::CombatPowerPanel::CombatPowerPanelAddress));
    container.BindInstance(combatPowerSettings);
    container.Bind<Ui::CombatPowerPanel::CombatPowerPanelPresenter>();
    container.Bind<Ui::CombatPowerPanel::CombatPowerPanelModel>();
    container.Bind<Ui::CombatPowerPanel::CombatPowerWidgetPool::CombatPowerWidgetFactory>();
    container.Bind<Ui::CombatPowerPanel::CombatPowerWidgetPool>();
    // The type is given explicitly so that lookups by the interface find it, not just lookups by
    // the member's own type.
    container.BindInstance<Ui::UpgradeItems::IUpgradeItemHelper>(noUpgrades);
    container.Bind<Ui::CombatPowerPanel::CombatPowerElementsDataProvider>();
}

HudScene::Impl::Impl(HudScene& owner, const std::function<void(Platform::Di::Container&)>& bind) {
    // The owner is still being constructed here: its view pointers, declared before _impl, are
    // already set to null and may be written, but its references, such as scene and contexts, are
    // not bound yet. Calling Get or Find on it at this point would go through an unbound
    // reference.
    BindPanels(owner);
    auto& container = scene.container;
    // The quest column over the project's quests, as the gameplay scene binds it.
    for (auto type : {Ui::Styles::ETextType::Orange, Ui::Styles::ETextType::GrayC3C3C3, Ui::Styles::ETextType::Red,
                      Ui::Styles::ETextType::LightGreen})
        style.WindowStyle.LabelStyles.push_back({type, {1.0f, 1.0f, 1.0f, 1.0f}});
    // The springs the panels start on their elements.
    for (auto type : {Ui::Styles::EButtonAnimationType::Spring, Ui::Styles::EButtonAnimationType::InPointSpring}) {
        // Only the type is set; the other spring values keep their defaults.
        Ui::Styles::ButtonAnimStyle spring;
        spring.Type = type;
        style.ButtonAnims.push_back(spring);
    }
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
    // The hook is empty by default, and calling an empty std::function throws. It runs before the
    // initializer resolves the windows, so what a test binds is there in time.
    if (bind) bind(container);
    container.Bind<Ui::Hud::HudWindow>();
    container.Bind<LocationResultWindow>();
    BindCombatPowerWindow();
    container.Bind<Ui::CombatPowerPanel::CombatPowerWindow>();
    // ResolveAll gathers the windows through IWindow, the interface LocationResultWindow names in
    // its Injection alias. All three windows must therefore be bound above this line.
    Tarvesk::Windows::WindowsInitializer(
        {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
        .Initialize();
    controller.SetMainWindow(Ui::WindowTypeKey::Of<Ui::Hud::HudWindow>());
}

// Members are initialised in the order the header declares them, not the order written here. The
// references stay valid because the Impl lives on the heap and the scene cannot be copied.
HudScene::HudScene(const std::function<void(Platform::Di::Container&)>& bind)
    : _impl(std::make_unique<Impl>(*this, bind)), contexts(_impl->contexts), actionTypes(_impl->actionTypes),
      sharedProvider(_impl->sharedProvider), scene(_impl->scene), controller(_impl->controller), input(_impl->input),
      clicks(_impl->clicks) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
HudScene::~HudScene() = default;

void HudScene::Finish(Platform::Tasks::Task<> transition) {
    scene.Run(transition);
    // Without this check a window that failed to open would go unnoticed until some later
    // expectation failed for an unclear reason.
    if (transition.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
}

// Kept out of the header's Open template so that tests need not include the controller. Each
// window opens with the default type and an empty argument.
void HudScene::OpenWindow(const Ui::WindowTypeKey& type) {
    Finish(
        controller.OnOpenWindow(type, Tarvesk::Windows::EOpenWindowType::Default, Tarvesk::Windows::WindowArgument()));
}

// The specialisation keeps tests from instantiating the generic Open on a type that is incomplete
// for them.
template <>
void HudScene::Open<LocationResultWindow>() {
    OpenWindow(Ui::WindowTypeKey::Of<LocationResultWindow>());
}

// Builds the HUD without opening it through the controller, then runs five frames to let the build
// proceed.
void HudScene::Prebuild() {
    Hud().Prebuild();
    scene.Frames(5);
}

Platform::Di::Container& HudScene::Container() { return scene.container; }

Ui::Hud::HudWindow& HudScene::Hud() { return Get<Ui::Hud::HudWindow>(); }

DuderoEntity* HudScene::Find(const std::string& name) {
    return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
}

// Runs the click subscribers once and no frames, so a caller expecting a window to open must run
// frames afterwards.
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

// Reads a different component from String: the health numbers are held as strings, the power and
// the player's name as labels.
std::string HudScene::Label(const std::string& name) {
    DuderoEntity* element = Find(name);
    return element != nullptr && element->hasLabel() ? element->label().Value : std::string("<none>");
}

// Creates a new entity on each call, so calling twice leaves two players in the context. The
// entity belongs to the context, and a test can add to it through the returned reference, as the
// power test does.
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
    // The keys sit at 0 and 1, so the gradient is to be read with a fraction such as 0.25, not a
    // percentage such as 25.
    return Platform::Tween::Gradient({{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f}}, {});
}

// Sets the view's fields by hand. Each call adds another view and another set of children, so use
// it once per object.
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
    // Only the value label is supplied; the first and third parts are left empty.
    icon.SetParts({}, RefTo(value), {});
    return RefTo(icon);
}
} // namespace HudTests
