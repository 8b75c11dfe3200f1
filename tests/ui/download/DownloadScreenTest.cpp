// The download window on a scene's window stack, its panel built from the shipped layout, its
// presenters fed by the download systems from a project's download entity; and the download button
// of the main window, which shows the same download and opens the window.

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ViewTemplate.h"
#include "services/localization/ILocalization.h"
#include "startup/remotecontent/PreDownloadingController.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/download/DownloadButtonPanel.h"
#include "ui/download/DownloadPanel.h"
#include "ui/download/DownloadPanelModel.h"
#include "ui/download/DownloadPanelTemplate.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/download/DownloadSystems.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Ecs::RemoteContent::EDownloadStatus;
using Tarvesk::Windows::EOpenWindowType;
using Ui::Download::DownloadButtonPresenter;
using Ui::Download::DownloadPanelModel;
using Ui::Download::DownloadPanelPresenter;

// The texts of a few keys; any other key reads as itself.
class Texts final : public Zelk::Localization::ILocalization {
public:
    // A key in the map gives a stored text; one that is absent gives a missing text that carries
    // the key itself.
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        auto it = texts.find(std::string(domainKey));
        if (it == texts.end()) return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
        return Zelk::Localization::LocalizedText::Stored(it->second);
    }
    // Joins both parts with a dot, so "Ui.Download" with "Kbps" finds the same entry as the full
    // key.
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    // Tests write new texts straight into this map to change the language. That notifies nobody,
    // so they call OnLocalizationChanged themselves afterwards.
    std::map<std::string, std::optional<std::string>> texts{{"Ui.Download.Kbps", "MB/s"}, {"Ui.Download.Mb", "MB"}};
};

// The play screen's main window, holding the download button as the HUD does.
class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override { AddController<Ui::Download::DownloadButtonPanel>(); }

private:
    // The name appears in the element paths as "Root.Hud" and is what Top returns while this
    // window is on top.
    std::string _name = "Hud";
};

// Makes a reference to a behaviour through the scene object that owns it, so the behaviour must
// already be attached to one.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

