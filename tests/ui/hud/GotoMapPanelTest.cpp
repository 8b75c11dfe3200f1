// The map button on the play screen: its element where the leaving steps look for it, selectable
// only while leaving is allowed, and a press that leaves the location through the exit strategies
// and stays selected until the play screen is back.

#include "HudScene.h"

#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "platform/core/LogSink.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/exit/GotoMapPanel.h"
#include "world/structures/signals/Exits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HudTests::HudScene;

// Leaves by recording the location whose Map entity it was given.
class RecordingExit final : public Ecs::Structures::IShowExitCommand {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Structures::IShowExitCommand>;
    // Takes any map, so which entity reaches Apply is decided by the button's side alone.
    bool Accept(MapEntity&) override { return true; }
    // The names are kept in order, one for each leaving, so a test can check both where and how
    // often the player left.
    void Apply(MapEntity& map) override { left.push_back(map.name().Value); }
    std::vector<std::string> left;
};

// Sets up a house as the current location and opens the HUD. The Map entities are left to the
// tests, because a press has to find the one whose location matches the current one.
class GotoMapButton : public ::testing::Test {
protected:
    explicit GotoMapButton(bool canExit = true) {
        // The permission is set before the window opens, since the button takes its selectable
        // state from it when it is built.
        hud.contexts.tutorial().isCanExit(canExit);
        SceneEntity& house = *hud.contexts.scene().CreateEntity();
        house.AddLocation(Plan::LocationId(std::string("Location.House")));
        house.isCurrent(true);
        hud.Open<Ui::Hud::HudWindow>();
    }

    static constexpr const char* Button = "Root.Hud.GotoMap.Button";
    RecordingExit& Exit() { return hud.Get<RecordingExit>(); }
    // Name and location carry the same text, so the name noted by the exit tells which location's
    // entity was chosen.
    void MapOf(const std::string& location) {
        MapEntity& map = *hud.contexts.map().CreateEntity();
        map.AddName(location);
        map.AddLocation(Plan::LocationId(location));
    }
    Ui::Hud::GotoMapPanelView& View() { return *hud.Get<Ui::Hud::GotoMapPanel>().GetView<Ui::Hud::GotoMapPanelView>(); }
    // A press takes two steps: the click on the view's button, and the run of the click system
    // that acts on it.
    void Press() {
        View().Button->Click();
        hud.clicks.Execute();
    }

    // The recording exit is bound while the container is being set up, under the exit command's
    // interface, so the exit code gets it like any other strategy.
    HudScene hud{[](Platform::Di::Container& container) { container.Bind<RecordingExit>(); }};
};

class GotoMapButtonWhileLeavingIsBarred : public GotoMapButton {
protected:
    // Hands false to the base, so the HUD is already built with leaving barred. Changing the
    // switch afterwards would test something else.
    GotoMapButtonWhileLeavingIsBarred() : GotoMapButton(false) {}
};

TEST_F(GotoMapButton, IsTheButtonChildOfTheGotoMapPanelUnderTheHud) {
    DuderoEntity* button = hud.Find(Button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->uiType().Value, Ecs::Duderos::EUiType::Button);
    ASSERT_NE(hud.Find("Root.Hud.GotoMap"), nullptr);
    EXPECT_EQ(hud.Find("Root.Hud.GotoMap")->uiType().Value, Ecs::Duderos::EUiType::Panel);
    EXPECT_TRUE(button->isSelectable()) << "built while leaving is allowed";
}

TEST_F(GotoMapButton, APressLeavesThroughTheCurrentLocationsMapEntityOnceAndStaysSelected) {
    // The city's entity is made first, so code that simply took the first Map entity would note
    // the wrong name.
    MapOf("Location.City");
    MapOf("Location.House");
    Press();
    EXPECT_EQ(Exit().left, std::vector<std::string>{"Location.House"});
    DuderoEntity& button = *hud.Find(Button);
    EXPECT_TRUE(button.isSelected());
    // The button is still selected from the first press, and that state is what keeps the second
    // from leaving again.
    Press();
    EXPECT_EQ(Exit().left.size(), 1u) << "a press already under way leaves no second time";

    // The play screen away and back: the press is over, and another one leaves again.
    button.isActive(false);
    // The listener is called by hand, as if the change of activity had been announced. Going
    // inactive keeps the selection, and only coming back clears it.
    button.onActiveChangedListener().Reference->OnActiveChanged(button);
    EXPECT_TRUE(button.isSelected());
    button.isActive(true);
    button.onActiveChangedListener().Reference->OnActiveChanged(button);
    EXPECT_FALSE(button.isSelected());
    Press();
    EXPECT_EQ(Exit().left.size(), 2u);
}

TEST_F(GotoMapButton, APressWithoutTheLocationsMapEntityIsLoggedAndLeavesNothingSelected) {
    MapOf("Location.City");
    // Capturing starts after the HUD is open, so the one expected line can only come from the
    // press.
    Platform::LogCapture capture;
    Press();
    EXPECT_TRUE(Exit().left.empty());
    EXPECT_FALSE(hud.Find(Button)->isSelected());
    // An assertion that stops the test, because the next lines read the first entry.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Error);
    EXPECT_NE(capture.Lines()[0].text.find("Location.House"), std::string::npos) << capture.Lines()[0].text;
}

TEST_F(GotoMapButtonWhileLeavingIsBarred, APressDoesNothingUntilTheLeaveSwitchMakesItSelectable) {
    MapOf("Location.House");
    DuderoEntity& button = *hud.Find(Button);
    EXPECT_FALSE(button.isSelectable());
    Press();
    EXPECT_TRUE(Exit().left.empty());
    EXPECT_FALSE(button.isSelected());

    // The switch finds the button through the context and changes the element that is already
    // there, so the next press works without a rebuild.
    Ecs::Duderos::DuderoContextExtensions::SetVisibilityOfMapExitButton(hud.scene.dudero, true);
    Press();
    EXPECT_EQ(Exit().left, std::vector<std::string>{"Location.House"});
}

} // namespace
