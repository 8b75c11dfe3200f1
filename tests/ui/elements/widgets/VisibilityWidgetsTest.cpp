// The visibility widgets: shown and hidden, by Boolean, by group and by Index, the real-time fade
// and its input switch, the alpha, the level-driven lists and the element groups.

#include "ui/elements/widgets/VisibilityWidgets.h"

#include "WidgetPanel.h"
#include "platform/core/Exception.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;

// The inherited panel hosts the widgets, while the objects they switch come from Objects. Writing
// to an element changes nothing on screen until Systems() runs, and a fade then moves only with
// the frames of the engine loop.
struct Visibility : Tests::WidgetPanel {
    // Whether each object is active by its own switch.
    static std::vector<bool> Shown(const std::vector<SceneObject*>& objects) {
        std::vector<bool> shown;
        for (const SceneObject* object : objects) shown.push_back(object->ActiveSelf());
        return shown;
    }

    // These are bare objects on the canvas, outside the panel and without widgets or elements. The
    // names are the prefix and a number from 0, and the canvas object owns what the pointers refer
    // to.
    std::vector<SceneObject*> Objects(const char* prefix, int count) {
        std::vector<SceneObject*> objects;
        for (int i = 0; i < count; ++i) {
            objects.push_back(&canvasObject->CreateChild(std::string(prefix) + std::to_string(i)));
        }
        return objects;
    }

    // A fading widget on an active box whose canvas group starts at alpha.
    Dudero::FadeVisibleWidget& Fading(const char* name, float alpha) {
        // The canvas group has to be on the object before OnValidate, which is called by hand here
        // so that the widget picks the group up. A fade built without one is refused.
        SceneObject& object = NextBox(name);
        object.AddBehaviour<Platform::Ui::CanvasGroup>().Alpha(alpha);
        auto& widget = object.AddBehaviour<Dudero::FadeVisibleWidget>(engine.loop);
        widget.OnValidate();
        return widget;
    }

    // Works only for a widget whose object carries a canvas group; there is no check for a missing
    // one.
    static Platform::Ui::CanvasGroup& Group(const Dudero::AWidget& widget) {
        return *widget.Owner().GetBehaviourRef<Platform::Ui::CanvasGroup>();
    }
};

TEST_F(Visibility, VisibleSwitchesTheObjectAndBooleanSwitchesBothAtOnce) {
    auto& plain = NextBox("Plain").AddBehaviour<Dudero::VisibleWidget>();
    DuderoEntity* plainElement = plain.BuildHierarchy(dudero, panel);
    EXPECT_EQ(plainElement->uiType().Value, EUiType::Widget);
    plainElement->isVisible(false);
    Systems();
    EXPECT_FALSE(plain.Owner().ActiveSelf());

    SceneObject& hidden = NextBox("Hidden");
    // Switched off before the build, because the build takes the Boolean's first value from the
    // object's state.
    hidden.SetActive(false);
    auto& driven = hidden.AddBehaviour<Dudero::VisibleBooleanWidget>();
    DuderoEntity* element = driven.BuildHierarchy(dudero, panel);
    EXPECT_FALSE(element->boolean().Value); // the object's own authored state
    Systems();
    element->ReplaceBoolean(true);
    Systems();
    // One write of Boolean moves both the element's visible flag and the object's own switch.
    EXPECT_TRUE(element->isVisible());
    EXPECT_TRUE(hidden.ActiveSelf());

    auto objects = Objects("Part", 3);
    auto& group = NextBox("Parts").AddBehaviour<Dudero::VisibleBooleanGroupWidget>();
    for (SceneObject* object : objects) group.AddObject(*object);
    DuderoEntity* groupElement = group.BuildHierarchy(dudero, panel);
    // False comes first and true second, so the objects are switched off and then back on by the
    // same widget.
    for (const bool on : {false, true}) {
        groupElement->ReplaceBoolean(on);
        Systems();
        EXPECT_EQ(Shown(objects), std::vector<bool>(3, on));
    }
}