class DownloadScreen : public ::testing::Test {
protected:
    // The order matters: templates are registered and types bound first, then the windows are
    // initialized, the main window is opened, and last the systems are made from the resolved
    // presenters.
    DownloadScreen() {
        controllerOfEntity.Initialize();
        auto& tweens = scene.tweens;
        auto& scheduler = scene.scheduler;
        views = Ui::Download::LoadDownloadPanelView(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "ui");
        Ui::Download::RegisterDownloadPanel(scene.engine.assets, views, tweens, scheduler);
        // The two background panels get small templates built by hand, while the download panel
        // above uses the layout loaded from the content directory. The captured references name
        // members of the scene, so they hold after this constructor has returned.
        scene.engine.assets.RegisterTemplate("Ui/BackgroundPanel", [&](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Ui::Hud::BackgroundPanelView>(tweens, scheduler);
        });
        scene.engine.assets.RegisterTemplate("Ui/BackgroundBackPanel", [&](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::BackgroundBackPanelView>(tweens, scheduler);
            // The view has to be given its button here, as no layout file connects the two.
            view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
        });
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.BindInstance<::Shared::SharedContextProvider>(shared);
        container.BindInstance<Zelk::Localization::ILocalization>(texts);
        container.Bind<DownloadPanelPresenter>();
        container.Bind<DownloadButtonPresenter>();
        container.Bind<DownloadPanelModel>();
        container.Bind<Ui::Download::DownloadButtonModel>();
        scene.BindPanel<Ui::Download::DownloadButtonPanel>(std::string(Ui::Download::DownloadButtonPanelAddress));
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<Ui::Hud::BackgroundBackPanel>("Ui/BackgroundBackPanel");
        scene.BindPanel<Ui::Download::DownloadPanel>("Ui/DownloadPanel");
        container.Bind<MainWindow>();
        container.Bind<Ui::Download::DownloadWindow>();
        // ResolveAll collects the windows bound so far, so both windows have to be bound above
        // this line.
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
        // Opened and finished before any test starts, so the stack has "Hud" at its bottom and the
        // download button's elements exist.
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), EOpenWindowType::Default,
                                       Tarvesk::Windows::WindowArgument()));
        // The systems write into the same two presenters that the panels show and the tests read.
        const Ui::Download::DownloadSystemNeeds needs{Panel(), Button()};
        start = std::make_unique<Ui::Download::StartDownloadSystem>(needs, shared);
        progress = std::make_unique<Ui::Download::ChangeDownloadProgressSystem>(needs, shared);
        size = std::make_unique<Ui::Download::ChangeDownloadSizeSystem>(needs, shared);
        status = std::make_unique<Ui::Download::ChangeInternetConnectionStatusSystem>(needs, shared);
    }

    // Runs a transition to its end and throws its fault on as an exception. The constructor calls
    // this, and there gtest's ASSERT macros cannot be used.
    void Finish(Platform::Tasks::Task<> transition) {
        scene.Run(transition);
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
    }
    // One pass of the four systems, which carry the download entity's state to the presenters. A
    // change made through the entity's controller needs such a pass, or a refresh, before the
    // presenters show it.
    void Systems() {
        start->Execute();
        progress->Execute();
        size->Execute();
        status->Execute();
    }
    // The facade gives the test no task to wait for, so the frames give the transition time to
    // finish.
    void Open() {
        Opener().OpenWindow<Ui::Download::DownloadWindow>(EOpenWindowType::Default);
        scene.Frames(60);
    }
    void Back() {
        Opener().BackWindow();
        scene.Frames(60);
    }
    Tarvesk::Windows::IWindowOpener& Opener() { return scene.container.Resolve<Tarvesk::Windows::IWindowOpener>(); }
    DownloadPanelPresenter& Panel() { return scene.container.Resolve<DownloadPanelPresenter>(); }
    DownloadButtonPresenter& Button() { return scene.container.Resolve<DownloadButtonPresenter>(); }
    DownloadPanelModel& Model() { return scene.container.Resolve<DownloadPanelModel>(); }
    // Throws when the element is missing, so that callers can read a component from the result
    // directly and a wrong name is reported as such.
    DuderoEntity& ButtonElement(const std::string& name) {
        DuderoEntity* element =
            Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Hud.DownloadButton." + name);
        if (element == nullptr) throw std::runtime_error("no button element " + name);
        return *element;
    }
    // The top window is the last on the stack. An empty stack gives an empty name instead of
    // reading past its end.
    std::string Top() const { return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name(); }
    // Same as ButtonElement, but for the panel inside the download window, so it finds elements
    // only after that window has been opened.
    DuderoEntity& Element(const std::string& name) {
        DuderoEntity* element =
            Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Download.Panel." + name);
        if (element == nullptr) throw std::runtime_error("no element " + name);
        return *element;
    }
    // A download of the size under way, as the group download starts one.
    void Downloading(float total) {
        controllerOfEntity.StartDownload(total);
        Systems();
    }
    // The value is a fraction of the total and not a size: 0.12 of a download of 100 is 12 MB.
    void Sample(float value) {
        controllerOfEntity.UpdateProgress(value);
        Systems();
    }

    // Members are built in this order and destroyed in reverse. What the container binds as an
    // instance stands before the scene, except the windows controller, which needs the scene's
    // scheduler.
    Texts texts;
    SharedContext sharedContext;
    ::Shared::SharedContextProvider shared{sharedContext};
    Ecs::RemoteContent::PreDownloadingController controllerOfEntity{shared};
    std::shared_ptr<const Platform::Ui::ViewTemplates> views;
    Support::Windows::PanelScene scene{0.01};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    // The systems are held by pointer because they need presenters that can be resolved only at
    // the end of the constructor. Until then Systems must not be called.
    std::unique_ptr<Ui::Download::StartDownloadSystem> start;
    std::unique_ptr<Ui::Download::ChangeDownloadProgressSystem> progress;
    std::unique_ptr<Ui::Download::ChangeDownloadSizeSystem> size;
    std::unique_ptr<Ui::Download::ChangeInternetConnectionStatusSystem> status;
};

