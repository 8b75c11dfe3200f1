// The quest cheats over a small Quest context: completion by type with its two presses and the
// question that only its yes answers, the radio quest's claim, the reset and its refusal, and the
// quest list's buttons.

#include "debug/cheats/quests/QuestsCheats.h"

#include "debug/cheats/CheatsPopup.h"
#include "debug/cheats/quests/QuestCheatsWorld.h"
#include "progression/quests/keys/RadioQueueEntry.h"
#include "progression/quests/keys/RadioQueueState.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QuestsCheatsTest {

using CheatFixture::Must;
using CheatFixture::Panel;
using QuestCheatsWorld::EQuestType;
using QuestCheatsWorld::QuestId;
using Ui::Windows::PopupFillData;

// Inheriting World lets the tests use its members without a qualifier. GoogleTest builds a new
// fixture for each test, so no quest, popup or text is carried over.
class Quests : public ::testing::Test, protected QuestCheatsWorld::World {
protected:
    // Names one quest only. Others fall back to their key, which the list test relies on for
    // "Npc.Water.Name".
    Quests() { localization.texts["Npc.Bread.Name"] = std::string("Bread for Ellie"); }

    // Draws the cheats on a panel of its own for each press, so no button state survives between
    // presses; whatever does change lives in World. The label must match the drawn name, line
    // break included.
    void Press(const std::string& label) {
        Panel drawn;
        cheats.Create(drawn.drawer);
        Panel::Click(Must(Panel::Find(drawn.root, label)));
    }
    // Uses EXPECT because the ASSERT macros work only in functions that return void. With an empty
    // queue it returns null, which the caller has to check; with several popups it records a
    // failure and returns the newest.
    std::shared_ptr<PopupFillData> OnlyPopup() {
        const auto popups = Popups();
        EXPECT_EQ(popups.size(), 1u);
        return popups.empty() ? nullptr : popups.back();
    }
};

TEST_F(Quests, AFreshNpcQuestIsReadiedAndFilledAndOnlyTheYesOfTheSecondPressCompletesIt) {
    QuestEntity& quest = Quest("Npc.Bread", EQuestType::Npc);
    // The start of 2 tells the two possible results apart: start plus demand gives 5, demand alone
    // would give 3.
    QuestEntity& first = Condition("Npc.Bread", 2.0, 3.0);
    QuestEntity& second = Condition("Npc.Bread", 0.0, 1.0);
    QuestEntity& other = Condition("Npc.Other", 0.0, 9.0);

    Press("Complete\nQuest");
    EXPECT_TRUE(quest.isReadyToComplete());
    EXPECT_FALSE(quest.isComplete());
    EXPECT_DOUBLE_EQ(first.value().Value, 5.0) << "start plus demand";
    EXPECT_DOUBLE_EQ(second.value().Value, 1.0);
    EXPECT_DOUBLE_EQ(other.value().Value, 0.0) << "another quest's condition is left alone";
    EXPECT_TRUE(Popups().empty()) << "the first press asks nothing";

    // Same button, other branch: the first press left the quest ready, and a ready quest is asked
    // about instead of being filled again.
    Press("Complete\nQuest");
    const std::shared_ptr<PopupFillData> popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TopText.Text, "Завершить квест [Bread for Ellie]?");
    EXPECT_EQ(popup->BottomText.Text, "Квест просто закроется и исчезнет из списка квестов");
    EXPECT_FALSE(popup->TopText.IsValue);
    EXPECT_EQ(popup->DataButton.Key, "Ui.Buttons.Yes");
    EXPECT_EQ(popup->DataButton.Type, Ui::Styles::EUiButtonType::Orange);
    EXPECT_TRUE(popup->ShowCloseButton);
    EXPECT_EQ(popup->CloseType, Ui::Organizers::ECloseType::Back);
    EXPECT_FALSE(quest.isComplete()) << "asking is not completing";

    // Closing has to be tried before the yes, since afterwards the quest is complete and could no
    // longer show that closing changes nothing. It also shows that the yes still works on a record
    // that was closed.
    popup->CloseAction();
    EXPECT_FALSE(quest.isComplete()) << "closing the question changes nothing";
    popup->DataButton.Action();
    EXPECT_TRUE(quest.isComplete());
}

