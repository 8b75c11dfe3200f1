// The raid panel on a scene's window stack, built from the shipped view under a bare window: what
// an opening draws on the camp slots, the tool icons, the buttons and the fuel bar; the slots and
// buttons a click reaches; and "TimerShow" once per opening.

#include "RaidStationScene.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "world/map/ui/raid/RaidPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using RaidTests::CampRow;
using Tarvesk::Windows::EOpenWindowType;

// The window at the root of the stack. It has no controllers and draws nothing of its own; it is
// there so that the raid window opens over something and Back has a window to return to.
class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

// The raid window's own panel alone, opened with the station as the raid window opens it.
class BareRaidWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IOpenWindow<StructureEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;
    const std::string& Name() const override { return _name; }
    // Dereferences both the panel and the station: AddControllers must have run by then, and the
    // station pointer must not be null.
    void Open(StructureEntity* const& station) override { _panel->Open(*station); }

protected:
    // AddController returns a reference and the window keeps only its address, which Open uses
    // later.
    void AddControllers() override { _panel = &AddController<Ui::Raid::RaidPanel>(); }

private:
    std::string _name = "Raid";
    Ui::Raid::RaidPanel* _panel = nullptr;
};

// Turns a style's enum number into a grey of its own, so that a label's colour tells which style
// was applied. A type numbered 4 gives 4 / 16 = 0.25 in all three channels.
Platform::Color Shade(Ui::Styles::ETextType type) {
    const float value = static_cast<float>(type) / 16.0f;
    return {value, value, value, 1.0f};
}

// Looks among the direct children only and returns the first match, so a nested object takes one
// call per level, as with "NotCompleted" and then "FuelCount". A missing name throws, which fails
// the test at the lookup instead of on a bad reference.
Platform::Engine::SceneObject& Named(const Platform::Engine::SceneObject& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i).Name() == name) return parent.Child(i);
    throw std::runtime_error("no child " + name);
}

