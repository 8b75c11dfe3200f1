// The convoy screens' parts that stand alone: the task widget's look, its pool between openings,
// and the convoy death window opened on a scene's window stack with its cause of death.

#include "core/strategies/GenericStrategies.h"
#include "creatures/death/DeathScreenServices.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/economy/CountingInventory.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/events/ConvoyDeadWindow.h"
#include "ui/events/ConvoyTaskWidget.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/revive/IReviveProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ConvoyScreensTest {

namespace {

using Ecs::Duderos::AnyObject;
using Ecs::Duderos::DuderoContextExtensions;
using Tarvesk::Windows::EOpenWindowType;
using Ui::Convoy::ConvoyTaskMark;
using Ui::Convoy::ConvoyTaskWidget;
using Ui::Convoy::ConvoyTaskWidgetPool;

void Tap(DuderoEntity& element) {
    // The list is copied before the loop, so a callback that adds or removes subscribers on the
    // same element cannot invalidate the iteration. With an empty list nothing is called.
    const auto subscribers = element.onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(element);
}

Platform::Engine::SceneObject& ObjectOf(DuderoEntity& element) {
    return element.rectTransform().Reference.Get()->Owner();
}

// Looks at direct children only and gives the first with that name, or null. Several checks below
// dereference the result at once, so a renamed part would crash the test there rather than fail
// it.
Platform::Engine::SceneObject* Part(Platform::Engine::SceneObject& widget, const std::string& name) {
    for (std::size_t i = 0; i < widget.ChildCount(); ++i)
        if (widget.Child(i).Name() == name) return &widget.Child(i);
    return nullptr;
}

// The widgets made from the shipped template, pooled under a panel-like element.
class ConvoyTaskWidgets : public ::testing::Test {
protected:
    // The factory and the pool are members and exist before this body runs, so the bindings made
    // here only have to be in place by the first Take.
    ConvoyTaskWidgets() {
        scene.container.BindInstance(scene.engine.host);
        auto row = scene.container.Bind<ConvoyTaskWidget>();
        Platform::Di::FromComponentInNewTemplate(
            row, [](Platform::Engine::SceneObject& object) { Ui::Convoy::BuildConvoyTaskWidget(object); });
        // Transient gives a separate widget per request, which the pool needs when nothing is
        // parked: the return test holds Task_1 and Task_2 at once and expects different elements.
        row.AsTransient();
        panel = DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Panel",
                                                Ecs::Duderos::EUiType::Panel);
        panel->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        // The container is a child of the canvas, not the canvas itself, so the return test can
        // tell a widget in use from a parked one by its parent.
        container = &Platform::Ui::TemplateParts::ChildRect(*scene.mainCanvas, "TasksContainer").Owner();
    }
    // The pool gives up its elements while the scene, its element context and its canvases still
    // exist; the members themselves are destroyed only after this body.
    ~ConvoyTaskWidgets() override {
        pool.Dispose();
        scene.EndScene();
    }

    DuderoEntity& Take(const std::string& name) { return *pool.Get(name, *panel, *container); }

    // Declared first because the factory and the pool are built from its container, element
    // context and canvases. Members are destroyed in reverse order, so it also outlives them.
    Support::Windows::PanelScene scene;
    ConvoyTaskWidgetPool::ConvoyTaskWidgetFactory factory{Dudero::ABehaviourFactoryNeeds{scene.container}};
    ConvoyTaskWidgetPool pool{factory, scene.dudero, *scene.canvases};
    DuderoEntity* panel = nullptr;
    Platform::Engine::SceneObject* container = nullptr;
};