TEST_F(DownloadScreen, TwoSamplesGiveTheSizeTheSpeedAndTheTimeLeft) {
    Downloading(100.0f);
    Open();
    ASSERT_EQ(Top(), "Download");
    Sample(0.10f);
    Sample(0.12f);
    EXPECT_FLOAT_EQ(Panel().CurrentSize.Value(), 12.0f);
    // The size went from 10 to 12. Speed is twenty times the step between two samples, so 2 gives
    // 40.
    EXPECT_NEAR(Panel().Speed.Value(), 40.0f, 1e-3f);
    EXPECT_EQ(Panel().DownloadSizeDescription.Value(), "12.00/100.00 MB");
    // 88 MB are left, and at a speed of 40 that takes 2.2.
    EXPECT_NEAR(Panel().Time.Value(), 2.2f, 1e-4f);
    // The views carry them.
    EXPECT_EQ(Element("DownloadSize").string().Value, "12.00/100.00 MB");
    EXPECT_EQ(Element("DownloadSpeed").string().Value, "40.00 MB/s");
    EXPECT_NEAR(Element("Timer").float_().Value, 2.2f, 1e-4f);
    EXPECT_FLOAT_EQ(Element("Progress").float_().Value, 0.12f);
    // The button's presenter gets the same sample in the same pass, although the window's panel is
    // the one on top.
    EXPECT_FLOAT_EQ(Button().Progress.Value(), 0.12f);
    EXPECT_FLOAT_EQ(Button().TotalSize.Value(), 100.0f);

    // The same fraction again: nothing came in.
    Sample(0.12f);
    EXPECT_FLOAT_EQ(Panel().Speed.Value(), 0.0f);
    // With a speed of 0 the time left is given as 0, not as the result of a division by zero.
    EXPECT_FLOAT_EQ(Panel().Time.Value(), 0.0f);
}

TEST_F(DownloadScreen, EveryShowReadsTheDownloadAndTheStatusNamesTheIconAndTexts) {
    Downloading(50.0f);
    // No pass of the systems follows, so the icon and texts below can be right only if opening the
    // window reads the entity itself.
    controllerOfEntity.SetStatus(EDownloadStatus::NotEnoughSpace);
    Open();
    EXPECT_TRUE(Panel().IsActive.Value());
    EXPECT_FLOAT_EQ(Panel().TotalSize.Value(), 50.0f);
    // The status name is built into all three keys: NotEnoughSpace gives the icon
    // "UiIcons.DownloadNotEnoughSpace" and the texts under "Ui.Download.NotEnoughSpace".
    EXPECT_EQ(Element("Icon").iconId().Value, "UiIcons.DownloadNotEnoughSpace");
    EXPECT_EQ(Element("Caption").localizationKey().Value, "Ui.Download.NotEnoughSpace.Caption");
    EXPECT_EQ(Element("Description").localizationKey().Value, "Ui.Download.NotEnoughSpace.Description");
    Back();
    EXPECT_FALSE(Panel().IsActive.Value());
    // Changed while the window is closed. The second opening must show the new icon and not the
    // one left from the first.
    controllerOfEntity.SetStatus(EDownloadStatus::NotInternetConnection);
    Open();
    EXPECT_EQ(Element("Icon").iconId().Value, "UiIcons.DownloadNotInternetConnection");
}

TEST_F(DownloadScreen, TheEndOfTheDownloadClosesTheWindowOnlyWhileItShows) {
    Downloading(100.0f);
    Open();
    ASSERT_EQ(Top(), "Download");
    controllerOfEntity.EndDownloading();
    Systems();
    scene.Frames(60);
    // No button was pressed: the end of the download alone took the window off the stack.
    EXPECT_EQ(Top(), "Hud");

    // Closed: the stack is left as it is.
    Downloading(100.0f);
    Open();
    Back();
    ASSERT_EQ(Top(), "Hud");
    // The depth is compared as well as the top, so that a step back taken with the window already
    // closed would be noticed.
    const std::size_t depth = controller.Stack().size();
    controllerOfEntity.EndDownloading();
    Systems();
    scene.Frames(60);
    EXPECT_EQ(Top(), "Hud");
    EXPECT_EQ(controller.Stack().size(), depth);
    // The button hides at the end of a download whether or not the window was open.
    EXPECT_FALSE(Button().Active.Value());
}

TEST_F(DownloadScreen, EitherButtonCloses) {
    for (const char* button : {"OkButton", "CloseButton"}) {
        SCOPED_TRACE(button);
        // The previous pass closed the window, so each button starts from a window opened anew.
        Downloading(100.0f);
        Open();
        ASSERT_EQ(Top(), "Download");
        // A press reaches the element's click subscribers, as the click system hands it on.
        DuderoEntity& pressed = Element(button);
        for (const auto& subscriber : pressed.onClickedSubscribers().List) subscriber(pressed);
        scene.Frames(60);
        EXPECT_EQ(Top(), "Hud");
    }
}

