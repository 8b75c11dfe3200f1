// Incident markers after a restart, the incident characters' states and the nest.

#include "IncidentMapScene.h"

#include "platform/core/Assert.h"
#include "progression/incidents/keys/EIncidentType.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"

#include <string_view>

#include <gtest/gtest.h>

namespace {

// After a restart: the points come back from the incidents' state alone.
TEST(IncidentMarkersTest, RestoredPointsFollowTheStateAndTheMarch) {
    // One row is one restart: the saved state of an incident, whether a march is on the map, and
    // the prefab of the point expected back.
    struct Case {
        const char* name;
        EIncidentType type;
        EIncidentState state;
        bool marching;
        const char* prefab; // nullptr: no point
    };
    // The two nest rows differ only in the state, and the two attack rows only in the march. With
    // a march on the map a started attack comes back as EventMarkPosition, without one as
    // MutantAttackPoint.
    const Case cases[] = {
        {"nest in progress", EIncidentType::Nest, EIncidentState::InProgress, false, "EventMarkPosition"},
        {"nest cooling", EIncidentType::Nest, EIncidentState::Cooldown, false, nullptr},
        {"attack marching", EIncidentType::MutantAttack, EIncidentState::Started, true, "EventMarkPosition"},
        {"attack not set out", EIncidentType::MutantAttack, EIncidentState::Started, false, "MutantAttackPoint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each row, so the canvas count below starts from nothing.
        MapScene map;
        CreateMutantAttackPointListener attacks{map.scene, map.map, map.worldCanvas, map.random, map.paths, map.saves};
        RestorePointsSystem restore{map.controller, attacks, map.incidents, map.scene};
        IncidentEntity& incident = map.Make("I", c.type, AtPoint);
        incident.isPoint(true);
        incident.AddPointId("Point.A");
        incident.ReplaceLocation(Plan::LocationId(City));
        // The previous state is None in every row, so the points cannot depend on having seen the
        // change that led to the current state.
        incident.ReplaceIncidentState(EIncidentState::None, c.state);
        // The path type alone stands for the march; no departure time or duration is set.
        if (c.marching) map.scene.CreateEntity()->AddMapPathType(Ecs::Maps::EMapPointPathType::MutantAttack);
        restore.OnMapInitialized();
        // Fatal on a mismatch, because front() below needs an entity to be there.
        ASSERT_EQ(map.worldCanvas.count(), c.prefab != nullptr ? 1 : 0);
        if (c.prefab != nullptr) {
            EXPECT_EQ(map.worldCanvas.GetEntities().front()->prefab().Name, c.prefab);
        }
    }
}

TEST(IncidentMarkersTest, AMarchGetsItsAttackAndAMarkOnlyWhileItIsUnderWay) {
    // Elapsed time against the expected share of a path that departs at 1000 and lasts 100: 50
    // gives 0.5, while -10 and 150 would give -0.1 and 1.5 and are held to 0 and 1.
    const std::pair<double, double> progress[] = {{-10, 0}, {50, 0.5}, {100, 1}, {150, 1}};
    for (auto [elapsed, expected] : progress)
        EXPECT_DOUBLE_EQ(MapPathCreatedSetIncidentSystem::Progress(1000 + elapsed, 1000, 100), expected) << elapsed;
    // A path with no duration counts as finished instead of dividing by zero.
    EXPECT_DOUBLE_EQ(MapPathCreatedSetIncidentSystem::Progress(1000, 1000, 0), 1.0);

    for (bool passed : {false, true}) {
        SCOPED_TRACE(passed ? "passed" : "under way");
        MapScene map;
        CoreTests::StillClock clock;
        MapPathCreatedSetIncidentSystem system{map.scene, map.incidents, map.worldCanvas, clock};
        IncidentEntity& attack = map.Make("Attack", EIncidentType::MutantAttack, AtPoint);
        attack.isPoint(true);
        attack.AddPointId("Point.A");
        attack.AddIconId("Icon.Attack");
        attack.ReplaceLocation(Plan::LocationId(City));
        X::SetIncidentState(attack, EIncidentState::Started);
        MapEntity& path = *map.scene.CreateEntity();
        path.AddMapPathType(Ecs::Maps::EMapPointPathType::MutantAttack);
        // With a duration of 100, leaving 50 ago puts the march halfway, and leaving 200 ago puts
        // it past its end.
        path.AddDepartureTimestamp(static_cast<double>(clock.now) - (passed ? 200.0 : 50.0));
        path.AddMapPathDuration(100);
        // The component is present but holds no path, so the links and the mark have to be made
        // without one.
        path.AddMapPath(nullptr);
        system.Execute();
        // The path is linked to its incident and location in both runs; only the mark depends on
        // the march still being under way.
        EXPECT_EQ(path.incident().Id.Value(), "Attack");
        EXPECT_EQ(path.location().Name.ToString(), City);
        EXPECT_EQ(path.mapPointType().Type, Ecs::Maps::EMapPointType::Path);
        ASSERT_EQ(map.worldCanvas.count(), passed ? 0 : 1);
        if (passed) continue;
        WorldCanvasEntity& mark = *map.worldCanvas.GetEntities().front();
        EXPECT_EQ(mark.prefab().Name, "MapHomePoint");
        EXPECT_EQ(mark.owner().Id, InstanceId(700));
        // The label and the icon come from the incident, the values set on it above, and not from
        // the path.
        EXPECT_EQ(mark.label().Value, "Point.A");
        EXPECT_EQ(mark.borderMark().Type, Ecs::WorldCanvas::EBorderMarkType::Incident);
        EXPECT_EQ(mark.colorId().Value, Ui::Styles::ETextType::Red);
        EXPECT_EQ(mark.iconId().Value, "Icon.Attack");
    }
}

// The quest is found by a chain: the player's current location leads to the map entry of that
// name, the entry to its incident, and the incident to its quest. Each link has to be set up here.
TEST(IncidentMarkersTest, ALoadedLocationTracksOnlyItsIncidentsQuestAndACoolingOneNone) {
    for (bool cooling : {false, true}) {
        SCOPED_TRACE(cooling ? "cooling" : "running");
        ::Contexts contexts;
        Shared::IncidentContextProvider incidents{contexts};
        Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
        Shared::SharedContextProvider shared{contexts.shared()};
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(City));
        MapEntity& entry = *contexts.map().CreateEntity();
        entry.AddName(City);
        entry.AddLocation(Plan::LocationId(City));
        entry.AddIncident(IncidentId("Nest"));
        IncidentEntity& nest = *contexts.incident().CreateEntity();
        nest.AddIncidentId(IncidentId("Nest"));
        nest.AddLocation(Plan::LocationId(City));
        nest.AddQuest(Ecs::Quests::QuestId("Q.Nest"));
        nest.isActive(true);
        // The incident stays active while it cools; having the cooldown is the only difference
        // between the two runs.
        if (cooling) nest.AddCooldown(1);
        auto quest = [&](const char* id, Ecs::Quests::EQuestType type) -> QuestEntity& {
            QuestEntity& entity = *contexts.quest().CreateEntity();
            entity.AddQuestId(Ecs::Quests::QuestId(id));
            entity.AddQuestType(type);
            // In the running case Q.Nest starts untracked and the other two tracked, so loading
            // has to switch the first on and Q.Other off. In the cooling case all three start
            // untracked and must stay that way.
            entity.isTracked(!cooling && std::string(id) != "Q.Nest");
            return entity;
        };
        QuestEntity& own = quest("Q.Nest", Ecs::Quests::EQuestType::Incident);
        QuestEntity& other = quest("Q.Other", Ecs::Quests::EQuestType::Incident);
        QuestEntity& regular = quest("Q.Regular", Ecs::Quests::EQuestType::Regular);
        Ecs::Quests::QuestContextProvider quests{contexts};
        IncidentQuestTrackOnLoad track{quests, incidents, map, shared};
        track.OnLocationLoaded();
        EXPECT_EQ(own.isTracked(), !cooling);
        EXPECT_FALSE(other.isTracked());
        // A regular quest keeps the value it started with in both runs: only incident quests are
        // switched.
        EXPECT_EQ(regular.isTracked(), !cooling);
    }
}

TEST(IncidentMarkersTest, AnEndedIncidentRefreshesItsLocationAndALinkChangeStopsAtAnEntryTheMapLacks) {
    MapScene map;
    MapEntity& shownCity = *map.scene.CreateEntity();
    shownCity.AddName(City);
    IncidentRefreshLocationListener listener{map.scene};
    IncidentEntity& nest = map.Make("Nest", EIncidentType::Nest, OffPoint);
    nest.ReplaceLocation(Plan::LocationId(City));
    X::SetIncidentState(nest, EIncidentState::InProgress);
    // A nest still in progress leaves the location alone; the refresh comes once it has ended.
    EXPECT_FALSE(listener.Accept(nest));
    X::SetIncidentState(nest, EIncidentState::Success);
    ASSERT_TRUE(listener.Accept(nest));
    listener.Apply(nest);
    EXPECT_TRUE(shownCity.isNeedRefresh());

    // Cleared by hand, so that a true value further down can only come from the refresh system.
    shownCity.isNeedRefresh(false);
    RefreshIncidentLocationSystem refresh{map.map, map.scene};
    map.Entry(Base).AddIncident(IncidentId("Nest")); // the scene shows no base: the batch stops here
    map.Entry(City).AddIncident(IncidentId("Nest"));
    // Base is linked first and has no entity in the scene, so the run ends before it reaches City,
    // whose flag stays down although its link changed too.
    refresh.Execute();
    EXPECT_FALSE(shownCity.isNeedRefresh());
    // Losing the link is a change just as gaining it is, and with City on the scene the next run
    // raises the flag.
    map.Entry(City).RemoveIncident();
    refresh.Execute();
    EXPECT_TRUE(shownCity.isNeedRefresh());
}

} // namespace