// The yes of a question asked about a quest that is gone by the answer finds nothing to complete.
TEST_F(Quests, AYesAfterTheQuestWentTouchesNothing) {
    QuestEntity& quest = Quest("Npc.Bread", EQuestType::Npc);
    // Set by hand to stand in for the first press, so the single press below leads straight to the
    // question.
    quest.isReadyToComplete(true);
    Press("Complete\nQuest");
    const std::shared_ptr<PopupFillData> popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    // From here on an action that had kept the entity would write to a destroyed one. The record
    // itself lives on through the shared pointer, so its button can still be pressed.
    quest.Destroy();
    popup->DataButton.Action();
    // The answer must not bring a quest with this id back either.
    EXPECT_EQ(GetEntityWithQuestId(quests, QuestId("Npc.Bread")), nullptr);
}

// Which on-screen quests each completion touches, by type: ready, complete, or left alone.
TEST_F(Quests, EachCompletionActsOnlyOnItsTypesAndOnlyOnScreen) {
    // The last two fields are the expected flags. Both false means the quest is skipped, and then
    // its condition must stay untouched too.
    struct Case {
        EQuestType type;
        bool onScreen;
        const char* button;
        bool ready;
        bool complete;
    };
    // Npc stops at ready and needs a second step, Incident completes at once, and Radio completes
    // only through its own button. The off-screen Npc row differs from the first row in nothing
    // but the flag.
    const std::vector<Case> cases{
        {EQuestType::Npc, true, "Complete\nQuest", true, false},
        {EQuestType::Incident, true, "Complete\nQuest", false, true},
        {EQuestType::Radio, true, "Complete\nQuest", false, false},
        {EQuestType::Regular, true, "Complete\nQuest", false, false},
        {EQuestType::Daily, true, "Complete\nQuest", false, false},
        {EQuestType::Blueprint, true, "Complete\nQuest", false, false},
        {EQuestType::Npc, false, "Complete\nQuest", false, false},
        {EQuestType::Radio, true, "Complete radio quest", false, true},
        {EQuestType::Npc, true, "Complete radio quest", false, false},
        {EQuestType::Regular, true, "Complete radio quest", false, false},
    };
    for (const Case& test : cases) {
        // Each row gets a new World, since a quest "Q" left over from an earlier row would be
        // completed along with the new one. The fixture's own World stays out of it.
        QuestCheatsWorld::World world;
        QuestEntity& quest = world.Quest("Q", test.type, test.onScreen);
        QuestEntity& condition = world.Condition("Q", 1.0, 4.0);
        // The radio button shows only while an open radio quest is on screen; its action is pressed
        // directly so the other types are tried too.
        if (std::string(test.button) == "Complete radio quest")
            world.cheats.CompleteRadioQuests();
        else
            world.cheats.CompleteQuests();
        const std::string label =
            ToString(test.type) + (test.onScreen ? " on screen, " : " off screen, ") + test.button;
        EXPECT_EQ(quest.isReadyToComplete(), test.ready) << label;
        EXPECT_EQ(quest.isComplete(), test.complete) << label;
        // A touched quest has its condition filled to 1 + 4 = 5; a skipped one keeps the 0 it was
        // created with.
        EXPECT_DOUBLE_EQ(condition.value().Value, test.ready || test.complete ? 5.0 : 0.0) << label;
        // The quests start neither ready nor complete, so none of the rows reaches a question.
        EXPECT_TRUE(world.Popups().empty()) << label;
    }
}

TEST_F(Quests, ACompleteIncidentQuestIsLeftAsItIs) {
    QuestEntity& quest = Quest("Incident.Nest", EQuestType::Incident);
    quest.isComplete(true);
    // Filling it again would move the value from 0 to 2, so a value still at 0 proves the quest
    // was skipped. No question follows either, unlike for a radio quest that is already complete.
    QuestEntity& condition = Condition("Incident.Nest", 0.0, 2.0);
    Press("Complete\nQuest");
    EXPECT_DOUBLE_EQ(condition.value().Value, 0.0);
    EXPECT_TRUE(Popups().empty());
}