TEST_F(ConvoyTaskWidgets, ShowTheChosenTaskItsTextsAndWhetherItIsLocked) {
    DuderoEntity& task = Take("Task_0");
    Platform::Engine::SceneObject& object = ObjectOf(task);
    const auto* group = object.GetBehaviour<Platform::Ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    Platform::Engine::SceneObject* mainBorder = Part(object, "MainBorder");
    Platform::Engine::SceneObject* selectedBorder = Part(object, "SelectedBorder");
    Platform::Engine::SceneObject* lock = Part(object, "LockedMark");
    Platform::Engine::SceneObject* difficulty = Part(object, "DifficultyIcon");
    ASSERT_TRUE(mainBorder && selectedBorder && lock && difficulty);
    auto* widget = object.GetBehaviour<ConvoyTaskWidget>();
    ASSERT_NE(widget, nullptr);
    // The element's listeners, as the element systems call them on a change.
    const auto changed = [&] {
        widget->OnSelectedChanged(task);
        // Selection is a flag that can be read at any time, while the other values are components
        // a fresh element may lack; the guards keep a listener from reading one that is not there
        // yet.
        if (task.hasBoolean()) widget->OnBooleanChanged(task);
        if (task.hasLocalizationValue()) widget->OnLocalizationValueChanged(task);
        if (task.hasString()) widget->OnStringChanged(task);
        if (task.hasColor()) widget->OnColorChanged(task);
        if (task.hasGenericObject()) widget->OnGenericObjectChanged(task);
    };

    // Built not chosen.
    EXPECT_FALSE(task.isSelected());
    EXPECT_FLOAT_EQ(group->Alpha(), ConvoyTaskWidget::UnselectedAlpha);
    EXPECT_TRUE(mainBorder->ActiveSelf());
    EXPECT_FALSE(selectedBorder->ActiveSelf());

    struct Case {
        bool selected;
        float alpha;
    };
    // The second pass through true shows that choosing again after a release restores the full
    // look. The literal 0.5, together with the check against UnselectedAlpha above, fixes that
    // constant at 0.5.
    for (const Case& c : {Case{true, 1.0f}, Case{false, 0.5f}, Case{true, 1.0f}}) {
        task.isSelected(c.selected);
        changed();
        EXPECT_FLOAT_EQ(group->Alpha(), c.alpha) << c.selected;
        EXPECT_EQ(mainBorder->ActiveSelf(), !c.selected);
        EXPECT_EQ(selectedBorder->ActiveSelf(), c.selected);
    }

    // The boolean means open, not locked: false shows the lock and hides the difficulty icon, true
    // does the reverse.
    for (const bool open : {false, true}) {
        task.ReplaceBoolean(open);
        changed();
        EXPECT_EQ(lock->ActiveSelf(), !open) << open;
        EXPECT_EQ(difficulty->ActiveSelf(), open) << open;
    }

    task.ReplaceLocalizationValue("Catch zombies - 3");
    task.ReplaceString("Hard");
    task.ReplaceColor(Platform::Color{1.0f, 0.5f, 0.0f, 1.0f});
    changed();
    const auto* text = Part(object, "TaskText")->GetBehaviour<Platform::Ui::Label>();
    EXPECT_EQ(text->Text(), "Catch zombies - 3");
    EXPECT_EQ(Part(object, "DifficultyText")->GetBehaviour<Platform::Ui::Label>()->Text(), "Hard");
    EXPECT_EQ(text->GetColor(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));

    auto sprite = std::make_shared<Platform::Ui::Sprite>("ActionIcon.Checkmark", 10.0f, 10.0f);
    // The mark carries its own colour beside the sprite, so the green of the icon is independent
    // of the orange just given to the text.
    task.ReplaceGenericObject(
        AnyObject::Of(std::make_shared<ConvoyTaskMark>(ConvoyTaskMark{sprite, Platform::Color{0, 1, 0, 1}})));
    changed();
    const auto* mark = difficulty->GetBehaviour<Platform::Ui::Image>();
    EXPECT_EQ(mark->GetSprite(), sprite);
    EXPECT_EQ(mark->GetColor(), (Platform::Color{0, 1, 0, 1}));
    // Another kind of object leaves the picture as it was.
    task.ReplaceGenericObject(AnyObject::Of(std::make_shared<int>(3)));
    changed();
    EXPECT_EQ(mark->GetSprite(), sprite);

    // Only the task's button takes touches.
    for (const char* part : {"MainBorder", "QuestIcon", "DifficultyIcon", "LockedMark"})
        EXPECT_FALSE(Part(object, part)->GetBehaviour<Platform::Ui::Image>()->RaycastTarget()) << part;
}

// Follows one element through use, parking and reuse. The pool hands back the same entity, so
// anything left from the first task would show up in the next one; name, click listeners and
// selection are checked for that reason.
TEST_F(ConvoyTaskWidgets, AReturnedTaskWaitsUnderTheCanvasWithoutItsNameAndClicksAndComesBackUnderTheContainer) {
    DuderoEntity& task = Take("Task_0");
    EXPECT_EQ(task.name().Value, "Root.Panel.Task_0");
    EXPECT_EQ(ObjectOf(task).Parent(), container);
    int clicks = 0;
    DuderoContextExtensions::SubscribeOnClick(task, [&clicks](DuderoEntity&) { ++clicks; });
    // Selected on purpose before the return: the element has to come out of the pool unselected,
    // which would prove nothing had it never been chosen.
    task.isSelected(true);

    pool.Return(task);
    EXPECT_FALSE(task.hasName());
    EXPECT_FALSE(task.isVisible());
    EXPECT_FALSE(task.isActive());
    EXPECT_TRUE(task.onClickedSubscribers().List.empty());
    EXPECT_EQ(ObjectOf(task).Parent(), scene.mainCanvas);
    // A parked element must not be found under its old name, or a lookup of Task_0 would reach a
    // widget that is out of use.
    EXPECT_EQ(DuderoContextExtensions::Find(scene.dudero, "Root.Panel.Task_0"), nullptr);

    DuderoEntity& again = Take("Task_1");
    EXPECT_EQ(&again, &task);
    EXPECT_EQ(again.name().Value, "Root.Panel.Task_1");
    EXPECT_TRUE(again.isVisible());
    EXPECT_TRUE(again.isActive());
    EXPECT_FALSE(again.isSelected());
    EXPECT_EQ(ObjectOf(again).Parent(), container);
    Tap(again);
    EXPECT_EQ(clicks, 0);

    // With none parked, a new one is made.
    DuderoEntity& second = Take("Task_2");
    EXPECT_NE(&second, &task);
    pool.Return(again);
    pool.Return(second);
    // Two elements were made in all: one served Task_0 and then Task_1, the other Task_2, so two
    // are parked, not three.
    EXPECT_EQ(pool.ParkedCount(), 2u);
}

