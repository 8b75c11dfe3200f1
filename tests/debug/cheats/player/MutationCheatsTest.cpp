// The mutation popup: its two folders of buttons with their hues and labels, imposing a level on
// the player through the mutation rules, and the Slayer-only upgrade.

#include "debug/cheats/player/MutationCheats.h"
#include "character/rules/MutationWorld.h"
#include "debug/cheats/CheatsPopup.h"
#include "platform/core/LogSink.h"
#include "platform/core/Random.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace MutationCheatsTest {

using Platform::Engine::SceneObject;
using Ui::Cheats::MutationCheats;

// Four mutations: Claws 1-3, Hide 1-3, Skin 1, Heart 1.
struct Mutations : ::testing::Test, CheatFixture::Panel {
    // What the tests compare about one button, copied out of its view, together with the scene
    // object that Tap clicks.
    struct Drawn {
        std::string label;
        Platform::Color color;
        float fontSize = 0.0f;
        SceneObject* object = nullptr;
    };
    // The popup's buttons in drawing order, folders' buttons left out.
    std::vector<Drawn> Buttons() {
        std::vector<Drawn> drawn;
        // Elements without a living object or without a button view are passed over, as are the
        // two folder buttons. What remains can be addressed by index, which the hue test depends
        // on.
        for (const Ui::Cheats::CheatElementData& element : popupLayout.Elements().Values()) {
            SceneObject* object = element.SceneObject.Get();
            auto* view = object != nullptr ? object->GetBehaviour<Ui::Styles::UiButtonBehaviour>() : nullptr;
            // The null check has to stand first, because the label is read through the view.
            if (view == nullptr || view->LabelText() == "Remove/Upgrade" || view->LabelText() == "Levels") continue;
            // The colour is that of the border, where the hue is applied, and not that of the
            // text.
            drawn.push_back({view->LabelText(), CheatFixture::Must(view->_border.Get()).GetColor(),
                             static_cast<float>(CheatFixture::Must(view->_buttonText.Get()).FontSize()), object});
        }
        return drawn;
    }
    void Tap(const std::string& label) {
        // The buttons are collected anew for each tap, and the first one with the label is
        // clicked.
        for (const Drawn& drawn : Buttons())
            if (drawn.label == label) return Click(*drawn.object);
        // FAIL ends only this helper. The test that called it goes on and may then report further
        // failures.
        FAIL() << label;
    }

    // Must come before cheat, which is built from its table, umpire and upgrades.
    MutationTests::MutationWorld world;
    Support::Windows::RecordingWindowOpener opener;
    MutationCheats cheat{
        Ui::Cheats::MutationCheatsNeeds{opener, popupDrawer, world.table, world.umpire, world.upgrades}};
};

TEST_F(Mutations, ThePairsTakeHuesByEntryAndTheLevelsStepsOfATwentieth) {
    cheat.OpenPopup();
    const std::vector<Drawn> drawn = Buttons();
    // Four mutations give 8 buttons in remove and upgrade pairs, and 3 + 3 + 1 + 1 levels give the
    // other 8.
    ASSERT_EQ(drawn.size(), 8u + 8u);
    const std::vector<std::string> pairs{"Remove \nClaws", "Upgrade \nClaws", "Remove \nHide",  "Upgrade \nHide",
                                         "Remove \nSkin",  "Upgrade \nSkin",  "Remove \nHeart", "Upgrade \nHeart"};
    const std::vector<std::string> levels{"Claws \n1", "Claws \n2", "Claws \n3", "Hide \n1",
                                          "Hide \n2",  "Hide \n3",  "Skin \n1",  "Heart \n1"};
    for (std::size_t i = 0; i < 8; ++i) {
        // The integer division gives both buttons of a pair one hue: i of 0 and 1 give 0, 2 and 3
        // give 0.25, and 6 and 7 give 0.75.
        const Platform::Color pair = Platform::IRandom::HsvToRgb(static_cast<float>(i / 2) * 0.25f, 1.0f, 1.0f);
        EXPECT_EQ(drawn[i].label, pairs[i]);
        EXPECT_EQ(drawn[i].color, pair) << pairs[i];
        EXPECT_EQ(drawn[i].fontSize, 24.0f);
        // Here the hue moves on with each button and not with each mutation, from 0 up to 7 / 20 =
        // 0.35.
        const Platform::Color level = Platform::IRandom::HsvToRgb(static_cast<float>(i) / 20.0f, 1.0f, 1.0f);
        EXPECT_EQ(drawn[8 + i].label, levels[i]);
        EXPECT_EQ(drawn[8 + i].color, level) << levels[i];
    }
    // The buttons are drawn into the popup's own layout, and the window is requested once from the
    // opener.
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::CheatsPopupWindow>());
}

