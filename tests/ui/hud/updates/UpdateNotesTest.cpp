// The update notes: the title's key, one pooled item per entry of the notes with its icon, title
// and values joined by ", ", and a second opening that keeps nothing of the first.

#include "ui/hud/updates/UpdateGameVersionInfo.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace UpdateNotesTest {

using Ui::UpdateGameVersionInfo::ItemEntry;
using Ui::UpdateGameVersionInfo::UpdateGameVersionInfoEntry;
using Ui::UpdateGameVersionInfo::UpdateGameVersionInfoPanelModel;
using Ui::UpdateGameVersionInfo::UpdateGameVersionInfoWindow;

// Texts by key; a key without one reads as itself, as the game's tables do.
class KeyedTexts final : public Zelk::Localization::ILocalization {
public:
    // A key without a text comes back as missing but carries the key along, so the caller has
    // something to show in its place.
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        const auto found = _texts.find(std::string(domainKey));
        if (found == _texts.end()) return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
        return Zelk::Localization::LocalizedText::Stored(found->second);
    }
    // Domain "News" and key "A" are looked up as "News.A", the same form that Set stores.
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    void Set(const std::string& key, std::string text) { _texts[key] = std::move(text); }

private:
    std::map<std::string, std::optional<std::string>> _texts;
};

// The window that stands under the notes: the fixture opens it first, and accepting the notes goes
// back to it.
class PlayWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

class UpdateNotes : public ::testing::Test {
protected:
    // Texts, templates and bindings come before the windows are initialized, and the hud is opened
    // last, so each test begins with a running interface and no notes on screen.
    UpdateNotes() {
        texts.Set("News.A", "text A");
        texts.Set("News.B", "text B");
        // Registered under the address that the panel is bound with further down; the two must
        // agree for the view to be found.
        scene.engine.assets.RegisterTemplate(std::string(Ui::UpdateGameVersionInfo::UpdateGameVersionInfoPanelAddress),
                                             [this](Platform::Engine::SceneObject& object) {
                                                 Ui::UpdateGameVersionInfo::BuildUpdateGameVersionInfoPanelView(
                                                     object, scene.tweens, scene.scheduler);
                                             });
        scene.AddViewTemplate("Ui/BackgroundPanel", "Background");
        auto& container = scene.container;
        // The binding is kept in a variable because it is refined in two more steps: where its
        // object comes from, and how long an instance is shared.
        auto item = container.Bind<Ui::UpdateGameVersionInfo::UpdateGameVersionItemWidget>();
        Platform::Di::FromComponentInNewTemplate(item, [](Platform::Engine::SceneObject& object) {
            Ui::UpdateGameVersionInfo::BuildUpdateGameVersionItem(object);
        });
        // Each entry of the notes needs a widget of its own. Without this the pool could be given
        // one shared widget, which cannot stand for two items at once.
        item.AsTransient();
        // Where the copies of the item's template are made.
        container.BindInstance(scene.engine.host);
        container.Bind<Ui::UpdateGameVersionInfo::UpdateGameVersionItemFactory>();
        container.Bind<Ui::UpdateGameVersionInfo::UpdateGameVersionItemPool>();
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IOnChangeWindowController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.BindInstance<Zelk::Localization::ILocalization>(texts);
        container.Bind<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoPresenter>();
        container.Bind<UpdateGameVersionInfoPanelModel>();
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoPanel>(
            std::string(Ui::UpdateGameVersionInfo::UpdateGameVersionInfoPanelAddress));
        container.Bind<PlayWindow>();
        container.Bind<UpdateGameVersionInfoWindow>();
        // The list of windows is taken here, so both have to be bound above this point.
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<PlayWindow>());
        Opener().OpenWindow<PlayWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(5);
    }
    // Ends the scene while the texts and the controller still exist, since members are destroyed
    // only after this body.
    ~UpdateNotes() override { scene.EndScene(); }

    Tarvesk::Windows::IWindowOpener& Opener() { return scene.container.Resolve<Tarvesk::Windows::IWindowOpener>(); }
    // Gives the model that the panel itself works with, so its count follows what an opening and a
    // closing do.
    UpdateGameVersionInfoPanelModel& Model() { return scene.container.Resolve<UpdateGameVersionInfoPanelModel>(); }
    // Thirty frames follow the request, so that the items are in place when a test looks for them.
    void Open(UpdateGameVersionInfoEntry entry) {
        Opener().OpenWindow<UpdateGameVersionInfoWindow>(std::move(entry), Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(30);
    }
    // Returns null for an element that does not exist, which lets a test prove that one is gone.
    // Part builds on it and throws instead, for elements that must be there.
    DuderoEntity* Find(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.UpdateGameVersionInfo.Panel." + name);
    }
    DuderoEntity& Part(const std::string& name) {
        DuderoEntity* part = Find(name);
        if (part == nullptr) throw std::runtime_error("no part " + name);
        return *part;
    }
    // The items standing under the container now, in order.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        const DuderoEntity& holder = Part("Container");
        const Platform::Ui::RectTransform* rect = holder.rectTransform().Reference.Get();
        if (rect == nullptr) throw std::runtime_error("the container has no transform");
        const Platform::Engine::SceneObject& container = rect->Owner();
        // Reads the scene objects and not the entities, because a parked widget may still exist as
        // a child. Inactive children are passed over, so the result is what the container really
        // shows.
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            if (container.Child(i).ActiveSelf()) names.push_back(container.Child(i).Name());
        return names;
    }
    bool Current() { return scene.container.Resolve<UpdateGameVersionInfoWindow>().IsVisible(); }

    // Declared before the scene, and so destroyed after it.
    KeyedTexts texts;
    Support::Windows::PanelScene scene;
    // Built over the scene's scheduler, so it has to follow the scene.
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

