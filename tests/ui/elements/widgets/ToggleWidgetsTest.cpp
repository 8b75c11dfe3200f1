// The toggles: the gradient toggle, the static group's choice through Index, Level and Changed, its
// members' taps, the fading member, and the group it refuses.

#include "ui/elements/widgets/ToggleWidgets.h"

#include "WidgetPanel.h"
#include "platform/core/Exception.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Platform::Engine::SceneObject;

// A member that writes down what the group asks of it.
class RecordingToggle final : public Dudero::StaticToggleButtonWidget {
public:
    // The override only records: it never calls the base, so no graphic changes, and the list
    // keeps the calls in the order they came. Tests compare the whole list, so one extra call
    // fails them as surely as a missing one.
    void SetSelected(bool isSelected, bool animate) override { calls.emplace_back(isSelected, animate); }
    std::vector<std::pair<bool, bool>> calls;
};

// Widgets are built under the inherited panel. Writes and taps then take effect when Systems()
// runs, which is why the tests call it between an action and its check.
struct Toggles : Tests::WidgetPanel {
    // A group of three recording members, each on a tappable box with its own engine button.
    Dudero::StaticToggleGroupWidget& Group(std::vector<RecordingToggle*>& members) {
        // The member boxes come from NextBox, not from CreateChild on the group's object, so
        // AddPart is what ties a member to the group. The order of these calls sets the index:
        // Weapons 0, Clothes 1, Food 2.
        SceneObject& object = NextBox("Tabs");
        auto& group = object.AddBehaviour<Dudero::StaticToggleGroupWidget>();
        for (const char* name : {"Weapons", "Clothes", "Food"}) {
            SceneObject& box = NextBox(name);
            auto& member = box.AddBehaviour<RecordingToggle>();
            // The button sits on the member's own box, so a tap on the member's Owner() lands on
            // it.
            member.SetButton(box.AddBehaviour<Platform::Ui::Button>());
            group.AddPart(member);
            // The box owns the member; the vector only borrows it, so these pointers hold only
            // while the scene objects live.
            members.push_back(&member);
        }
        return group;
    }

    // Clears what the members wrote down so far.
    static void Forget(std::vector<RecordingToggle*>& members) {
        // Call this after the runs whose calls don't matter. Otherwise the exact list comparisons
        // would also see the calls made by the build.
        for (RecordingToggle* member : members) member->calls.clear();
    }
};

TEST_F(Toggles, AGroupStartsWithNothingChosen) {
    std::vector<RecordingToggle*> members;
    DuderoEntity* element = Group(members).BuildHierarchy(dudero, panel);
    ASSERT_EQ(element, Extensions::Find(dudero, "Root.Panel.Tabs"));
    // -1 stands for no choice, both in Index and in Level.
    EXPECT_EQ(element->index().Value, -1);
    EXPECT_EQ(element->level().Value, -1);
    EXPECT_TRUE(element->hasOnChangeSubscribers());
    EXPECT_TRUE(element->hasCompositeDisposable()); // the panel's, shared with the members
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i]->Index(), static_cast<std::int32_t>(i));
        // The build alone, with no Systems() run yet, tells each member once that it is
        // unselected, and without animation.
        EXPECT_EQ(members[i]->calls, (std::vector<std::pair<bool, bool>>{{false, false}}));
    }
    // The members have no element of their own.
    EXPECT_EQ(Extensions::Find(dudero, "Root.Panel.Tabs.Weapons"), nullptr);
}

