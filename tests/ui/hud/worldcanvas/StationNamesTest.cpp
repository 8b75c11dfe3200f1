// Station names: one element per named structure and what it holds, renames, empty names, and the
// label's fades by the on-screen and action-radius bits on real time, a fade turned back halfway.

#include "ui/hud/worldcanvas/StationNameCreateWorldCanvasSystem.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/hud/worldcanvas/StationNameEntryBehaviour.h"
#include "ui/hud/worldcanvas/WorldCanvasLabelTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace StationNamesTest {

namespace {

namespace WC = Ecs::WorldCanvas;
using WC::EAliasVisibleFlag;
using WC::WorldCanvasExtensions;

// Runs the index setup in the constructor, so the context is ready when the fixture hands it to
// the system under test. A bare StructureContext would need that call made separately before its
// first use.
struct IndexedStructures : StructureContext {
    IndexedStructures() { InitializeEntityIndices(); }
};
struct IndexedWorldCanvas : WorldCanvasContext {
    IndexedWorldCanvas() { InitializeEntityIndices(); }
};

// Drives the create system against two bare contexts, with no scene or view. The tests set aliases
// on structures, call Execute by hand and read the resulting elements back.
class StationNames : public testing::Test {
protected:
    // Ids count up from 1, so two stations in one test never share an owner id. No alias is added
    // here, which leaves each test to choose the moment the first name appears.
    StructureEntity& Station() {
        StructureEntity& station = *structures.CreateEntity();
        station.AddId(InstanceId(++lastId));
        station.AddActionIconOffset(Platform::Vector3(0.0f, 2.0f, 0.5f));
        return station;
    }
    // Filters on the prefab name and asks hasPrefab first, so elements without a prefab are passed
    // over. The list is built anew at each call and shows the state after the latest Execute.
    std::vector<WorldCanvasEntity*> Labels() {
        std::vector<WorldCanvasEntity*> found;
        for (WorldCanvasEntity* element : worldCanvas.GetEntities()) {
            if (element->hasPrefab() && element->prefab().Name == "StationNameEntry") found.push_back(element);
        }
        return found;
    }