// The radio's two slots over two queues; slot 1 holds the quest the test claims.
class RadioQuests : public Quests {
protected:
    RadioQuests() {
        // Sized for both queues up front, so they can point at each other by id: queue 1 leads to
        // queue 2 and queue 2 back to queue 1, a ring without an end.
        auto chain = std::make_shared<std::vector<Ecs::Quests::RadioQueueEntry>>(2);
        (*chain)[0].Id = Ecs::Quests::RadioQuestQueueId(std::string("Radio.Queue.1"));
        (*chain)[0].NextQueue = (*chain)[1].Id = Ecs::Quests::RadioQuestQueueId(std::string("Radio.Queue.2"));
        (*chain)[1].NextQueue = (*chain)[0].Id;
        (*chain)[0].IsStart = true;
        for (const char* id : {"Radio.A", "Radio.B"}) (*chain)[0].Quests.emplace_back().Id = QuestId(id);
        for (const char* id : {"Radio.C", "Radio.D"}) (*chain)[1].Quests.emplace_back().Id = QuestId(id);
        std::vector<Ecs::Quests::RadioQueueState> slots(2);
        for (int i = 0; i < 2; ++i) {
            slots[i].Index = i;
            // Both slots start in the first queue, each at its own place: slot 0 gets Radio.A and
            // slot 1 gets Radio.B. The second queue, with Radio.C and Radio.D, is not in use yet.
            slots[i].Quest = (*chain)[0].Quests[static_cast<std::size_t>(i)].Id;
            slots[i].Queue = (*chain)[0].Id;
            slots[i].HasInstance = true;
        }
        // Queue and state sit on one entity, and Slot() reads the state back through the context.
        // No quest entity is made here; a test adds those it needs.
        QuestEntity& radioEntity = *quests.CreateEntity();
        radioEntity.AddRadioQueue((*chain)[0].Id, chain);
        radioEntity.AddRadioState(false, slots);
        localization.texts["Radio.B.Name"] = std::string("Lost signal");
    }
    // Goes through the context on each call, because a claim changes the state; a reference kept
    // from before the claim should not be relied on after it. An index past the list throws.
    const Ecs::Quests::RadioQueueState& Slot(std::size_t index) {
        return quests.radioStateEntity()->radioState().List.at(index);
    }
    // The radio button, drawn only while its condition holds.
    bool RadioButtonShows() {
        // The button is drawn in any case and carries its condition with it, so finding it proves
        // nothing; the condition has to be evaluated. A button without a condition would count as
        // not showing.
        Panel drawn;
        cheats.Create(drawn.drawer);
        for (const Ui::Cheats::CheatElementData& element : drawn.layout.Elements().Values()) {
            // An element may have no scene object, so the pointer is checked before its name is
            // read.
            Platform::Engine::SceneObject* object = element.SceneObject.Get();
            if (object != nullptr && object->Name() == "Complete radio quest")
                return element.Condition != nullptr && element.Condition();
        }
        // A button that is not there at all fails the test, so it can't pass for one that is
        // merely hidden.
        ADD_FAILURE() << "no radio button drawn";
        return false;
    }
};

TEST_F(RadioQuests, ACompleteRadioQuestAsksAndItsYesClaimsTheRewardAndAdvancesTheQueue) {
    QuestEntity& quest = Quest("Radio.B", EQuestType::Radio);
    // Three cards, to be found in trade.counts after the claim and not before.
    quest.AddCurrencyReward(std::vector<Trade::Currency>{{Trade::TradeItemId(std::string("Currency.RadioCard")), 3}});
    QuestEntity& condition = Condition("Radio.B", 0.0, 6.0);
    EXPECT_TRUE(RadioButtonShows());

    cheats.CompleteRadioQuests();
    EXPECT_TRUE(quest.isComplete());
    EXPECT_DOUBLE_EQ(condition.value().Value, 6.0);
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(RadioButtonShows()) << "no open radio quest is left";

    // The button is hidden by now, so the second step calls the method directly, as the first did.
    // This time the quest is already complete, which leads to the question.
    cheats.CompleteRadioQuests();
    const std::shared_ptr<PopupFillData> popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TopText.Text, "Завершить радио-квест [Lost signal]?");
    EXPECT_EQ(popup->BottomText.Text, "Квест отдаст награду и пройдёт по цепочке квестов");
    EXPECT_TRUE(popup->TopText.IsValue) << "the radio question is shown as written";
    EXPECT_EQ(popup->DataButton.Key, "Ui.Buttons.Yes");
    EXPECT_EQ(trade.counts["Currency.RadioCard"], 0) << "asking claims nothing";

    popup->CloseAction();
    EXPECT_EQ(Slot(1).Quest, QuestId("Radio.B"));
    // One answer does two things: it pays the reward and moves the slot on. Both are checked,
    // since either could happen without the other.
    popup->DataButton.Action();
    EXPECT_EQ(trade.counts["Currency.RadioCard"], 3);
    // The slot goes from the second quest of queue 1 to the second quest of queue 2; Radio.C, the
    // first one there, is not taken.
    EXPECT_EQ(Slot(1).Quest, QuestId("Radio.D"));
    EXPECT_EQ(Slot(1).Queue.Value(), "Radio.Queue.2");
    EXPECT_TRUE(Slot(1).IsAwaiting);
    EXPECT_EQ(Slot(0).Quest, QuestId("Radio.A")) << "the other slot keeps its task";
}