TEST_F(DownloadScreen, ALanguageChangeRewritesTheSpeedAtOnceAndTheSizeAtTheNextSample) {
    Downloading(100.0f);
    Open();
    Sample(0.10f);
    texts.texts["Ui.Download.Kbps"] = "Mo/s";
    texts.texts["Ui.Download.Mb"] = "Mo";
    Model().OnLocalizationChanged();
    // The first sample went from 0 to 10, which gives a speed of 200. The number is kept and only
    // its unit is rewritten.
    EXPECT_EQ(Panel().LocalizedSpeed.Value(), "200.00 Mo/s");
    // The size text still has the old unit, since it is composed only when a sample arrives.
    EXPECT_EQ(Panel().DownloadSizeDescription.Value(), "10.00/100.00 MB");
    // This sample moves the size to 11 and so builds the text again, now with the new unit.
    Sample(0.11f);
    EXPECT_EQ(Panel().DownloadSizeDescription.Value(), "11.00/100.00 Mo");
}

TEST_F(DownloadScreen, ANewDownloadCountsFromZero) {
    Downloading(100.0f);
    Open();
    Sample(0.50f);
    controllerOfEntity.EndDownloading();
    Systems();
    scene.Frames(60);
    // The next download starts its progress at 0 again.
    controllerOfEntity.UpdateProgress(0.0f);
    Downloading(100.0f);
    // The last size is what the next step is measured from. If it stayed at 50, the first sample
    // of the new download would give a step of -49.
    EXPECT_FLOAT_EQ(Panel().LastSize.Value(), 0.0f);
    EXPECT_FLOAT_EQ(Panel().CurrentSize.Value(), 0.0f);
    Open();
    Sample(0.01f);
    // From 0 to 1 MB is a step of 1, which gives a speed of 20.
    EXPECT_NEAR(Panel().Speed.Value(), 20.0f, 1e-3f);
    EXPECT_TRUE(Button().Active.Value());
}

// The button's speed comes from two progress samples and is never negative; its percentage and bar
// follow the progress; its caption key follows the status.
TEST_F(DownloadScreen, TheButtonShowsTheSpeedProgressAndStatusOfTheDownload) {
    Downloading(100.0f);
    // The rows are one running download and their order matters, as each speed comes from the step
    // since the row before. With a total of 100 the steps are 10, 2, 0, -1 and 39, and twenty
    // times each gives 200, 40, 0, 0 for the step back, and 780.
    const struct {
        float sample;
        const char* speed;
        const char* percent;
    } samples[] = {
        {0.10f, "200.00 MB/s", "10.00%"}, {0.12f, "40.00 MB/s", "12.00%"},
        {0.12f, "0.00 MB/s", "12.00%"}, // nothing came in
        {0.11f, "0.00 MB/s", "11.00%"}, // the progress went back
        {0.50f, "780.00 MB/s", "50.00%"},
    };
    for (const auto& row : samples) {
        SCOPED_TRACE(row.sample);
        Sample(row.sample);
        EXPECT_EQ(Button().LocalizedSpeed.Value(), row.speed);
        // The presenter's text is checked above and the element's here, so a break between the two
        // shows up as well.
        EXPECT_EQ(ButtonElement("SpeedLabel").string().Value, row.speed);
        EXPECT_EQ(ButtonElement("ProgressLabel").string().Value, row.percent);
        // The bar takes the fraction as it is; only the label turns it into a percentage.
        EXPECT_FLOAT_EQ(ButtonElement("Progress").float_().Value, row.sample);
    }
    controllerOfEntity.SetStatus(EDownloadStatus::NotEnoughSpace);
    Systems();
    EXPECT_EQ(ButtonElement("Connected").localizationKey().Value, "Ui.Download.NotEnoughSpace.Caption");
    EXPECT_TRUE(ButtonElement("Visible").isVisible());
    controllerOfEntity.EndDownloading();
    Systems();
    // The element stays in place when the download ends and is only made invisible, so it can
    // still be found here.
    EXPECT_FALSE(ButtonElement("Visible").isVisible());
}

TEST_F(DownloadScreen, AButtonPressOpensTheDownloadWindow) {
    Downloading(100.0f);
    ASSERT_EQ(Top(), "Hud");
    DuderoEntity& pressed = ButtonElement("Button");
    // Calls the subscribers directly, as the click system would, so the test needs no pointer
    // input.
    for (const auto& subscriber : pressed.onClickedSubscribers().List) subscriber(pressed);
    scene.Frames(60);
    EXPECT_EQ(Top(), "Download");
}