TEST_F(Visibility, AnIndexShowsExactlyItsGroupAndRefusesOneOutsideTheList) {
    auto objects = Objects("Tab", 4);
    // An object in two entries shows why hiding must come before showing: if entry 1 were hidden
    // after entry 0 was shown, this one would vanish with it.
    SceneObject* shared = objects[3]; // listed under 0 and 1
    auto& widget = NextBox("Tabs").AddBehaviour<Dudero::VisibleIndexGroupWidget>();
    widget.AddEntry({0, {objects[0]->GetRef(), shared->GetRef()}});
    widget.AddEntry({1, {objects[1]->GetRef(), shared->GetRef()}});
    widget.AddEntry({2, {objects[2]->GetRef()}});
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    const struct {
        std::int32_t index;
        std::vector<bool> shown;
    } cases[] = {
        {1, {false, true, false, true}},
        {2, {false, false, true, false}},
        {0, {true, false, false, true}},
    };
    // From 1 to 2 the shared object goes dark, and from 2 to 0 it returns, while the object of the
    // previous index is hidden each time.
    for (const auto& c : cases) {
        element->ReplaceIndex(c.index);
        Systems();
        EXPECT_EQ(Shown(objects), c.shown) << c.index;
    }
    // 3 is one past the last entry and -1 one before the first, so both edges of the list are
    // tried.
    for (const std::int32_t outside : {3, -1}) {
        // Switching everything on again means that the check for hidden objects can only pass
        // through what this call does.
        for (SceneObject* object : objects) object->SetActive(true);
        element->ReplaceIndex(outside);
        try {
            // The handler is called directly instead of through Systems(), so its exception
            // arrives here and can be caught.
            widget.OnIndexChanged(*element);
            // ADD_FAILURE, unlike FAIL, doesn't leave the test, so the second index is still
            // tried.
            ADD_FAILURE() << outside << " was taken";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find("no entry at index " + std::to_string(outside)), std::string::npos)
                << error.what();
        }
        // A refused index still has an effect: the objects were hidden before the exception was
        // thrown, and they stay hidden.
        EXPECT_EQ(Shown(objects), std::vector<bool>(4, false)) << outside; // hidden first
    }
}

TEST_F(Visibility, AFadeChangedMidwayEndsWhenTheFirstWouldHave) {
    auto& widget = Fading("Hint", 1.0f);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_TRUE(element->isVisible());
    Systems();
    // Two frames of 0.1 s cover the 0.2 s fade, so the timing below starts from a finished fade at
    // full alpha.
    engine.loop.RunFrames(2); // the fade the build began runs out
    ASSERT_TRUE(widget.Fade().IsComplete());
    ASSERT_EQ(Group(widget).Alpha(), 1.0f);

    element->isVisible(false);
    Systems();
    engine.loop.RunFrame(); // 0.1 s into the 0.2 s fade
    EXPECT_FLOAT_EQ(Group(widget).Alpha(), 0.5f);
    // The turned fade gets only the time that was left. It has 0.1 s to climb from 0.5 back to 1,
    // so it is done 0.2 s after the first change and not 0.3 s.
    element->isVisible(true);
    Systems();
    engine.loop.RunFrame(); // 0.2 s after the first change
    // An exact comparison is right here, since a finished fade sits on its end value; the midway
    // value above allows for rounding.
    EXPECT_EQ(Group(widget).Alpha(), 1.0f);
    EXPECT_TRUE(widget.Fade().IsComplete());
    EXPECT_TRUE(widget.Owner().ActiveSelf()); // never switched off
}

TEST_F(Visibility, AFadeRunsOnRealTimeAtTimeScaleZeroAndFloatSetsItsLength) {
    auto& widget = Fading("Paused", 1.0f);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    Systems();
    // With the time scale at zero, a fade on scaled time would stand still. This one has to keep
    // moving with the frames.
    engine.time.TimeScale(0.0f);
    // The Float is the fade's length in seconds and is written before the same run that starts the
    // fade. After one frame, 0.1 of 0.4 s has passed, which leaves 0.75 of the alpha.
    element->AddFloat(0.4f);
    element->isVisible(false);
    Systems();
    EXPECT_EQ(widget.Fade().Duration(), 0.4f);
    engine.loop.RunFrame();
    EXPECT_FLOAT_EQ(Group(widget).Alpha(), 0.75f);
    engine.loop.RunFrames(3);
    EXPECT_EQ(Group(widget).Alpha(), 0.0f);
    // A finished fade-out leaves the object active: it is hidden by its alpha alone.
    EXPECT_TRUE(widget.Owner().ActiveSelf());
    // Float 0 is held at the floor.
    element->ReplaceFloat(0.0f);
    // No change of visibility goes with this write: the Float by itself is enough to set the
    // fade's length.
    Systems();
    EXPECT_EQ(widget.Fade().Duration(), 0.02f);
}

