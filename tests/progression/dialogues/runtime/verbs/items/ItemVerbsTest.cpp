// The item verbs: giving, taking, counting and testing items singly, by quest and by blueprint, and
// the item lists they ask the dialogue window to show.

#include "ItemVerbFixture.h"

#include "economy/store/keys/TradeKeys.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/runtime/verbs/items/ItemListTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/items/ItemTalmisFunctions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ItemVerbsTest {
namespace {

using namespace ItemVerbTests;
using Platform::ELogLevel;
using Ui::Styles::ETextType;

struct ItemVerbs : ::testing::Test {
    World w;
    Dialogs::GiveItemTalmisFunction give{{w.umpire, w.trade, w.give, w.quests}};
    Dialogs::TakeItemTalmisFunction take{{w.inventory}};
    Dialogs::HasItemTalmisFunction has{{w.inventory}};
    Dialogs::CountItemTalmisFunction count{{w.inventory}};
    Dialogs::GiveByBlueprintTalmisFunction giveByBlueprint{{w.stations, w.blueprints, w.inventory, w.ground}};
    Dialogs::TakeByBlueprintTalmisFunction takeByBlueprint{{w.stations, w.blueprints, w.inventory}};
    Dialogs::HasItemForBlueprintTalmisFunction hasForBlueprint{{w.stations, w.blueprints, w.inventory}};
    Dialogs::RequireByBlueprintTalmisFunction requiredByBlueprint{{w.bus, w.stations, w.blueprints}};
    Dialogs::AItemsTalmisFunction items{{w.bus}};
    Dialogs::ShowQuestRequiredTalmisFunction questRequired{{w.quests}, w.bus};
    Dialogs::ShowQuestRewardTalmisFunction questReward{{w.quests}, w.bus};
    Dialogs::AItemsFromInventoryTalmisFunction fromInventory{{w.bus}};
    Dialogs::RequiredFromInventoryTalmisFunction requiredFromInventory{w.bus};