// The station scene is a base, so its presenter, model and processor are built before the panel
// scene and the windows controller and are destroyed after them. Tests use its members
// unqualified.
class RaidScreen : public ::testing::Test, protected RaidTests::RaidStationScene {
protected:
    RaidScreen() {
        auto shared = std::make_shared<Ui::Styles::StyleConfig>();
        using Ui::Styles::ETextType;
        // Only these four label styles exist here, one for each colour the camp widget test
        // expects.
        for (ETextType type : {ETextType::GrayDBDBDB, ETextType::Lightblue, ETextType::LightGreen, ETextType::Red})
            shared->WindowStyle.LabelStyles.push_back({type, Shade(type)});
        style = shared;
        Ui::Raid::RegisterRaidPanel(scene.engine.assets, scene.tweens, scene.scheduler, shared);
        auto& c = scene.container;
        // Bound under the interface, the name by which it is resolved; the fixture keeps the
        // concrete controller to set the main window on it.
        c.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        c.Bind<Dudero::WindowOpenerFacade>();
        c.BindInstance(presenter);
        c.BindInstance(model);
        c.BindInstance<Ui::Raid::IRaidProcessor>(processor);
        c.BindInstance(analytics);
        scene.BindPanel<Ui::Raid::RaidPanel>(std::string(Ui::Raid::RaidPanelAddress));
        c.Bind<MainWindow>();
        c.Bind<BareRaidWindow>();
        // ResolveAll collects the windows bound as IWindow, so both windows have to be bound
        // before this line. A window bound after it would not be in the list.
        Tarvesk::Windows::WindowsInitializer({controller, c.ResolveAll<Tarvesk::Windows::IWindow>(), c, scene.dudero})
            .Initialize();
        // The main window is named and then opened before any test body runs, so a first Open
        // already has it beneath.
        controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
        scene.Run(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), EOpenWindowType::Default,
                                          Tarvesk::Windows::WindowArgument()));
    }
    // Ends the scene in the destructor body, while the controller, the panel scene and the station
    // scene's entities all still exist; the members go only after the body.
    ~RaidScreen() override { scene.EndScene(); }

    // Opens through the container's window opener, as a caller in the program would, then runs
    // sixty frames so that checks see the panel after the opening has had time to play out.
    void Open() {
        scene.container.Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow<BareRaidWindow, StructureEntity*>(
            &station, EOpenWindowType::Default);
        scene.Frames(60);
    }
    // Returns to the main window, so that the next Open counts as a new opening.
    void Back() {
        scene.container.Resolve<Tarvesk::Windows::IWindowOpener>().RootWindow();
        scene.Frames(60);
    }
    // The suffix starts with its own dot: ".CampButton.Camp1" becomes
    // "Root.Raid.Panel.CampButton.Camp1". An unknown path throws with the full name in the
    // message.
    DuderoEntity& Element(const std::string& suffix) {
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Raid.Panel" + suffix);
        if (element == nullptr) throw std::runtime_error("no element Root.Raid.Panel" + suffix);
        return *element;
    }
    // Calls the click subscribers directly and checks neither visibility nor whether the element
    // can be clicked. A hidden slot's subscribers run as well, which the test of the slot past the
    // camps relies on.
    void Press(const std::string& suffix) {
        DuderoEntity& pressed = Element(suffix);
        for (const auto& subscriber : pressed.onClickedSubscribers().List) subscriber(pressed);
    }
    // The camp widgets of the shipped view, in slot order.
    std::vector<Ui::Raid::RaidCampWidget*> CampWidgets() {
        std::vector<Ui::Raid::RaidCampWidget*> widgets;
        auto* view = scene.container.Resolve<Ui::Raid::RaidPanel>().GetView<Ui::Raid::RaidPanelView>();
        if (view == nullptr) throw std::runtime_error("no raid panel view");
        // The view's Elements mix several widget kinds; the cast keeps the camp widgets and leaves
        // their order as it is, so index i is slot i.
        for (const auto& widget : view->Elements)
            if (auto* camp = dynamic_cast<Ui::Raid::RaidCampWidget*>(widget.Get())) widgets.push_back(camp);
        return widgets;
    }
    // Counts over all events sent since the fixture was built, not since the last opening: one
    // show in each of two openings gives 2.
    int TimerShows() const {
        int shows = 0;
        for (const std::string& event : Events()) shows += event == "Raid TimerShow=Show" ? 1 : 0;
        return shows;
    }

    std::shared_ptr<const Ui::Styles::StyleConfig> style;
    // Declared before the controller, which is built from its scheduler and must be destroyed
    // first.
    Support::Windows::PanelScene scene{0.01};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

TEST_F(RaidScreen, OpeningDrawsTheCampsTheToolsAndTheTank) {
    // The first camp is done, so the selection made on opening has to pass over it and land on
    // index 1.
    Camp({.complete = true, .cost = 2});
    Camp({.cost = 4, .tools = {"Axe", "Saw", "Rope", "Crowbar"}});
    Fill(1);
    carried.held[Ui::Raid::FuelItem] = 9;
    // The queue's cost is the size of the tank, and zero is the edge case here. It is replaced
    // before Open so that the panel never draws the scene's default of 5.
    queue.ReplaceCost(0);
    Open();
    // Hands the model the camp already selected once more, so the buttons, prices and fuel bar
    // checked below are those this call leaves.
    model.OnSelected(presenter.Selected.Value());

    EXPECT_TRUE(presenter.IsActive.Value());
    EXPECT_TRUE(Element(".CampInformation.Camp0").isVisible());
    EXPECT_TRUE(Element(".CampInformation.Camp1").isVisible());
    EXPECT_FALSE(Element(".CampInformation.Camp2").isVisible()) << "a slot past the raid's camps";
    EXPECT_FALSE(Element(".CampButton.Camp2").isVisible());
    EXPECT_FALSE(Element(".CampInformation.Camp0").isSelected());
    EXPECT_TRUE(Element(".CampInformation.Camp1").isSelected());
    // The scene gives the camp "Raid.Camp" as its location and as its icon id; the drawn id has
    // "Location." before it and ".Icon" after it.
    EXPECT_EQ(Element(".CampInformation.Camp1").iconId().Value, "Location.Raid.Camp.Icon");
    // The camp widget takes its camp from the element (the scene's listener systems hand it over).
    const auto held = Element(".CampInformation.Camp1").genericObject().Value.As<RaidEntity>();
    // The same entity by address, not a copy, so a later change to the camp is seen by both the
    // presenter and the element.
    EXPECT_EQ(held.get(), presenter.Elements.Value()[1]);
    // Four tools, three icons.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Element(".ToolIcon." + std::to_string(i)).isVisible());
    }
    // Tools fill the icons in list order, so the third icon is the third tool and "Crowbar" has no
    // place.
    EXPECT_EQ(Element(".ToolIcon.2").iconId().Value, "Rope");
    // One canister of a cost of four: only the refill, priced by the missing count (the tank has no
    // size, so nothing is missing).
    EXPECT_FALSE(Element(".AttackButton").isVisible());
    EXPECT_TRUE(Element(".RefillButton").isVisible());
    EXPECT_EQ(Element(".RefillButtonPrice").label().Value, "(0)");
    // A tank of no size divides by one.
    EXPECT_EQ(Element(".ProgressBarFill").float_().Value, 1.0f);
    EXPECT_EQ(Element(".FuelCount").level().Value, 1);
    EXPECT_EQ(Element(".AttackButtonPrice").level().Value, 4);
    EXPECT_TRUE(Element(".RightPanelDefaultState").isVisible());
    EXPECT_FALSE(Element(".RightPanelSearchState").isVisible());
}

