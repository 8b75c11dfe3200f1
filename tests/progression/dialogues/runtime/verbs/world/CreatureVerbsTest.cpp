// The creature verbs: the partner-or-named scheme, teams and hostility, pursuit, operate flags,
// immunity, push force, skin and health.

#include "WorldVerbFixture.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/language/talmis/Errors.h"
#include "progression/dialogues/runtime/verbs/world/CreatureTalmisFunctions.h"

#include <gtest/gtest.h>

namespace CreatureVerbsTest {
namespace {

using namespace WorldVerbTests;
using Ecs::Games::EGameOperate;
using Ecs::Umpire::ETeam;
using Platform::ELogLevel;

// World is a base, so its contexts exist before the verb members are given them. The constructor
// body runs last and adds the creatures, which means that the verbs are built over a world without
// them and must look creatures up when they are called. No creature is in a dialogue at the start;
// a test that needs a partner sets the flag itself.
struct CreatureVerbs : ::testing::Test, World {
    CreatureVerbs() {
        // The second argument is the instance id, by which pursuit and vigilance name their
        // targets. The player is 1, Ivo 2 and Mara 3.
        GameEntity& player = Creature("Player", 1);
        player.isPlayer(true);
        Creature("Ivo", 2, "Npc.Ivo").AddTeam(ETeam::Npc);
        Creature("Mara", 3, "Npc.Mara").AddTeam(ETeam::Npc);
    }
    // The lookup is dereferenced unchecked, so the name must belong to a creature already added.
    // Tests that use "Nobody" pass it to a verb and not to this helper.
    GameEntity& Named(const std::string& name) { return *GetEntityWithName(game, name); }
    std::vector<ETeam> Hostile(const std::string& name) { return Named(name).hostileTeams().List; }

