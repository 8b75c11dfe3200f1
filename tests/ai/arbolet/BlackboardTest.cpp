/*
 * Values are written to a blackboard and checked in three ways: by typed reads, by the notices
 * that observers receive, and by the text form used for copying and rebuilding. A write is
 * compared with the stored value first, and a notice goes out if something changed. Observers are
 * held by token and may come and go while a notice is being delivered. Copies go through text, so
 * numbers and strings return as they were while entities and vectors return as strings.
 */
#include "ai/arbolet/Blackboard.h"

#include "ecs/Game/GameContext.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arbolet::Core::Blackboard;
using Arbolet::Core::BlackboardId;
using Arbolet::Core::BlackboardValue;
using Arbolet::Core::EBlackboardValueType;
using Arbolet::Core::ObjectByKey;
using Arbolet::Core::RetainedGameEntity;

// What the observers heard, one line a notice: "Add key value", value "-" for none.
struct Heard {
    std::vector<std::string> lines;
    // The callback keeps a pointer to this object, so it must stay in place for as long as the
    // board may send notices.
    Blackboard::Observer Observer() {
        return [this](const Blackboard::KeyEvent& event) {
            // Indexed by the number of the event type, so these names must stay in the order of
            // that enumeration.
            static const char* names[] = {"Add", "Remove", "Change"};
            // A missing value and a value that has no text both end up as "-", so the lines do not
            // tell the two apart; the reads at the end of the first test do.
            const auto text = event.Value != nullptr ? Arbolet::Core::ValueText(*event.Value) : std::nullopt;
            lines.push_back(std::string(names[static_cast<int>(event.Type)]) + " " + std::string(event.Key) + " " +
                            text.value_or("-"));
        };
    }
};

// Eleven calls give six lines. Writing an equal value is silent, also when a literal follows an
// equal std::string, and so is unsetting or removing an absent key. Unset is announced as a
// Change, since the key stays, while Remove drops the key and is announced as such.
TEST(Blackboard, WritesAnnounceOnlyChanges) {
    Blackboard board;
    Heard heard;
    board.AddObserver(heard.Observer());
    board.Set("speed", 2.5f);
    board.Set("speed", 2.5f);
    board.Set("speed", 3.0f);
    board.Set("name", std::string("Scout"));
    board.Set("name", "Scout");
    board.Set("nothing", BlackboardValue{});
    board.Set("nothing", BlackboardValue{});
    board.Unset("speed");
    board.Unset("absent");
    board.Remove("name");
    board.Remove("name");
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"Add speed 2.5", "Change speed 3", "Add name Scout",
                                                     "Add nothing -", "Change speed -", "Remove name -"}));
    // A none written to an absent key is set and holds none.
    EXPECT_TRUE(board.IsSet("nothing"));
    // Index 0 is the none alternative of the value. A key that is set to none gives a pointer to
    // it, whereas an unset key gives a null pointer, as checked below.
    EXPECT_EQ(board.Get("nothing")->index(), 0u);
    // Unset keeps the key, without a value; writing none to it announces nothing.
    EXPECT_TRUE(board.IsUnset("speed"));
    EXPECT_EQ(board.Get("speed"), nullptr);
    board.Set("speed", BlackboardValue{});
    EXPECT_EQ(heard.lines.size(), 6u);
}

TEST(Blackboard, EqualValueKeepsTheStoredType) {
    Blackboard board;
    board.Set("value", BlackboardValue(std::string("7")), EBlackboardValueType::String);
    board.Set("value", BlackboardValue(std::string("7")), EBlackboardValueType::Object);
    // The values compare equal, so the second write is dropped as a whole, including its different
    // type.
    EXPECT_EQ(board.StoredEntries()[0].Type, EBlackboardValueType::String);
}

TEST(Blackboard, TypedReads) {
    Blackboard board;
    board.Set("speed", 2.5f);
    board.Set("empty", std::string());
    board.Set("name", "Scout");
    board.Set("spot", BlackboardValue(Platform::Vector3{1, 2, 3}));
    EXPECT_EQ(board.Get<float>("speed"), 2.5f);
    // An absent key is no error: it reads as the zero value of the type asked for. A stored value
    // of the wrong type does throw, as the last reads show.
    EXPECT_EQ(board.Get<float>("absent"), 0.0f);
    EXPECT_EQ(board.Get<float>("empty"), 0.0f); // an empty text reads as none for every type
    EXPECT_EQ(board.Get<GameEntity*>("empty"), nullptr);
    EXPECT_EQ(board.Get<std::string>("name"), "Scout");
    EXPECT_EQ(board.Get<Platform::Vector3>("spot"), (Platform::Vector3{1, 2, 3}));
    EXPECT_EQ(board.Get<Platform::Vector3>("absent"), (Platform::Vector3{0, 0, 0}));
    EXPECT_THROW(board.Get<float>("name"), Platform::Exception);
    EXPECT_THROW(board.Get<GameEntity*>("speed"), Platform::Exception);
    EXPECT_TRUE(board.Contains("empty"));
    EXPECT_FALSE(board.Contains("absent"));
}

TEST(Blackboard, ClearAnnouncesNothing) {
    Blackboard board;
    Heard heard;
    board.Set("a", 1.0f);
    // Added after the write, so the list would hold nothing but notices from Clear itself.
    board.AddObserver(heard.Observer());
    board.Clear();
    EXPECT_EQ(board.Count(), 0);
    EXPECT_TRUE(heard.lines.empty());
}

