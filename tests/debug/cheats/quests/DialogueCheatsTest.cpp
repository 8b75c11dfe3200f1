// The talking cheats: how a typed dialogue text splits and what a text of one part does, the
// speech bubble the player gets, and the one help message a press queues.

#include "debug/cheats/quests/DialogueCheats.h"

#include "debug/cheats/player/ReceivingWindow.h"
#include "debug/testhelpers/PopupTextInput.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/quests/keys/DeferredMessage/EDeferredMessageType.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/guidance/help/HelpMessageWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace DialogueCheatsTest {

using CheatFixture::Must;
using CheatFixture::Panel;
using Parts = std::pair<std::string, std::string>;

// Split picks one kind of separator for the whole text by rank, not by which comes first: in
// "Ellie:Old.Node" the colon stands earlier, yet the cut is made at the point. It returns nothing
// when the text does not give two parts.
TEST(DialogueCheat, ATextSplitsAtPointsThenColonsThenBlanks) {
    struct Case {
        const char* text;
        std::optional<Parts> parts;
    };
    // "Ellie." still counts as two parts, the second one empty, while "Ellie" has no separator and
    // gives no value. Callers therefore have to expect an empty second part.
    const std::vector<Case> cases{
        {"Ellie.Start", Parts{"Ellie", "Start"}},
        {"Ellie:Start", Parts{"Ellie", "Start"}},
        {"Ellie Start", Parts{"Ellie", "Start"}},
        // A point wins, so a colon stays inside a part.
        {"Ellie.Node:2", Parts{"Ellie", "Node:2"}},
        {"Ellie:Old.Node", Parts{"Ellie:Old", "Node"}},
        // The window takes two parts; later ones are not read.
        {"Ellie.Start.Later", Parts{"Ellie", "Start"}},
        {"Ellie.", Parts{"Ellie", ""}},
        {"Ellie", std::nullopt},
        {"", std::nullopt},
    };
    // The text is streamed into the message because the rows share one assertion, and a failure
    // would otherwise not say which row broke.
    for (const Case& test : cases) EXPECT_EQ(Ui::Cheats::DialogueCheat::Split(test.text), test.parts) << test.text;
}

// Follows a typed text through Split into the window's argument. The opener's window accepts just
// a pair of strings, so a request carrying another argument type would be recorded but leave the
// window's received value empty.
TEST(DialogueCheat, TheTypedTextOpensTheDialogueWindowOnItsTwoParts) {
    PlayerCheatsTests::HandingOpener<Parts> opener;
    Ui::Cheats::DialogueCheat cheat{{opener}};
    cheat.Open("Ellie.Node:2");
    ASSERT_EQ(opener.recorded.requests.size(), 1u);
    EXPECT_EQ(opener.recorded.requests[0].type, Ui::WindowTypeKey::Of<Dialogs::DialogueWindow>());
    // An empty optional compares unequal to a value, so this also fails cleanly when nothing was
    // handed over.
    EXPECT_EQ(opener.window.received, (Parts{"Ellie", "Node:2"}));
}

// The plain recording opener is enough here, as no argument should reach a window.
TEST(DialogueCheat, ATextOfOnePartLogsAndOpensNothing) {
    Platform::LogCapture log;
    Support::Windows::RecordingWindowOpener opener;
    Ui::Cheats::DialogueCheat cheat{{opener}};
    cheat.Open("Ellie");
    EXPECT_TRUE(opener.requests.empty());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    // The warning has to quote the rejected text, quotation marks included, so the reader of the
    // log sees what was typed. The count asserted above guarantees that back() has a line to
    // return.
    EXPECT_NE(log.Lines().back().text.find("\"Ellie\""), std::string::npos) << log.Lines().back().text;
}

// Covers the two-step route: the press opens a text popup and hands it an action, and calling that
// action with the typed text opens the dialogue through the same opener.
TEST(DialogueCheat, ThePressAsksForTheTextAndTheAnswerOpensTheDialogue) {
    PlayerCheatsTests::HandingOpener<Ui::TestHelpers::TextInputAction> opener;
    Ui::Cheats::DialogueCheat cheat{{opener}};
    Panel panel;
    cheat.Create(panel.drawer);
    Panel::Click(Must(Panel::Find(panel.root, "Open dialogue")));
    // The action is called through this optional next, so an empty one must end the test here.
    ASSERT_TRUE(opener.window.received.has_value());
    (*opener.window.received)("Ellie.Start");
    // The first request comes from the press, the second from the action. The dialogue's argument
    // is not a text action, so the opener's window does not take it, but the request is still
    // recorded.
    ASSERT_EQ(opener.recorded.requests.size(), 2u);
    EXPECT_EQ(opener.recorded.requests[0].type, Ui::WindowTypeKey::Of<Ui::TestHelpers::PopupTextInputWindow>());
    EXPECT_EQ(opener.recorded.requests[1].type, Ui::WindowTypeKey::Of<Dialogs::DialogueWindow>());
}

