// The NPC verbs: state, point and location of the NPCs' records, the hidden move behind the black
// fade, and the dog's healing.

#include "WorldVerbFixture.h"
#include "core/strategies/OperateFlags.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/verbs/world/NpcTalmisFunctions.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <gtest/gtest.h>

namespace NpcVerbsTest {
namespace {

using namespace WorldVerbTests;
using Ecs::Npc::ENpcState;
using Platform::ELogLevel;

// One fixture object is built per test, so records, counters and queued messages never carry over.
// World is a base and is therefore complete before the verb members below take its providers and
// contexts. The constructor makes records only; a test that needs a body or a character for an NPC
// has to call Creature itself.
struct NpcVerbs : ::testing::Test, World {
    NpcVerbs() {
        // Record also puts each NPC at the point Bench with state None, so both start out as
        // "Location.City/Bench" in the checks below.
        Record("Ivo", "Npc.Ivo", "Location.City");
        Record("Mara", "Npc.Mara", "Location.City");
    }

    // The one cover-up message the verb queued.
    DeferredMessageEntity& Message() {
        std::vector<DeferredMessageEntity*> messages;
        for (DeferredMessageEntity* entity : deferred.GetEntities())
            if (entity->hasType()) messages.push_back(entity); // not the queue's own entity
        // A wrong count is recorded without stopping. With an empty list at(0) then throws, which
        // ends the test instead of dereferencing nothing; with several messages the first one is
        // returned.
        EXPECT_EQ(messages.size(), 1u);
        return *messages.at(0);
    }