TEST(Blackboard, ObserversChangedDuringANotice) {
    Blackboard board;
    std::vector<std::string> calls;
    // The first observer captures both tokens by reference, because they get their values after it
    // has been added. Zero stands for "not added yet".
    Blackboard::ObserverToken second = 0;
    Blackboard::ObserverToken added = 0;
    board.AddObserver([&](const Blackboard::KeyEvent&) {
        calls.push_back("first");
        board.RemoveObserver(second);
        // The check keeps the nested notice from adding another one: the first observer runs
        // twice, but the second time the token is no longer 0.
        if (added == 0) added = board.AddObserver([&](const Blackboard::KeyEvent&) { calls.push_back("added"); });
    });
    second = board.AddObserver([&](const Blackboard::KeyEvent&) { calls.push_back("second"); });
    board.AddObserver([&](const Blackboard::KeyEvent& event) {
        calls.push_back("third");
        // The inner write is a Change, so this branch is not taken again and the nesting stops at
        // one level. The inner notice finishes before the outer one goes on. That is why "added"
        // is heard once: it joined during the outer notice and takes part from the inner one.
        if (event.Type == Blackboard::EventType::Add) board.Set("k", 2.0f); // a notice inside a notice
    });
    board.Set("k", 1.0f);
    // Removed ones are skipped at once; an added one hears from the next notice on.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "first", "third", "added"}));
    EXPECT_EQ(board.ObserverCount(), 3);
}

TEST(Blackboard, TheSameCallbackTwiceIsTwoObservers) {
    Blackboard board;
    int calls = 0;
    const Blackboard::Observer count = [&calls](const Blackboard::KeyEvent&) { ++calls; };
    const auto one = board.AddObserver(count);
    board.AddObserver(count);
    board.Set("k", 1.0f);
    board.RemoveObserver(one);
    board.Set("k", 2.0f);
    // Two calls for the first write and one for the second. The token stands for one registration
    // and not for the callback, so removing it leaves the twin in place.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(board.ObserverCount(), 1);
}

TEST(Blackboard, CopyKeepsTextsAndNumbersAndEntitiesAsText) {
    // Lives outside the block below, so the board and the entity it retains are released before
    // the context is destroyed.
    GameContext game;
    GameEntity* creature = game.CreateEntity();
    {
        Blackboard board;
        board.Set("speed", 2.5f);
        // A very small number checks that the text form keeps enough digits to give back exactly
        // the same float.
        board.Set("tiny", 1.0e-7f);
        board.Set("name", "Scout");
        board.Set("Owner", BlackboardValue(RetainedGameEntity(creature)));
        board.Set("spot", BlackboardValue(Platform::Vector3{0.5f, -2, 3}));
        board.Set("unset");

        const auto copy = Blackboard::CopyOf(board);
        EXPECT_EQ(copy->StoredEntries()[0], (ObjectByKey{"speed", EBlackboardValueType::Float, "2.5"}));
        EXPECT_EQ(copy->Get<float>("speed"), 2.5f);
        EXPECT_EQ(copy->Get<float>("tiny"), 1.0e-7f);
        EXPECT_EQ(copy->Get<std::string>("name"), "Scout");
        // The text has replaced the entity, so the copy holds no link to it and cannot give the
        // entity back.
        EXPECT_EQ(copy->Get<std::string>("Owner"), creature->ToString());
        EXPECT_EQ(copy->Get<std::string>("spot"), "(0.5, -2, 3)");
        // An unset key is stored with its type and no value, and comes back set, holding none.
        EXPECT_TRUE(copy->IsSet("unset"));
        EXPECT_EQ(copy->Get("unset")->index(), 0u);
        EXPECT_EQ(copy->ObserverCount(), 0);

        // The original holds the entity itself, retained.
        EXPECT_EQ(board.Get<GameEntity*>("Owner"), creature);
        // The board still retains the entity, so the pointer read after the destruction is the
        // same one.
        creature->Destroy();
        EXPECT_EQ(board.Get<GameEntity*>("Owner"), creature);
    }
}

TEST(Blackboard, RebuildStopsAtATypeOutOfRange) {
    Blackboard board;
    board.SetBlackboardData({{"a", EBlackboardValueType::String, "x"},
                             {"b", static_cast<EBlackboardValueType>(3), "y"},
                             {"c", EBlackboardValueType::String, "z"}});
    // Entries are rebuilt in order: "a" is already in place when the type of "b" throws, and "c"
    // is not reached. A failed rebuild therefore leaves the board partly filled.
    EXPECT_THROW(board.OnAfterDeserialize(), Platform::ArgumentOutOfRangeException);
    EXPECT_TRUE(board.Contains("a"));
    EXPECT_FALSE(board.Contains("c"));

    // Here the type is valid but the text is no number, which gives a different exception from an
    // unknown type.
    board.SetBlackboardData({{"n", EBlackboardValueType::Float, "fast"}});
    EXPECT_THROW(board.OnAfterDeserialize(), Platform::DataException);
}

TEST(Blackboard, IdsCompareByTheirText) {
    // None is an ordinary id whose text is "-1", so an id made from that text equals it.
    EXPECT_EQ(BlackboardId::None(), BlackboardId("-1"));
    EXPECT_NE(BlackboardId("Owner"), BlackboardId("Target"));
    EXPECT_EQ(std::hash<BlackboardId>{}(BlackboardId("Owner")), std::hash<std::string>{}("Owner"));
    const BlackboardId owner("Owner");
    const std::string& text = owner;
    EXPECT_EQ(text, "Owner");
}

} // namespace