// One item without values and one with two cover the empty text and the joined one in a single
// opening.
const UpdateGameVersionInfoEntry News{
    "2.1.0", "News.Header", {{"News.Raids", "Icon.Raid", {}}, {"News.Dog", "Icon.Dog", {"News.A", "News.B"}}}};

TEST_F(UpdateNotes, EachItemShowsItsIconTitleAndItsValuesJoined) {
    Open(News);
    ASSERT_TRUE(Current());
    EXPECT_EQ(Part("Header").localizationKey().Value, "News.Header");
    // An item's element is named after its header key, so it is found as
    // "Root.UpdateGameVersionInfo.Panel.News.Raids", without the container in the path.
    DuderoEntity& raids = Part("News.Raids");
    DuderoEntity& dog = Part("News.Dog");
    EXPECT_EQ(raids.iconId().Value, "Icon.Raid");
    EXPECT_EQ(raids.localizationKey().Value, "News.Raids");
    EXPECT_EQ(raids.label().Value, "") << "no values, no text";
    EXPECT_EQ(dog.label().Value, "text A, text B");
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(UpdateNotes, ValuesWithoutTextShowTheirKeys) {
    const struct {
        std::vector<std::string> keys;
        const char* joined;
    } cases[] = {
        {{}, ""}, {{"News.A"}, "text A"}, {{"News.A", "News.Missing", "News.B"}, "text A, News.Missing, text B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joined);
        // Asks the model directly, with no window open. No keys give an empty text, one key gives
        // no separator, and a key without a text keeps its place between its neighbours.
        EXPECT_EQ(Model().Values(c.keys), c.joined);
    }
}

TEST_F(UpdateNotes, ASecondOpeningKeepsNothingOfTheFirst) {
    Open(News);
    // Calls the subscriber by hand, as a click would. The opening must have subscribed by now,
    // since the front of an empty list may not be read.
    Part("Accept").onClickedSubscribers().List.front()(Part("Accept"));
    scene.Frames(30);
    EXPECT_FALSE(Current()) << "accepting goes back";
    // Checked before anything is opened again, so it is the closing that returns the items and not
    // the next opening that clears them.
    EXPECT_EQ(Model().Count(), 0u) << "and gives the items back first";

    // One item after two: one pooled widget is taken again and the other must stay out of sight.
    Open({"2.2.0", "News.Other", {{"News.Maps", "Icon.Map", {"News.B"}}}});
    EXPECT_EQ(Part("Header").localizationKey().Value, "News.Other");
    // The old names must not be found any more, neither on the widget now used for "News.Maps" nor
    // on the parked one.
    EXPECT_EQ(Find("News.Raids"), nullptr);
    EXPECT_EQ(Find("News.Dog"), nullptr);
    EXPECT_EQ(Part("News.Maps").label().Value, "text B");
    EXPECT_EQ(Shown().size(), 1u) << "the pooled widget of the first opening is parked, not shown";
    EXPECT_EQ(Model().Count(), 1u);
}

} // namespace UpdateNotesTest
