// The compensation popup: the keys of its texts, its icon and the first item with its quantity,
// written into the elements under "Root.Compensation.Panel", again at each opening.

#include "ui/hud/updates/CompensationPanel.h"
#include "ui/hud/updates/CompensationWindow.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Image.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace CompensationTest {

using Ui::Compensation::CompensationPanel;
using Ui::Compensation::CompensationWindow;
using Ui::Compensation::CompensationWindowArgument;

// Knows the pictures it was given, by name and by trade id alike.
class KnownIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const ::Trade::TradeItemId& id) const override { return Find(id.Value()); }
    // A name that was never added gives a null sprite and is not inserted. Both id overloads pass
    // their text here, so one map decides for names and ids alike.
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : found->second;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId& id) const override { return Has(id.Value()); }
    bool Has(const ::Trade::TradeItemId& id) const override { return Has(id.Value()); }
    bool Has(const std::string& name) const override { return sprites.contains(name); }
    // Returns the pointer it has just stored, so a test can keep it and compare identity with the
    // picture an element ends up with. Adding a name twice puts the new sprite in the old one's
    // place.
    Ui::IconSprite Add(const std::string& name) {
        return sprites[name] = std::make_shared<const Platform::Ui::Sprite>(name, 1.0f, 1.0f);
    }
    std::map<std::string, Ui::IconSprite> sprites;
};

// A window without controllers which the fixture opens first, so that the popup has a window under
// it to go back to.
class PlayWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

Trade::ItemRecord Item(const char* id, std::int32_t quantity) {
    Trade::ItemRecord record;
    record.Id = Trade::TradeItemId(id);
    record.Quantity = quantity;
    return record;
}

