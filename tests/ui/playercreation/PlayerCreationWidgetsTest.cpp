// The character creation widgets: the colour row's marks and paints over its swatches' own
// positions, the selectors' visibility and names, the gender button's start, the preview and the
// platform's turn and swing back to rest.

#include "ui/playercreation/PlayerCreationWidgets.h"
#include "ui/playercreation/CharacterPreviewWidgets.h"

#include "creatures/views/GameBehaviours.h"
#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/Rotation.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/WidgetPanel.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace PlayerCreationWidgetsTest {

using Platform::Color;
using Platform::Engine::SceneObject;
using Ui::PlayerCreation::ColorButtonBehaviour;
using Ui::PlayerCreation::ColorButtonsBehaviour;
using Ui::Styles::ETextType;

// The fixture maps these first three to text styles. Red, Green and Blue belong to no style, so a
// swatch showing one of them must have got it from a colour list.
const Color White{1.0f, 1.0f, 1.0f, 1.0f};
const Color OrangeColor{1.0f, 0.5f, 0.0f, 1.0f};
const Color GrayColor{0.58f, 0.58f, 0.58f, 1.0f};
const Color Red{1.0f, 0.0f, 0.0f, 1.0f};
const Color Green{0.0f, 1.0f, 0.0f, 1.0f};
const Color Blue{0.0f, 0.0f, 1.0f, 1.0f};

// A swatch's scene parts, read back by the tests.
struct Swatch {
    // The pointers are borrowed from behaviours that live on scene objects; a Swatch owns nothing
    // and can be copied freely.
    ColorButtonBehaviour* button = nullptr;
    Ui::Styles::UiColoredBehaviour* frame = nullptr;
    Platform::Ui::Image* mark = nullptr;
    Platform::Ui::Image* paint = nullptr;
};

struct Widgets : Tests::WidgetPanel {
    // Fills the styles for the text types these tests switch between. This has to happen before
    // Colored hands style to a behaviour, and the constructor runs ahead of each test body.
    Widgets() {
        style.WindowStyle.LabelStyles = {
            {ETextType::White, White}, {ETextType::Orange, OrangeColor}, {ETextType::GrayBorder949494, GrayColor}};
    }

    // The object must already carry a graphic, because Target is looked up on it here. Row
    // therefore adds the Image to the frame object first.
    Ui::Styles::UiColoredBehaviour& Colored(SceneObject& object) {
        auto& colored = object.AddBehaviour<Ui::Styles::UiColoredBehaviour>();
        colored.Target = object.GetBehaviourRef<Platform::Ui::AGraphic>();
        colored.Set(style);
        return colored;
    }

    // A row named "SkinColor" of three swatches "1" to "3".
    ColorButtonsBehaviour& Row(std::vector<Swatch>& swatches, int count = 3) {
        SceneObject& object = NextBox("SkinColor");
        auto& row = object.AddBehaviour<ColorButtonsBehaviour>();
        for (int i = 1; i <= count; ++i) {
            SceneObject& box = NextBox(std::to_string(i).c_str());
            Swatch swatch;
            // The button, frame, mark and paint are all handed over before AddButton, and the row
            // is built only later by the test, so BuildHierarchy meets complete swatches.
            swatch.button = &box.AddBehaviour<ColorButtonBehaviour>();
            swatch.button->SetButton(box.AddBehaviour<Platform::Ui::Button>());
            SceneObject& frameObject = box.CreateChild("Frame");
            frameObject.AddBehaviour<Platform::Ui::Image>();
            swatch.frame = &Colored(frameObject);
            // Authored as an unchosen swatch: only a change of Selected restyles it.
            swatch.frame->Set(ETextType::GrayBorder949494);
            swatch.mark = &box.CreateChild("Mark").AddBehaviour<Platform::Ui::Image>();
            // Starts hidden, so an enabled mark in a test shows that the swatch was really
            // selected.
            swatch.mark->Enabled(false);
            swatch.paint = box.GetBehaviour<Platform::Ui::Image>();
            swatch.button->SetParts(*swatch.frame, *swatch.mark, *swatch.paint);
            // The order of these calls matters: the tests expect the swatch added first to get
            // index 0, the next 1, and so on, while the names count from 1.
            row.AddButton(*swatch.button);
            swatches.push_back(swatch);
        }
        return row;
    }

