// The checks before an action's work, the settling after it, and the sounds and noise it makes.
#include "commands/states/actions/ActionStatesWorld.h"

#include "ecs/Game/GameMatcher.h"
#include "platform/core/LogSink.h"
#include "services/logging/D.h"
#include "support/sound/SoundRequests.h"
#include "world/stations/keys/StationId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>

namespace ActionStatesTests {
namespace {

using Audio::SoundId;
using Ecs::Sound::EActionSoundName;
using Ecs::Sound::EActionSoundType;
using Ecs::Sound::EAgentSoundName;
using Ecs::Sound::EAgentSoundType;
using Ecs::Structures::EStructureState;

// Drives the states around an action's work, from the checks before it to the charges, log lines,
// statistics, sounds and noise after it, and reads the results from recording services. EntriesOf
// picks one agent's entries from the evaluator and keeps their order, so a case with a fresh agent
// is not disturbed by charges made to earlier ones. Tests put components on the agent, action and
// structure, give commands through One or Batch, and call Frame. States that need a structure or
// creature reach it through the action's target id. The last two tests hold the later states to
// doing nothing after a failure.
std::vector<Storekeeper::ParameterEntry> EntriesOf(const Storekeeper::ConsumableParametersEvaluator& evaluator,
                                                   const GameEntity& agent) {
    std::vector<Storekeeper::ParameterEntry> found;
    for (const auto& entry : evaluator.Entries())
        if (entry.Target == agent.id().Value) found.push_back(entry);
    return found;
}

// --- The states' keys ---

TEST_F(ActionStatesWorld, EachStateAnswersForItsKey) {
    // Pairs the fixture's state objects with the numbers of their EHumanState values. The numbers
    // are written out, so renumbering the enum breaks this test even if the names still match.
    const std::vector<std::pair<Ecs::Humans::IHumanState*, int>> keys = {
        {&checkAction, 20},  {&completeAction, 21},   {&logAction, 22},     {&statistics, 24}, {&analyticsStep, 38},
        {&stationBuilt, 58}, {&resourceUsed, 81},     {&soundOneShot, 37},  {&soundAgent, 70}, {&noiseSource, 79},
        {&animation, 12},    {&animationNoPause, 73}, {&longAnimation, 13}, {&longPlain, 14},  {&playLong, 66},
        {&playLooped, 67},   {&waitAnimation, 63}};
    for (const auto& [state, key] : keys) {
        EXPECT_EQ(static_cast<int>(state->Id()), key) << Ecs::Humans::Enums::ToString(state->Id());
        // Compares addresses: the state machine must hand out the fixture's own object, not
        // another one with the same key.
        EXPECT_EQ(&fsm->FindState(static_cast<EHumanState>(key)), state);
    }
}

// --- Cost check ---

struct CostCase {
    const char* name;
    // A list, because the order matters: costs are checked from the front, and the first one the
    // agent cannot pay decides the message.
    std::vector<std::pair<EConsumableParameter, float>> costs;
    // The case rows fill these by position, so the order stamina, health, thirst must stay as it
    // is.
    float stamina, health, thirst;
    // Empty when the check passes.
    std::string message;
    // The analytics call the failure makes; empty for none.
    std::string event;
};

TEST_F(ActionStatesWorld, TheCostCheckFailsOnTheFirstLackAndNamesIt) {
    // The stored name is appended to Scene in the event, so City gives SceneCity.
    analytics.StoreValue("SceneName", "City");
    // Having exactly the cost is enough: 10 against 10 passes and 9 fails. In the health case two
    // things are lacking, 20 of 50 health and 0 of 10 stamina, and only health, which is listed
    // first, is reported. In the thirst case 50 covers the 10 stamina, so the check goes on and
    // finds 2 of 5 thirst.
    const CostCase cases[] = {
        {"short of stamina",
         {{EConsumableParameter::Stamina, 10}},
         9,
         100,
         100,
         "Message.NotEnough.Stamina",
         R"(Log(SceneCity, {"Stamina": {"ActionFail": "SearchShelf"}}))"},
        {"exactly enough stamina", {{EConsumableParameter::Stamina, 10}}, 10, 100, 100, "", ""},
        // Health is no need the agent names: the default message, and no event.
        {"health short first",
         {{EConsumableParameter::Health, 50}, {EConsumableParameter::Stamina, 10}},
         0,
         20,
         100,
         "Message.NotEnough.Default",
         ""},
        {"thirst short after enough stamina",
         {{EConsumableParameter::Stamina, 10}, {EConsumableParameter::Thirst, 5}},
         50,
         100,
         2,
         "Message.NotEnough.Thirst",
         R"(Log(SceneCity, {"Thirst": {"ActionFail": "SearchShelf"}}))"},
        {"costs nothing", {}, 0, 0, 0, "", ""},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.name);
        provider.calls.clear();
        GameEntity& agent = Agent();
        SheetOf(agent).ReplaceStamina(c.stamina);
        SheetOf(agent).ReplaceHealth(c.health);
        SheetOf(agent).ReplaceThirst(c.thirst);
        ActionsEntity& action = Action();
        // The free case leaves the component off the action altogether, so both the check and the
        // charge have to cope with its absence.
        if (!c.costs.empty()) action.AddConsumeParameters(Parameters(c.costs));
        // CompleteAction stands behind the check to show whether the batch went on. After a failed
        // check it must still be Idle.
        const auto batch = Batch(agent, {EHumanState::CheckAction, EHumanState::CompleteAction}, &action);

        Frame();

        const bool passes = c.message.empty();
        EXPECT_EQ(StatusOf(*batch[0]), passes ? EStateStatus::Success : EStateStatus::Failure);
        // A failed check ends the batch before anything is charged.
        EXPECT_EQ(StatusOf(*batch[1]), passes ? EStateStatus::Success : EStateStatus::Idle);
        // These actions have no rewards, so a passing case leaves one entry for each cost and a
        // failing one leaves none.
        EXPECT_EQ(EntriesOf(consumables, agent).size(), passes ? c.costs.size() : 0u);
        const auto said = Said(agent);
        if (passes) {
            EXPECT_TRUE(said.empty());
        } else {
            // There is one message even when two costs cannot be paid. The assertion also guards
            // the index used below.
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0].Type, Ecs::Games::EMessageType::Error);
            EXPECT_EQ(said[0].Value, c.message);
            EXPECT_FALSE(said[0].Localized);
            EXPECT_FLOAT_EQ(said[0].Duration, 2.0f);
        }
        // SearchShelf is the type that Action() gives when the test names none. The whole list is
        // compared, so a second event would fail the case too.
        EXPECT_EQ(provider.calls, c.event.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
    }
}