    int lastId = 0;
    IndexedStructures structures;
    IndexedWorldCanvas worldCanvas;
    // Declared after both contexts because it is built from them. Members are constructed in
    // declaration order, so moving it up would hand it contexts that do not exist yet.
    WC::StationNameCreateWorldCanvasSystem system{{worldCanvas}, structures};
};

TEST_F(StationNames, TheFirstNameMakesALabelOverTheActionIcon) {
    StructureEntity& storage = Station();
    storage.AddAlias("Tools");
    system.Execute();
    ASSERT_EQ(Labels().size(), 1u);
    const WorldCanvasEntity& label = *Labels().front();
    EXPECT_EQ(label.owner().Id, storage.id().Value);
    EXPECT_EQ(label.context().Value, WC::EEcsContext::Structure);
    EXPECT_EQ(label.elementType().Value, WC::EWorldCanvasUiType::Alias);
    EXPECT_EQ(label.layer().Value, WC::ELayer::First);
    // The label sits one unit above the action icon: the station's offset (0, 2, 0.5) becomes (0,
    // 3, 0.5), with x and z carried over.
    EXPECT_EQ(label.offset().Vector, Platform::Vector3(0.0f, 3.0f, 0.5f));
    EXPECT_EQ(label.position().Vector, Platform::Vector3());
    EXPECT_EQ(label.label().Value, "Tools") << "shown as it stands, not localized";
    // The name bit is the last of the three. The radius bit in the middle starts false, so a new
    // label is not yet due to be shown.
    EXPECT_EQ(*label.flags().Values, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(label.isVisible());
    EXPECT_FALSE(label.isOnScreen());
}

TEST_F(StationNames, ARenameKeepsTheElementAndAnEmptyNameOnlyClearsItsBit) {
    StructureEntity& storage = Station();
    StructureEntity& other = Station();
    storage.AddAlias("Tools");
    other.AddAlias("");
    system.Execute();
    // Two structures have an alias component but one element exists, so it is the text that counts
    // and not the presence of the component.
    ASSERT_EQ(Labels().size(), 1u) << "an empty name makes no label";
    WorldCanvasEntity* label = Labels().front();
    storage.ReplaceAlias("Food");
    system.Execute();
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(Labels().front(), label);
    EXPECT_EQ(label->label().Value, "Food");

    // Sets the other two conditions by hand, so that the checks below can tell clearing the name
    // bit from resetting everything: {false, true, true} must become {false, true, false}.
    label->isOnScreen(true);
    WorldCanvasExtensions::SetFlags(*label, EAliasVisibleFlag::InActionRadius, true);
    storage.ReplaceAlias("");
    system.Execute();
    EXPECT_EQ(Labels().size(), 1u);
    EXPECT_EQ(label->label().Value, "Food") << "the text stays";
    EXPECT_EQ(*label->flags().Values, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(label->isOnScreen()) << "clearing touches nothing else";
    // Named again, the same element shows the name and waits for the next projection.
    storage.ReplaceAlias("Again");
    // The on-screen bit was still true from above, so the false seen below is the system's own
    // reset when a name comes back.
    system.Execute();
    EXPECT_EQ(Labels().size(), 1u);
    EXPECT_TRUE(label->flags().IsSet(EAliasVisibleFlag::NotNullAlias));
    EXPECT_FALSE(label->isOnScreen());
}

// ---- the label

class NameLabel : public testing::Test {
protected:
    // Frames of 0.05 s of real time; the fade takes 0.2 s.
    NameLabel() {
        // The order matters: the view is built on an object in a scene, and the element has its
        // flags and label before Link, which takes the text from it.
        engine.host.AddScene("Names");
        object = &engine.host.CreateObject("StationNameEntry");
        view = &WC::BuildStationNameEntry(*object, engine.loop);
        element.AddPrefab("StationNameEntry");
        element.AddFlags(std::make_shared<std::vector<bool>>(3, false));
        element.AddLabel("Tools");
        WorldCanvasExtensions::SetFlags(element, EAliasVisibleFlag::NotNullAlias, true);
        view->Link(element);
    }
    float Opacity() const { return view->_group->Alpha(); }
    // What the on-screen pass and the action-radius system write, heard as the listeners tell it.
    void Screen(bool on) {
        // The bit is written before the view is told, because the view works out its target from
        // the element. No listener system runs in this fixture, so the call is made directly.
        element.isOnScreen(on);
        view->OnScreenChanged(element);
    }
    void Flag(EAliasVisibleFlag flag, bool value) {
        WorldCanvasExtensions::SetFlags(element, flag, value);
        view->OnFlagsChanged(element);
    }

    // At 0.05 s a frame the 0.2 s fade needs four frames. Tests that want it finished run five,
    // which leaves one to spare for rounding.
    Support::Engine::HeadlessEngine engine{0.05};
    IndexedWorldCanvas worldCanvas;
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    Platform::Engine::SceneObject* object = nullptr;
    WC::StationNameEntryBehaviour* view = nullptr;
};

TEST_F(NameLabel, LinkListensAndShowsTheNameOnABackgroundFiftyWider) {
    EXPECT_TRUE(element.onLabelChangedListener().Reference.Is(view));
    EXPECT_TRUE(element.onFlagsChangedListener().Reference.Is(view));
    EXPECT_TRUE(element.onScreenChangedListener().Reference.Is(view));
    const Platform::Ui::Label& text = *view->_text;
    EXPECT_EQ(text.Text(), "Tools");
    const float narrow = view->_background->SizeDelta().x;
    EXPECT_FLOAT_EQ(narrow, text.PreferredSize().x + 50.0f);
    // Replacing the label does not reach the view by itself here. The background is measured again
    // in OnLabelChanged, from the preferred width of the new text plus 50.
    element.ReplaceLabel("A much longer name");
    view->OnLabelChanged(element);
    EXPECT_GT(view->_background->SizeDelta().x, narrow);
    EXPECT_FLOAT_EQ(view->_background->SizeDelta().x, text.PreferredSize().x + 50.0f);
    EXPECT_FLOAT_EQ(view->Fade().Duration(), 0.2f);
    EXPECT_EQ(Opacity(), 0.0f) << "not on screen, not in the radius: hidden";
}

// Checks the rule without any fade: TargetOpacity is static and reads the element alone, so no
// frames need to run. The rows take all three conditions together, each one missing alone, and
// then screen and radius both missing.
TEST_F(NameLabel, ItShowsOnlyOnScreenInTheRadiusWithAName) {
    const struct Case {
        bool onScreen;
        bool inRadius;
        bool named;
        float opacity;
    } cases[] = {
        {true, true, true, 1.0f},  {false, true, true, 0.0f},  {true, false, true, 0.0f},
        {true, true, false, 0.0f}, {false, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        element.isOnScreen(c.onScreen);
        WorldCanvasExtensions::SetFlags(element, EAliasVisibleFlag::InActionRadius, c.inRadius);
        WorldCanvasExtensions::SetFlags(element, EAliasVisibleFlag::NotNullAlias, c.named);
        EXPECT_EQ(WC::StationNameEntryBehaviour::TargetOpacity(element), c.opacity)
            << c.onScreen << c.inRadius << c.named;
    }
}

TEST_F(NameLabel, WalkingInFadesInAndLeavingTheScreenOrClearingTheNameFadesOutWithinTheFade) {
    Screen(true);
    // The name bit is set in the constructor and the screen bit just above, so this is the last
    // condition and the one that starts the fade.
    Flag(EAliasVisibleFlag::InActionRadius, true);
    engine.loop.RunFrames(5);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
    EXPECT_TRUE(view->Fade().IsComplete());

    // The radius and name bits stay set, so the screen bit alone must turn the label off, and
    // setting it again must be enough to bring it back.
    Screen(false);
    engine.loop.RunFrames(5);
    EXPECT_FLOAT_EQ(Opacity(), 0.0f);

    Screen(true);
    engine.loop.RunFrames(5);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
    Flag(EAliasVisibleFlag::NotNullAlias, false);
    engine.loop.RunFrames(5);
    EXPECT_FLOAT_EQ(Opacity(), 0.0f);
    // It runs on real time: a paused game still finishes it.
    Flag(EAliasVisibleFlag::NotNullAlias, true);
    // With a time scale of 0 scaled time stands still, so a fade counted in game time would stay
    // at 0 here.
    engine.time.TimeScale(0.0f);
    engine.loop.RunFrames(5);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
}

TEST_F(NameLabel, AFadeTurnedBackHalfwayStartsFromTheOpacityShown) {
    Screen(true);
    Flag(EAliasVisibleFlag::InActionRadius, true);
    // Two frames are 0.1 s, half of the fade. The bounds of 0.2 and 0.8 prove it is under way
    // without tying the test to one easing curve.
    engine.loop.RunFrames(2);
    const float halfway = Opacity();
    ASSERT_GT(halfway, 0.2f);
    ASSERT_LT(halfway, 0.8f);
    Flag(EAliasVisibleFlag::InActionRadius, false);
    // The turned fade must start from the shown opacity. Starting from 1 would make the label
    // flash up before it fades.
    EXPECT_FLOAT_EQ(view->Fade().From, halfway);
    EXPECT_EQ(view->Fade().To, 0.0f);
    engine.loop.RunFrames(1);
    EXPECT_LT(Opacity(), halfway);
    EXPECT_GT(Opacity(), 0.0f) << "no jump to either end";
    // Together with the frame above this makes five, 0.25 s since the turn, so the fade back is
    // over even if it takes its full 0.2 s.
    engine.loop.RunFrames(4);
    EXPECT_FLOAT_EQ(Opacity(), 0.0f);
}

} // namespace

} // namespace StationNamesTest