    // Throws instead of returning null, so callers can use the result directly and a mistyped path
    // fails the test with the missing name in the message.
    DuderoEntity& Find(const std::string& name) {
        DuderoEntity* element = Extensions::Find(dudero, name);
        if (element == nullptr) throw Platform::Exception("no element " + name);
        return *element;
    }

    Ui::Styles::StyleConfig style;
};

// The cases run in order on one row, so each also checks that the former mark is cleared: going
// from 0 to 2 must unmark the first swatch, and going from 2 to -1 must leave none marked. An
// index outside 0 to 2 is accepted and selects nothing.
TEST_F(Widgets, TheRowMarksOnlyTheSwatchAtItsIndex) {
    std::vector<Swatch> swatches;
    DuderoEntity* row = Row(swatches).BuildHierarchy(dudero, panel);
    Systems();
    const struct {
        std::int32_t index;
        std::vector<bool> selected;
    } cases[] = {
        {0, {true, false, false}},
        {2, {false, false, true}},
        {-1, {false, false, false}}, // a default colour missing from its list
        {3, {false, false, false}},  // past the last swatch
    };
    for (const auto& each : cases) {
        // The index is only data until Systems runs; the marks and frames are read after that.
        row->ReplaceIndex(each.index);
        Systems();
        for (std::size_t i = 0; i < swatches.size(); ++i) {
            SCOPED_TRACE("index " + std::to_string(each.index) + ", swatch " + std::to_string(i));
            const DuderoEntity& swatch = Find("Root.Panel.SkinColor." + std::to_string(i + 1));
            EXPECT_EQ(swatch.isSelected(), each.selected[i]);
            EXPECT_EQ(swatches[i].mark->Enabled(), each.selected[i]);
            EXPECT_EQ(swatches[i].frame->Type, each.selected[i] ? ETextType::Orange : ETextType::GrayBorder949494);
        }
    }
}

// Checks the state right after building, before a test writes anything: index 0, and a colour list
// with one white entry for each of the three swatches. The subscription holder on the row is
// checked as well.
TEST_F(Widgets, TheRowStartsWhiteWithEachSwatchAtItsPosition) {
    std::vector<Swatch> swatches;
    DuderoEntity* row = Row(swatches).BuildHierarchy(dudero, panel);
    Systems();
    EXPECT_EQ(row->index().Value, 0);
    EXPECT_EQ(row->colorList().List, (std::vector<Color>{White, White, White}));
    EXPECT_TRUE(row->hasCompositeDisposable());
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const DuderoEntity& swatch = Find("Root.Panel.SkinColor." + std::to_string(i + 1));
        EXPECT_EQ(swatch.index().Value, static_cast<std::int32_t>(i));
        EXPECT_TRUE(swatch.isSelectable());
        EXPECT_EQ(swatches[i].paint->GetColor(), White);
    }
    // The row's first Index marks the first swatch.
    EXPECT_TRUE(Find("Root.Panel.SkinColor.1").isSelected());
}

TEST_F(Widgets, ANewListPaintsEachSwatchByItsOwnIndexNotByItsPlace) {
    std::vector<Swatch> swatches;
    DuderoEntity* row = Row(swatches).BuildHierarchy(dudero, panel);
    Systems();
    // The swatches stand in reverse order of their positions.
    for (int i = 0; i < 3; ++i) Find("Root.Panel.SkinColor." + std::to_string(i + 1)).ReplaceIndex(2 - i);
    // Swatch "1" now has index 2 and so takes the third colour, Blue, while swatch "3" has index 0
    // and takes Red. The middle one keeps index 1 and would be Green under either rule; the outer
    // two tell the rules apart.
    row->ReplaceColorList({Red, Green, Blue});
    Systems(); // the row writes each swatch's Color
    Systems(); // the swatches paint
    EXPECT_EQ(swatches[0].paint->GetColor(), Blue);
    EXPECT_EQ(swatches[1].paint->GetColor(), Green);
    EXPECT_EQ(swatches[2].paint->GetColor(), Red);
}