TEST_F(Visibility, InputPassesOnlyAboveOneHundredthOfAlpha) {
    // Halfway through the fade, 0.02 has sunk to 0.01, which is not above the limit, so input is
    // off. 0.03 has sunk to 0.015, so input still passes. From 0 towards 1 the alpha is 0.5, and
    // input is already on before the fade ends.
    const struct {
        float authored;
        bool visible;
        float halfway;
        bool interactable;
    } cases[] = {
        {0.02f, false, 0.01f, false},
        {0.03f, false, 0.015f, true},
        {0.0f, true, 0.5f, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        auto& widget = Fading(("Fade" + std::to_string(n++)).c_str(), c.authored);
        DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
        Systems();
        // No frame has run since the build, so the fade starts from the authored alpha and one
        // frame brings it to its middle.
        element->isVisible(c.visible);
        Systems();
        engine.loop.RunFrame();
        EXPECT_FLOAT_EQ(Group(widget).Alpha(), c.halfway) << c.authored;
        EXPECT_EQ(Group(widget).Interactable(), c.interactable) << c.authored;
        engine.loop.RunFrame();
        // After the second frame the alpha is 0 or 1, so the input switch agrees with the visible
        // flag.
        EXPECT_EQ(Group(widget).Interactable(), c.visible) << c.authored;
    }
}

TEST_F(Visibility, AnElementAuthoredTransparentStartsHidden) {
    auto& widget = Fading("Toast", 0.0f);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Read before the systems run: the build itself takes the hidden state from the authored alpha
    // of 0.
    EXPECT_FALSE(element->isVisible());
    Systems(); // turns back the fade-in the base build began
    // Three frames last 0.3 s, longer than the 0.2 s fade, so a fade-in left running would have
    // reached full alpha by now.
    engine.loop.RunFrames(3);
    EXPECT_EQ(Group(widget).Alpha(), 0.0f);
    EXPECT_FALSE(Group(widget).Interactable());
    EXPECT_TRUE(widget.Owner().ActiveSelf());
}

TEST_F(Visibility, AFadeWithoutItsCanvasGroupIsRefused) {
    // Neither a canvas group nor a call to OnValidate, so the widget reaches the build with
    // nothing to fade.
    auto& widget = NextBox("Bare").AddBehaviour<Dudero::FadeVisibleWidget>(engine.loop);
    try {
        widget.BuildHierarchy(dudero, panel);
        FAIL() << "built";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("'Bare' has no _group"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Extensions::Find(dudero, "Root.Panel.Bare"), nullptr);
}

TEST_F(Visibility, AnAlphaIsHeldWithinZeroAndOne) {
    SceneObject& object = NextBox("Shade");
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    auto& widget = object.AddBehaviour<Dudero::CanvasGroupWidget>();
    widget.OnValidate();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Gives the element its Float; the rows below then replace it.
    element->AddFloat(0.0f);
    const struct {
        float value;
        float alpha;
    } cases[] = {{1.7f, 1.0f}, {-0.3f, 0.0f}, {0.25f, 0.25f}};
    // 1.7 is held at 1 and -0.3 at 0, while 0.25 passes unchanged. The Float itself may lie
    // outside the range; the group's alpha may not.
    for (const auto& c : cases) {
        element->ReplaceFloat(c.value);
        Systems();
        EXPECT_EQ(group.Alpha(), c.alpha) << c.value;
    }
}

TEST_F(Visibility, LevelEnablesOneListWhileBooleanHolds) {
    auto objects = Objects("Slot", 3);
    auto& widget = NextBox("Slots").AddBehaviour<Dudero::GroupEnablerWidget>();
    widget.AddList({{objects[0]->GetRef()}});
    widget.AddList({{objects[1]->GetRef()}});
    widget.AddList({{objects[2]->GetRef()}});
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Container);
    EXPECT_TRUE(element->boolean().Value);
    Systems();
    // The steps build on each other. Level 2 written while Boolean is false shows nothing, and
    // turning Boolean on doesn't bring it back; writing the same 2 again does. A Level outside the
    // lists, -1 or 9, hides the objects without an exception.
    const struct {
        const char* write;
        std::int32_t value;
        std::vector<bool> shown;
    } steps[] = {
        {"Level", 1, {false, true, false}},  {"Boolean", 0, {false, false, false}},
        {"Level", 2, {false, false, false}}, {"Boolean", 1, {false, false, false}}, // waits for a Level
        {"Level", 2, {false, false, true}},  {"Level", -1, {false, false, false}},
        {"Level", 0, {true, false, false}},  {"Level", 9, {false, false, false}},
    };
    for (const auto& step : steps) {
        if (std::string(step.write) == "Level") {
            element->ReplaceLevel(step.value);
        } else {
            element->ReplaceBoolean(step.value != 0);
        }
        Systems();
        EXPECT_EQ(Shown(objects), step.shown) << step.write << " " << step.value;
    }
}

TEST_F(Visibility, AGroupBuildsItsChildrenUnderItselfOrStraightUnderItsParent) {
    for (const bool toParent : {false, true}) {
        SceneObject& object = NextBox(toParent ? "Flat" : "Nested");
        auto& group = object.AddBehaviour<Dudero::GroupWidget>();
        // Has to be set before the build, which decides by it whether the group gets an element of
        // its own.
        group.BuildToParent(toParent);
        auto& child = object.CreateChild(toParent ? "FlatChild" : "NestedChild").AddBehaviour<Dudero::VisibleWidget>();
        group.AddChild(child);
        // The result is null in both modes, even when the group did build an element, so callers
        // have to find it by its path.
        EXPECT_EQ(group.BuildHierarchy(dudero, panel), nullptr);
        if (toParent) {
            // Built to the parent, the group leaves no level in the path: the child hangs directly
            // under the panel.
            EXPECT_EQ(Extensions::Find(dudero, "Root.Panel.Flat"), nullptr);
            EXPECT_NE(Extensions::Find(dudero, "Root.Panel.FlatChild"), nullptr);
        } else {
            DuderoEntity* own = Extensions::Find(dudero, "Root.Panel.Nested");
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->uiType().Value, EUiType::Container);
            EXPECT_NE(Extensions::Find(dudero, "Root.Panel.Nested.NestedChild"), nullptr);
        }
    }
}

