// The version label: built under the message panels' root as the scene starts, it reads "v" and
// the application's version, and its opener shows and hides it only when that changes something.

#include "ui/hud/version/VersionPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/Application.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/panels/MessagePanelParentInitializer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace VersionPanelTest {

using Ui::VersionPanel::VersionPanel;
using Ui::VersionPanel::VersionPanelInitializer;
using Ui::VersionPanel::VersionPanelModel;
using Ui::VersionPanel::VersionPanelPresenter;
using Ui::VersionPanel::VersionUiOpener;

class VersionLabel : public ::testing::Test {
protected:
    // Leaves the label already built and shown, so each test starts with one showing counted.
    VersionLabel() {
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::VersionPanel::VersionPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::VersionPanel::BuildVersionPanelView(object, scene.tweens, scene.scheduler);
            });
        auto& container = scene.container;
        container.BindInstance<Platform::Engine::IApplication>(application);
        container.Bind<VersionPanelPresenter>();
        container.Bind<VersionPanelModel>();
        scene.BindPanel<VersionPanel>(std::string(Ui::VersionPanel::VersionPanelAddress), true);
        container.Bind<VersionUiOpener>();
        container.Bind<VersionPanelInitializer>();
        // Makes the root that the label is placed under, so it has to run before the panel's own
        // initializer.
        Tarvesk::Windows::MessagePanelParentInitializer(
            Tarvesk::Windows::MessagePanelParentInitializerNeeds{scene.dudero})
            .Initialize();
        // Subscribed before the panel is initialized, so that the first showing is counted too. A
        // change to true adds to shows, a change to false to hides.
        Presenter().IsActive->Subscribe(Dudero::Delegate<void(const bool&)>::Of(
                                            *this, [this](const bool& active) { (active ? shows : hides) += 1; }),
                                        false);
        container.Resolve<VersionPanelInitializer>().Initialize();
        scene.Frames(10);
    }
    ~VersionLabel() override { scene.EndScene(); }

    VersionPanelPresenter& Presenter() { return scene.container.Resolve<VersionPanelPresenter>(); }
    VersionUiOpener& Opener() { return scene.container.Resolve<VersionUiOpener>(); }
    // Takes the full name from the root and throws when there is no such element, so a test never
    // works on a null pointer.
    DuderoEntity& Element(const std::string& name) {
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
        if (element == nullptr) throw std::runtime_error("no element " + name);
        return *element;
    }
    // Drives the task to its end and turns a fault into an exception; otherwise a failed show or
    // hide would go unnoticed.
    void Run(Platform::Tasks::Task<> task) {
        scene.Run(task);
        if (task.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(task.Exception()));
    }

    // The label's text comes from this version: "1.4.2" reads as "v1.4.2". Declared before the
    // scene, so it outlives it.
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{"1.4.2", false, {}, 30}};
    int shows = 0;
    int hides = 0;
    Support::Windows::PanelScene scene;
};

TEST_F(VersionLabel, TheSceneStartBuildsItUnderTheMessageRootAndShowsTheVersion) {
    DuderoEntity& label = Element("Root.MessagePanelParent.VersionPanel.VersionLabel");
    EXPECT_EQ(label.label().Value, "v1.4.2");
    ASSERT_TRUE(label.hasRectTransform());
    const Platform::Ui::RectTransform* rect = label.rectTransform().Reference.Get();
    ASSERT_NE(rect, nullptr);
    // Active in the hierarchy also needs each parent to be active, so this catches a label that is
    // switched on under a hidden root.
    EXPECT_TRUE(rect->Owner().ActiveInHierarchy()) << "drawn";
    EXPECT_TRUE(Presenter().IsActive->Value());
    EXPECT_TRUE(scene.container.Resolve<VersionPanel>().IsVisible());
    EXPECT_EQ(shows, 1);
}

TEST_F(VersionLabel, ShowingOrHidingTwiceChangesItOnce) {
    // The counters trace the run: the start gave one showing, this call adds none, two hides add
    // one, and two more shows bring the showings to two.
    Run(Opener().Show());
    EXPECT_EQ(shows, 1) << "shown already";
    Run(Opener().Hide());
    Run(Opener().Hide());
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(scene.container.Resolve<VersionPanel>().IsVisible());
    Run(Opener().Show());
    Run(Opener().Show());
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(scene.container.Resolve<VersionPanel>().IsVisible());
    // The text outlasts being hidden and shown again.
    EXPECT_EQ(Element("Root.MessagePanelParent.VersionPanel.VersionLabel").label().Value, "v1.4.2");
}

} // namespace VersionPanelTest