    // Returns a copy of the player's whole experience list, so a comparison also fails on a second
    // entry and not just on a wrong amount.
    std::vector<float> Experience() { return *w.Player().experienceModification().List; }
};

// Dialogue scripts find a verb by this name, so changing one breaks the scripts that call it. The
// name doesn't always follow the class: RequireByBlueprintTalmisFunction answers to
// "RequiredByBlueprint".
TEST_F(ItemVerbs, TheScriptNamesAreTheVerbs) {
    const std::vector<std::pair<const Orvantis::Languages::Talmis::ITalmisFunction*, std::string>> names{
        {&give, "Give"},
        {&take, "Take"},
        {&has, "Has"},
        {&count, "Count"},
        {&giveByBlueprint, "GiveByBlueprint"},
        {&takeByBlueprint, "TakeByBlueprint"},
        {&hasForBlueprint, "HasItemForBlueprint"},
        {&requiredByBlueprint, "RequiredByBlueprint"},
        {&items, "Items"},
        {&questRequired, "ShowQuestRequired"},
        {&questReward, "ShowQuestReward"},
        {&fromInventory, "ItemsFromInventory"},
        {&requiredFromInventory, "RequiredFromInventory"}};
    for (const auto& [verb, name] : names) EXPECT_EQ(verb->Name(), name);
}

// Give picks the destination by item id: Coins to the trade inventory, Experience to the player's
// list, anything else to the safe give strategy under the player's id, 7.
TEST_F(ItemVerbs, GiveSendsCoinsAndExperienceToTheirStoresAndTheRestToThePlayer) {
    EXPECT_EQ(give.Execute({Value("Coins"), Value(50)}).Type(), Value::EType::Null);
    EXPECT_EQ(w.trade.Count(Trade::TradeItemIdKeys::Coins), 50);
    (void)give.Execute({Value("Experience"), Value(10)});
    // The amount 10 becomes a single list entry of 10.0, not a change to a running total.
    EXPECT_EQ(Experience(), (std::vector<float>{10.0f}));
    (void)give.Execute({Value("Wood"), Value(3)});
    (void)give.Execute({Value("Rope"), Value(2.9)}); // truncated toward zero
    EXPECT_ANY_THROW((void)give.Execute({Value("Stone"), Value()})) << "a null quantity is no number";
    // The whole pocket is compared, which also proves that neither Coins nor Experience passed
    // through it and that the refused Stone left no entry.
    EXPECT_EQ(w.give.pocket, (Strings{"#7 Wood 3", "#7 Rope 2"}));
}

// A gift isn't split: with room for 2 and 5 asked, all 5 go to the mailbox, not 2 to the pocket
// and 3 to the mailbox.
TEST_F(ItemVerbs, GiveIntoAFullInventoryGoesToTheMailbox) {
    w.give.room = 2;
    (void)give.Execute({Value("Wood"), Value(5)});
    EXPECT_TRUE(w.give.pocket.empty());
    EXPECT_EQ(w.give.mailbox, (Strings{"#7 Wood 5"}));
}

// The rewards of "Quest.Gate" are Coins 50, Experience 10 and Wood 4, and each takes the same
// route as a gift given with its own quantity.
TEST_F(ItemVerbs, GiveWithOneArgumentHandsOutTheQuestsRewardsAndRefusesAnUnknownQuest) {
    (void)give.Execute({Value("Quest.Gate")});
    EXPECT_EQ(w.trade.Count(Trade::TradeItemIdKeys::Coins), 50);
    EXPECT_EQ(Experience(), (std::vector<float>{10.0f}));
    EXPECT_EQ(w.give.pocket, (Strings{"#7 Wood 4"}));
    // A lone item id is taken for a quest id: the item needs its quantity written out.
    EXPECT_THROW((void)give.Execute({Value("Wood")}), Platform::Exception);
    // Still the single entry from the quest, so the refused call gave nothing.
    EXPECT_EQ(w.give.pocket.size(), 1u);
}

// Even plain Wood needs the player's entity, because the gift is addressed to its id. The empty
// pocket shows that the refusal comes before anything is handed over.
TEST_F(ItemVerbs, GiveWithoutAPlayerCharacterIsRefused) {
    w.Player().Destroy();
    EXPECT_THROW((void)give.Execute({Value("Wood"), Value(1)}), Platform::Exception);
    EXPECT_TRUE(w.give.pocket.empty());
}

TEST_F(ItemVerbs, TakeCountAndHasReadThePlayersGoods) {
    w.inventory.counts["Wood"] = 3;
    // With no quantity Take removes one, so this call and the next, which writes the 1 out, leave
    // the same record. Wood goes from 3 to 2 to 1.
    const Value taken = take.Execute({Value("Wood")});
    EXPECT_EQ(taken.Type(), Value::EType::Number); // 0, not a flag
    EXPECT_EQ(taken.AsNumber(), 0.0);
    (void)take.Execute({Value("Wood"), Value(1)});
    EXPECT_EQ(w.inventory.calls, (Strings{"Remove Wood 1", "Remove Wood 1"}));
    EXPECT_EQ(count.Execute({Value("Wood")}).AsNumber(), 1.0);

    struct Case {
        Values values;
        bool expected;
    };
    // With one argument Has asks whether the item is held at all; with two it asks whether the
    // count reaches the quantity. Wood stands at 1 here, so 1 passes and 2 fails. Stone stands at
    // 0, so it fails alone but passes for 0 and -1: a quantity of zero or less is met by an item
    // the player doesn't hold.
    const Case cases[] = {{{Value("Wood")}, true},
                          {{Value("Stone")}, false},
                          {{Value("Wood"), Value(1)}, true},
                          {{Value("Wood"), Value(2)}, false},
                          {{Value("Stone"), Value(0)}, true},
                          {{Value("Stone"), Value(-1)}, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.values[0].AsString() + " " + std::to_string(k.values.size()));
        EXPECT_EQ(has.Execute(k.values).AsBool(), k.expected);
    }
    // The message is compared whole, and it carries the class name, not the script name "Has".
    try {
        (void)has.Execute({Value("Wood"), Value(1), Value(2)});
        ADD_FAILURE() << "three arguments are refused";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "[HasItemTalmisFunction] Cant parse with 3 arguments!");
    }
    // Count without an argument ends in the language's own out-of-range exception, so a caller
    // can't take it for a count of 0.
    EXPECT_THROW((void)count.Execute({}), Orvantis::Languages::Talmis::ArgumentOutOfRangeException);
}