namespace {

// Records what is opened instead of opening it. Both overloads add to opened but only the second
// adds to arguments, so the same index fits both lists only while every call brings an argument.
struct Windows final : Tarvesk::Windows::IWindowOpener {
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
        arguments.push_back(std::move(argument));
    }
    // Going to the root or back leaves no trace, so a test on this fake sees openings only.
    void RootWindow() override {}
    void BackWindow() override {}
    std::vector<Ui::WindowTypeKey> opened;
    std::vector<Tarvesk::Windows::WindowArgument> arguments;
};

TEST(IncidentHumanStatesTest, TheCharacterAnswersByTheIncidentsKindAndState) {
    // Each row gives the incident's kind, state and quest, and then the one answer expected: a
    // spoken line, a window, or neither.
    struct Case {
        const char* name;
        EIncidentType type;
        EIncidentState state;
        int quest;        // 0 none, 1 open, 2 ready, 3 missing entity
        const char* said; // nullptr: nothing said
        int window;       // -1 none, else the panel state
    };
    // For an escort in progress the quest decides. An open quest gets a spoken line, a finished
    // one opens the window on panel 1, and no quest, or an id with no quest entity behind it,
    // opens it on panel 0. A started or failed escort gets no answer at all.
    const Case cases[] = {
        {"attack in progress", EIncidentType::MutantAttack, EIncidentState::InProgress, 0, "Message.FinishMutantAttack",
         -1},
        {"nest in progress", EIncidentType::Nest, EIncidentState::InProgress, 0, "Dider.998", -1},
        {"nest won", EIncidentType::Nest, EIncidentState::Success, 0, "Ui.Incident.Convoy.SeeYouLater", -1},
        {"nest cooling", EIncidentType::Nest, EIncidentState::Cooldown, 0, "Ui.Incident.Convoy.SeeYouLater", -1},
        {"nest started", EIncidentType::Nest, EIncidentState::Started, 0, nullptr, -1},
        {"convoy started", EIncidentType::Escort, EIncidentState::Started, 1, nullptr, -1},
        {"convoy none", EIncidentType::Escort, EIncidentState::None, 1, "Ui.Incident.Convoy.SeeYouLater", -1},
        {"convoy open quest", EIncidentType::Escort, EIncidentState::InProgress, 1, "Dider.998", -1},
        {"convoy quest ready", EIncidentType::Escort, EIncidentState::InProgress, 2, nullptr, 1},
        {"convoy no quest", EIncidentType::Escort, EIncidentState::InProgress, 0, nullptr, 0},
        {"convoy quest missing", EIncidentType::Escort, EIncidentState::InProgress, 3, nullptr, 0},
        {"convoy failed", EIncidentType::Escort, EIncidentState::Failed, 1, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Contexts contexts;
        Shared::IncidentContextProvider incidents{contexts};
        Windows windows;
        MutantAttackInProgressStateCommand attack{contexts.game()};
        NestInProgressHumanStateStateCommand nest{contexts.game()};
        Ecs::Quests::QuestContextProvider quests{contexts};
        ConvoyInProgressHumanStateStateCommand convoy{{contexts.game(), windows}, quests};
        // The strategy is given pointers to the three commands and picks among them by the
        // incident's kind, so the commands are declared first and outlive it.
        Ecs::IncidentInProgressHumanStateStrategy strategy{{&attack, &nest, &convoy}};
        IncidentInProgressHumanState state{{strategy}, incidents};
        EXPECT_EQ(state.Id(), Ecs::Humans::Enums::EHumanState::IncidentInProgress);

        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentType(c.type);
        incident.AddIncidentState(EIncidentState::None, c.state);
        incident.AddNpc(Ecs::Npc::NpcId("Dider"));
        incident.isCurrentIncident(true);
        // Value 3 stops here: the incident names Q.Convoy, but the block below makes no such
        // quest, which must be treated like having none.
        if (c.quest != 0) incident.AddQuest(Ecs::Quests::QuestId("Q.Convoy"));
        if (c.quest == 1 || c.quest == 2) {
            QuestEntity& quest = *contexts.quest().CreateEntity();
            quest.AddQuestId(Ecs::Quests::QuestId("Q.Convoy"));
            quest.isReadyToComplete(c.quest == 2);
        }
        // The speaker is found through the character id the incident carries. The agent entering
        // the state is a separate entity, so the line has to land on the speaker.
        GameEntity& speaker = *contexts.game().CreateEntity();
        speaker.AddNpc(Ecs::Npc::NpcId("Dider"));
        GameEntity& agent = *contexts.game().CreateEntity();
        CommandEntity& command = *contexts.command().CreateEntity();
        state.Enter(agent, command);
        // The state is over as soon as it has been entered; nothing is waited for, even in the
        // rows that give no answer.
        EXPECT_TRUE(state.UntilComplete(agent, command));

        if (c.said == nullptr) {
            EXPECT_FALSE(speaker.hasSpeak());
        } else {
            ASSERT_TRUE(speaker.hasSpeak());
            ASSERT_EQ(speaker.speak().Messages.size(), 1u);
            EXPECT_EQ(speaker.speak().Messages.front().Value, c.said);
        }
        // Checked in the silent and the speaking rows as well, so a line and a window never come
        // together.
        ASSERT_EQ(windows.opened.size(), c.window < 0 ? 0u : 1u);
        if (c.window < 0) continue;
        EXPECT_EQ(windows.opened.front(), Ui::WindowTypeKey::Of<ConvoyWindow>());
        // The argument hides its value behind a type name, so only the type is checked on it; the
        // panel number is checked through PanelFor below.
        EXPECT_NE(windows.arguments.front().TypeName().find("EConvoyPanelUiState"), std::string::npos);
        // Asks for the panel with the same quest the command would find. Rows 0 and 3 have no
        // quest entity, and for them the answer must be 0.
        EXPECT_EQ(static_cast<int>(ConvoyInProgressHumanStateStateCommand::PanelFor(
                      GetEntityWithQuestId(contexts.quest(), Ecs::Quests::QuestId("Q.Convoy")))),
                  c.window);
    }
}

TEST(IncidentHumanStatesTest, NoCurrentIncidentDoesNothingAndAMissingCharacterIsLoggedByKey) {
    ::Contexts contexts;
    Shared::IncidentContextProvider incidents{contexts};
    NestInProgressHumanStateStateCommand nest{contexts.game()};
    Ecs::IncidentInProgressHumanStateStrategy strategy{{&nest}};
    IncidentInProgressHumanState state{{strategy}, incidents};
    GameEntity& agent = *contexts.game().CreateEntity();
    CommandEntity& command = *contexts.command().CreateEntity();
    Platform::LogCapture log;
    // No incident exists yet, so entering must pass quietly, without an error in the log.
    state.Enter(agent, command);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);

    IncidentEntity& incident = *contexts.incident().CreateEntity();
    incident.AddIncidentType(EIncidentType::Nest);
    incident.AddIncidentState(EIncidentState::None, EIncidentState::InProgress);
    // No game entity has this id, so there is nobody to speak the line.
    incident.AddNpc(Ecs::Npc::NpcId("Npc.Nobody"));
    incident.isCurrentIncident(true);
    state.Enter(agent, command);
    // The capture spans both calls, so this one error belongs to the second.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Npc.Nobody"), std::string::npos);
    // The agent does not speak in place of the missing character.
    EXPECT_FALSE(agent.hasSpeak());
}

} // namespace

