// The tutor label: the step's text as the model formats it, written into the label only on Refresh,
// dimmed without a tutorial, its background following Visible, and shown once however often asked.

#include "ui/guidance/overlays/TutorLabel.h"

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Ui::TutorLabel::TutorLabelModel;
using Ui::TutorLabel::TutorLabelPanel;
using Ui::TutorLabel::TutorLabelPanelInitializer;
using Ui::TutorLabel::TutorLabelPresenter;

// The index is padded to three digits and never cut, so 5 becomes "005" while 1080 keeps its four.
// The sign is not counted as a digit: -5 gives "-005", where a plain zero-padded width of three
// would give "-05". Without a tutorial the other arguments are ignored and the text is "NULL".
TEST(TutorLabelText, TheStepIsWrittenWithAtLeastThreeDigits) {
    struct Case {
        bool hasTutor;
        int index;
        const char* name;
        int arrayIndex;
        const char* body;
    };
    const Case cases[] = {
        {true, 5, "Walk", 0, "005_Walk[0]"},   {true, 1080, "Base", 12, "1080_Base[12]"},
        {true, 0, "Start", 3, "000_Start[3]"}, {true, -5, "Back", 1, "-005_Back[1]"},
        {false, 5, "Walk", 0, "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(TutorLabelModel::Body(c.hasTutor, c.index, c.name, c.arrayIndex), c.body);
    }
}

// The window's only controller is the label's panel, so opening it creates the element whose parts
// the tests read.
class LabelWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override { AddController<TutorLabelPanel>(); }

private:
    std::string _name = "Label";
};

class TutorLabel : public ::testing::Test {
protected:
    // The shared context and its provider are bound along with the presenter, model and
    // initializer before the window opens, because the panel and what it depends on are resolved
    // from the container then.
    TutorLabel() {
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::TutorLabel::TutorLabelPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::TutorLabel::BuildTutorLabelPanelView(object, scene.tweens, scene.scheduler);
            });
        auto& container = scene.container;
        container.BindInstance<SharedContext>(shared);
        container.BindInstance(sharedProvider);
        container.Bind<TutorLabelPresenter>();
        container.Bind<TutorLabelModel>();
        scene.BindPanel<TutorLabelPanel>(std::string(Ui::TutorLabel::TutorLabelPanelAddress), true);
        container.Bind<TutorLabelPanelInitializer>();
        container.Bind<LabelWindow>();
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        auto transition =
            controller.OnOpenWindow(Ui::WindowTypeKey::Of<LabelWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                    Tarvesk::Windows::WindowArgument());
        scene.Run(transition);
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
        scene.Frames(5);
        // The counter is attached after the window has opened. It adds one for each change to
        // active and nothing for a change to inactive, so the hides in a test leave it alone.
        Presenter().IsActive->Subscribe(
            Dudero::Delegate<void(const bool&)>::Of(*this, [this](const bool& active) { shows += active ? 1 : 0; }),
            false);
    }
    ~TutorLabel() override { scene.EndScene(); }

    TutorLabelPresenter& Presenter() { return scene.container.Resolve<TutorLabelPresenter>(); }
    TutorLabelPanelInitializer& Initializer() { return scene.container.Resolve<TutorLabelPanelInitializer>(); }
    // The parts are elements below the panel's own, found by the panel's full name, a dot and the
    // part's name. A missing panel or part throws, so the returned reference can be used directly.
    DuderoEntity& Part(const char* name) {
        DuderoEntity* panel = scene.container.Resolve<TutorLabelPanel>().UiElement();
        if (panel == nullptr) throw std::runtime_error("the label has no element");
        DuderoEntity* part =
            Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, panel->name().Value + "." + name);
        if (part == nullptr) throw std::runtime_error(std::string("no part ") + name);
        return *part;
    }
    // Fills in the four values the text is made of but does not refresh, so the label still shows
    // its former text when this returns.
    void Step(int index, const char* name, int arrayIndex) {
        Presenter().HasTutor.Value(true);
        Presenter().Index.Value(index);
        Presenter().StepName.Value(name);
        Presenter().ArrayIndex.Value(arrayIndex);
    }
    // Drives the task to its end and turns a fault into an exception; otherwise a failed Show or
    // Hide would pass unnoticed.
    void Run(Platform::Tasks::Task<> task) {
        scene.Run(task);
        if (task.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(task.Exception()));
    }

    // Members are destroyed in reverse order, so the context, the provider and the counter outlive
    // the scene, whose container and subscription refer to them.
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    int shows = 0;
    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

TEST_F(TutorLabel, TheLabelChangesOnlyOnRefresh) {
    Step(5, "Walk", 0);
    EXPECT_TRUE(Part("TutorLabel").label().Value.empty()) << "no Refresh yet";
    Presenter().Refresh();
    EXPECT_EQ(Presenter().Step.Value(), "Tutorial: 005_Walk[0]");
    EXPECT_EQ(Part("TutorLabel").label().Value, "Tutorial: 005_Walk[0]");
    // The source value has changed, yet the label must keep the old text until Refresh is called
    // again.
    Presenter().HasTutor.Value(false);
    EXPECT_EQ(Part("TutorLabel").label().Value, "Tutorial: 005_Walk[0]") << "the last step's text stays";
    Presenter().Refresh();
    EXPECT_EQ(Part("TutorLabel").label().Value, "Tutorial: NULL");
}

TEST_F(TutorLabel, TheColourDimsWithoutATutorialAndTheBackgroundFollowsVisible) {
    Presenter().ActiveTutor.Value(false);
    // Only the alpha tells the two states apart, 0.2 without an active tutorial and 0.8 with one;
    // the colour stays white.
    EXPECT_EQ(Part("TutorLabelColor").color().Value, (Platform::Color{1.0f, 1.0f, 1.0f, 0.2f}));
    Presenter().ActiveTutor.Value(true);
    EXPECT_EQ(Part("TutorLabelColor").color().Value, (Platform::Color{1.0f, 1.0f, 1.0f, 0.8f}));
    Presenter().Visible.Value(false);
    EXPECT_FALSE(Part("Background").isVisible());
    Presenter().Visible.Value(true);
    EXPECT_TRUE(Part("Background").isVisible());
}

TEST_F(TutorLabel, ShowingTwiceShowsOnceAndHidingAHiddenLabelDoesNothing) {
    // Hiding first gives a known inactive start, whatever opening the window left behind.
    Run(Initializer().Hide());
    const bool wasActive = Presenter().IsActive->Value();
    EXPECT_FALSE(wasActive);
    Run(Initializer().Show());
    // The label is active already, so this call must not send the flag again; the count stays at
    // 1.
    Run(Initializer().Show());
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(Presenter().IsActive->Value());
    // Visible changes silently here, so the background has not been told. It can only learn of it
    // when the later Show sends the value again, which the check on the background relies on.
    Presenter().Visible.SetValueWithoutNotify(false);
    Run(Initializer().Hide());
    EXPECT_FALSE(Presenter().IsActive->Value());
    // Already hidden, so this must finish without a fault and leave the state as it is for the
    // Show that follows.
    Run(Initializer().Hide());
    Run(Initializer().Show());
    EXPECT_FALSE(Part("Background").isVisible()) << "showing sends Visible again";
    EXPECT_EQ(shows, 2);
}

} // namespace