TEST_F(Toggles, IndexWritesSelectAMemberAndReportEachNewChoiceOnce) {
    std::vector<RecordingToggle*> members;
    DuderoEntity* element = Group(members).BuildHierarchy(dudero, panel);
    int changes = 0;
    Extensions::SubscribeOnChange(*element, [&changes](DuderoEntity&) { ++changes; });
    // This run settles what the build left pending, so that Forget below clears it and the rows
    // start from an empty record.
    Systems();
    Forget(members);
    const struct {
        std::int32_t index;
        // An empty list differs from three times false: the first expects no call at all, the
        // second expects each member to be told once that it is unselected.
        std::vector<bool> selected; // empty: no member is asked
        bool changed;
        std::int32_t level;
    } writes[] = {
        {2, {false, false, true}, true, 2},
        {2, {false, false, true}, false, 2}, // the same choice again: reselected, not reported
        {-1, {false, false, false}, true, -1},
        {-5, {}, false, -1},
        {7, {false, false, false}, true, 7},
    };
    // The rows share one element, so their order matters. After 2 is chosen, -1 clears it; -5 is
    // then ignored and Level stays -1; 7 has no member, yet it unselects the three, moves Level to
    // 7 and counts as a change.
    for (const auto& write : writes) {
        element->ReplaceIndex(write.index);
        Systems();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (write.selected.empty()) {
                EXPECT_TRUE(members[i]->calls.empty()) << write.index;
            } else {
                // Exactly one call per member, animated, unlike the unanimated call of the build.
                EXPECT_EQ(members[i]->calls, (std::vector<std::pair<bool, bool>>{{write.selected[i], true}}))
                    << write.index << " member " << i;
            }
        }
        // Checked between the two runs: the first run raises Changed, and the second tells the
        // listeners and takes it down again.
        EXPECT_EQ(element->isChanged(), write.changed) << write.index;
        EXPECT_EQ(element->level().Value, write.level) << write.index;
        // The listeners run after the subscribers: the next run reports it, once.
        Systems();
        EXPECT_EQ(changes, write.changed ? 1 : 0) << write.index;
        EXPECT_FALSE(element->isChanged());
        // The counter and the records go back to empty, so each row's counts are its own.
        changes = 0;
        Forget(members);
    }
}

TEST_F(Toggles, ATapChoosesAMemberAndATapOnTheChosenOneOnlyReselects) {
    std::vector<RecordingToggle*> members;
    DuderoEntity* element = Group(members).BuildHierarchy(dudero, panel);
    int changes = 0;
    Extensions::SubscribeOnChange(*element, [&changes](DuderoEntity&) { ++changes; });
    Systems();
    driver.Tap(members[1]->Owner());
    // Two runs, as for an index write: a change raised in one run is reported to the listeners in
    // the next.
    Systems();
    Systems();
    EXPECT_EQ(element->index().Value, 1);
    EXPECT_EQ(element->level().Value, 1);
    EXPECT_EQ(changes, 1);
    Forget(members);
    driver.Tap(members[1]->Owner());
    Systems();
    Systems();
    // The counter was not reset after the first tap, so 1 here means that the second tap added no
    // report.
    EXPECT_EQ(changes, 1);
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i]->calls, (std::vector<std::pair<bool, bool>>{{i == 1, true}})) << i;
    }
}

TEST_F(Toggles, AGroupElementThatWentLeavesItsMembersTapsWithoutEffect) {
    std::vector<RecordingToggle*> members;
    DuderoEntity* element = Group(members).BuildHierarchy(dudero, panel);
    Systems();
    // The group's element goes first: the member forgets it.
    element->Destroy();
    // The member and its button still exist and still take the tap; only the group's element is
    // gone. The tap and the run after it must get by without that element.
    driver.Tap(members[0]->Owner());
    Systems();
    EXPECT_EQ(Extensions::Find(dudero, "Root.Panel.Tabs"), nullptr);
}

TEST_F(Toggles, AGroupWithAPartThatIsNoMemberIsRefused) {
    SceneObject& object = NextBox("Mixed");
    auto& group = object.AddBehaviour<Dudero::StaticToggleGroupWidget>();
    // It derives from the part base, so AddPart accepts it, but it is no StaticToggleButtonWidget.
    // AddPart is called outside the try block, so the refusal has to come from BuildHierarchy.
    class OtherPart final : public Dudero::AWidgetPart {
    public:
        DuderoEntity* BuildEntity(DuderoEntity&) override { return nullptr; }
    };
    group.AddPart(NextBox("Stranger").AddBehaviour<OtherPart>());
    try {
        group.BuildHierarchy(dudero, panel);
        FAIL() << "built";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("'Stranger' that is not a StaticToggleButtonWidget"),
                  std::string::npos)
            << error.what();
    }
    // The refused build must leave no element behind under the panel.
    EXPECT_EQ(Extensions::Find(dudero, "Root.Panel.Mixed"), nullptr);
}

