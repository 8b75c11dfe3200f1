// The cheat panel's drawing: buttons, toggles, labels and icons from the builders, groups and
// folders from the layout, what each element records, and the refusals of a broken drawing.

#include "debug/cheats/CheatDrawers.h"
#include "platform/core/Exception.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "support/debug/cheats/CheatFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace CheatBuildersTest {

using CheatFixture::Must;
using CheatFixture::Panel;
using Platform::Engine::SceneObject;
using Ui::Cheats::CheatElementData;
using Ui::Styles::EUiButtonType;

// Each test gets a fresh fixture from the framework, and with it a Panel with nothing drawn yet,
// so counts and indices below start from an empty root. Inheriting Panel as protected lets the
// test bodies use its drawer, builders and layout by their bare names.
class CheatBuilders : public ::testing::Test, protected Panel {
protected:
    // New elements are appended, so the last child is the one drawn most recently. The parent must
    // have at least one child, because the index is the count minus one.
    SceneObject& Last(const SceneObject& parent) const { return parent.Child(parent.ChildCount() - 1); }
    // Dereferences the lookup unchecked: only pass objects that were drawn through this layout.
    CheatElementData& Record(const SceneObject& object) { return *layout.ElementOf(object); }
    float Height(const SceneObject& object) const {
        return Must(object.GetBehaviour<Platform::Ui::RectTransform>()).SizeDelta().y;
    }
};

TEST_F(CheatBuilders, ALabelIsAGreyButtonThatDoesNothing) {
    drawer.AddLabel("Player");
    SceneObject& label = Last(root);
    EXPECT_EQ(label.Name(), "Player");
    EXPECT_EQ(ViewOf(label).LabelText(), "Player");
    EXPECT_EQ(ViewOf(label).Type(), EUiButtonType::SolidGray);
    // A label is built as a button, so it can still be clicked; the click has to pass without
    // throwing.
    EXPECT_NO_THROW(Click(label));
    // The next button of the builder keeps the builder's own style.
    int clicks = 0;
    drawer.AddButton("Heal", [&clicks] { ++clicks; });
    EXPECT_EQ(ViewOf(Last(root)).Type(), EUiButtonType::BlackOrange);
    Click(Last(root));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CheatBuilders, AStyleSticksToEveryLaterButtonUntilChanged) {
    // Set with no element started, so the style belongs to the builder and not to one button. One
    // and Two both take Orange; the change to Red reaches Three and leaves the two already drawn
    // as they were.
    button.SetStyle(EUiButtonType::Orange);
    drawer.AddButton("One", [] {});
    drawer.AddButton("Two", [] {});
    button.SetStyle(EUiButtonType::Red);
    drawer.AddButton("Three", [] {});
    const std::vector<SceneObject*> drawn = Children(root);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(ViewOf(*drawn[0]).Type(), EUiButtonType::Orange);
    EXPECT_EQ(ViewOf(*drawn[1]).Type(), EUiButtonType::Orange);
    EXPECT_EQ(ViewOf(*drawn[2]).Type(), EUiButtonType::Red);
}

TEST_F(CheatBuilders, TogglesWithoutAValueStartAsThePreviousToggleWasGiven) {
    drawer.AddToggle(
        {"God off", "God on"}, [](bool) {}, true);
    // No value is passed here or for the next toggle, so both take over the true given to the
    // first one.
    drawer.AddToggle({"Fly off", "Fly on"}, [](bool) {});
    drawer.AddToggle({"Run off", "Run on"}, [](bool) {});
    const std::vector<SceneObject*> drawn = Children(root);
    ASSERT_EQ(drawn.size(), 3u);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        // Red is the default style of the on state, so three red toggles mean that all three
        // started on.
        EXPECT_EQ(ViewOf(*drawn[i]).Type(), EUiButtonType::Red);
    }
    // Named after the off label, showing the on one.
    EXPECT_EQ(drawn[1]->Name(), "Fly off");
    EXPECT_EQ(ViewOf(*drawn[1]).LabelText(), "Fly on");
    EXPECT_EQ(ViewOf(*drawn[2]).LabelText(), "Run on");
}