// The game context starts empty, so a test that needs a speaker creates the player itself, and one
// that does not gets the case without a player.
class Talk : public ::testing::Test {
protected:
    Support::Windows::RecordingWindowOpener opener;
    WorldCanvasContext canvas;
    GameContext game;
    Ui::Cheats::TalkCheats cheat{{opener, canvas, game}};
};

TEST_F(Talk, ThePlayerSaysTheTextAtItsPosition) {
    GameEntity& player = *game.CreateEntity();
    player.isPlayer(true);
    player.AddId(InstanceId(7));
    player.AddPosition(Platform::Vector3(4.0f, 0.0f, -2.0f));
    cheat.Say("Hello there");
    std::vector<WorldCanvasEntity*> bubbles = canvas.GetEntities();
    // Asserted because the bubble is reached by index right after.
    ASSERT_EQ(bubbles.size(), 1u);
    // A bubble that has gone back to the pool is the one the next speech takes.
    bubbles[0]->isVisible(false);
    bubbles[0]->isRecycle(true);
    cheat.Say("Again");

    // The list is read again after the second speech. One entity instead of two shows that the
    // recycled bubble was reused, and the checks below show that its contents were filled in anew.
    bubbles = canvas.GetEntities();
    ASSERT_EQ(bubbles.size(), 1u);
    const WorldCanvasEntity& bubble = *bubbles[0];
    EXPECT_EQ(bubble.label().Value, "Again");
    EXPECT_EQ(bubble.owner().Id, InstanceId(7));
    // The height above the speaker is kept apart from the position: y stays 0 in the position and
    // the 2.5 stands in the offset alone. Adding it to both would lift the bubble twice.
    EXPECT_EQ(bubble.offset().Vector, Platform::Vector3(0.0f, 2.5f, 0.0f));
    EXPECT_EQ(bubble.position().Vector, Platform::Vector3(4.0f, 0.0f, -2.0f));
    EXPECT_EQ(bubble.uiOffset().Vector, Platform::Vector2(0.0f, 0.0f));
    EXPECT_EQ(bubble.delay().Value, 0.0f);
    // The test hid the bubble before the second speech, so Say must have made it visible again.
    EXPECT_TRUE(bubble.isVisible());
}

TEST_F(Talk, WithoutAPlayerNothingIsSaid) {
    Platform::LogCapture log;
    cheat.Say("Hello");
    // The missing player must be noticed before a bubble is created, or an empty one would be left
    // on the canvas.
    EXPECT_TRUE(canvas.GetEntities().empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
}

// A single context that sets up its entity indices on construction, so messages can be looked up
// by type without building the full set of contexts.
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

// The limit is on waiting messages, not on presses: two clicks in a row leave one message, and
// once that is destroyed the next click makes a new one.
TEST(HelpMessageWindowCheat, APressQueuesOneBurglarHelpAndNoneWhileOneWaits) {
    using Ecs::DeferredMessage::EDeferredMessageType;
    IndexedDeferred deferred;
    Ui::Cheats::HelpMessageWindowCheat cheat{{deferred}};
    Panel panel;
    cheat.Create(panel.drawer);
    Platform::Engine::SceneObject& button = Must(Panel::Find(panel.root, "InfoMessage"));
    Panel::Click(button);
    Panel::Click(button);

    // This is a snapshot taken after both clicks, so a second message queued by the second click
    // would show in its size.
    const std::vector<DeferredMessageEntity*> helps =
        GetEntitiesWithType(deferred, EDeferredMessageType::Help).ToVector();
    ASSERT_EQ(helps.size(), 1u);
    ASSERT_TRUE(helps[0]->hasHelpMessage());
    EXPECT_EQ(helps[0]->helpMessage().Type, Ecs::Shared::EHelpMessageType::Burglar);
    // No handler serves help messages: the queue opens the window the message names.
    EXPECT_TRUE(helps[0]->isSelfSufficient());
    // The component has to be present before its value is read on the next line.
    ASSERT_TRUE(helps[0]->hasWindowType());
    EXPECT_EQ(helps[0]->windowType().Value, Ui::WindowTypeKey::Of<Ui::HelpMessage::HelpMessageWindow>());

    helps[0]->Destroy();
    Panel::Click(button);
    // The messages are looked up again because the earlier vector still holds the pointer to the
    // destroyed one. A count of one is therefore the new message.
    EXPECT_EQ(GetEntitiesWithType(deferred, EDeferredMessageType::Help).ToVector().size(), 1u)
        << "once the first has gone a press queues another";
}

} // namespace DialogueCheatsTest