// With two colours, indices 0 and 1 are covered. The third swatch has index 2, past the end of the
// list, so it is skipped and keeps the white from the starting list.
TEST_F(Widgets, AListShorterThanTheRowPaintsOnlyTheSwatchesItCovers) {
    std::vector<Swatch> swatches;
    DuderoEntity* row = Row(swatches).BuildHierarchy(dudero, panel);
    Systems();
    row->ReplaceColorList({Red, Green});
    Systems();
    Systems();
    EXPECT_EQ(swatches[0].paint->GetColor(), Red);
    EXPECT_EQ(swatches[1].paint->GetColor(), Green);
    EXPECT_EQ(swatches[2].paint->GetColor(), White);
}

TEST_F(Widgets, AnUnchangedMarkIsNotWrittenAgain) {
    std::vector<Swatch> swatches;
    DuderoEntity* row = Row(swatches).BuildHierarchy(dudero, panel);
    Systems();
    // A swatch's own change of style shows whether its Selected was written: set it by hand and
    // see the row leave it alone when its value already agrees.
    swatches[1].frame->Set(ETextType::Orange);
    // Writes the value the row already holds. The second swatch should be unselected and is, so
    // nothing is written to it; a repeated false would have restyled its frame to GrayBorder949494
    // and lost the orange set by hand.
    row->ReplaceIndex(0);
    Systems();
    EXPECT_EQ(swatches[1].frame->Type, ETextType::Orange);
    EXPECT_EQ(swatches[0].frame->Type, ETextType::Orange);
}

// The row needs the parent's subscription holder, which this newly created panel lacks, unlike the
// fixture's own panel used in the other tests.
TEST_F(Widgets, ARowRefusesAParentWithoutSubscriptions) {
    std::vector<Swatch> swatches;
    ColorButtonsBehaviour& row = Row(swatches);
    DuderoEntity* bare = Extensions::Create(dudero, *root, "Bare", EUiType::Panel);
    EXPECT_THROW(row.BuildHierarchy(dudero, bare), Platform::Exception);
    // The refusal must leave nothing behind: a null result shows that no row element stays
    // registered under the bare panel.
    EXPECT_EQ(Extensions::Find(dudero, "Root.Bare.SkinColor"), nullptr);
}

// Selectors and gender buttons ---------------------------------------------------------------------

struct Selector {
    // Both pointers are borrowed from the scene; object is kept so that a test can compare its
    // active state with the element's Visible flag.
    Ui::PlayerCreation::SelectorBehaviour* selector = nullptr;
    SceneObject* object = nullptr;
};

struct Selectors : Widgets {
    // Builds the parts but not the element. The active state is set before returning because the
    // test calls BuildHierarchy afterwards, and Visible takes its first value from the object.
    Selector Make(const char* name, bool active) {
        SceneObject& object = NextBox(name);
        auto& selector = object.AddBehaviour<Ui::PlayerCreation::SelectorBehaviour>();
        auto& label = object.CreateChild("Index").AddBehaviour<Dudero::TextWidget>();
        auto& incrementObject = object.CreateChild("Increment");
        auto& increment = incrementObject.AddBehaviour<Dudero::ButtonWidget>();
        increment.SetButton(incrementObject.AddBehaviour<Platform::Ui::Button>());
        auto& decrementObject = object.CreateChild("Decrement");
        auto& decrement = decrementObject.AddBehaviour<Dudero::ButtonWidget>();
        decrement.SetButton(decrementObject.AddBehaviour<Platform::Ui::Button>());
        selector.SetParts(label, increment, decrement);
        object.SetActive(active);
        return {&selector, &object};
    }
};