TEST_F(RaidScreen, ARefillPricedByWhatIsCarriedAndMissing) {
    Camp({.cost = 4});
    Fill(1);
    carried.held[Ui::Raid::FuelItem] = 2;
    Open();
    model.OnSelected(presenter.Selected.Value());
    EXPECT_TRUE(Element(".RefillButton").isVisible());
    // The tank holds 1 of 5, so 4 are missing, but only 2 are carried: the label shows the smaller
    // number.
    EXPECT_EQ(Element(".RefillButtonPrice").label().Value, "(2)");
    // One canister in a tank of five: 1 / 5 = 0.2.
    EXPECT_EQ(Element(".ProgressBarFill").float_().Value, 0.2f);
    Press(".RefillButton");
    ASSERT_EQ(refill.asked.size(), 1u);
    // The request is for 4 although 2 are carried, so the carried count limits the label and not
    // the amount asked for.
    EXPECT_EQ(refill.asked.front().second, 4);
}

TEST_F(RaidScreen, AllCampsDoneSelectNoneAndShowTheSearchOncePerOpening) {
    Camp({.complete = true});
    Camp({.complete = true});
    Open();
    // With no camp left to do, the index is -1, and neither slot may be marked as selected.
    EXPECT_EQ(presenter.SelectedIndex.Value(), -1);
    EXPECT_FALSE(Element(".CampInformation.Camp0").isSelected());
    EXPECT_FALSE(Element(".CampInformation.Camp1").isSelected());
    // A click on a done camp shows the search; the slot past the camps does nothing.
    Press(".CampButton.Camp1");
    EXPECT_EQ(presenter.SelectedIndex.Value(), 1);
    EXPECT_TRUE(Element(".RightPanelSearchState").isVisible());
    EXPECT_FALSE(Element(".RightPanelDefaultState").isVisible());
    // The third slot is hidden but its element exists, so the press runs without throwing; the
    // index has to stay at 1.
    Press(".CampButton.Camp2");
    EXPECT_EQ(presenter.SelectedIndex.Value(), 1);
    // A second done camp in the same opening shows the search again, yet the event count stays at
    // 1.
    Press(".CampButton.Camp0");
    EXPECT_EQ(TimerShows(), 1);
    // Closing and opening again lets the event go out once more, so the next press brings the
    // total to 2.
    Back();
    Open();
    Press(".CampButton.Camp0");
    EXPECT_EQ(TimerShows(), 2);
}

TEST_F(RaidScreen, TheAttackButtonEntersTheSelectedCamp) {
    RaidEntity& camp = Camp({.cost = 2});
    Fill(3);
    Open();
    model.OnSelected(presenter.Selected.Value());
    // Three canisters cover a cost of 2, so the attack button is shown. The assert stops the test
    // here, since Press would work on a hidden button too.
    ASSERT_TRUE(Element(".AttackButton").isVisible());
    Press(".AttackButton");
    ASSERT_EQ(processor.entered.size(), 1u);
    EXPECT_EQ(processor.entered.front(), &camp);
    // The processor in this scene only records the camp, so the completion and the spent fuel (3 -
    // 2 = 1 left) come from the model.
    EXPECT_TRUE(camp.isComplete());
    EXPECT_EQ(InTank(), 1);
}

} // namespace