// Each form of the blueprint argument, and each failure, with what the verb logs first.
TEST_F(ItemVerbs, BlueprintVerbsReadTheFirstLevelOfTheBlueprintTheyName) {
    // Exactly what the axe's first level asks for, so the check passes with nothing to spare. The
    // rope needs Fiber, which isn't held, so its check fails.
    w.inventory.counts = {{"Wood", 2}, {"Stone", 1}};
    EXPECT_TRUE(hasForBlueprint.Execute({Value("Station.Workbench"), Value("Blueprint.Axe")}).AsBool());
    EXPECT_FALSE(hasForBlueprint.Execute({Value("Blueprint.Rope")}).AsBool());

    // Opened after the two Has calls, so the count of two lines below covers only Give and Take.
    Platform::LogCapture capture;
    EXPECT_TRUE(giveByBlueprint.Execute({Value("Blueprint.Axe")}).AsBool());
    EXPECT_TRUE(takeByBlueprint.Execute({Value("Station.Workbench"), Value("Blueprint.Axe")}).AsBool());
    // Only the first level counts: no iron is ever moved.
    EXPECT_EQ(w.inventory.calls, (Strings{"Add Wood 2", "Add Stone 1", "Remove Wood 2", "Remove Stone 1"}));
    // One line from each verb. The assertion stops the test here if a line is missing, because
    // both are indexed next.
    ASSERT_EQ(capture.Lines().size(), 2u);
    // A result of 0 from rfind with position 0 means the text starts with this prefix; what
    // follows it is left open.
    EXPECT_EQ(capture.Lines()[0].text.rfind("[GiveByBlueprintTalmisFunction] Берётся только первый рецепт!", 0), 0u);
    const std::string takeLine = "[TakeByBlueprintTalmisFunction] Берётся только первый рецепт";
    EXPECT_EQ(capture.Lines()[1].text.substr(0, takeLine.size()), takeLine);
    // The two verbs word the same warning differently: Give's line has an exclamation mark after
    // the text and Take's has none anywhere. Sharing one message between them would fail here.
    EXPECT_EQ(capture.Lines()[1].text.find('!'), std::string::npos) << capture.Lines()[1].text;

    (void)requiredByBlueprint.Execute({Value("Blueprint.Rope")});
    // RequiredByBlueprint moves no goods: its result is the one signal fired on the bus.
    ASSERT_EQ(w.shown.size(), 1u);
    ASSERT_TRUE(w.shown[0].Items);
    EXPECT_EQ(w.shown[0].Items->size(), 1u);
    // The item comes from the blueprint's level, while the key, the shown counts and the colour
    // are set by the verb, as the script passed only the blueprint id.
    EXPECT_EQ((*w.shown[0].Items)[0].Item.Value(), "Fiber");
    EXPECT_EQ(w.shown[0].Key, "Ui.Share.Required");
    EXPECT_TRUE(w.shown[0].ShowInventoryCount);
    EXPECT_EQ(w.shown[0].Color, ETextType::Orange);
}