namespace {

TEST(NestIncidentTest, ANestReachedAppendsItsCreaturesAndReplacesTheList) {
    const auto npcs = Ecs::Npc::NpcDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "npc" /
                                                  std::string(Ecs::Npc::NpcDatabase::FileName));
    ::Contexts contexts;
    GameContext& game = contexts.game();
    Ecs::Games::CreatureSpawn own;
    own.Id = Ecs::Npc::NpcId("Wolf");
    own.Group = "Park";
    // The location already has a creature of its own, which must still be first in the list after
    // the nest adds to it.
    game.SetLocationCreatures({own});
    StartNestIncidentListener listener{game, *npcs};
    auto settings = std::make_shared<NestIncidentEntry>();
    NestEntrySettings three{Ecs::Npc::NpcId("Walker"), 3, "Street"};
    // The row gives no count, and the creature must then come out with a maximum of 1, as checked
    // below.
    NestEntrySettings one; // Count left as the row leaves it
    one.Id = Ecs::Npc::NpcId("Walker");
    one.Group = "Yard";
    // A creature the table does not know is left out with one logged error, and the rest still go
    // in: one Wolf and three rows, less this one, make a list of 3.
    NestEntrySettings unknown{Ecs::Npc::NpcId("Npc.Nobody"), 2, "Yard"};
    settings->Npcs = {three, one, unknown};
    IncidentEntity& nest = *contexts.incident().CreateEntity();
    nest.AddIncidentType(EIncidentType::Nest);
    nest.AddIncidentSettings(settings);
    nest.AddIncidentState(EIncidentState::Started, EIncidentState::InProgress);
    ASSERT_TRUE(listener.Accept(nest));
    // Remembered to show that the list is replaced on the same entity; a second holder would fail
    // the comparison below.
    GameEntity* holder = game.locationCreaturesEntity();
    Platform::LogCapture log;
    listener.Apply(nest);
    // Taken after Apply, since the list it refers to is the one Apply puts in place.
    const auto& list = game.locationCreatures().List;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Id.ToString(), "Wolf");
    EXPECT_EQ(list[1].Group, "Street");
    EXPECT_EQ(list[1].Maximum, 3);
    EXPECT_EQ(list[1].Available, 3);
    // The team is not part of the nest's row; it is filled in from the creature table.
    EXPECT_EQ(list[1].Team, npcs->GetNpc(Ecs::Npc::NpcId("Walker")).Team);
    EXPECT_EQ(list[2].Maximum, 1);
    EXPECT_EQ(game.locationCreaturesEntity(), holder);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);

    // Resumed after a drop: populated again.
    nest.ReplaceIncidentState(EIncidentState::Dropped, EIncidentState::InProgress);
    EXPECT_TRUE(listener.Accept(nest));
    // Leaving InProgress is not an arrival, so winning must not populate the nest again.
    nest.ReplaceIncidentState(EIncidentState::InProgress, EIncidentState::Success);
    EXPECT_FALSE(listener.Accept(nest));
}