// The button stands in the top left corner and its tap area stays inside it: the middle of the screen,
// where the player's stick and taps land, is never covered by it.
TEST_F(DownloadScreen, TheButtonKeepsToTheTopLeftCorner) {
    Downloading(100.0f);
    auto* view =
        scene.container.Resolve<Ui::Download::DownloadButtonPanel>().GetView<Ui::Download::DownloadButtonPanelView>();
    ASSERT_NE(view, nullptr);
    const auto* rect = view->Owner().GetBehaviour<Platform::Ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Both anchors and the pivot are at x 0 and y 1. As y grows upwards in a RectTransform, that
    // pins the panel's own top left corner to that of its parent.
    EXPECT_EQ(rect->AnchorMin(), Platform::Vector2(0.0f, 1.0f));
    EXPECT_EQ(rect->AnchorMax(), Platform::Vector2(0.0f, 1.0f));
    EXPECT_EQ(rect->Pivot(), Platform::Vector2(0.0f, 1.0f));
    const Platform::Engine::SceneObject& button = view->Owner().Child(0);
    ASSERT_EQ(button.Name(), "Button");
    const auto* area = button.GetBehaviour<Platform::Ui::RectTransform>();
    ASSERT_NE(area, nullptr);
    // Anchors from 0,0 to 1,1 with a size delta of 0 stretch the tap area to exactly its parent's
    // size, so it cannot reach beyond the panel.
    EXPECT_EQ(area->AnchorMin(), Platform::Vector2(0.0f, 0.0f));
    EXPECT_EQ(area->AnchorMax(), Platform::Vector2(1.0f, 1.0f));
    EXPECT_EQ(area->SizeDelta(), Platform::Vector2(0.0f, 0.0f));
}

// Each build reads the download again; without the download entity a refresh changes nothing.
TEST_F(DownloadScreen, TheButtonsRefreshReadsTheDownloadEntityAndLeavesAllAsItIsWithoutOne) {
    Downloading(80.0f);
    // Neither this change nor the status below is followed by a pass of the systems, so only the
    // refresh can bring them to the presenter.
    controllerOfEntity.UpdateProgress(0.25f);
    controllerOfEntity.SetStatus(EDownloadStatus::Failed);
    Button().Refresh.Fire();
    EXPECT_TRUE(Button().Active.Value());
    EXPECT_FLOAT_EQ(Button().TotalSize.Value(), 80.0f);
    EXPECT_FLOAT_EQ(Button().Progress.Value(), 0.25f);
    EXPECT_EQ(Button().ConnectedLabel.Value(), "Ui.Download.Failed.Caption");

    SharedContext empty;
    ::Shared::SharedContextProvider none{empty};
    // A second model over the same presenter, but with a context that holds no download entity.
    // Its refresh must not reset what the first model wrote, so the four values below are the same
    // as above.
    Ui::Download::DownloadButtonModel model{{Opener(), Button(), texts}, none};
    model.OnRefresh();
    EXPECT_TRUE(Button().Active.Value());
    EXPECT_FLOAT_EQ(Button().TotalSize.Value(), 80.0f);
    EXPECT_FLOAT_EQ(Button().Progress.Value(), 0.25f);
    EXPECT_EQ(Button().ConnectedLabel.Value(), "Ui.Download.Failed.Caption");
}

TEST_F(DownloadScreen, ALanguageChangeRewritesTheButtonsSpeedAtOnce) {
    Downloading(100.0f);
    Sample(0.10f);
    texts.texts["Ui.Download.Kbps"] = "Mo/s";
    // The button has a model of its own, which must be told of the new language separately from
    // the window's.
    scene.container.Resolve<Ui::Download::DownloadButtonModel>().OnLocalizationChanged();
    EXPECT_EQ(Button().LocalizedSpeed.Value(), "200.00 Mo/s");
    EXPECT_EQ(ButtonElement("SpeedLabel").string().Value, "200.00 Mo/s");
}

// A button view that lost an element the panel writes fails naming it.
TEST_F(DownloadScreen, AButtonWithoutAnElementItWritesFailsNamingIt) {
    Downloading(100.0f);
    // Removed after the panel was built, so the panel meets the gap only when it next writes the
    // progress.
    ButtonElement("ProgressLabel").Destroy();
    try {
        // The sample goes through the systems and the presenter to the panel, and the panel's
        // exception comes back the same way to this call.
        Sample(0.10f);
        ADD_FAILURE() << "wrote the progress without its label";
    } catch (const Platform::Exception& error) {
        // The message gives the full element path, so a layout that lost an element can be mended
        // from the error alone.
        EXPECT_EQ(error.Message(),
                  "[DownloadButtonPanel] The panel has no element \"Root.Hud.DownloadButton.ProgressLabel\"");
    }
}

} // namespace