TEST_F(ActionStatesWorld, ACostCheckBeforeAnySceneNameStillSendsItsEvent) {
    GameEntity& agent = Agent();
    // Stamina 0 against a cost of 1 forces the failure. No scene name is stored here, and gtest
    // builds a new fixture for each test, so none is left over from another one.
    SheetOf(agent).ReplaceStamina(0);
    ActionsEntity& action = Action(InstanceId::None(), Plan::EActionType::KickDoor);
    action.AddConsumeParameters(Parameters({{EConsumableParameter::Stamina, 1}}));
    CommandEntity& check = One(agent, EHumanState::CheckAction, &action);

    Frame();

    EXPECT_EQ(StatusOf(check), EStateStatus::Failure);
    // With no name to append, the first argument is the bare Scene; the missing value must not
    // stop the event.
    EXPECT_EQ(provider.calls, std::vector<std::string>{R"(Log(Scene, {"Stamina": {"ActionFail": "KickDoor"}}))"});
}

// --- Settling ---

TEST_F(ActionStatesWorld, CompletingChargesTheCostsAndGrantsTheRewardsOverASecond) {
    GameEntity& agent = Agent();
    ActionsEntity& action = Action();
    action.AddConsumeParameters(Parameters({{EConsumableParameter::Stamina, 10}}));
    action.AddRewardParameters(Parameters({{EConsumableParameter::Experience, 5}, {EConsumableParameter::Hunger, 2}}));
    // LogAction follows in the same batch, so a single frame covers both the charge and its
    // report.
    const auto batch = Batch(agent, {EHumanState::CompleteAction, EHumanState::LogAction}, &action);

    Frame();

    const auto entries = EntriesOf(consumables, agent);
    ASSERT_EQ(entries.size(), 3u);
    // Costs come first with their sign turned, then the rewards in the order of their list: 10
    // stamina becomes -10, while 5 and 2 stay positive.
    const EConsumableParameter types[] = {EConsumableParameter::Stamina, EConsumableParameter::Experience,
                                          EConsumableParameter::Hunger};
    const float amounts[] = {-10, 5, 2};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].Type, types[i]);
        EXPECT_FLOAT_EQ(entries[i].Amount, amounts[i]);
        EXPECT_FLOAT_EQ(entries[i].Duration, 1.0f);
    }
    EXPECT_EQ(StatusOf(*batch[1]), EStateStatus::Success);
    ASSERT_TRUE(agent.hasSpeak());
    const auto& lines = agent.speak().Messages;
    ASSERT_EQ(lines.size(), 2u);
    // The spoken order is the reverse of the charged one: the gains come first, joined by a comma
    // in one line, and the costs follow in a line of their own with another type.
    EXPECT_EQ(lines[0].Value, "EConsumableParameter.Experience +5, EConsumableParameter.Hunger +2");
    EXPECT_EQ(lines[0].Type, Ecs::Games::EMessageType::Experience);
    EXPECT_EQ(lines[1].Value, "EConsumableParameter.Stamina -10");
    EXPECT_EQ(lines[1].Type, Ecs::Games::EMessageType::Damage);
}

