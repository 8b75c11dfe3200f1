// The radio cheats: the header's counts with no lower bound, the cards, the window and the sample
// popup queued behind the text popup.

#include "debug/cheats/quests/RadioCheats.h"

#include "debug/cheats/quests/QuestCheatsWorld.h"
#include "debug/testhelpers/PopupTextInput.h"
#include "ui/guidance/radio/RadioWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace RadioCheatsTest {

using CheatFixture::Must;
using CheatFixture::Panel;

// The last object of that name, depth first: the folder's own button is named "Radio" too and is
// drawn before the radio's.
Platform::Engine::SceneObject* LastNamed(Platform::Engine::SceneObject& parent, const std::string& name) {
    // Starts with the parent itself, then lets each match in a later child replace the one before.
    // The result is null if nothing in the tree has the name.
    Platform::Engine::SceneObject* found = parent.Name() == name ? &parent : nullptr;
    for (Platform::Engine::SceneObject* child : Panel::Children(parent))
        if (Platform::Engine::SceneObject* later = LastNamed(*child, name)) found = later;
    return found;
}

class Radio : public ::testing::Test, protected QuestCheatsWorld::World {
protected:
    // For a label that occurs once this finds the same object as a search for the first match
    // would; the difference matters for "Radio".
    void Press(const std::string& label) {
        Panel drawn;
        radioCheats.Create(drawn.drawer);
        Panel::Click(Must(LastNamed(drawn.root, label)));
    }
};

TEST_F(Radio, TheCountButtonsMoveTheHeaderByOneAndCurrentGoesBelowZero) {
    struct Case {
        const char* button;
        std::int32_t completed;
        std::int32_t total;
    };
    for (const Case& test :
         std::vector<Case>{{"Current\nn+", 1, 0}, {"Current\nn-", -1, 0}, {"Total\nn+", 0, 1}, {"Total\nn-", 0, -1}}) {
        // Both counts go back to 0 before each row, so the check on the other count shows that a
        // button moves its own and nothing else.
        header.Completed.Value(0);
        header.Total.Value(0);
        Press(test.button);
        EXPECT_EQ(header.Completed.Value(), test.completed) << test.button;
        EXPECT_EQ(header.Total.Value(), test.total) << test.button;
    }
    // From 0 two presses lead to -2, so the count neither stops at zero nor at -1.
    header.Completed.Value(0);
    Press("Current\nn-");
    Press("Current\nn-");
    EXPECT_EQ(header.Completed.Value(), -2);
}

// A count at the end of its range stays there instead of wrapping to the other end.
TEST_F(Radio, ACountAtTheEndOfItsRangeStaysThere) {
    // The two counts stand at opposite ends, and each is pushed outward. Signed overflow is
    // undefined in C++, so a plain step without a check could not be relied on to give any
    // particular value.
    header.Completed.Value(std::numeric_limits<std::int32_t>::min());
    header.Total.Value(std::numeric_limits<std::int32_t>::max());
    Press("Current\nn-");
    Press("Total\nn+");
    EXPECT_EQ(header.Completed.Value(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(header.Total.Value(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(Radio, CardsComeThreeAPressAndTheRadioOpensWithoutAnArgument) {
    Press("Add\ncards");
    Press("Add\ncards");
    // Two presses of three cards each make 6.
    EXPECT_EQ(trade.counts["Currency.RadioCard"], 6);
    Press("Radio");
    // One request in total also shows that adding cards opened no window.
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::Radio::RadioWindow>());
    EXPECT_TRUE(opener.requests[0].argumentType.empty());
}

TEST_F(Radio, TheSamplePopupIsQueuedFullscreenBehindTheTextPopup) {
    Press("Open\npopup");
    // The filler shares this opener, so a single request means the sample popup itself was not
    // opened but waits in the queue.
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::TestHelpers::PopupTextInputWindow>());
    EXPECT_TRUE(opener.requests[0].argumentType.empty());
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    const Ui::Windows::PopupFillData& popup = *popups[0];
    EXPECT_EQ(popup.Type, Ui::Windows::PopupDrawers::EPopupWindowType::Fullscreen);
    EXPECT_EQ(popup.CloseType, Ui::Organizers::ECloseType::Root);
    EXPECT_EQ(popup.Dialogue.Image, "LootCrate.Rare");
    // ASSERT rather than EXPECT, as the lines below index into the list and would read past its
    // end if it were shorter. The first task stands at 19 of 55, the second is done.
    ASSERT_EQ(popup.Tasks.Tasks.size(), 2u);
    EXPECT_EQ(popup.Tasks.Tasks[0].Value, 19);
    EXPECT_EQ(popup.Tasks.Tasks[0].Target, 55);
    EXPECT_TRUE(popup.Tasks.Tasks[1].IsComplete);
    EXPECT_TRUE(popup.Tasks.Tasks[1].Caption.IsValue);
    ASSERT_EQ(popup.Reward.Items.size(), 3u);
    EXPECT_EQ(popup.Reward.Items[2].ItemId.Value(), "Experience");
    EXPECT_EQ(popup.Reward.Items[2].Count, 200);
    EXPECT_EQ(popup.DataButton.Key, "Ui.Share.Ok");
    EXPECT_EQ(popup.Header.Icon, "UiIcons.Radio");
}

} // namespace RadioCheatsTest