TEST(NestIncidentTest, TheStartDialogueComesOnArrivalAndAfterADropAndNoneWhileOneWaits) {
    ::Contexts contexts;
    DeferredMessageContext& messages = contexts.deferredMessage();
    ShowStartNpcDialogueListener start{messages};
    ShowEndNpcDialogueListener end{messages};
    IncidentEntity& nest = *contexts.incident().CreateEntity();
    nest.AddIncidentDialogue("Dialogue.Nest", "Start", "End");
    // The current state is InProgress in every row and the previous one decides: only coming from
    // Started or Dropped shows the dialogue. A repeated InProgress must not show it twice.
    const std::pair<EIncidentState, bool> previous[] = {{EIncidentState::Started, true},
                                                        {EIncidentState::Dropped, true},
                                                        {EIncidentState::InProgress, false},
                                                        {EIncidentState::None, false}};
    for (auto [from, accepted] : previous) {
        nest.ReplaceIncidentState(from, EIncidentState::InProgress);
        EXPECT_EQ(start.Accept(nest), accepted) << ToString(from);
        EXPECT_FALSE(end.Accept(nest));
    }
    // Gathers the nodes of the waiting dialogues and skips messages of other kinds, so the
    // comparison is on dialogues alone.
    auto dialogues = [&] {
        std::vector<std::string> nodes;
        for (DeferredMessageEntity* message : messages.GetEntities())
            if (message->hasDialogueData()) nodes.push_back(message->dialogueData().Node);
        return nodes;
    };
    nest.ReplaceIncidentState(EIncidentState::Started, EIncidentState::InProgress);
    start.Apply(nest);
    start.Apply(nest); // one waits already: lost
    EXPECT_EQ(dialogues(), std::vector<std::string>{"Start"});
    for (DeferredMessageEntity* message : messages.GetEntities()) {
        if (!message->hasDialogueData()) continue;
        EXPECT_EQ(message->dialogueData().Id, "Dialogue.Nest");
        EXPECT_TRUE(message->isSelfSufficient());
        EXPECT_TRUE(message->hasWindowType());
    }
    nest.ReplaceIncidentState(EIncidentState::InProgress, EIncidentState::Success);
    EXPECT_TRUE(end.Accept(nest));
    // The end dialogue is accepted but also lost, because Start is still waiting. The check for a
    // waiting dialogue belongs to Apply, not to Accept.
    end.Apply(nest);
    EXPECT_EQ(dialogues(), std::vector<std::string>{"Start"});
}

} // namespace