    Dialogs::NpcSetStateTalmisFunction setState{{npcProvider}};
    Dialogs::NpcGoToPointTalmisFunction goToPoint{{npcProvider}};
    Dialogs::NpcGoToSceneTalmisFunction goToScene{{npcProvider}};
    Dialogs::NpcGoToSceneHiddenTalmisFunction goToSceneHidden{{npcProvider, deferred, game, umpire}};
    Dialogs::DogHealTalmisFunction dogHeal{{statistics, game, npcProvider}};
};

TEST_F(NpcVerbs, TheScriptNamesAreTheVerbs) {
    EXPECT_EQ(setState.Name(), "NpcSetState");
    EXPECT_EQ(goToPoint.Name(), "NpcGoToPoint");
    EXPECT_EQ(goToScene.Name(), "NpcGoToScene");
    EXPECT_EQ(goToSceneHidden.Name(), "NpcGoToSceneHidden");
    EXPECT_EQ(dogHeal.Name(), "DogHeal");
}

// A member's name in any case or a member's decimal value; a number of no member and a list of
// members are refused rather than stored as a state outside the enumeration.
TEST_F(NpcVerbs, SetStateTakesAMemberByNameOrValueOnly) {
    struct Case {
        const char* text;
        std::optional<ENpcState> state;
    };
    // "8" and "stay" both give Stay, so the value and the name are two spellings of one member.
    // "42" and "-1" are well-formed numbers without a member, while "8x" shows that a leading
    // valid number is not enough.
    const Case cases[] = {{"stay", ENpcState::Stay}, {"QUESTDONE", ENpcState::QuestDone},
                          {"Talk", ENpcState::Talk}, {"8", ENpcState::Stay},
                          {"0", ENpcState::None},    {"42", std::nullopt},
                          {"-1", std::nullopt},      {"Talk, Stay", std::nullopt},
                          {"", std::nullopt},        {"Sleeping", std::nullopt},
                          {"8x", std::nullopt}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        NpcEntity& ivo = *GetEntityWithName(npcs, "Ivo");
        // Other is not the expected result of any row, so a write can be told from a record left
        // alone.
        ivo.ReplaceNpcState(ENpcState::Other);
        if (k.state) {
            EXPECT_TRUE(setState.Execute({Value("Ivo"), Value(k.text)}).AsBool());
            EXPECT_EQ(ivo.npcState().Value, *k.state);
            continue;
        }
        try {
            (void)setState.Execute({Value("Ivo"), Value(k.text)});
            ADD_FAILURE() << "refused";
        } catch (const Platform::Exception& error) {
            // The refused text is quoted unchanged, so the empty row expects "Can't parse '' as
            // ENpcState enum!".
            EXPECT_EQ(std::string(error.what()), "Can't parse '" + std::string(k.text) + "' as ENpcState enum!");
        }
        // A refusal has to come before the write: the record still holds the value set at the top
        // of the loop.
        EXPECT_EQ(ivo.npcState().Value, ENpcState::Other);
    }
}

TEST_F(NpcVerbs, TheRecordVerbsTakeExactlyTwoArguments) {
    // The hidden move is left out because it accepts a varying number of arguments.
    for (Orvantis::Languages::Talmis::ITalmisFunction* verb :
         std::initializer_list<Orvantis::Languages::Talmis::ITalmisFunction*>{&setState, &goToPoint, &goToScene}) {
        SCOPED_TRACE(verb->Name());
        try {
            (void)verb->Execute({Value("Ivo")});
            ADD_FAILURE() << "refused";
        } catch (const Platform::Exception& error) {
            // The number in the message is the count that was passed, here 1, and the prefix is
            // the verb's own script name.
            EXPECT_EQ(std::string(error.what()), "[" + verb->Name() + "] cant parse with 1 arguments");
        }
        // Two arguments satisfy the count, and "Stay" is a valid state, so for the state verb only
        // the unknown name is left to cause the exception.
        EXPECT_THROW((void)verb->Execute({Value("Nobody"), Value("Stay")}), Platform::Exception);
    }
    EXPECT_EQ(Whereabouts("Ivo"), "Location.City/Bench");
}

TEST_F(NpcVerbs, GoToPointKeepsTheLocationAndGoToSceneCompletesBareNames) {
    // Changing the point leaves the location alone: City/Bench becomes City/Gate.
    EXPECT_TRUE(goToPoint.Execute({Value("Ivo"), Value("Gate")}).AsBool());
    EXPECT_EQ(Whereabouts("Ivo"), "Location.City/Gate");
    EXPECT_TRUE(goToScene.Execute({Value("Ivo"), Value("Base")}).AsBool());
    // The bare "Base" gains the "Location." prefix and the old point Gate is emptied, hence
    // nothing after the slash.
    EXPECT_EQ(Whereabouts("Ivo"), "Location.Base/");
    (void)goToScene.Execute({Value("Ivo"), Value("Location.Forest")});
    // A name that already has the prefix is not given a second one.
    EXPECT_EQ(Whereabouts("Ivo"), "Location.Forest/");
}

TEST_F(NpcVerbs, TheHiddenMoveMovesAtOnceAndQueuesTheFade) {
    struct Case {
        const char* name;
        Values values;
        std::string key;
        Strings where;
    };
    // An odd number of values starts with the text key, an even number is NPC and location pairs
    // only: three values are a key and one pair, four are two pairs. Unlike NpcGoToScene, this
    // verb stores the location as given, so "Base" reads back as "Base/".
    const Case cases[] = {
        {"a key and one NPC",
         {Value("Ui.Sleep"), Value("Ivo"), Value("Base")},
         "Ui.Sleep",
         {"Base/", "Location.City/Bench"}},
        {"one NPC without a key",
         {Value("Mara"), Value("Location.Motel")},
         "",
         {"Location.City/Bench", "Location.Motel/"}},
        {"two NPCs", {Value("Ivo"), Value("A"), Value("Mara"), Value("B")}, "", {"A/", "B/"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The rows share one fixture, so both NPCs go back to the bench before each move.
        for (const char* name : {"Ivo", "Mara"})
            GetEntityWithName(npcs, name)->ReplaceWhereabouts(Plan::LocationId("Location.City"), "Bench");
        // Earlier messages are removed because Message() expects exactly one; the entity without a
        // type stays.
        for (DeferredMessageEntity* message : deferred.GetEntities())
            if (message->hasType()) message->Destroy();
        EXPECT_TRUE(goToSceneHidden.Execute(k.values).AsBool());
        // The callback has not run yet at this point, so the new places come from Execute itself.
        EXPECT_EQ((Strings{Whereabouts("Ivo"), Whereabouts("Mara")}), k.where);
        DeferredMessageEntity& message = Message();
        EXPECT_EQ(message.type().Value, Ecs::DeferredMessage::EDeferredMessageType::CoverUpData);
        // Stops the test here if the component is absent, since the following lines read it.
        ASSERT_TRUE(message.hasCoverUpActionData());
        EXPECT_EQ(message.coverUpActionData().TextKey, k.key);
        EXPECT_TRUE(message.coverUpActionData().IsCloseWindow);
        EXPECT_FALSE(message.coverUpActionData().OnlyBack);
        EXPECT_EQ(message.windowType().Value, ::Ui::WindowTypeKey::Of<Ui::BlackFadeWindow>());
        EXPECT_TRUE(message.isSelfSufficient());
    }
    // Naming the same NPC twice in one call is refused, even with different locations.
    EXPECT_THROW((void)goToSceneHidden.Execute({Value("Ivo"), Value("A"), Value("Ivo"), Value("B")}),
                 Platform::Exception);
}

// Behind the black screen: the creatures leave; whatever is gone by then is logged and skipped, and
// the callback never throws into the fade.
TEST_F(NpcVerbs, TheCoverUpDoesWhatItCanAndNamesWhatIsGone) {
    GameEntity& ivo = Creature("Ivo", 2, "Npc.Ivo");
    // The team and the visibility are set up so that their removal by the callback can be seen.
    ivo.AddTeam(Ecs::Umpire::ETeam::Npc);
    ivo.isVisible(true);
    GameEntity& mara = Creature("Mara", 3, "Npc.Mara"); // no team
    mara.isVisible(true);
    Record("Ghost", "Npc.Ghost", "Location.City"); // a record without a creature
    (void)goToSceneHidden.Execute(
        {Value("Ivo"), Value("Location.Base"), Value("Mara"), Value("Location.Motel"), Value("Ghost"), Value("X")});
    // Plain auto takes a copy of the callback, so it can be called later without going through the
    // message again.
    const auto callback = Message().coverUpActionData().Callback;
    // Meanwhile a script moved Ivo elsewhere; the cover-up moves him again.
    GetEntityWithName(npcs, "Ivo")->ReplaceWhereabouts(Plan::LocationId("Location.City"), "Bench");
    // Only the character goes; Mara's creature and record remain, which makes this a different gap
    // from Ghost's.
    CharacterOf(mara).Destroy();

    // Capture begins after the setup, so the lines counted below come from the callback.
    Platform::LogCapture capture;
    ASSERT_NO_THROW(callback());
    EXPECT_EQ(Whereabouts("Ivo"), "Location.Base/");
    EXPECT_FALSE(ivo.hasTeam());
    EXPECT_FALSE(ivo.isVisible());
    // The character is marked dead but still exists, as the lookup by id finds it.
    EXPECT_TRUE(CharacterOf(ivo).isDead());
    // Masking with InBattle checks that flag alone and lets the creature carry others.
    EXPECT_EQ(static_cast<std::int32_t>(ivo.operate().Type) &
                  static_cast<std::int32_t>(Ecs::Games::EGameOperate::InBattle),
              static_cast<std::int32_t>(Ecs::Games::EGameOperate::InBattle));
    EXPECT_TRUE(mara.isVisible()) << "Mara's character is gone: she is skipped";
    Strings errors;
    for (const auto& line : capture.Lines())
        if (line.level == ELogLevel::Error) errors.push_back(line.text);
    // The size must hold before errors[0] and errors[1] are read. The order is that of the
    // arguments, Mara before Ghost; Ivo adds no error.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("NPC Mara"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("NPC Ghost"), std::string::npos) << errors[1];
}

TEST_F(NpcVerbs, DogHealFollowsAtTheBaseOrCountsTheDialogue) {
    // The record is named Rex and only its NPC id is "Dog", so the verb cannot be finding it by
    // name.
    Record("Rex", "Dog", "Location.Forest");
    (void)dogHeal.Execute({Value(false)});
    // With false only the dialogue counter rises and the record keeps its place.
    EXPECT_EQ(statistics.counts["DogOpenHealDialogue"], 1.0);
    EXPECT_EQ(Whereabouts("Rex"), "Location.Forest/Bench");

    // Without a creature named "Dog" in this location only the record changes.
    (void)dogHeal.Execute({Value(true)});
    EXPECT_EQ(statistics.counts["DogHealing"], 1.0);
    EXPECT_EQ(Whereabouts("Rex"), "Location.Base/Follower");
    EXPECT_EQ(GetEntityWithName(npcs, "Rex")->npcState().Value, ENpcState::Stay);

    GameEntity& dog = Creature("Dog", 30);
    // The second healing meets a dead creature, so the change of its flags can be observed.
    dog.AddOperate(Ecs::Games::EGameOperate::Dead);
    (void)dogHeal.Execute({Value(true)});
    // The counter adds up over both calls with true: 1 + 1 = 2.
    EXPECT_EQ(statistics.counts["DogHealing"], 2.0);
    EXPECT_EQ(dog.animationClip().Name, "Revive");
    EXPECT_EQ(dog.animationClip().Clip, nullptr);
    // The comparison is exact: Injured takes the place of Dead and is not added to it.
    EXPECT_EQ(dog.operate().Type, Ecs::Games::EGameOperate::Injured);
}

} // namespace

} // namespace NpcVerbsTest