TEST_F(Selectors, ASelectorNamesItselfThenItsLabelAndButtons) {
    Selector hair = Make("HairStyle", true);
    std::vector<std::string> names;
    hair.selector->BuildNames(names, "Root.CreateCharacter");
    EXPECT_EQ(names, (std::vector<std::string>{"Root.CreateCharacter.HairStyle", "Root.CreateCharacter.HairStyle.Index",
                                               "Root.CreateCharacter.HairStyle.Increment",
                                               "Root.CreateCharacter.HairStyle.Decrement"}));
    // BuildNames fills the caller's vector, so it is emptied to make front() the first name of the
    // second call. With an empty parent path the name must come out as "HairStyle", without a
    // leading dot.
    names.clear();
    hair.selector->BuildNames(names, "");
    EXPECT_EQ(names.front(), "HairStyle");
}

// Runs both ways round: an active object must give a visible element and then be hidden through
// it, and an inactive one the reverse. The later flip shows that after building, the flag drives
// the object.
TEST_F(Selectors, VisibleStartsFromTheObjectAndThenDrivesIt) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        // Both selectors are built under the same panel of one fixture, so they need different
        // names for their elements to be told apart.
        Selector beard = Make(active ? "BeardStyle" : "HiddenStyle", active);
        DuderoEntity* element = beard.selector->BuildHierarchy(dudero, panel);
        Systems();
        EXPECT_EQ(element->isVisible(), active);
        EXPECT_EQ(element->index().Value, 0);
        EXPECT_TRUE(element->hasCompositeDisposable());
        const std::string base = element->name().Value;
        EXPECT_NE(Extensions::Find(dudero, base + ".Index"), nullptr);
        EXPECT_NE(Extensions::Find(dudero, base + ".Increment"), nullptr);
        EXPECT_NE(Extensions::Find(dudero, base + ".Decrement"), nullptr);
        element->isVisible(!active);
        Systems();
        EXPECT_EQ(beard.object->ActiveSelf(), !active);
    }
    // The selector without label and buttons follows the same rule, tried here from the hidden
    // side: inactive gives false, and writing true activates the object.
    SceneObject& blank = NextBox("EmptySelector");
    auto& empty = blank.AddBehaviour<Ui::PlayerCreation::EmptySelectorBehaviour>();
    blank.SetActive(false);
    DuderoEntity* element = empty.BuildHierarchy(dudero, panel);
    Systems();
    EXPECT_FALSE(element->isVisible());
    element->isVisible(true);
    Systems();
    EXPECT_TRUE(blank.ActiveSelf());
}

// Boolean stands for chosen and starts as true, so a button looks chosen until something writes
// false. Both the highlight and the text style must follow it in each direction.
TEST_F(Widgets, AGenderButtonStartsChosenUntilTheScreenWritesIt) {
    SceneObject& object = NextBox("GenderMale");
    auto& button = object.AddBehaviour<Ui::PlayerCreation::GenderButtonBehaviour>();
    button.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    SceneObject& highlight = object.CreateChild("Highlight");
    // Switched off by hand first, so finding it active after the build proves that the starting
    // value was applied and not merely left as authored.
    highlight.SetActive(false);
    Ui::Styles::UiColoredBehaviour& colored = Colored(object);
    button.SetParts(highlight, colored);
    DuderoEntity* element = button.BuildHierarchy(dudero, panel);
    Systems();
    EXPECT_TRUE(element->boolean().Value);
    EXPECT_TRUE(highlight.ActiveSelf());
    EXPECT_EQ(colored.Type, ETextType::Orange);
    element->ReplaceBoolean(false);
    Systems();
    EXPECT_FALSE(highlight.ActiveSelf());
    EXPECT_EQ(colored.Type, ETextType::GrayBorder949494);
}