namespace {

// A location with a nest whose character is Dider, the player in it.
struct NestLocation {
    // Sets up the chain the systems follow: the player's location leads to the map entry, the
    // entry to the nest, and the nest to Dider. The nest is left without a state and is not
    // current, so a test that needs either adds it.
    NestLocation() {
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(City));
        MapEntity& entry = *contexts.map().CreateEntity();
        entry.AddName(City);
        entry.AddIncident(IncidentId("Nest"));
        nest.AddIncidentId(IncidentId("Nest"));
        nest.AddIncidentType(EIncidentType::Nest);
        nest.AddNpc(Ecs::Npc::NpcId("Dider"));
        dider.AddNpcId(Ecs::Npc::NpcId("Dider"));
    }
    ::Contexts contexts;
    // This reference and the next point into contexts, which must therefore stay declared above
    // them. Both are bound before the constructor body fills the entities in.
    IncidentEntity& nest = *contexts.incident().CreateEntity();
    NpcEntity& dider = *contexts.npc().CreateEntity();
    Shared::IncidentContextProvider incidents{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    Ecs::Npc::NpcContextProvider npcs{contexts};
};

TEST(NestIncidentTest, TheIncidentsCreaturesCarryTheIncidentBitAndItsCharacterItsAction) {
    NestLocation location;
    SetIncidentNpcParametersSystem system{location.contexts.game(), location.shared, location.incidents, location.map};
    // The walker has no link to the incident; being in its location is enough to get the Incident
    // bit.
    GameEntity& walker = *location.contexts.game().CreateEntity();
    walker.AddNpc(Ecs::Npc::NpcId("Walker"));
    GameEntity& dider = *location.contexts.game().CreateEntity();
    dider.AddNpc(Ecs::Npc::NpcId("Dider"));
    system.Execute();
    for (GameEntity* creature : {&walker, &dider}) {
        ASSERT_TRUE(creature->hasOperate());
        // The type is a set of flags, so only the one bit is tested and others may be set beside
        // it.
        EXPECT_NE(static_cast<int>(creature->operate().Type) & static_cast<int>(Ecs::Games::EGameOperate::Incident), 0);
    }
    EXPECT_FALSE(walker.hasAction());
    ASSERT_TRUE(dider.hasAction());
    EXPECT_EQ(dider.action().Id.Value(), "Action.IncidentInProgress");
    // Goes through the enum's own member list, so a kind added later is covered without touching
    // this test.
    for (const auto& member : EIncidentTypeMembers) {
        EXPECT_STREQ(SetIncidentNpcParametersSystem::ActionOf(static_cast<EIncidentType>(member.value)),
                     "Action.IncidentInProgress");
    }
}

#if VARNHOLT_ASSERTS
// A value that is no kind never comes from the incidents table (it refuses one at load, naming the
// file and the row): handed in anyway, it is the caller's fault, not an argument error to catch.
TEST(NestIncidentTest, AnIncidentTypeThatIsNoKindIsABrokenPrecondition) {
    // A type nothing else throws, so the expectation below can only be met by the hook.
    struct NoKind {};
    // Throwing from the hook leaves ActionOf at the failed check, before it has to return an
    // action for a kind that does not exist.
    const Platform::ScopedAssertHook hook([](std::string_view, std::string_view message, const char*, int) {
        EXPECT_NE(message.find("No incident type 9"), std::string_view::npos) << message;
        throw NoKind{};
    });
    EXPECT_THROW((void)SetIncidentNpcParametersSystem::ActionOf(static_cast<EIncidentType>(9)), NoKind);
}
#endif

TEST(NestIncidentTest, TheNestsCharacterIsBusyAndStandsInTheLocationWhileTheSceneLives) {
    NestLocation location;
    location.nest.isCurrentIncident(true);
    SetNestNpcStateSystem busy{location.contexts.game(), location.incidents, location.npcs};
    // Starts at None so that the change to Other is the system's doing.
    location.dider.AddNpcState(Ecs::Npc::ENpcState::None);
    // The system looks at the characters present in the game context, so Dider needs an entity
    // there besides the one in the npc context.
    location.contexts.game().CreateEntity()->AddNpc(Ecs::Npc::NpcId("Dider"));
    busy.Execute();
    EXPECT_EQ(location.dider.npcState().Value, Ecs::Npc::ENpcState::Other);

    InitializeIncidentNpcSystem stand{location.shared, location.incidents, location.map, location.npcs};
    stand.Initialize();
    ASSERT_TRUE(location.dider.hasIncidentWhereabouts());
    EXPECT_EQ(location.dider.incidentWhereabouts().Name.ToString(), City);
    EXPECT_EQ(location.dider.incidentWhereabouts().Point, "");
    SceneEntity& scene = *location.contexts.scene().CreateEntity();
    // Only the coming unload ends the stay; a scene that reports Loaded must leave the whereabouts
    // in place.
    stand.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::Loaded);
    EXPECT_TRUE(location.dider.hasIncidentWhereabouts());
    stand.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_FALSE(location.dider.hasIncidentWhereabouts());
}

} // namespace

