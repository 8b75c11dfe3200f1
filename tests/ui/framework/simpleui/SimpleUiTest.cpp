// The small interface library: the touch filter over the canvas raycaster, the window signals a
// layer declares, and the view factory's hooks.

#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/framework/simpleui/UiBindExtensions.h"
#include "ui/framework/simpleui/UiFilter.h"
#include "ui/framework/simpleui/UiViewFactory.h"
#include "ui/framework/simpleui/WindowSignals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Imra::SimpleUi::EWindowLayer;

// Three overlapping full-screen images on one canvas with the filtering raycaster.
class Filter : public ::testing::Test {
protected:
    Filter() {
        host.AddScene("Ui");
        Platform::Engine::SceneObject& canvasObject = host.CreateObject("Canvas");
        canvasObject.AddBehaviour<Platform::Ui::Canvas>();
        raycaster = &canvasObject.AddBehaviour<Imra::SimpleUi::CustomGraphicRaycaster>();
        // Later children lie in front, so the creation order here is the reverse of the order in
        // which hits are reported.
        for (const char* name : {"Back", "Middle", "Front"}) {
            Platform::Engine::SceneObject& object = canvasObject.CreateChild(name);
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Platform::Ui::Image>();
            ids.push_back(object.InstanceId());
        }
    }

    // Runs one raycast with default event data and returns the names of the objects hit, in the
    // raycaster's own order, front first. The order is kept so that the tests can check it along
    // with the filtering.
    std::vector<std::string> Hits() {
        Platform::Ui::PointerEventData data;
        std::vector<Platform::Ui::RaycastResult> results;
        raycaster->Raycast(data, results);
        std::vector<std::string> names;
        for (const auto& hit : results) names.push_back(hit.gameObject->Name());
        return names;
    }

    Platform::Engine::SceneHost host;
    Imra::SimpleUi::CustomGraphicRaycaster* raycaster = nullptr;
    // Instance ids in creation order: 0 is Back, 1 is Middle, 2 is Front. Filters are given as
    // these ids.
    std::vector<std::int32_t> ids;
};

// The second call adds to the first instead of replacing it, so Back and Front both stay touchable
// and only Middle drops out. The hits keep their front-to-back order whatever the order of the
// calls.
TEST_F(Filter, TwoDisjointFiltersKeepBothSetsTouchable) {
    const auto all = Hits();
    ASSERT_EQ(all, (std::vector<std::string>{"Front", "Middle", "Back"}));
    raycaster->SetFilter({ids[0]});
    raycaster->SetFilter({ids[2]});
    EXPECT_EQ(Hits(), (std::vector<std::string>{"Front", "Back"}));
}

TEST_F(Filter, AnEmptyFilterKeepsEveryHit) {
    raycaster->SetFilter({ids[1]});
    EXPECT_EQ(Hits(), std::vector<std::string>{"Middle"});
    // The manager works on the raycaster it is given, so dropping the filter through it also
    // removes the one that was set directly.
    Imra::SimpleUi::UiFilterManager manager(*raycaster);
    manager.DropFilter();
    EXPECT_EQ(Hits(), (std::vector<std::string>{"Front", "Middle", "Back"}));
}

// Nothing subscribes on this container, so each Fire shows how its signal was declared: active,
// focus and close pass silently, while the two open signals and back throw. A window that opens or
// goes back without a listener is thus reported and not lost.
TEST(UiSignals, TheActiveFocusAndCloseSignalsNeedNoSubscriberTheOthersDo) {
    Platform::Di::Container container("Scene");
    Imra::SimpleUi::UiBindExtensions::BindUiSignals(container, EWindowLayer::Local);
    auto& bus = container.Bus();
    EXPECT_NO_THROW(bus.Fire(Imra::SimpleUi::SignalActiveWindow{}, EWindowLayer::Local));
    EXPECT_NO_THROW(bus.Fire(Imra::SimpleUi::SignalFocusWindow{}, EWindowLayer::Local));
    EXPECT_NO_THROW(bus.Fire(Imra::SimpleUi::SignalCloseWindow{}, EWindowLayer::Local));
    EXPECT_THROW(bus.Fire(Imra::SimpleUi::SignalOpenWindow{}, EWindowLayer::Local), Platform::Exception);
    EXPECT_THROW(bus.Fire(Imra::SimpleUi::SignalOpenRootWindow{}, EWindowLayer::Local), Platform::Exception);
    EXPECT_THROW(bus.Fire(Imra::SimpleUi::SignalBackWindow{}, EWindowLayer::Local), Platform::Exception);
    // Declared for the local layer only.
    EXPECT_FALSE(bus.IsDeclared<Imra::SimpleUi::SignalActiveWindow>(EWindowLayer::Project));
}

// A hook that logs its own name and the view's object name, such as "first:Panel", so one shared
// log shows both which hook ran and when.
class SimpleUiRecorder final : public Imra::SimpleUi::IUiViewOnCreated {
public:
    SimpleUiRecorder(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void Process(Platform::Engine::ABehaviour& view) override { _log.push_back(_name + ":" + view.Owner().Name()); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

TEST(UiViewFactory, HandsAViewToEveryHookInOrder) {
    std::vector<std::string> log;
    SimpleUiRecorder first("first", log);
    SimpleUiRecorder second("second", log);
    // The hooks are handed over as pointers to locals, so they have to live at least as long as
    // the factory.
    Imra::SimpleUi::UiViewFactory factory({{&first, &second}});
    Platform::Engine::SceneHost host;
    host.AddScene("Ui");
    auto& view = host.CreateObject("Panel").AddBehaviour<Platform::Ui::RectTransform>();
    factory.Process(view);
    EXPECT_EQ(log, (std::vector<std::string>{"first:Panel", "second:Panel"}));
}

// Has no behaviour of its own; it only gives the container a distinct type to bind and resolve.
class PanelView final : public Platform::Engine::ABehaviour {};

// A provider with a main canvas and no message canvas, so a view placed under a canvas here can
// only be under the main one.
class Canvases final : public Imra::SimpleUi::ICanvasProvider {
public:
    explicit Canvases(Platform::Ui::Canvas& main) : _main(main) {}
    Platform::Ui::Canvas* Canvas() const override { return &_main; }
    Platform::Ui::Canvas* MessageCanvas() const override { return nullptr; }

private:
    Platform::Ui::Canvas& _main;
};

// The first Resolve makes the copy and the second returns the same address, with the callback run
// once. The copy's own active flag must be off, so whoever shows the view has to activate it.
TEST(UiBind, AViewIsMadeOnceFromItsTemplateUnderTheMainCanvasAndStartsHidden) {
    Platform::Engine::SceneHost host;
    host.AddScene("Ui");
    auto& canvasObject = host.CreateObject("Canvas");
    Canvases canvases(canvasObject.AddBehaviour<Platform::Ui::Canvas>());
    Platform::Di::Container container("Scene");
    container.BindInstance(host);
    // Bound under the interface, since that is the type by which the binding code looks for a
    // canvas.
    container.BindInstance(canvases).As<Imra::SimpleUi::ICanvasProvider>();
    int copies = 0;
    // The callback takes the place of a template: it receives the new object and must add the
    // PanelView that Resolve returns.
    Imra::SimpleUi::UiBindExtensions::BindUi<PanelView>(container, [&copies](Platform::Engine::SceneObject& copy) {
        ++copies;
        copy.AddBehaviour<PanelView>();
    });
    PanelView& view = container.Resolve<PanelView>();
    EXPECT_EQ(&container.Resolve<PanelView>(), &view);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(view.Owner().Parent(), &canvasObject);
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

} // namespace