TEST_F(Mutations, ALevelButtonImposesThatLevelAndRemoveTakesItAway) {
    UmpireEntity& player = world.Player();
    world.Frame();
    cheat.OpenPopup();
    Tap("Claws \n2");
    // The result is read after the world has run some frames, because the level is applied by the
    // mutation rules.
    world.Frames(3);
    // Level 2 is the only entry: imposing it does not list level 1 beside it.
    EXPECT_EQ(MutationTests::MutationWorld::Current(player),
              (std::vector<Ecs::Shared::MutationElement>{{Ecs::Umpire::MutationId("Claws"), 2}}));
    // The label carries no level. Remove works on the mutation, whichever level it has.
    Tap("Remove \nClaws");
    world.Frames(3);
    EXPECT_TRUE(MutationTests::MutationWorld::Current(player).empty());
}

// The tree's gates of the Slayer branch decide: Hide waits for Claws there, Claws is bought.
TEST(MutationUpgrade, OnlyTheSlayerBranchIsCheckedAndLoggedSo) {
    std::string branches = MutationTests::DefaultBranches;
    // Replaces only the first "Beast", five letters long. If the default text no longer held it,
    // replace would throw, so the test cannot quietly run on the wrong branch.
    branches.replace(branches.find("Beast"), 5, "Slayer");
    MutationTests::MutationWorld world(MutationTests::DefaultMutations, branches.c_str());
    // The store answers with success at once, so the purchase is complete when Upgrade returns.
    world.store.instant = Trade::EPurchaseResult::Success;
    CheatFixture::Panel panel;
    Support::Windows::RecordingWindowOpener opener;
    MutationCheats cheat{
        Ui::Cheats::MutationCheatsNeeds{opener, panel.popupDrawer, world.table, world.umpire, world.upgrades}};
    world.Player();
    Platform::LogCapture logs;
    cheat.Upgrade(Ecs::Umpire::MutationId("Hide"));
    // Hide comes first on purpose: once Claws is bought, its gate would no longer be closed.
    EXPECT_TRUE(world.store.bought.empty());
    cheat.Upgrade(Ecs::Umpire::MutationId("Claws"));
    EXPECT_EQ(world.store.bought, (std::vector<std::string>{"Product.Claws.1"}));
    // Each press logs the line first, whatever the purchase then logs.
    ASSERT_FALSE(logs.Lines().empty());
    // The line is logged as an error even when the upgrade then goes through. Its Russian text
    // says that only the Slayer branch is checked.
    EXPECT_EQ(logs.Lines()[0].level, Platform::ELogLevel::Error);
    const std::string said = "[ButtonsPanel] Проверяется только ветка Slayer\n";
    EXPECT_EQ(logs.Lines()[0].text, said);
    std::size_t lines = 0;
    // The comparison counts as 0 or 1, so this adds up the exact matches. Two calls give 2, the
    // refused one included.
    for (const auto& line : logs.Lines()) lines += line.text == said;
    EXPECT_EQ(lines, 2u);
}

TEST(MutationTitles, EveryMutationPrefixGoes) {
    EXPECT_EQ(MutationCheats::Title("Mutation.Claws"), "Claws");
    // All three occurrences go, the one at the end as well, and "Big." keeps its own dot.
    EXPECT_EQ(MutationCheats::Title("Mutation.Mutation.Big.Mutation."), "Big.");
    EXPECT_EQ(MutationCheats::Title("Hide"), "Hide");
}

} // namespace MutationCheatsTest