namespace {

TEST(NestIncidentTest, TheAnalyticsOfANestTellEachStepInOrder) {
    // One change of state and the analytics events it must send, in order.
    struct Case {
        const char* name;
        EIncidentState from;
        EIncidentState to;
        std::vector<std::string> events;
    };
    // A failure straight from Started also reports PlayerCome=No, since the player never arrived;
    // after InProgress the arrival was already reported as Yes. A resumed nest sends nothing, or
    // its arrival would be counted twice.
    const Case cases[] = {
        {"started", EIncidentState::None, EIncidentState::Started, {"EventCounter=1", "EventLocation=Point.A"}},
        {"arrived", EIncidentState::Started, EIncidentState::InProgress, {"PlayerCome=Yes", "QuestAccept=Q.Nest"}},
        {"resumed", EIncidentState::Dropped, EIncidentState::InProgress, {}},
        {"won", EIncidentState::InProgress, EIncidentState::Success, {"Result=win"}},
        {"failed before arrival",
         EIncidentState::Started,
         EIncidentState::Failed,
         {"Result=lose", "EventEnd=EventEnd", "PlayerCome=No"}},
        {"failed there", EIncidentState::InProgress, EIncidentState::Failed, {"Result=lose", "EventEnd=EventEnd"}},
        {"cooling", EIncidentState::Failed, EIncidentState::Cooldown, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Contexts contexts;
        Support::Analytics::RecordingAnalytics sent;
        // New for each row, so the counter in the started row is 1.
        Support::Analytics::EntryStatistics counts;
        ::Ecs::Analytics::NestAnalytics analytics{sent, counts};
        NestIncidentAnalyticsListener listener{analytics};
        IncidentEntity& nest = *contexts.incident().CreateEntity();
        nest.AddIncidentType(EIncidentType::Nest);
        nest.AddPointId("Point.A");
        nest.AddQuest(Ecs::Quests::QuestId("Q.Nest"));
        nest.AddIncidentState(c.from, c.to);
        // The listener accepts every row, even those with no events: which changes are silent is
        // settled in Apply.
        ASSERT_TRUE(listener.Accept(nest));
        listener.Apply(nest);
        std::vector<std::string> expected;
        // The rows leave out the prefix that all events share; PlayerCome=Yes becomes
        // Incidents/MutantNests PlayerCome=Yes. Comparing whole lists checks the order and that
        // nothing extra was sent.
        for (const std::string& parameter : c.events) expected.push_back("Incidents/MutantNests " + parameter);
        EXPECT_EQ(sent.events, expected);
    }
}

// Notes the type asked for and creates no message, so callers get null back.
struct Help final : Ui::HelpMessage::Systems::HelpMessageHelper {
    DeferredMessageEntity* ShowOnce(Ecs::Shared::EHelpMessageType type) override {
        shown.push_back(type);
        return nullptr;
    }
    std::vector<Ecs::Shared::EHelpMessageType> shown;
};

TEST(NestIncidentTest, TheNestsHelpShowsOnArrivalOnly) {
    ::Contexts contexts;
    Help help;
    ShowNestsHelpMessageListener listener{help};
    IncidentEntity& nest = *contexts.incident().CreateEntity();
    nest.AddIncidentType(EIncidentType::Nest);
    nest.AddIncidentState(EIncidentState::None, EIncidentState::Started);
    // A nest that has only started is not yet reached, so no help is due.
    EXPECT_FALSE(listener.Accept(nest));
    nest.ReplaceIncidentState(EIncidentState::Started, EIncidentState::InProgress);
    ASSERT_TRUE(listener.Accept(nest));
    listener.Apply(nest);
    EXPECT_EQ(help.shown, std::vector<Ecs::Shared::EHelpMessageType>{Ecs::Shared::EHelpMessageType::Nests});
}

} // namespace