namespace {

// The camp widget as the scene's listener systems drive it: told of the camp the panel gave its
// element, then of the selection.
TEST_F(RaidScreen, ACampWidgetShowsItsCampByDifficultyAndDoneState) {
    using Ecs::Raids::ERaidDifficult;
    // Each row is a camp and the label style its difficulty should take. The third leaves out the
    // cost and so gets the default of 2.
    const struct {
        CampRow row;
        Ui::Styles::ETextType colour;
    } cases[] = {{{.complete = false, .cost = 3, .difficulty = ERaidDifficult::Easy}, Ui::Styles::ETextType::Lightblue},
                 {{.complete = true, .cost = 5, .difficulty = ERaidDifficult::Hard}, Ui::Styles::ETextType::Red},
                 {{.complete = false, .difficulty = ERaidDifficult::Medium}, Ui::Styles::ETextType::LightGreen}};
    // Camps are added in case order, so slot i shows cases[i].
    for (const auto& c : cases) Camp(c.row);
    Open();
    const std::vector<Ui::Raid::RaidCampWidget*> widgets = CampWidgets();
    ASSERT_EQ(widgets.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        DuderoEntity& element = Element(".CampInformation.Camp" + std::to_string(i));
        // Called by hand: after Open the element still holds its camp, and this call makes the
        // widget read it and take it off.
        widgets[i]->OnGenericObjectChanged(element);
        const bool done = cases[i].row.complete;
        // Presets are numbered from 1 and slots from 0, so slot 0 carries "Preset.1".
        EXPECT_EQ(element.string().Value, "Preset." + std::to_string(i + 1));
        EXPECT_FALSE(element.genericObject().Value.HasValue()) << "the camp is taken off the element";
        Platform::Engine::SceneObject& slot = widgets[i]->Owner();
        auto* group = slot.GetBehaviour<Platform::Ui::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Alpha(), done ? 0.5f : 1.0f);
        EXPECT_EQ(group->Interactable(), !done);
        EXPECT_EQ(Named(slot, "NotCompleted").ActiveSelf(), !done);
        EXPECT_EQ(Named(slot, "Completed").ActiveSelf(), done);
        Platform::Engine::SceneObject& open = Named(slot, "NotCompleted");
        // Read for done camps as well: the labels under "NotCompleted" are filled even while that
        // object is inactive, so the second case must show "5" and red.
        EXPECT_EQ(Named(open, "FuelCount").GetBehaviour<Platform::Ui::Label>()->Text(),
                  std::to_string(cases[i].row.cost));
        EXPECT_EQ(Named(open, "DifficultyColor").GetBehaviour<Platform::Ui::Label>()->GetColor(),
                  Shade(cases[i].colour));
        widgets[i]->OnSelectedChanged(element);
        EXPECT_EQ(Named(slot, "Selector").ActiveSelf(), element.isSelected());
    }
    // Any difficulty but easy, medium and hard (here friendly) takes the grey style.
    RaidEntity& friendly = *presenter.Elements.Value()[0];
    friendly.ReplaceDifficult(ERaidDifficult::Friendly);
    DuderoEntity& first = Element(".CampInformation.Camp0");
    // The widget took the camp off the element in the loop, so it has to be put back before the
    // next call. The deleter does nothing because the context owns the entity; an ordinary shared
    // pointer would delete it.
    first.ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::shared_ptr<RaidEntity>(&friendly, [](RaidEntity*) {})));
    widgets[0]->OnGenericObjectChanged(first);
    EXPECT_EQ(Named(Named(widgets[0]->Owner(), "NotCompleted"), "DifficultyColor")
                  .GetBehaviour<Platform::Ui::Label>()
                  ->GetColor(),
              Shade(Ui::Styles::ETextType::GrayDBDBDB));
}

} // namespace