TEST_F(Visibility, CollectingChildrenSkipsWhatAnotherGroupListsAndInactiveObjects) {
    SceneObject& object = NextBox("Outer");
    auto& outer = object.AddBehaviour<Dudero::GroupWidget>();
    auto& first = object.CreateChild("First").AddBehaviour<Dudero::VisibleWidget>();
    SceneObject& off = object.CreateChild("Off");
    off.AddBehaviour<Dudero::VisibleWidget>();
    off.SetActive(false);
    SceneObject& innerObject = object.CreateChild("Inner");
    auto& inner = innerObject.AddBehaviour<Dudero::GroupWidget>();
    auto& listed = innerObject.CreateChild("Listed").AddBehaviour<Dudero::VisibleWidget>();
    // Must come before the collection below, since being listed by Inner is what keeps this widget
    // out of Outer's children.
    inner.AddChild(listed);
    // Outer takes First and the group Inner itself, in the order they were created. Off is left
    // out as inactive, and Listed because Inner already has it; taking it too would give it two
    // parents.
    outer.CollectDuderosInChildren();
    std::vector<const Dudero::AUiElementBehaviour*> children;
    for (const auto& child : outer.Children()) children.push_back(child.Get());
    EXPECT_EQ(children, (std::vector<const Dudero::AUiElementBehaviour*>{&first, &inner}));
}

} // namespace