// --- The convoy death window ---

class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

// Marks what it parses, so a test sees the text went through it.
class MarkingBbCode final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return "<" + std::string(value) + ">"; }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(domain) + "." + std::string(key);
    }
};

class FreeRevive final : public Ui::Revive::IFreeRevive {
public:
    bool IsAvailable() override { return available; }
    void Spend() override {}
    void Restart() override {}
    bool available = false;
};

// Revive requests are recorded by name in call order, with a separate text for the overload that
// takes a kind of revive, so a button wired to the wrong method shows in the list.
class Revives final : public Ui::Revive::IReviveProcessor {
public:
    void TryRevive() override { calls.push_back("TryRevive"); }
    void ReviveForFree() override { calls.push_back("ReviveForFree"); }
    Ecs::Death::ERevive GetAvailable() override { return Ecs::Death::ERevive::Paid; }
    void TryRevive(Ecs::Death::ERevive, const Ui::Dead::GiveUpPunishment&, Ui::Death::ReviveResultDelegate) override {
        calls.push_back("TryRevive of a kind");
    }
    void DoRevive() override { calls.push_back("DoRevive"); }
    std::vector<std::string> calls;
};

// Accepts the player alone and just records whom it was applied to, so the give-up path can be
// followed down to the entity without changing it.
class GiveUpCommand final : public Ecs::IGiveUpCommand {
public:
    bool Accept(GameEntity& entity) override { return entity.isPlayer(); }
    void Apply(GameEntity& entity) override { given.push_back(&entity); }
    std::vector<GameEntity*> given;
};

constexpr const char* Dead = "Root.ConvoyDeadWindow.Panel";

class ConvoyDeadScreen : public ::testing::Test {
protected:
    ConvoyDeadScreen() {
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Convoy::ConvoyDeadPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Convoy::BuildConvoyDeadPanelView(object, scene.tweens, scene.scheduler);
            });
        scene.AddViewTemplate("Ui/BackgroundPanel", "Background");
        // The location key is the prefix "Map.Locations." followed by the player's location id,
        // Location.Convoy. Bite has a text and Unknown has none, and Unknown is the cause expected
        // to show no description.
        texts.texts = {{"Ui.Dead.Caption", "Died in {0} of {1}"},
                       {"Map.Locations.Location.Convoy", "the convoy"},
                       {"DamageType.Bite", "a bite"}};
        sharedPlayer.isPlayer(true);
        sharedPlayer.AddCurrentLocation(Plan::LocationId(std::string("Location.Convoy")));
        player.isPlayer(true);
        inventory.Set(Trade::TradeItemIdKeys::ReviveKit, 3);

        auto& c = scene.container;
        c.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        c.Bind<Dudero::WindowOpenerFacade>();
        c.BindInstance(presenter);
        c.BindInstance(model);
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<Ui::Convoy::ConvoyDeadPanel>(std::string(Ui::Convoy::ConvoyDeadPanelAddress));
        c.Bind<MainWindow>();
        c.Bind<Ui::Convoy::ConvoyDeadWindow>();
        // The initializer receives the windows from ResolveAll, so both have to be bound before
        // this statement; one bound later would not be among them.
        Tarvesk::Windows::WindowsInitializer({controller, c.ResolveAll<Tarvesk::Windows::IWindow>(), c, scene.dudero})
            .Initialize();
        // The main window is opened first, so the death window has something beneath it and
        // BackWindow has somewhere to return to.
        controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
        scene.Run(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), EOpenWindowType::Default,
                                          Tarvesk::Windows::WindowArgument()));
    }
    ~ConvoyDeadScreen() override { scene.EndScene(); }

    // Passes the cause as a string argument, then lets sixty frames run, so that work spread over
    // frames is done before a test reads the elements.
    void Open(const std::string& cause) {
        scene.container.Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow(
            Ui::WindowTypeKey::Of<Ui::Convoy::ConvoyDeadWindow>(),
            Tarvesk::Windows::WindowArgument::Of<std::string>(cause), EOpenWindowType::Default);
        scene.Frames(60);
    }
    DuderoEntity& Element(const std::string& suffix) const {
        DuderoEntity* element = DuderoContextExtensions::Find(scene.dudero, Dead + suffix);
        if (element == nullptr) throw std::out_of_range(Dead + suffix);
        return *element;
    }
    // An element without the boolean component counts as false, but an element that does not exist
    // still throws through Element.
    bool Flag(const std::string& suffix) const {
        const DuderoEntity& element = Element(suffix);
        return element.hasBoolean() && element.boolean().Value;
    }

    Support::Windows::PanelScene scene{0.01};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Testing::TextTable texts;
    MarkingBbCode bbCode;
    SharedContext shared;
    SharedEntity& sharedPlayer = *shared.CreateEntity();
    ::Shared::SharedContextProvider sharedProvider{shared};
    GameContext game;
    GameEntity& player = *game.CreateEntity();
    Support::Economy::CountingInventory inventory;
    FreeRevive freeRevive;
    Revives revives;
    GiveUpCommand giveUpCommand;
    Ecs::GiveUpProcessorStrategy giveUp{{&giveUpCommand}};
    Ui::Convoy::ConvoyDeadPanelPresenter presenter;
    // Built from the members above, so it has to stay below them: members are constructed in the
    // order of declaration.
    Ui::Convoy::ConvoyDeadPanelModel model{
        {presenter, inventory, texts, bbCode, sharedProvider, freeRevive, revives, giveUp, game}};
};