TEST_F(Toggles, SelectingDuringAFadeOutCompletesItThenFadesIn) {
    SceneObject& box = NextBox("Sound");
    auto& member = box.AddBehaviour<Dudero::OptionsToggleButtonWidget>(tweens);
    auto& image = box.CreateChild("Check").AddBehaviour<Platform::Ui::Image>();
    // The colour channels differ from each other and from 0 and 1, so a fade that touched more
    // than the alpha would show in the red check below.
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    member.SetImage(image);
    member.SetSelected(true, false);
    EXPECT_EQ(image.GetColor().a, 1.0f);
    member.SetSelected(false, true); // a 0.12 s fade-out
    // A frame lasts 0.1 s, so this one stops inside the 0.12 s fade-out, with the alpha strictly
    // between its ends.
    engine.loop.RunFrame();
    const float midway = image.GetColor().a;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    // The new fade doesn't start from the midway alpha: the running one is first completed, which
    // puts the alpha at 0, and the fade-in climbs from there.
    member.SetSelected(true, true);
    EXPECT_EQ(image.GetColor().a, 0.0f); // the fade-out jumped to its end
    float seen = 0.0f;
    // Frames at 0.1 s and 0.2 s must each raise the alpha without reaching 1; the third, at 0.3 s,
    // ends the fade.
    for (int frame = 0; frame < 2; ++frame) {
        engine.loop.RunFrame();
        EXPECT_GT(image.GetColor().a, seen);
        EXPECT_LT(image.GetColor().a, 1.0f);
        seen = image.GetColor().a;
    }
    engine.loop.RunFrame(); // 0.3 s in
    EXPECT_EQ(image.GetColor().a, 1.0f);
    EXPECT_EQ(image.GetColor().r, 0.2f); // only the alpha fades
    // Without animation the colour is set at once.
    member.SetSelected(false, false);
    EXPECT_EQ(image.GetColor().a, 0.0f);
}

TEST_F(Toggles, AGradientToggleColoursItsGraphicsAndReportsTaps) {
    SceneObject& box = NextBox("Music");
    auto& toggle = box.AddBehaviour<Dudero::ToggleButtonWidget>();
    toggle.SetButton(box.AddBehaviour<Platform::Ui::Button>());
    // The image is fetched, not added: the box from NextBox must already carry one, or this
    // dereferences null.
    auto& back = *box.GetBehaviour<Platform::Ui::Image>();
    auto& knob = box.CreateChild("Knob").AddBehaviour<Platform::Ui::Image>();
    toggle.AddImage(back);
    toggle.AddImage(knob);
    const Platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const Platform::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    // Boolean false takes the gradient's start, grey, and true its end, green. The single alpha
    // key keeps both opaque.
    toggle.SetColors(Platform::Tween::Gradient({{grey, 0.0f}, {green, 1.0f}}, {{1.0f, 0.0f}}));
    DuderoEntity* element = toggle.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Button);
    // The build gives the element no Boolean, so the toggle has no state until one is written.
    EXPECT_FALSE(element->hasBoolean());
    EXPECT_FALSE(element->isInteractable());
    for (const bool on : {true, false, true}) {
        element->ReplaceBoolean(on);
        Systems();
        EXPECT_EQ(back.GetColor(), on ? green : grey);
        EXPECT_EQ(knob.GetColor(), on ? green : grey);
    }
    int clicks = 0;
    Extensions::SubscribeOnClick(*element, [&clicks](DuderoEntity&) { ++clicks; });
    driver.Tap(box);
    Systems();
    EXPECT_EQ(clicks, 1);
}

} // namespace