// Preview and platform -----------------------------------------------------------------------------

struct Preview : Widgets {
    // Ties the scheduler to the end of a frame, so scheduled waits move on only through RunFrame.
    // Calling Systems alone applies element changes but lets no waiting check run.
    Preview() {
        engine.loop.OnFrameEnd().Subscribe([this] { scheduler.Update(); });
    }

    // This function shares its name with the Platform namespace. That works because name lookup
    // before a :: ignores functions, so Platform::Tween in this struct still means the namespace.
    Ui::PlayerCreation::RotatePlatformBehaviour& Platform(SceneObject& object, bool reset) {
        auto& rotate = object.AddBehaviour<Ui::PlayerCreation::RotatePlatformBehaviour>(
            Ui::PlayerCreation::RotatePlatformBehaviourNeeds{tweens, scheduler, engine.time});
        // Remembers the stand of the latest call, and that is the one Yaw reads; a test that made
        // two platforms would see only the second.
        platform = &object.CreateChild("Stand");
        rotate.SetPlatform(*platform);
        // The first value is degrees for each unit of Float: an input of 10 turns the stand by 20.
        // The two halves are seconds, for the wait between checks and for the swing back. Frame
        // counts in the tests below depend on these numbers.
        rotate.Tuning(2.0f, 0.5f, reset, 0.5f);
        return rotate;
    }

    // The platform's yaw in degrees, in [0, 360).
    float Yaw() const { return Platform::Tween::ToEuler(platform->LocalRotation()).y; }

    // 0.1 s of real time a frame.
    void Frames(int count) {
        // Systems goes first so that values a test has just written take effect before time moves
        // on.
        for (int i = 0; i < count; ++i) {
            Systems();
            engine.loop.RunFrame();
        }
    }

    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    SceneObject* platform = nullptr;
};