    // One object per verb, called through Execute with no library or interpreter between. Each is
    // given only the contexts it needs, and two of them need none.
    Dialogs::NpcAddHostileTeamTalmisFunction addHostile{game};
    Dialogs::NpcRemoveHostileTeamTalmisFunction removeHostile{game};
    Dialogs::NpcSetTeamTalmisFunction setTeam{game};
    Dialogs::NpcMoveToTalmisFunction moveTo{game};
    Dialogs::NpcSayDataTalmisFunction sayData{game, umpire};
    Dialogs::NpcSetImmuneTalmisFunction setImmune{game, umpire};
    Dialogs::NpcSetOperateTalmisFunction setOperate{game};
    Dialogs::NpcSetPushForceTalmisFunction setPushForce{game};
    Dialogs::NpcChangeWeaponToTalmisFunction changeWeapon;
    Dialogs::IsNpcExistTalmisFunction exists{game};
    Dialogs::IsNpcStateTalmisFunction isState{game};
    Dialogs::GetNpcHealthPercentTalmisFunction healthPercent{game, umpire};
    Dialogs::CheckHealthFunction checkHealth{{umpire}};
    Dialogs::SetSkinFunction setSkin{game};
    Dialogs::HideObjectTalmisFunction hideObject;
};

// Scripts call verbs by these texts, so a changed name would break the scripts that use it. Most
// are the class name without its ending, but CheckHealthFunction keeps part of it.
TEST_F(CreatureVerbs, TheScriptNamesAreTheVerbs) {
    const std::vector<std::pair<const Orvantis::Languages::Talmis::ITalmisFunction*, std::string>> names{
        {&addHostile, "NpcAddHostileTeam"},
        {&removeHostile, "NpcRemoveHostileTeam"},
        {&setTeam, "NpcSetTeam"},
        {&moveTo, "NpcMoveTo"},
        {&sayData, "NpcSayData"},
        {&setImmune, "NpcSetImmune"},
        {&setOperate, "NpcSetOperate"},
        {&setPushForce, "NpcSetPushForce"},
        {&changeWeapon, "NpcChangeWeaponTo"},
        {&exists, "IsNpcExist"},
        {&isState, "IsNpcState"},
        {&healthPercent, "GetNpcHealthPercent"},
        {&checkHealth, "CheckHealthFunction"},
        {&setSkin, "SetSkin"},
        {&hideObject, "HideObject"}};
    for (const auto& [verb, name] : names) EXPECT_EQ(verb->Name(), name);
}

// None, one with and without a partner, two and three arguments: the value is always the last.
TEST_F(CreatureVerbs, ThePartnerOrNamedSchemeTakesTheValueLast) {
    // An empty list is an argument error, whereas a lone value without a partner fails with the
    // platform's exception, since there is no creature to apply it to.
    EXPECT_THROW((void)setTeam.Execute({}), Orvantis::Languages::Talmis::ArgumentOutOfRangeException);
    EXPECT_THROW((void)setTeam.Execute({Value("Bravo")}), Platform::Exception) << "no partner";
    // From here on Mara is the partner, so a lone value goes to her. A first argument with a name
    // still picks the named creature, as the calls for Ivo show.
    Named("Mara").isCurrentDialogue(true);
    (void)setTeam.Execute({Value("Bravo")});
    EXPECT_EQ(Named("Mara").team().Value, ETeam::Bravo);
    (void)setTeam.Execute({Value("Ivo"), Value("Enemy")});
    // "Enemy" is the script's word for ETeam::Alpha. With three arguments the middle one is
    // skipped and the last one is the team.
    EXPECT_EQ(Named("Ivo").team().Value, ETeam::Alpha);
    (void)setTeam.Execute({Value("Ivo"), Value("ignored"), Value("Echo")});
    EXPECT_EQ(Named("Ivo").team().Value, ETeam::Echo);
    EXPECT_THROW((void)setTeam.Execute({Value("Nobody"), Value("Echo")}), Platform::Exception);
    // Caught by hand because the message is checked as well as the throw. ADD_FAILURE reports the
    // case in which nothing is thrown.
    try {
        (void)setTeam.Execute({Value("Ivo"), Value("Pirates")});
        ADD_FAILURE() << "an unknown team is refused";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "no team for [Pirates]!");
    }
    // The refused call must leave the team set before it.
    EXPECT_EQ(Named("Ivo").team().Value, ETeam::Echo);
}

// Adding a team twice keeps two entries, and one removal takes out both: Alpha, Alpha, Player
// becomes Player alone.
TEST_F(CreatureVerbs, HostileTeamsAreCountedByRepetitionAndRemovedWhole) {
    (void)addHostile.Execute({Value("Ivo"), Value("Enemy")});
    (void)addHostile.Execute({Value("Ivo"), Value("Enemy")});
    (void)addHostile.Execute({Value("Ivo"), Value("Player")});
    EXPECT_EQ(Hostile("Ivo"), (std::vector<ETeam>{ETeam::Alpha, ETeam::Alpha, ETeam::Player}));
    (void)removeHostile.Execute({Value("Ivo"), Value("Enemy")});
    EXPECT_EQ(Hostile("Ivo"), (std::vector<ETeam>{ETeam::Player}));
}

// The target's own team decides whether the vigilance ends, so the target has to be found by its
// id first.
TEST_F(CreatureVerbs, RemovingAHostileTeamEndsAVigilanceOnATargetOfThatTeamOnly) {
    GameEntity& raider = Creature("Raider", 10);
    raider.AddTeam(ETeam::Alpha);
    GameEntity& stranger = Creature("Stranger", 11);
    stranger.AddTeam(ETeam::Neutral);
    struct Case {
        const char* name;
        int target;
        bool vigilantAfter;
    };
    // Id 10 is the raider on Alpha, the team that "Enemy" names, so the vigilance ends. Id 11 is
    // Neutral and keeps it. No creature has id 99, so there is no team to compare and the
    // vigilance stays.
    const Case cases[] = {{"a target on the removed team", 10, false},
                          {"a target on another team", 11, true},
                          {"a target that is gone", 99, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameEntity& ivo = Named("Ivo");
        // Set again for each row, because the first row ends the vigilance and each call empties
        // the list of hostile teams.
        ivo.isVigilant(true);
        ivo.ReplaceVigilantTarget(InstanceId(k.target));
        ivo.ReplaceHostileTeams(std::vector<ETeam>{ETeam::Alpha});
        (void)removeHostile.Execute({Value("Ivo"), Value("Enemy")});
        EXPECT_EQ(ivo.isVigilant(), k.vigilantAfter);
        // The team leaves the list in each case, whatever happens to the vigilance.
        EXPECT_TRUE(ivo.hostileTeams().List.empty());
    }
}

// "Player" and "Stop" are words of the verb. Following stores the player's instance id, 1, as the
// pursuit target, and stopping removes the component.
TEST_F(CreatureVerbs, MoveToFollowsThePlayerAndStops) {
    (void)moveTo.Execute({Value("Ivo"), Value("Player")});
    EXPECT_EQ(Named("Ivo").npcPursueTarget().Id, InstanceId(1));
    (void)moveTo.Execute({Value("Ivo"), Value("Stop")});
    EXPECT_FALSE(Named("Ivo").hasNpcPursueTarget());
    // Ivo pursues nobody by now, so "Stop" has nothing to end and gives the same log line as
    // "Home", a target the verb does not handle.
    for (const char* target : {"Stop", "Home"}) {
        SCOPED_TRACE(target);
        // A new capture for each target, so the count of one line holds for each call by itself.
        Platform::LogCapture capture;
        (void)moveTo.Execute({Value("Ivo"), Value(target)});
        ASSERT_EQ(capture.Lines().size(), 1u);
        // rfind with position 0 can match only at the start, so this checks a prefix and leaves
        // the rest of the line open.
        EXPECT_EQ(capture.Lines()[0].text.rfind("[NpcMoveToTalmisFunction] No implemented...", 0), 0u);
    }
}

// Logs Ivo twice, once by name and once as the partner, with the immunity changed in between. The
// first line must keep its separating spaces even though both flag texts are empty.
TEST_F(CreatureVerbs, SayDataLogsBothLinesWithTheSpacesOfEmptyParts) {
    GameEntity& ivo = Named("Ivo");
    Platform::LogCapture capture;
    // A fresh character is executable and not death-proof: both flag parts are empty.
    CharacterOf(ivo).isExecutable(true);
    (void)sayData.Execute({Value("Ivo"), Value("ignored")});
    (void)setImmune.Execute({Value("Ivo"), Value(true), Value(true)});
    // As the partner, Ivo is picked without being named, and the single argument has no effect on
    // the line.
    ivo.isCurrentDialogue(true);
    (void)sayData.Execute({Value("anything")});
    ASSERT_EQ(capture.Lines().size(), 2u);
    // Two spaces follow the last comma: one separates the team from the flags and the other stands
    // between the two empty flag texts.
    const std::string first = "[NpcSayData] [Id[#2]] Npc.Ivo, Npc,  ";
    const std::string second = "[NpcSayData] [Id[#2]] Npc.Ivo, Npc, Execution-proof, Death-proof";
    EXPECT_EQ(capture.Lines()[0].text.substr(0, first.size()), first) << capture.Lines()[0].text;
    // After the prefix only spaces and line breaks may follow, so a flag text printed by mistake
    // would be found here.
    EXPECT_EQ(capture.Lines()[0].text.find_first_not_of(" \n", first.size()), std::string::npos);
    EXPECT_EQ(capture.Lines()[1].text.substr(0, second.size()), second) << capture.Lines()[1].text;
}

// The values are given crosswise, true and false and then false and true, so verbs reading them in
// the wrong order would fail. The second value is stored inverted: execution-proof true makes
// isExecutable false.
TEST_F(CreatureVerbs, SetImmuneReadsDeathProofFirst) {
    UmpireEntity& ivo = CharacterOf(Named("Ivo"));
    (void)setImmune.Execute({Value("Ivo"), Value(true), Value(false)});
    EXPECT_TRUE(ivo.isImmunityToNegativeEffect());
    EXPECT_TRUE(ivo.isExecutable());
    (void)setImmune.Execute({Value("Ivo"), Value(false), Value(true)});
    EXPECT_FALSE(ivo.isImmunityToNegativeEffect());
    EXPECT_FALSE(ivo.isExecutable());
}

// Flags are set and cleared one at a time: clearing Quest must leave Hostile standing.
TEST_F(CreatureVerbs, OperateFlagsAreSetClearedAndTested) {
    EXPECT_TRUE(isState.Execute({Value("Ivo"), Value("None")}).AsBool()) << "without any operate flags";
    EXPECT_FALSE(isState.Execute({Value("Ivo"), Value("Quest")}).AsBool());
    (void)setOperate.Execute({Value("Ivo"), Value("Quest"), Value(true)});
    (void)setOperate.Execute({Value("Ivo"), Value("Hostile"), Value(true)});
    EXPECT_TRUE(isState.Execute({Value("Ivo"), Value("Quest")}).AsBool());
    // "None" is answered with true even while Quest and Hostile are set, so it cannot be used to
    // ask whether a creature has no flags.
    EXPECT_TRUE(isState.Execute({Value("Ivo"), Value("None")}).AsBool());
    (void)setOperate.Execute({Value("Ivo"), Value("Quest"), Value(false)});
    EXPECT_FALSE(isState.Execute({Value("Ivo"), Value("Quest")}).AsBool());
    EXPECT_TRUE(isState.Execute({Value("Ivo"), Value("Hostile")}).AsBool());
    // An unknown state name is an error and not a plain false, so a misspelt word in a script does
    // not pass unnoticed.
    EXPECT_THROW((void)isState.Execute({Value("Ivo"), Value("Sleepy")}), Platform::Exception);
    EXPECT_THROW((void)setOperate.Execute({Value("Nobody"), Value("Quest"), Value(true)}), Platform::Exception);
}

// A missing creature is a normal answer for IsNpcExist, where the other verbs given "Nobody"
// throw.
TEST_F(CreatureVerbs, ExistenceAndPushForce) {
    EXPECT_TRUE(exists.Execute({Value("Ivo")}).AsBool());
    EXPECT_FALSE(exists.Execute({Value("Nobody")}).AsBool());
    (void)setPushForce.Execute({Value("Ivo"), Value(2.5)});
    // 2.5 is exact in float as well as double, so the narrowed value can be compared for equality.
    EXPECT_EQ(Named("Ivo").pushForce().Value, 2.5f);
    EXPECT_EQ(changeWeapon.Execute({Value("Ivo"), Value("Axe")}).Type(), Value::EType::Null);
    Platform::LogCapture capture;
    // The verb reports success to the script and logs an error at the same time, so the result
    // alone does not show that anything was hidden.
    EXPECT_TRUE(hideObject.Execute({Value("Crate")}).AsBool());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text.rfind("[HideObjectTalmisFunction.Execute]", 0), 0u);
}

// Without an argument the percent verb falls back on the dialogue partner and throws if there is
// none; Mara is made the partner for the second reading. Full health reads as 1.0, not 100.
TEST_F(CreatureVerbs, HealthIsReadAsAFractionAndAgainstAThreshold) {
    EXPECT_EQ(healthPercent.Execute({Value("Ivo")}).AsNumber(), 1.0) << "a fresh character is at full health";
    EXPECT_THROW((void)healthPercent.Execute({}), Platform::Exception) << "no partner";
    Named("Mara").isCurrentDialogue(true);
    EXPECT_EQ(healthPercent.Execute({}).AsNumber(), 1.0);

    // Read from the character, so the threshold follows its real health and the test depends on no
    // fixed amount. CheckHealthFunction asks for strictly less: health against itself is false,
    // against health + 1 true.
    const double health = static_cast<double>(Ecs::Umpire::UmpireContextExtension::GetParameter(
        CharacterOf(Named("Ivo")), ::Storekeeper::EConsumableParameter::Health));
    EXPECT_FALSE(checkHealth.Execute({Value("Ivo"), Value(health)}).AsBool()) << "equal is not below";
    EXPECT_TRUE(checkHealth.Execute({Value("Ivo"), Value(health + 1)}).AsBool());
    // The text of the message is checked too, including the name as the script gave it.
    try {
        (void)checkHealth.Execute({Value("Nobody"), Value(50)});
        ADD_FAILURE() << "refused";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Entity with name Nobody does not exist");
    }
}

// The verb finds its creature by the person id "Npc.Ivo" and not by the name "Ivo" used elsewhere.
// Its second value becomes the body mask and its third the model.
TEST_F(CreatureVerbs, SetSkinPutsTheModelIntoEveryPersonsSlotAndTellsEachHolder) {
    GameEntity& ivo = Named("Ivo");
    GameEntity& mirror = Creature("Mirror", 20);
    // Glasses start at 5 and the bag at 6, so the checks below can tell slots left alone from
    // slots that are written.
    ivo.AddClothes(Ecs::Shared::EBodyMask{}, 0, 5, 6, 0, 0, 0, 0);
    // The mirror holds the same clothes object, as the player's skin is held twice.
    mirror.ReplaceComponent(GameComponentsLookup::Clothes, ivo.GetComponent(GameComponentsLookup::Clothes));
    // Collects the names of the entities in the order in which their update is heard.
    std::vector<std::string> replaced;
    auto& group = game.GetGroup(GameMatcher::Clothes());
    // A replace is heard by the group's watchers, the way the skin's listeners hear it.
    const auto token = group.OnEntityUpdated.Subscribe([&](auto&, Platform::Ecs::Entity* entity, int, auto*, auto*) {
        replaced.push_back(static_cast<GameEntity*>(entity)->name().Value);
    });
    (void)setSkin.Execute({Value("Npc.Ivo"), Value(3), Value(12)});
    // Ivo's component is read after the call, so the values come from whatever object he holds
    // then.
    const auto& clothes = ivo.clothes();
    EXPECT_EQ(static_cast<int>(clothes.BodyMask), 3);
    EXPECT_EQ(clothes.Hat, 12);
    EXPECT_EQ(clothes.Jacket, 12);
    EXPECT_EQ(clothes.Straps, 12);
    EXPECT_EQ(clothes.Trousers, 12);
    EXPECT_EQ(clothes.Boots, 12);
    EXPECT_EQ(clothes.Glasses, 5) << "glasses and bag are no person's slot here";
    EXPECT_EQ(clothes.Bag, 6);
    // One call on Ivo has to raise an update for both holders, Ivo first. Without the second,
    // whatever watches the mirror would not learn that the shared clothes changed.
    EXPECT_EQ(replaced, (Strings{"Ivo", "Mirror"}));
    // The handler writes to the local list by reference, so it is removed before that list goes
    // out of scope.
    group.OnEntityUpdated.Unsubscribe(token);
    // A person id that no creature carries is refused with an exception.
    EXPECT_THROW((void)setSkin.Execute({Value("Npc.Nobody"), Value(0), Value(1)}), Platform::Exception);
}

} // namespace

} // namespace CreatureVerbsTest