TEST_F(ActionStatesWorld, TheActionLogIsWrittenOnlyForAnActionWithCostsOrRewards) {
    struct Case {
        const char* name;
        bool costs, rewards;
    };
    for (const Case c : {Case{"costs", true, false}, Case{"rewards", false, true}, Case{"neither", false, false}}) {
        SCOPED_TRACE(c.name);
        GameEntity& agent = Agent();
        ActionsEntity& action = Action();
        if (c.costs) action.AddConsumeParameters(Parameters({{EConsumableParameter::Stamina, 1}}));
        if (c.rewards) action.AddRewardParameters(Parameters({{EConsumableParameter::Experience, 1}}));
        // LogAction runs alone here, so its lines come from the action's own parameters and do not
        // depend on CompleteAction having charged anything.
        CommandEntity& command = One(agent, EHumanState::LogAction, &action);

        Frame();

        EXPECT_EQ(StatusOf(command), EStateStatus::Success);
        // An agent with nothing to report may have no Speak component, and reading it would then
        // be wrong, so its absence counts as zero lines.
        EXPECT_EQ(agent.hasSpeak() ? agent.speak().Messages.size() : 0u, c.costs || c.rewards ? 1u : 0u);
    }
}

TEST_F(ActionStatesWorld, AStatisticCountsOnceInTotalAndOnceUnderEachPrefix) {
    struct Case {
        const char* name;
        std::string key;
        std::vector<std::string> prefix;
        std::map<std::string, double> counted;
    };
    // A prefixed key is the prefix, a dot and the key, and the bare key holds the total. Two
    // prefixes therefore make three counts, and no prefix makes one.
    const Case cases[] = {
        {"two prefixes", "K", {"A", "B"}, {{"K", 1}, {"A.K", 1}, {"B.K", 1}}},
        {"the scene as prefix",
         "Action.SearchShelf",
         {"City"},
         {{"Action.SearchShelf", 1}, {"City.Action.SearchShelf", 1}}},
        {"no prefix", "K", {}, {{"K", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counters.counters.clear();
        GameEntity& agent = Agent();
        CommandEntity& command = One(agent, EHumanState::IncrementStatistics);
        command.AddStatisticKey(c.key, c.prefix);

        Frame();

        EXPECT_EQ(StatusOf(command), EStateStatus::Success);
        // Comparing the whole map also catches a key counted twice or one that does not belong,
        // which is why the counters are cleared before each case.
        EXPECT_EQ(counters.counters, c.counted);
    }
}

TEST_F(ActionStatesWorld, TheAnalyticsStepCompletesAtOnceAndSendsNothing) {
    GameEntity& agent = Agent();
    const auto batch = Batch(agent, {EHumanState::Analytics, EHumanState::Analytics});
    // Only the first command carries a parameter; the second shows that the state succeeds without
    // one.
    batch[0]->AddAnalyticsParameter("Progress", "Gather", "Tree");

    Frame();

    EXPECT_EQ(StatusOf(*batch[0]), EStateStatus::Success);
    // Two of these commands finish in a single frame. Other tests rely on that when they put
    // Analytics behind a state to see whether the batch went on.
    EXPECT_EQ(StatusOf(*batch[1]), EStateStatus::Success);
    EXPECT_TRUE(provider.calls.empty());
}

// --- Station and resource checks ---

TEST_F(ActionStatesWorld, AnUnbuiltStationOpensItsConstructionWindowAndEndsTheBatch) {
    struct Case {
        const char* name;
        bool station, built;
        bool fails;
    };
    // A failure needs both a station and a structure that is not built. The last case is unbuilt
    // too, but it passes because the structure carries no station.
    for (const Case c : {Case{"unbuilt station", true, false, true}, Case{"built station", true, true, false},
                         Case{"no station", false, false, false}}) {
        SCOPED_TRACE(c.name);
        opener.opened.clear();
        opener.arguments.clear();
        GameEntity& agent = Agent();
        StructureEntity& structure = Structure();
        if (c.station) structure.AddStation(Stations::StationId("Workbench"));
        structure.isBuilt(c.built);
        // The target id is the link from the action to the structure; the command itself is only
        // given the action.
        ActionsEntity& action = Action(structure.id().Value);
        const auto batch = Batch(agent, {EHumanState::CheckStationBuilt, EHumanState::Analytics}, &action);

        Frame();

        EXPECT_EQ(StatusOf(*batch[0]), c.fails ? EStateStatus::Failure : EStateStatus::Success);
        // Idle means that the second command was never started, so the failed check stopped the
        // batch in front of it.
        EXPECT_EQ(StatusOf(*batch[1]), c.fails ? EStateStatus::Idle : EStateStatus::Success);
        if (c.fails) {
            EXPECT_EQ(opener.opened, std::vector<std::string>{"Stations::Ui::BuildStationWindow"});
            ASSERT_EQ(opener.arguments.size(), 1u);
            // Asks only for a part of the type name, so whatever stands around StructureEntity in
            // it makes no difference.
            EXPECT_NE(opener.arguments[0].TypeName().find("StructureEntity"), std::string::npos)
                << opener.arguments[0].TypeName();
        } else {
            EXPECT_TRUE(opener.opened.empty());
        }
    }
}

TEST_F(ActionStatesWorld, AResourceAlreadyPickedUpOrUsedEndsTheBatchSilently) {
    struct Case {
        const char* name;
        // Absent leaves the component off the structure, which is a different input from the value
        // None; both must pass.
        std::optional<EStructureState> state;
        bool fails;
    };
    // The border runs between PickUp and PickUpEnd: a pick-up still under way passes, a finished
    // one fails.
    const Case cases[] = {
        {"no state", std::nullopt, false},
        {"none", EStructureState::None, false},
        {"idle", EStructureState::Idle, false},
        {"being picked up", EStructureState::PickUp, false},
        {"picked up", EStructureState::PickUpEnd, true},
        {"used", EStructureState::Used, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& agent = Agent();
        StructureEntity& structure = Structure();
        if (c.state) structure.AddCurrentStructureState(*c.state);
        ActionsEntity& action = Action(structure.id().Value);
        const auto batch = Batch(agent, {EHumanState::CheckResourceStructureUsed, EHumanState::Analytics}, &action);

        Frame();

        EXPECT_EQ(StatusOf(*batch[0]), c.fails ? EStateStatus::Failure : EStateStatus::Success);
        EXPECT_EQ(StatusOf(*batch[1]), c.fails ? EStateStatus::Idle : EStateStatus::Success);
        // Unlike the cost check, which leaves a message, and the station check, which opens a
        // window, this one must do neither, in the failing cases as well.
        EXPECT_TRUE(Said(agent).empty());
        EXPECT_TRUE(opener.opened.empty());
    }
}

// --- Sounds ---

struct ActionSoundCase {
    const char* name;
    // An empty optional leaves a component off its entity: the type off the structure, the name
    // and the delay off the command.
    std::optional<EActionSoundType> type;
    std::optional<EActionSoundName> sound;
    std::optional<float> delay;
    // Empty when nothing plays.
    std::string clip;
    // Read only when a clip is expected; the silent rows merely fill the place with 0.
    float delayPlayed;
};

TEST_F(ActionStatesWorld, TheStructuresSoundPlaysAtItAfterTheDelay) {
    // The only row holds GatherHit and nothing else. Destroy therefore has no sound in an existing
    // row, while Berries has no row at all, and the two misses are tested apart.
    actionSoundRows.Add(EActionSoundType::Tree, {{EActionSoundName::GatherHit, SoundId("Tree.Hit")}});
    const ActionSoundCase cases[] = {
        {"after the delay", EActionSoundType::Tree, EActionSoundName::GatherHit, 0.4f, "Tree.Hit", 0.4f},
        {"without a delay", EActionSoundType::Tree, EActionSoundName::GatherHit, std::nullopt, "Tree.Hit", 0.0f},
        // The row has no sound for this: nothing plays and the command still succeeds.
        {"the row lacks the name", EActionSoundType::Tree, EActionSoundName::Destroy, std::nullopt, "", 0},
        {"no row for the type", EActionSoundType::Berries, EActionSoundName::GatherHit, std::nullopt, "", 0},
        {"a structure without sounds", std::nullopt, EActionSoundName::GatherHit, std::nullopt, "", 0},
        {"a command without a name", EActionSoundType::Tree, std::nullopt, std::nullopt, "", 0},
    };
    for (const ActionSoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sound requests are entities of their own context. Those of the case before must be gone,
        // or the counts of none and one below would not hold.
        soundContext.Context().DestroyAllEntities();
        // The agent and the tree stand at different places, so a sound at (3, 0, 4) can only have
        // taken the tree's position.
        GameEntity& agent = Agent({1, 0, 1});
        StructureEntity& tree = Structure({3, 0, 4});
        if (c.type) tree.AddActionSoundType(*c.type);
        ActionsEntity& action = Action(tree.id().Value);
        CommandEntity& command = One(agent, EHumanState::SoundOneShot, &action);
        if (c.sound) command.AddActionSoundName(*c.sound);
        if (c.delay) command.AddDuration(*c.delay);

        Frame();

        EXPECT_EQ(StatusOf(command), EStateStatus::Success);
        if (c.clip.empty()) {
            EXPECT_TRUE(Support::Sound::Requests(soundContext.Context()).empty());
            continue;
        }
        ASSERT_EQ(Support::Sound::Requests(soundContext.Context()).size(), 1u);
        // Held by value, so it does not depend on the list that Requests returned.
        const Support::Sound::Request played = Support::Sound::Requests(soundContext.Context())[0];
        EXPECT_EQ(played.Clip, SoundId(c.clip));
        EXPECT_EQ(played.Type, Ecs::Sound::ESoundType::Sound);
        EXPECT_FLOAT_EQ(played.Delay, c.delayPlayed);
        ASSERT_TRUE(played.Position.has_value());
        EXPECT_EQ(*played.Position, Vector3(3, 0, 4));
    }
}

TEST_F(ActionStatesWorld, TheVoiceIsTheActionsCreaturesNotTheAgents) {
    // The agent's own voice also has a sound for Interact. If the state read the agent instead of
    // the creature, Player.Hey would play where Boar.Grunt is expected, and also where the Bear
    // must stay silent.
    agentSoundRows.Add(EAgentSoundType::Player, {{EAgentSoundName::Interact, SoundId("Player.Hey")}});
    agentSoundRows.Add(EAgentSoundType::Boar, {{EAgentSoundName::Interact, SoundId("Boar.Grunt")}});
    struct Case {
        const char* name;
        EAgentSoundType creatureVoice;
        EAgentSoundName occasion;
        std::string clip;
    };
    const Case cases[] = {
        {"the creature's voice", EAgentSoundType::Boar, EAgentSoundName::Interact, "Boar.Grunt"},
        {"an occasion without a sound", EAgentSoundType::Boar, EAgentSoundName::Dead, ""},
        {"a voice without a row", EAgentSoundType::Bear, EAgentSoundName::Interact, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soundContext.Context().DestroyAllEntities();
        GameEntity& agent = Agent({1, 0, 1});
        agent.AddAgentSoundType(EAgentSoundType::Player);
        // The creature is put together by hand from what the state needs: the id that the action
        // targets, the position where the sound is placed, and the voice that chooses the row.
        GameEntity& boar = *game.CreateEntity();
        boar.AddId(Gaming::InstanceIdGenerator::GetNext());
        boar.AddPosition({5, 0, 1});
        boar.AddAgentSoundType(c.creatureVoice);
        ActionsEntity& action = Action(boar.id().Value, Plan::EActionType::Pet);
        CommandEntity& command = One(agent, EHumanState::SoundAgentName, &action);
        command.AddAgentSoundName(c.occasion);
        command.AddDuration(0.2f);

        Frame();

        EXPECT_EQ(StatusOf(command), EStateStatus::Success);
        if (c.clip.empty()) {
            EXPECT_TRUE(Support::Sound::Requests(soundContext.Context()).empty());
            continue;
        }
        ASSERT_EQ(Support::Sound::Requests(soundContext.Context()).size(), 1u);
        EXPECT_EQ(Support::Sound::Requests(soundContext.Context())[0].Clip, SoundId(c.clip));
        EXPECT_FLOAT_EQ(Support::Sound::Requests(soundContext.Context())[0].Delay, 0.2f);
        ASSERT_TRUE(Support::Sound::Requests(soundContext.Context())[0].Position.has_value());
        EXPECT_EQ(*Support::Sound::Requests(soundContext.Context())[0].Position, Vector3(5, 0, 1));
    }
}

// --- Tool noise ---

TEST_F(ActionStatesWorld, TheToolInHandMakesItsNoiseAtTheAgentForItsTeam) {
    // After the id come radius, loudness and duration: the checks below find 6 as the radius, 0.7
    // as the amount and 2 as the duration. All three are floats, so the compiler would not notice
    // a swap.
    noises.NoiseSources.push_back({Ecs::Games::NoiseSourceId("Axe"), 6.0f, 0.7f, 2.0f});
    // A tool row leads from an item to a noise id. Axe.Iron finds the Axe noise above, while Saw
    // names an id that the noise table does not hold.
    tools.Add("Axe.Iron", "Axe");
    tools.Add("Spade", "");
    tools.Add("Saw", "Saw.Noise");
    struct Case {
        const char* name;
        std::string tool;
        bool known;
        bool noise;
    };
    const Case cases[] = {
        {"a tool with a noise", "Axe.Iron", true, true},
        {"a silent tool", "Spade", true, false},
        // Logged: the tool row names a noise the table does not have.
        {"a noise the table lacks", "Saw", true, false},
        {"a weapon that is no item", "Axe.Iron", false, false},
    };
    // Gives each case its own instance id, 701 to 704. With one shared number, the last case,
    // which must have no item, could find the Axe.Iron item made by the first.
    int instance = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so a line found in it was logged during that case.
        Platform::LogCapture capture;
        GameEntity& agent = Agent({2, 0, 3});
        agent.AddTeam(Ecs::Umpire::ETeam::Player);
        ++instance;
        // The last case holds the same Axe.Iron but has no item entity for its instance, and no
        // noise follows. The item id on the active weapon is therefore not enough; the tool is
        // looked up through the item.
        if (c.known) {
            ItemsEntity& item = *items.CreateEntity();
            item.AddItemInstanceId(instance, ItemId(c.tool));
            item.AddItemId(ItemId(c.tool));
        }
        agent.AddWeaponActive(instance, ItemId(c.tool), EWeaponType::Melee);
        std::vector<GameEntity*> before;
        // Sources of earlier cases are not removed, so the check below compares the growth and not
        // the total.
        game.GetGroup(GameMatcher::NoiseSource()).GetEntities(before);
        CommandEntity& command = One(agent, EHumanState::CreateNoiseSource);

        Frame();

        EXPECT_EQ(StatusOf(command), EStateStatus::Success);
        std::vector<GameEntity*> sources;
        game.GetGroup(GameMatcher::NoiseSource()).GetEntities(sources);
        ASSERT_EQ(sources.size(), before.size() + (c.noise ? 1u : 0u));
        if (c.noise) {
            // The one noisy case runs first, so back() is the only source there. A noisy case
            // added further down would make this line depend on the order in which the group
            // returns its entities.
            const GameEntity& source = *sources.back();
            EXPECT_EQ(source.position().Vector, Vector3(2, 0, 3));
            EXPECT_FLOAT_EQ(source.loudness().Amount, 0.7f);
            EXPECT_FLOAT_EQ(source.loudness().Radius, 6.0f);
            EXPECT_FLOAT_EQ(source.duration().Value, 2.0f);
            // The clock's value goes through the same narrowing to float as the stored timestamp,
            // so both sides lose the same digits.
            EXPECT_FLOAT_EQ(source.noiseSource().Timestamp, static_cast<float>(Now()));
            EXPECT_EQ(source.noiseSourceCreatorTeam().Value, Ecs::Umpire::ETeam::Player);
        }
        const bool logged = std::any_of(capture.Lines().begin(), capture.Lines().end(), [](const auto& line) {
            return line.text.find("Noise source for Id 'Saw.Noise' not found!") != std::string::npos;
        });
        // The name is a char pointer, so it is wrapped in a string to compare the text and not two
        // addresses.
        EXPECT_EQ(logged, std::string(c.name) == "a noise the table lacks");
        D::Reset();
    }
}

// --- Failure ---

TEST_F(ActionStatesWorld, AFailedBatchChargesCountsAndPlaysNothing) {
    actionSoundRows.Add(EActionSoundType::Tree, {{EActionSoundName::Destroy, SoundId("Tree.Fall")}});
    GameEntity& agent = Agent();
    // Stamina 3 against a cost of 10 fails the check. The reward, the statistic key and the sound
    // set up below give the later states something to do, since otherwise their silence would
    // prove nothing.
    SheetOf(agent).ReplaceStamina(3);
    StructureEntity& tree = Structure();
    tree.AddActionSoundType(EActionSoundType::Tree);
    ActionsEntity& action = Action(tree.id().Value);
    action.AddConsumeParameters(Parameters({{EConsumableParameter::Stamina, 10}}));
    action.AddRewardParameters(Parameters({{EConsumableParameter::Experience, 5}}));
    const auto batch = Batch(agent,
                             {EHumanState::CheckAction, EHumanState::CompleteAction, EHumanState::LogAction,
                              EHumanState::IncrementStatistics, EHumanState::SoundOneShot},
                             &action);
    // The indices follow the list given to Batch: 3 is the statistics command and 4 the sound
    // command.
    batch[3]->AddStatisticKey("Action.SearchShelf", std::vector<std::string>{"City"});
    batch[4]->AddActionSoundName(EActionSoundName::Destroy);

    Frame();
    EXPECT_EQ(StatusOf(*batch[0]), EStateStatus::Failure);
    // Two further frames give the later commands a chance to run, in case the failure only held
    // them back for a moment.
    Frame();
    Frame();

    EXPECT_TRUE(EntriesOf(consumables, agent).empty());
    // The failed check may say why; no gain or cost line is written.
    for (const auto& line : agent.hasSpeak() ? agent.speak().Messages : std::vector<Ecs::Games::SpeakMessage>{}) {
        EXPECT_NE(line.Type, Ecs::Games::EMessageType::Experience);
        EXPECT_NE(line.Type, Ecs::Games::EMessageType::Damage);
    }
    EXPECT_TRUE(counters.counters.empty());
    EXPECT_TRUE(Support::Sound::Requests(soundContext.Context()).empty());
    // The failed batch must also let go of the agent, with no command left as the current one.
    EXPECT_FALSE(agent.hasCurrentCommand());
}

TEST_F(ActionStatesWorld, EverySettlingStateSkipsAFailedCommand) {
    actionSoundRows.Add(EActionSoundType::Tree, {{EActionSoundName::Destroy, SoundId("Tree.Fall")}});
    agentSoundRows.Add(EAgentSoundType::Boar, {{EAgentSoundName::Dead, SoundId("Boar.Dead")}});
    GameEntity& agent = Agent();
    SheetOf(agent).ReplaceStamina(0);
    StructureEntity& tree = Structure();
    tree.AddActionSoundType(EActionSoundType::Tree);
    GameEntity& boar = *game.CreateEntity();
    // The boar takes the tree's id on purpose, so one action target leads soundOneShot to the
    // structure and soundAgent to the creature.
    boar.AddId(tree.id().Value);
    boar.AddPosition({});
    boar.AddAgentSoundType(EAgentSoundType::Boar);
    ActionsEntity& action = Action(tree.id().Value);
    action.AddConsumeParameters(Parameters({{EConsumableParameter::Stamina, 10}}));
    action.AddRewardParameters(Parameters({{EConsumableParameter::Experience, 5}}));

    // The pointers are of different types, so the element type is spelled out; from bare braces
    // the compiler could not deduce a common one.
    for (Ecs::Humans::IHumanState* state : std::initializer_list<Ecs::Humans::IHumanState*>{
             &checkAction, &completeAction, &logAction, &statistics, &soundOneShot, &soundAgent}) {
        SCOPED_TRACE(Ecs::Humans::Enums::ToString(state->Id()));
        // The command is built by hand and the states are called directly, because a batch ends at
        // its first failure and would not enter the states behind it.
        CommandEntity& command = *commands.CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddTarget(action.id().Value);
        // The command carries the key and both sound names, so it is the failed status that keeps
        // a state quiet and not a missing component.
        command.AddStatisticKey("K", std::vector<std::string>{"A"});
        command.AddActionSoundName(EActionSoundName::Destroy);
        command.AddAgentSoundName(EAgentSoundName::Dead);
        command.AddStateStatus(EStateStatus::Failure);

        state->Enter(agent, command);
        // True means that there is nothing to wait for; a false would hold up a command that has
        // already failed.
        EXPECT_TRUE(state->UntilComplete(agent, command));
        state->Exit(agent, command);

        // Exit must not turn the failure into a success, since whoever reads the status later
        // would take the command as done.
        EXPECT_EQ(StatusOf(command), EStateStatus::Failure);
    }
    EXPECT_TRUE(EntriesOf(consumables, agent).empty());
    EXPECT_FALSE(agent.hasSpeak());
    EXPECT_TRUE(counters.counters.empty());
    EXPECT_TRUE(Support::Sound::Requests(soundContext.Context()).empty());
    // Stamina is 0 against a cost of 10, so checkAction would have a lack to report if it ran its
    // check. The absence of a message means that it was skipped.
    EXPECT_TRUE(Said(agent).empty());
}

} // namespace
} // namespace ActionStatesTests