// Starts with the first figure although no index was written. Index 1 then sends the first figure
// far away to (100000, 100000, 0) and brings the second to the origin, so figures are shown and
// hidden by position.
TEST_F(Preview, ThePreviewTakesBackATrueBooleanAndShowsTheFigureAtIndex) {
    SceneObject& object = NextBox("Preview");
    auto& preview = object.AddBehaviour<Ui::PlayerCreation::CharacterPreviewBehaviour>();
    std::vector<SceneObject*> figures;
    for (const char* name : {"Male", "Female"}) {
        SceneObject& figure = object.CreateChild(name);
        preview.AddCharacter(figure.AddBehaviour<Ecs::Games::Behaviours::PlayerBehaviour>());
        figures.push_back(&figure);
    }
    SceneObject& rotateObject = NextBox("Rotate");
    // Must come before BuildHierarchy: the test never builds the platform itself, yet expects its
    // element to exist once the preview is built.
    preview.SetRotate(Platform(rotateObject, false));
    DuderoEntity* element = preview.BuildHierarchy(dudero, panel);
    Systems();
    // The platform is the preview's sibling.
    EXPECT_NE(Extensions::Find(dudero, "Root.Panel.Rotate"), nullptr);
    EXPECT_EQ(preview.CurrentCharacter(), figures[0]->GetBehaviour<Ecs::Games::Behaviours::PlayerBehaviour>());
    // A true written from outside does not last: one run of Systems turns it back to false.
    element->ReplaceBoolean(true);
    Systems();
    EXPECT_FALSE(element->boolean().Value);
    element->ReplaceIndex(1);
    Systems();
    EXPECT_EQ(figures[0]->LocalPosition(), (Platform::Vector3{100000.0f, 100000.0f, 0.0f}));
    EXPECT_EQ(figures[1]->LocalPosition(), (Platform::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(preview.CurrentCharacter(), figures[1]->GetBehaviour<Ecs::Games::Behaviours::PlayerBehaviour>());
}

// Index 2 has no figure to point at in an empty list. Building and writing the index must both get
// through, and the current character stays null.
TEST_F(Preview, APreviewWithoutFiguresStillBuildsAndMovesNothing) {
    SceneObject& object = NextBox("Preview");
    auto& preview = object.AddBehaviour<Ui::PlayerCreation::CharacterPreviewBehaviour>();
    DuderoEntity* element = preview.BuildHierarchy(dudero, panel);
    ASSERT_NE(element, nullptr);
    element->ReplaceIndex(2);
    Systems();
    EXPECT_EQ(preview.CurrentCharacter(), nullptr);
}

// Inputs add to the turn already made: 10 gives 20 degrees, then 5 adds 10 more, 30 in all.
// Systems runs after each write so that both are applied.
TEST_F(Preview, FloatTurnsThePlatformAboutItsUpAxisBySensitivity) {
    SceneObject& object = NextBox("Rotate");
    DuderoEntity* element = Platform(object, false).BuildHierarchy(dudero, panel);
    Systems();
    element->ReplaceFloat(10.0f);
    Systems();
    element->ReplaceFloat(5.0f);
    Systems();
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
    // Without the reset it stays turned.
    Frames(20);
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
}

// Twenty units make 40 degrees. Holding Boolean true for 2 s, four times the half-second wait,
// must leave the stand turned and the check still pending. Only after Boolean goes false may the
// swing begin.
TEST_F(Preview, ThePlatformSwingsBackAfterAPauseButNotWhileAFingerIsDown) {
    SceneObject& object = NextBox("Rotate");
    auto& rotate = Platform(object, true);
    DuderoEntity* element = rotate.BuildHierarchy(dudero, panel);
    element->ReplaceBoolean(true);
    element->ReplaceFloat(20.0f);
    Systems();
    EXPECT_TRUE(rotate.IsWaiting());
    Frames(20); // two seconds with the finger down
    EXPECT_NEAR(Yaw(), 40.0f, 1e-3f);
    EXPECT_TRUE(rotate.IsWaiting());
    element->ReplaceBoolean(false);
    // Six frames are 0.6 s, enough for a check that comes round each half second to fall within
    // them wherever the last one fell.
    Frames(6); // the next check finds the finger up and the last input long past
    EXPECT_FALSE(rotate.IsWaiting());
    // Ten frames give a full second, twice the length of the swing, so it has ended even if it
    // started late in the previous step.
    Frames(10); // the half-second swing
    // A rotation with w of 1 is no rotation about any axis. Comparing the yaw with 0 would be
    // fragile here, since a tiny negative angle reads as almost 360.
    EXPECT_NEAR(Platform::Engine::PoseOf(*platform).rotation.w, 1.0f, 1e-4f);
}

TEST_F(Preview, InputDuringTheSwingStopsItWhereItIs) {
    SceneObject& object = NextBox("Rotate");
    auto& rotate = Platform(object, true);
    DuderoEntity* element = rotate.BuildHierarchy(dudero, panel);
    element->ReplaceFloat(45.0f); // 90 degrees
    // Eight frames are 0.8 s. With the swing starting at about 0.5 s and lasting 0.5 s, the stand
    // is caught partway between 90 degrees and rest.
    Frames(8);                    // the check at 0.5 s starts the swing
    const float during = Yaw();
    // Both bounds are asserted because a stand already at rest, or one still at the full 90
    // degrees, would make the stop below prove nothing.
    ASSERT_GT(during, 0.5f);
    ASSERT_LT(during, 89.5f);
    // A Float of 0 turns the stand by 0 times 2, so the angle is not changed by the input itself,
    // but it still counts as input and ends the swing.
    element->ReplaceFloat(0.0f);
    Systems();
    const float stopped = Yaw();
    // These 0.3 s would have been enough to finish the interrupted swing, so an unchanged yaw
    // shows that it stopped. They are also shorter than the half-second wait, so a new swing
    // cannot have started yet.
    Frames(3);
    EXPECT_NEAR(Yaw(), stopped, 1e-3f);
}

} // namespace PlayerCreationWidgetsTest