TEST_F(ConvoyDeadScreen, ShowsTheCauseOverTheLocationTheKitsAndTheReviveThatIsOffered) {
    struct Case {
        const char* cause;
        bool free;
        bool described;
        std::string description;
    };
    // For Bite the caption "Died in {0} of {1}" takes "the convoy" and "a bite", and the brackets
    // show that the finished text went through Parse. The free revive changes between the cases
    // too, so both buttons are seen shown and hidden.
    const Case cases[] = {
        {"Bite", false, true, "<Died in the convoy of a bite>"},
        {"Unknown", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        freeRevive.available = c.free;
        // The second case expects an empty text. Without this reset it would find the sentence the
        // first case left in the presenter. The log is cleared for the same reason, so the error
        // found below belongs to this showing.
        presenter.DescriptionText.Value("");
        scene.capture.Clear();
        Open(c.cause);
        EXPECT_EQ(presenter.DeathCause.Value(), c.cause);
        EXPECT_EQ(presenter.DeathDescriptionVisible.Value(), c.described);
        EXPECT_EQ(Flag(".DeathDescriptionVisible"), c.described);
        EXPECT_EQ(presenter.DescriptionText.Value(), c.description);
        EXPECT_EQ(Flag(".FreeReviveButtonVisible"), c.free);
        EXPECT_EQ(Flag(".ReviveButtonVisible"), !c.free);
        // The button's level holds the number of revive kits, 3 from the fixture's inventory, and
        // is filled even in the case where the free button is shown instead.
        EXPECT_EQ(Element(".ReviveButton").level().Value, 3);
        // A debug window: it says so at every showing.
        ASSERT_GE(scene.capture.Count(Platform::ELogLevel::Error), 1u);
        bool warned = false;
        for (const auto& line : scene.capture.Lines())
            warned = warned || (line.text.find("[ConvoyDeadPanelModel]") != std::string::npos &&
                                line.text.find("REVIVE NOT WORKING AS IT SHOULD!") != std::string::npos);
        EXPECT_TRUE(warned);
        // Returns to the main window, so the next case is a fresh opening rather than a request
        // for a window already on top.
        scene.container.Resolve<Tarvesk::Windows::IWindowOpener>().BackWindow();
        scene.Frames(60);
    }
}

TEST_F(ConvoyDeadScreen, ItsButtonsReviveRevivesForFreeAndGiveUpForThePlayer) {
    Open("Bite");
    Tap(Element(".ReviveButton"));
    // Tap calls the subscribers directly, so the free button can be pressed although no free
    // revive is available here and the button is not shown.
    Tap(Element(".FreeReviveButton"));
    EXPECT_EQ(revives.calls, (std::vector<std::string>{"TryRevive", "ReviveForFree"}));
    Tap(Element(".DieButton"));
    EXPECT_EQ(giveUpCommand.given, (std::vector<GameEntity*>{&player}));
    // The window does not make the creatures stand still.
    EXPECT_NE(dynamic_cast<Tarvesk::Windows::INoPauseWindow*>(&scene.container.Resolve<Ui::Convoy::ConvoyDeadWindow>()),
              nullptr);
}

} // namespace

} // namespace ConvoyScreensTest