TEST_F(CheatBuilders, AToggleFlipsItsOwnStateAndStylesThenReportsIt) {
    std::vector<bool> reported;
    // Given only a callback, AddToggle leaves the toggle pending, so labels, value and styles can
    // still be set before Apply draws it. The forms that take labels draw at once.
    drawer.AddToggle([&reported](bool on) { reported.push_back(on); })
        .SetLabels({"Off", "On"})
        .SetValue(false)
        .SetStyles({EUiButtonType::SolidGray, EUiButtonType::Orange})
        .Apply();
    // The builder's styles go back to their defaults for the next toggle; this one keeps its own.
    EXPECT_EQ(toggle.Styles()[0], EUiButtonType::Orange);
    EXPECT_EQ(toggle.Styles()[1], EUiButtonType::Red);
    SceneObject& drawn = Last(root);
    // The start value false picks the first entry of each pair: label Off, style SolidGray. The
    // first click moves to On and Orange, the second back again.
    EXPECT_EQ(ViewOf(drawn).Type(), EUiButtonType::SolidGray);
    Click(drawn);
    EXPECT_EQ(ViewOf(drawn).LabelText(), "On");
    EXPECT_EQ(ViewOf(drawn).Type(), EUiButtonType::Orange);
    Click(drawn);
    EXPECT_EQ(ViewOf(drawn).LabelText(), "Off");
    // The callback receives the state after the flip: started at false, two clicks report true and
    // then false.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    // Released with the builder: the toggle no longer calls back.
    toggle.Dispose();
    Click(drawn);
    // The drawn object outlives the disposal and can still be clicked, but the count stays at the
    // two reports made before it.
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(CheatBuilders, IconsComeByNameAndAnUnknownNameGivesNone) {
    // The builder's first element has no label at all: it is named after its icon.
    drawer.AddIcon("Icon.Gun");
    EXPECT_EQ(Last(root).Name(), "Icon.Gun");
    EXPECT_TRUE(IconShown(Last(root)));
    drawer.AddButton("Gun", "Icon.Gun", "x3", [] {});
    SceneObject& known = Last(root);
    EXPECT_TRUE(IconShown(known));
    EXPECT_EQ(Must(ViewOf(known)._countText.Get()).Text(), "x3");
    drawer.AddButton("Nothing", "Icon.Missing", [] {});
    SceneObject& unknown = Last(root);
    EXPECT_FALSE(IconShown(unknown));
    // A missing icon costs only the picture: the button is still drawn and still has its record in
    // the layout.
    EXPECT_NE(layout.ElementOf(unknown), nullptr);
    // A toggle shows no count beside its icon.
    drawer.AddToggle({"Off", "On"}, "Icon.Gun", "x9", [](bool) {});
    EXPECT_TRUE(IconShown(Last(root)));
    // The count's own object is switched off, so the "x9" passed above is not seen, whatever its
    // text holds.
    EXPECT_FALSE(Must(ViewOf(Last(root))._countText.Get()).Owner().ActiveSelf());
}

TEST_F(CheatBuilders, EveryElementRecordsTheCheatThatDrewIt) {
    // Drawn while no cheat is current, which is why its Family is empty in the record below.
    drawer.AddButton("Free", [] {});
    // Stays in force for everything drawn from here on, so the group and the button inside it both
    // record this name.
    layout.CurrentCheat = "Ui.Cheats.PlayerCheats";
    drawer.BeginHorizontalGroup("Row");
    // The pending element is kept in the builder, not in the returned chain: the label and Apply
    // can follow as separate calls on the same builder.
    button.Create([] {}).SetCondition([] { return false; });
    button.SetLabel("Kill");
    button.Apply();
    drawer.EndGroup();
    const std::vector<SceneObject*> drawn = Children(root);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(Record(*drawn[0]).ToString(), "Free (Request:True, Family:, Condition:null)");
    EXPECT_EQ(Record(*drawn[1]).ToString(), "Row.Group (Request:True, Family:Ui.Cheats.PlayerCheats, Condition:null)");
    // The button is a child of the group, which is why root has only two children. "Assigned" says
    // that a condition exists, not what it answers: this one returns false.
    EXPECT_EQ(Record(drawn[1]->Child(0)).ToString(),
              "Kill (Request:True, Family:Ui.Cheats.PlayerCheats, Condition:Assigned)");
    // Toggle flips Request from true to false and applies it to the object straight away, without
    // a refresh of the panel.
    Record(*drawn[1]).Toggle();
    EXPECT_FALSE(drawn[1]->ActiveSelf());
    EXPECT_FALSE(Record(*drawn[1]).Request);
}

// One case of the group height: the height passed to BeginGroup and the one the object ends up
// with. A request of -1 gives the default 83, one of 120 is taken as it is.
struct HeightRow {
    const char* name;
    float asked;
    float made;
};

TEST_F(CheatBuilders, AGroupIsTheDefaultHeightUnlessAskedForMore) {
    const HeightRow rows[] = {{"zero", 0.0f, 83.0f}, {"minus one", -1.0f, 83.0f}, {"120", 120.0f, 120.0f}};
    for (const HeightRow& row : rows) {
        SCOPED_TRACE(row.name);
        layout.BeginGroup(row.name, Ui::Cheats::ALayoutBuilder::DefaultGroup, row.asked);
        // Measured while the group is still open, because Current is the innermost open group.
        // Ending it afterwards puts the next row's group back under the root instead of inside
        // this one.
        EXPECT_EQ(layout.Current().Name(), std::string(row.name) + ".Group");
        EXPECT_EQ(Height(layout.Current()), row.made);
        layout.EndGroup();
    }
}

TEST_F(CheatBuilders, AContinuedGroupTakesNewElementsIntoTheSameObject) {
    // No group of this name exists yet, so this first call creates it; the later call with the
    // same name reopens it. Each one needs its own EndGroup, or "Between" would land inside the
    // group.
    drawer.ContinueHorizontalGroup("Toggles");
    drawer.AddButton("First", [] {});
    drawer.EndGroup();
    drawer.AddButton("Between", [] {});
    drawer.ContinueHorizontalGroup("Toggles");
    drawer.AddButton("Second", [] {});
    drawer.EndGroup();
    const std::vector<SceneObject*> drawn = Children(root);
    ASSERT_EQ(drawn.size(), 2u); // the group and the button between
    EXPECT_EQ(drawn[0]->Name(), "Toggles.Group");
    EXPECT_EQ(drawn[0]->ChildCount(), 2u);
    EXPECT_NE(drawn[0]->GetBehaviour<Platform::Ui::HorizontalLayoutGroup>(), nullptr);
    // Appended behind "First", although "Between" was added to the root in the meantime.
    EXPECT_EQ(drawn[0]->Child(1).Name(), "Second");
}

TEST_F(CheatBuilders, AFolderWithoutLayoutHidesAtOnceAndOneWithWaitsForTheRefresh) {
    // A folder puts two objects under the root, its button and then its group, so root.Child(0)
    // below is the button of "Items".
    drawer.BeginFolder("Items");
    drawer.AddButton("Give", [] {});
    drawer.EndFolder();
    drawer.BeginFolderNoLayout("Quests");
    drawer.EndFolder();
    SceneObject& items = drawer.GetFolder("Items");
    SceneObject& quests = drawer.GetFolder("Quests");
    // The request to show is already false while the object is still active: a folder with a
    // layout is only hidden by the refresh, which this test doesn't run. "Quests" is inactive as
    // soon as it ends.
    EXPECT_TRUE(items.ActiveSelf());
    EXPECT_FALSE(Record(items).Request);
    EXPECT_NE(items.GetBehaviour<Platform::Ui::VerticalLayoutGroup>(), nullptr);
    EXPECT_FALSE(quests.ActiveSelf());
    EXPECT_EQ(quests.GetBehaviour<Platform::Ui::VerticalLayoutGroup>(), nullptr);
    // The folder's button opens it sized to its shown rows, indented.
    Click(root.Child(0));
    EXPECT_TRUE(Record(items).Request);
    EXPECT_TRUE(items.ActiveSelf());
    // The folder has one shown row, the "Give" button, and so opens at the height of a single
    // default row.
    EXPECT_EQ(Height(items), 83.0f);
    EXPECT_EQ(Must(items.GetBehaviour<Platform::Ui::VerticalLayoutGroup>()).Padding().left, 20);
    Click(root.Child(0));
    EXPECT_FALSE(items.ActiveSelf());
}

TEST_F(CheatBuilders, TwoFoldersOfOneNameBothToggleTheSecond) {
    drawer.BeginFolder("Same");
    drawer.EndFolder();
    drawer.BeginFolder("Same");
    drawer.EndFolder();
    const std::vector<SceneObject*> drawn = Children(root);
    ASSERT_EQ(drawn.size(), 4u); // button, group, button, group
    // The button finds its folder by name when clicked, and the later folder has taken the name.
    // This click therefore turns on the request of drawn[3] and leaves drawn[1] off; the click on
    // drawn[2] turns the same drawn[3] off again.
    Click(*drawn[0]);
    EXPECT_FALSE(Record(*drawn[1]).Request);
    EXPECT_TRUE(Record(*drawn[3]).Request);
    Click(*drawn[2]);
    EXPECT_FALSE(Record(*drawn[3]).Request);
}

TEST_F(CheatBuilders, ALargeIconFillsItsButton) {
    drawer.BuildButton([] {}).SetIcon(std::string("Icon.Gun")).SetLargeIcon();
    button.Apply();
    Ui::Styles::UiButtonBehaviour& view = ViewOf(Last(root));
    SceneObject& row = Must(Must(view.ButtonText()).Owner().Parent());
    // The row's layout group has to be off, since an enabled one would place and size the icon
    // itself and override the anchors checked below.
    EXPECT_FALSE(Must(row.GetBehaviour<Platform::Ui::HorizontalLayoutGroup>()).Enabled());
    const auto& image = Must(row.Child(0).GetBehaviour<Platform::Ui::RectTransform>());
    // Anchors running from 0 to 1 with a size delta of 0 stretch the image to the edges of its
    // parent.
    EXPECT_EQ(image.AnchorMin().x, 0.0f);
    EXPECT_EQ(image.AnchorMax().y, 1.0f);
    EXPECT_EQ(image.SizeDelta().x, 0.0f);
    // Only that button: the builder starts the next one small again.
    EXPECT_FALSE(button.Large());
}

// One drawing that must be refused: the steps to run on a panel and the exact text of the
// exception they end in.
struct RefusalRow {
    const char* name;
    std::function<void(Panel&)> draw;
    const char* message;
};

TEST_F(CheatBuilders, ABrokenDrawingIsRefusedByName) {
    const RefusalRow rows[] = {
        {"a second start",
         [](Panel& p) {
             // Create without Apply leaves an element pending, and it is the second Create that
             // throws.
             p.button.Create([] {});
             p.button.Create([] {});
         },
         "Apply before start again!"},
        {"a second toggle",
         [](Panel& p) {
             p.drawer.AddToggle([](bool) {});
             p.drawer.AddToggle([](bool) {});
         },
         "Apply before start again!"},
        {"apply unstarted", [](Panel& p) { p.button.Apply(); }, "Start before apply!"},
        {"apply unstarted toggle", [](Panel& p) { p.toggle.Apply(); }, "Start before apply!"},
        {"end with only the root", [](Panel& p) { p.drawer.EndGroup(); }, "Can't end group!"},
        {"end of a layout with no root",
         [](Panel& p) {
             // A temporary builder that was never given a root. The panel isn't touched, so the
             // depth check after the refusal holds for this row too.
             Ui::Cheats::CheatLayoutBuilder{}.EndGroup();
             (void)p;
         },
         "Can't end group!"},
        {"unknown folder", [](Panel& p) { p.drawer.GetFolder("Nope"); }, "Can't find folder with name 'Nope'"},
        {"unknown folder set", [](Panel& p) { p.drawer.SetFolder("Nope"); }, "Can't find folder with name 'Nope'"},
        {"unknown folder toggled", [](Panel& p) { p.drawer.ToggleFolder("Nope"); },
         "Can't find folder with name 'Nope'"},
        {"a caption registered twice",
         [](Panel& p) {
             // The caption stays registered after its group has ended, so the second BeginGroup
             // throws. It does so before anything is pushed, which keeps the depth at 1.
             p.layout.BeginGroup("Row", std::string_view("Row"));
             p.layout.EndGroup();
             p.layout.BeginGroup("Row", std::string_view("Row"));
         },
         "[ALayoutBuilder] A group with caption 'Row' is registered already"},
    };
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row gets a panel of its own, not the fixture's: an element left pending or a
        // caption registered by one row would change the outcome of the next.
        Panel panel;
        try {
            row.draw(panel);
            ADD_FAILURE() << "nothing was refused";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), row.message);
        }
        // A refused drawing leaves the root on the stack.
        EXPECT_EQ(panel.layout.Depth(), 1u);
    }
}

TEST_F(CheatBuilders, ARefusedSecondStartLeavesTheFirstElementPending) {
    button.Create([] {}).SetLabel("First");
    // The refusal comes before the pending element is changed, so the Apply below still draws
    // "First". After that nothing is started, and the builder would accept a new Create.
    EXPECT_THROW(button.Create([] {}), Platform::Exception);
    button.Apply();
    EXPECT_EQ(Last(root).Name(), "First");
    EXPECT_FALSE(button.Started());
}

} // namespace CheatBuildersTest