// The axe's first level is Wood 2 then Stone 1; each is added whole or dropped whole.
TEST(ItemVerbsNoRoom, GiveByBlueprintDropsAtThePlayerWhatTheInventoryRefuses) {
    struct Case {
        const char* name;
        std::int32_t room;
        std::map<std::string, std::int32_t> held;
        Strings dropped;
    };
    // The wood is tried first and uses up room. With room 2 it fits exactly, leaving 0, so the
    // stone is dropped. With room 1 the wood is refused whole and uses none, so the stone after it
    // still fits. One refusal therefore doesn't stop the items that follow.
    const Case cases[] = {
        {"room for all", 3, {{"Stone", 1}, {"Wood", 2}}, {}},
        {"room for the wood only", 2, {{"Wood", 2}}, {"Stone 1"}},
        {"room for the stone only", 1, {{"Stone", 1}}, {"Wood 2"}},
        {"no room", 0, {}, {"Wood 2", "Stone 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, because counts and drops add up over a world's lifetime.
        World w;
        Dialogs::GiveByBlueprintTalmisFunction giveByBlueprint{{w.stations, w.blueprints, w.inventory, w.ground}};
        w.inventory.room = c.room;
        // True even when everything landed on the ground: the result says the blueprint was handed
        // out, not that the inventory took it.
        EXPECT_TRUE(giveByBlueprint.Execute({Value("Blueprint.Axe")}).AsBool());
        // Entries at zero are left out, so an item the map merely mentions doesn't make it differ
        // from the expected goods.
        std::map<std::string, std::int32_t> held;
        for (const auto& [item, count] : w.inventory.counts) {
            if (count > 0) held[item] = count;
        }
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(w.ground.dropped, c.dropped);
    }
}

TEST_F(ItemVerbs, ABlueprintThatIsNotThereIsRefusedBeforeAnythingMoves) {
    struct Case {
        const char* name;
        Values values;
        const char* error;  // the start of the raised message
        const char* logged; // the logged error, or none
    };
    // With two arguments the first names the station and the second a blueprint that station must
    // have; with one, the blueprint is looked up alone. "Blueprint.Rope" exists but isn't at the
    // workbench, so the two-argument form refuses it.
    const Case cases[] = {
        {"an unknown station",
         {Value("Station.Nowhere"), Value("Blueprint.Axe")},
         "[GiveByBlueprintTalmisFunction]",
         nullptr},
        {"a blueprint the station lacks",
         {Value("Station.Workbench"), Value("Blueprint.Rope")},
         "Blueprint from station \"Station.Workbench\" with ID \"Blueprint.Rope\" was not found!",
         nullptr},
        {"an unknown blueprint", {Value("Blueprint.Nothing")}, "", nullptr},
        {"no argument", {}, "[GiveByBlueprintTalmisFunction]", "Cant work with 0 arguments!"},
        {"three arguments",
         {Value("a"), Value("b"), Value("c")},
         "[GiveByBlueprintTalmisFunction]",
         "Cant work with 3 arguments!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Platform::LogCapture capture;
        try {
            (void)giveByBlueprint.Execute(k.values);
            ADD_FAILURE() << "refused";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()).rfind(k.error, 0), 0u) << error.what();
        }
        // The cases share one world, so this list has to stay empty through all of them; an entry
        // left by one case would fail the later ones too.
        EXPECT_TRUE(w.inventory.calls.empty());
        // A null here means the log isn't checked, not that it must be empty.
        if (k.logged != nullptr) {
            bool found = false;
            for (const auto& line : capture.Lines()) {
                // Other lines may be logged as well; one at Error level with the class name and
                // the message is enough.
                if (line.level == ELogLevel::Error &&
                    line.text.find(std::string("[GiveByBlueprintTalmisFunction] ") + k.logged) != std::string::npos)
                    found = true;
            }
            EXPECT_TRUE(found);
        }
    }
    // A blueprint without any level is refused, not read.
    w.rope->Levels.clear();
    // The blueprint database was built from this same reference, so the verb sees the levels
    // cleared through w.rope.
    EXPECT_THROW((void)hasForBlueprint.Execute({Value("Blueprint.Rope")}), Platform::Exception);
}

// What each list verb shows: its items (or quest), key, whether counts are shown, and colour.
TEST_F(ItemVerbs, ListVerbsAskTheWindowToShowTheirItems) {
    struct Case {
        const char* name;
        Orvantis::Languages::Talmis::ITalmisFunction* verb;
        Values values;
        // False when the verb must stay silent; the fields after it are then not compared.
        bool fires;
        // When set, the signal must carry this quest and no item list; otherwise it must carry a
        // list, even an empty one.
        std::optional<std::string> quest;
        Strings items;
        std::string key;
        bool counts;
        ETextType color;
    };
    // The argument count selects the form. Items wants pairs: an odd count fires nothing, while no
    // arguments fire an empty list. For the two inventory verbs a lone argument is a quest id,
    // passed on in the signal with counts off, while pairs turn counts on. ShowQuestReward takes
    // its colour and key from the script, and the colour is case-sensitive: "Gray" gives
    // GrayC3C3C3, "gray" falls back to Orange.
    const std::vector<Case> cases{
        {"Items pairs",
         &items,
         {Value("Wood"), Value(2), Value("Stone"), Value(1)},
         true,
         {},
         {"Wood 2", "Stone 1"},
         "",
         false,
         ETextType::Orange},
        {"Items odd count", &items, {Value("Wood"), Value(2), Value("Stone")}, false, {}, {}, "", false, {}},
        {"Items none", &items, {}, true, {}, {}, "", false, ETextType::Orange},
        {"ShowQuestRequired",
         &questRequired,
         {Value("Quest.Gate")},
         true,
         {},
         {"Coins 50", "Experience 10", "Wood 4"},
         "Ui.Share.Required",
         false,
         ETextType::Orange},
        {"ShowQuestReward Gray",
         &questReward,
         {Value("Quest.Gate"), Value("Gray"), Value("Ui.Label")},
         true,
         {},
         {"Coins 50", "Experience 10", "Wood 4"},
         "Ui.Label",
         false,
         ETextType::GrayC3C3C3},
        {"ShowQuestReward gray",
         &questReward,
         {Value("Quest.Gate"), Value("gray"), Value("Ui.Other")},
         true,
         {},
         {"Coins 50", "Experience 10", "Wood 4"},
         "Ui.Other",
         false,
         ETextType::Orange},
        {"ItemsFromInventory quest",
         &fromInventory,
         {Value("Quest.Gate")},
         true,
         "Quest.Gate",
         {},
         "",
         false,
         ETextType::Orange},
        {"ItemsFromInventory pairs",
         &fromInventory,
         {Value("Wood"), Value(3)},
         true,
         {},
         {"Wood 3"},
         "",
         true,
         ETextType::Orange},
        {"ItemsFromInventory none", &fromInventory, {}, true, {}, {}, "", true, ETextType::Orange},
        {"RequiredFromInventory quest",
         &requiredFromInventory,
         {Value("Quest.Any")},
         true,
         "Quest.Any",
         {},
         "Ui.Share.Required",
         false,
         ETextType::Orange},
        {"RequiredFromInventory pairs",
         &requiredFromInventory,
         {Value("Wood"), Value(3)},
         true,
         {},
         {"Wood 3"},
         "Ui.Share.Required",
         true,
         ETextType::Orange},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Signals pile up in the shared world, so the list is emptied to let each case expect one
        // or none.
        w.shown.clear();
        // Null comes back whether or not a signal was fired, so a script can't tell the two apart.
        EXPECT_EQ(k.verb->Execute(k.values).Type(), Value::EType::Null);
        ASSERT_EQ(w.shown.size(), k.fires ? 1u : 0u);
        // Must come before the first signal is read, as the list is empty in this case.
        if (!k.fires) continue;
        const Dialogs::ItemsSignal& signal = w.shown[0];
        if (k.quest) {
            ASSERT_TRUE(signal.Quest);
            EXPECT_EQ(signal.Quest->Value(), *k.quest);
            EXPECT_FALSE(signal.Items);
        } else {
            ASSERT_TRUE(signal.Items);
            // Flattened to "Wood 2" strings in signal order, so a swapped pair fails as well as a
            // wrong quantity.
            Strings shown;
            for (const auto& item : *signal.Items)
                shown.push_back(item.Item.Value() + " " + std::to_string(item.Quantity));
            EXPECT_EQ(shown, k.items);
        }
        EXPECT_EQ(signal.Key, k.key);
        EXPECT_EQ(signal.ShowInventoryCount, k.counts);
        EXPECT_EQ(signal.Color, k.color);
    }
}

// Two styles of refusal meet here: the quest verbs throw, while ItemsFromInventory logs an error
// and returns Null.
TEST_F(ItemVerbs, ListVerbsRefuseWrongCountsAndUnknownQuests) {
    for (Orvantis::Languages::Talmis::ITalmisFunction* verb :
         std::initializer_list<Orvantis::Languages::Talmis::ITalmisFunction*>{&questRequired, &questReward}) {
        SCOPED_TRACE(verb->Name());
        try {
            (void)verb->Execute({Value("Quest.Gate"), Value("x")});
            ADD_FAILURE() << "two arguments are refused";
        } catch (const Platform::Exception& error) {
            // Unlike the message from Has, this one has no class name in front.
            EXPECT_STREQ(error.what(), "Cant work with 2 arguments!");
        }
    }
    EXPECT_THROW((void)questRequired.Execute({Value("Quest.None")}), Platform::Exception);
    EXPECT_THROW((void)questReward.Execute({Value("Quest.None"), Value("Gray"), Value("k")}), Platform::Exception);
    // Four refused calls so far, and none of them fired a signal first.
    EXPECT_TRUE(w.shown.empty());

    Platform::LogCapture capture;
    EXPECT_EQ(fromInventory.Execute({Value("Wood"), Value(1), Value("Stone")}).Type(), Value::EType::Null);
    EXPECT_TRUE(w.shown.empty());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Error);
    // The values are joined with a comma and a space, and the number 1 prints without decimals.
    // Only the start of the line is compared.
    const std::string expected = "[AItemsFromInventoryTalmisFunction] Cant parse values Wood, 1, Stone";
    EXPECT_EQ(capture.Lines()[0].text.substr(0, expected.size()), expected) << capture.Lines()[0].text;
}

} // namespace

} // namespace ItemVerbsTest