TEST_F(RadioQuests, TheRadioButtonShowsOnlyForAnOpenRadioQuestOnScreen) {
    EXPECT_FALSE(RadioButtonShows());
    QuestEntity& hidden = Quest("Radio.A", EQuestType::Radio, false);
    EXPECT_FALSE(RadioButtonShows()) << "off screen";
    // The same entity is shown rather than a new one added, so the screen flag is the one
    // difference between the last two checks.
    hidden.isOnScreen(true);
    EXPECT_TRUE(RadioButtonShows());
}

TEST_F(Quests, ResetAsksForEveryOnScreenQuestButBlueprints) {
    Quest("Npc.Bread", EQuestType::Npc);
    Quest("Daily.Wood", EQuestType::Daily);
    Quest("Forge", EQuestType::Blueprint);
    Quest("Radio.A", EQuestType::Radio);
    Quest("Hidden", EQuestType::Regular, false);
    Press("Reset\nQuest");
    // Of five quests three remain: Forge drops out by its type and Hidden by its screen flag. The
    // comparison is ordered and expects the order of creation.
    EXPECT_EQ(reset.reset, (QuestCheatsWorld::Strings{"Npc.Bread", "Daily.Wood", "Radio.A"}));
}

TEST_F(Quests, ResetRefusesAQuestOfNoKnownType) {
    // The cast yields a type without a name. The quest is on screen by default, so the reset does
    // reach it.
    Quest("Broken", static_cast<EQuestType>(42));
    // Caught by hand because the message is checked as well as the type; without the ADD_FAILURE a
    // reset that does not throw would pass unnoticed.
    try {
        cheats.ResetQuests();
        ADD_FAILURE() << "reset an unknown type";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("No type for "), std::string::npos) << error.what();
    }
    // The refusal has to come before the reset processor is asked for anything.
    EXPECT_TRUE(reset.reset.empty());
}

TEST_F(Quests, TheListShowsEveryDatabaseQuestStyledByWhetherItExistsAndAsksTheFactoryForIt) {
    for (const char* id : {"Npc.Bread", "Npc.Water"}) {
        Ecs::Quests::Quest row;
        row.Id = QuestId(id);
        row.Icon = "Icon.Gun";
        database.Quests.push_back(row);
    }
    // Off screen on purpose: the style depends on whether an entity with that id exists, not on
    // whether it is visible.
    Quest("Npc.Bread", EQuestType::Npc, false);
    cheats.Quests();

    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::CheatsPopupWindow>());
    // The label is the id in brackets followed by the localized name. Bread has a text from the
    // fixture, while Water shows its key.
    const std::string existing = "<sup><#FFFFFF>[Npc.Bread]</color></sup> Bread for Ellie";
    const std::string missing = "<sup><#FFFFFF>[Npc.Water]</color></sup> Npc.Water.Name";
    Platform::Engine::SceneObject& bread = Must(Panel::Find(panel.popupRoot, existing));
    Platform::Engine::SceneObject& water = Must(Panel::Find(panel.popupRoot, missing));
    EXPECT_EQ(Panel::ViewOf(bread).Type(), Ui::Styles::EUiButtonType::Orange);
    EXPECT_EQ(Panel::ViewOf(water).Type(), Ui::Styles::EUiButtonType::BlackOrange);

    // Both clicks end in the same request, with tracking on. The factory only takes notes, so
    // Water still has no entity afterwards.
    Panel::Click(bread);
    Panel::Click(water);
    EXPECT_EQ(factory.made, (QuestCheatsWorld::Strings{"Npc.Bread tracked", "Npc.Water tracked"}))
        << "an existing quest is asked for again";
}

} // namespace QuestsCheatsTest