class CompensationPopup : public ::testing::Test {
protected:
    // The order counts: templates and bindings come first, then the windows are gathered and
    // initialized, and a window is opened last. Nothing may be resolved before what it needs is
    // bound.
    CompensationPopup() {
        mail = icons.Add("Station.Mail");
        coins = icons.Add("Currency.Coins");
        // Known to the table as well, so if the second item of a test stays unseen, that is due to
        // its place in the list and not to a picture that is lacking.
        icons.Add("Food.Meat");
        // The view is built in code under the same address that the panel is bound with below; the
        // two have to stay equal or the panel finds no template.
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Compensation::CompensationPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Compensation::BuildCompensationPanelView(object, scene.tweens, scene.scheduler);
            });
        scene.AddViewTemplate("Ui/BackgroundPanel", "Background");
        auto& container = scene.container;
        // One controller stands behind both interfaces, so those who listen for window changes and
        // those who open windows deal with the same object.
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IOnChangeWindowController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.Bind<Ui::Compensation::CompensationPresenter>();
        container.Bind<Ui::Compensation::CompensationPanelModel>();
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<CompensationPanel>(std::string(Ui::Compensation::CompensationPanelAddress));
        container.Bind<PlayWindow>();
        container.Bind<CompensationWindow>();
        // ResolveAll hands over the windows bound so far, so a new window has to be bound above
        // this point to be initialized with the others.
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<PlayWindow>());
        Opener().OpenWindow<PlayWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(5);
    }
    // Ends the scene while the controller and the icons still exist: members are destroyed after
    // this body, in reverse order of declaration, the controller before the scene.
    ~CompensationPopup() override { scene.EndScene(); }

    Tarvesk::Windows::IWindowOpener& Opener() { return scene.container.Resolve<Tarvesk::Windows::IWindowOpener>(); }
    // Runs thirty frames after the request, so that a test looks at the popup once its opening is
    // over and not halfway through it.
    void Open(CompensationWindowArgument argument) {
        Opener().OpenWindow<CompensationWindow>(std::move(argument), Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(30);
    }
    // Takes a name relative to the panel: "Header" is looked up as
    // "Root.Compensation.Panel.Header". A missing element throws with its name, which fails the
    // test instead of reading through a null pointer.
    DuderoEntity& Part(const std::string& name) {
        DuderoEntity* part =
            Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Compensation.Panel." + name);
        if (part == nullptr) throw std::runtime_error("no part " + name);
        return *part;
    }
    // An element without a key reads as "(none)", so the comparison fails with a readable text and
    // the absent component is not touched.
    std::string Key(const std::string& name) {
        DuderoEntity& part = Part(name);
        return part.hasLocalizationKey() ? part.localizationKey().Value : std::string("(none)");
    }
    bool Current() { return scene.container.Resolve<CompensationWindow>().IsVisible(); }
    std::size_t Errors() const { return scene.capture.Count(Platform::ELogLevel::Error); }

    KnownIcons icons;
    Ui::IconSprite mail;
    Ui::IconSprite coins;
    Support::Windows::PanelScene scene;
    // Declared after the scene because it is built over the scene's scheduler.
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

TEST_F(CompensationPopup, ShowsTheKeysOfItsPrefixItsIconAndTheFirstItemWithItsQuantity) {
    // Both items have known pictures and different quantities, so the picture and the number each
    // tell which of the two was taken. The first argument is the prefix: "ResetProgress" becomes
    // "ResetProgress.Name" for the header.
    Open({"ResetProgress", "Station.Mail", {Item("Currency.Coins", 5), Item("Food.Meat", 2)}});
    ASSERT_TRUE(Current());
    EXPECT_EQ(Key("Header"), "ResetProgress.Name");
    EXPECT_EQ(Key("TopDescription"), "ResetProgress.TopDescription");
    EXPECT_EQ(Key("BottomDescription"), "ResetProgress.BottomDescription");
    EXPECT_TRUE(Part("TopDescription").isVisible());
    EXPECT_TRUE(Part("BottomDescription").isVisible());
    ASSERT_TRUE(Part("Icon").hasIcon());
    // The component holds the sprite weakly, so lock gives null once no owner is left; here the
    // fixture's field and the icon table own it.
    EXPECT_EQ(Part("Icon").icon().Sprite.lock(), mail);
    EXPECT_TRUE(Part("Icon").isVisible());
    ASSERT_TRUE(Part("Item").hasIcon());
    EXPECT_EQ(Part("Item").icon().Sprite.lock(), coins) << "only the first item shows";
    EXPECT_EQ(Part("Item").level().Value, 5);
    EXPECT_TRUE(Part("Item").isVisible());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(CompensationPopup, PicturesItsTableDoesNotKnowAreHidden) {
    // Neither name is in the table. The quantity of 5 does not keep the item in view when its
    // picture is unknown.
    Open({"ResetProgress", "Station.Unknown", {Item("Currency.Unknown", 5)}});
    EXPECT_FALSE(Part("Icon").isVisible());
    EXPECT_FALSE(Part("Item").isVisible());
}

TEST_F(CompensationPopup, AcceptOnlyGoesBackAndASecondOpeningRedrawsTheSameElements) {
    Open({"ResetProgress", "Station.Unknown", {Item("Currency.Coins", 5)}});
    // The address is kept to tell, after the second opening, whether the element was reused or
    // made anew.
    DuderoEntity* first = &Part("Header");
    // As the interface's click system calls the button's subscribers.
    DuderoEntity& accept = Part("Accept");
    ASSERT_TRUE(accept.hasOnClickedSubscribers());
    // A copy of the list, so a subscriber that changes the element's own list while it runs cannot
    // upset the loop.
    const auto subscribers = accept.onClickedSubscribers().List;
    ASSERT_EQ(subscribers.size(), 1u);
    for (const auto& subscriber : subscribers) subscriber(accept);
    scene.Frames(30);
    EXPECT_FALSE(Current());

    // Prefix, icon and item all differ from the first opening, so a value left over from it would
    // show. The icon was hidden before and must be turned visible again.
    Open({"NewMap", "Station.Mail", {Item("Food.Meat", 3)}});
    EXPECT_EQ(&Part("Header"), first) << "the panel's elements are made once";
    std::size_t panels = 0;
    // Counts by name over the whole context, since a lookup by name yields one element and would
    // not reveal a second panel.
    for (DuderoEntity* element : scene.dudero.GetEntities())
        if (element->hasName() && element->name().Value == "Root.Compensation.Panel") ++panels;
    EXPECT_EQ(panels, 1u);
    EXPECT_EQ(Key("Header"), "NewMap.Name");
    EXPECT_TRUE(Part("Icon").isVisible()) << "the known icon shows again";
    EXPECT_EQ(Part("Item").level().Value, 3);
}

// Nothing to show beside the texts: the item's picture hides, and the fault is told once.
TEST_F(CompensationPopup, WithoutItemsTheItemHidesWithOneError) {
    // With an empty list there is no first item to read, yet the window still opens and its texts
    // and icon are set.
    Open({"ResetProgress", "Station.Mail", {}});
    ASSERT_TRUE(Current());
    EXPECT_EQ(Key("Header"), "ResetProgress.Name");
    EXPECT_FALSE(Part("Item").isVisible());
    EXPECT_TRUE(Part("Icon").isVisible());
    EXPECT_EQ(Errors(), 1u);
}

} // namespace CompensationTest
