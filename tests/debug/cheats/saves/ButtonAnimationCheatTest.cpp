// The button animations: one button per style row, three to a row, and a press that plays the
// animation on the HUD's inventory button.

#include "debug/cheats/saves/ButtonAnimationCheat.h"

#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/LogSink.h"
#include "support/debug/cheats/CheatFixture.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/keys/EButtonAnimationType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ButtonAnimationCheatTest {

using CheatFixture::Must;
using CheatFixture::Panel;
using Ui::Styles::EButtonAnimationType;

// Builds the cheat over a four-row style table, lets it draw into a test panel and clicks the
// drawn buttons by label. The fixture fills the table before Create, and both the table and the
// Dudero context are shared with the cheat. No inventory entity exists at first: one test adds it
// under the Target name to receive the animation, another leaves it out to reach the warning.
class ButtonAnimations : public ::testing::Test {
protected:
    ButtonAnimations() {
        for (const EButtonAnimationType type : {EButtonAnimationType::Wiggle, EButtonAnimationType::Spring,
                                                EButtonAnimationType::Jump, EButtonAnimationType::SwipeLeft}) {
            Ui::Styles::ButtonAnimStyle row;
            row.Type = type;
            style.ButtonAnims.push_back(row);
        }
        // The cheat was constructed while the table was still empty, so the rows have to be in
        // place before this draw for their buttons to appear.
        cheat.Create(panel.drawer);
    }

    Panel panel;
    ::Contexts contexts;
    // Members are built in declaration order, so the table and the contexts must stay above the
    // cheat that takes them.
    Ui::Styles::StyleConfig style;
    Ui::Cheats::ButtonAnimationCheat cheat{style, contexts.dudero()};
};

TEST_F(ButtonAnimations, OneButtonPerRowOfTheTableInItsOrderThreeToARow) {
    std::vector<Platform::Engine::SceneObject*> rows;
    std::vector<std::string> labels;
    for (const char* label : {"Wiggle", "Spring", "Jump", "SwipeLeft"}) {
        Platform::Engine::SceneObject& button = Must(Panel::Find(panel.root, label));
        rows.push_back(button.Parent());
        // Taking the first child of each button's parent shows the order inside the row: Spring
        // and Jump share Wiggle's parent and so report Wiggle, while SwipeLeft opens the second
        // row and reports itself.
        labels.push_back(Panel::Children(Must(button.Parent())).front()->Name());
    }
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_EQ(rows[1], rows[2]);
    EXPECT_NE(rows[2], rows[3]);
    // Each row starts with its first animation in the table's order.
    EXPECT_EQ(labels, (std::vector<std::string>{"Wiggle", "Wiggle", "Wiggle", "SwipeLeft"}));
    EXPECT_EQ(Panel::Children(Must(rows[0])).size(), 3u);
}

TEST_F(ButtonAnimations, APressPlaysTheAnimationOnTheInventoryButtonAtOnceForASecond) {
    DuderoEntity& inventory = *contexts.dudero().CreateEntity();
    // A press finds its target by this name, so the entity must carry it before the click.
    inventory.AddName(std::string(Ui::Cheats::ButtonAnimationCheat::Target));
    Panel::Click(Must(Panel::Find(panel.root, "SwipeLeft")));
    // Stops the test here if the component is absent, as the reads below need it.
    ASSERT_TRUE(inventory.hasButtonAnimationId());
    EXPECT_EQ(inventory.buttonAnimationId().Type, EButtonAnimationType::SwipeLeft);
    EXPECT_EQ(inventory.buttonAnimationId().Delay, 0.0f);
    EXPECT_EQ(inventory.buttonAnimationId().Duration, 1.0f);
}

TEST_F(ButtonAnimations, WithoutTheInventoryButtonAPressOnlyLogs) {
    // Capturing starts after the fixture has drawn the panel, so the count covers the press alone.
    Platform::LogCapture logs;
    Panel::Click(Must(Panel::Find(panel.root, "Jump")));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);
}

} // namespace ButtonAnimationCheatTest
