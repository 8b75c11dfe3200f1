// The convoy window's panel built from its shipped view over the real model, task widgets, pool,
// convoy provider, location set-up and analytics: what an opening draws, the task kept between
// openings, choosing a task, the locks, starting a task and taking the reward, the redraw of a
// panel shown again without an opening; and the window itself.

#include "ai/npc/NpcDatabase.h"
#include "core/ids/InstanceId.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "progression/incidents/Convoy.h"
#include "progression/incidents/ConvoyLocationInitializer.h"
#include "progression/incidents/IncidentWindows.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestRequiredConditionsChecker.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/analytics/AnalyticsController.h"
#include "support/core/StillClock.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/events/ConvoyPanel.h"
#include "ui/events/ConvoyPanelModel.h"
#include "ui/events/ConvoyTaskWidget.h"
#include "ui/events/ConvoyTaskWidgetsInitializer.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/guidance/help/HelpMessageHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Incidents::EConvoyPanelUiState;
using Ecs::Incidents::EIncidentQuestDifficulty;
using Ecs::Incidents::EIncidentResult;
using Ecs::Incidents::EIncidentResultType;
using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;
using Ecs::Npc::NpcId;
using Ecs::Quests::QuestId;
using Ui::Styles::ETextType;

constexpr const char* Panel = "Root.Convoy.Panel";
constexpr const char* ConvoyId = "Incident.Convoy";
// The three colours differ, so a check on a task's colour also tells which label style it was
// taken from.
const Platform::Color Orange{1.0f, 0.6f, 0.0f, 1.0f};
const Platform::Color Gray{0.72f, 0.72f, 0.72f, 1.0f};
const Platform::Color Green{0.3f, 0.9f, 0.3f, 1.0f};

void Tap(DuderoEntity& element) {
    // Works on a copy of the subscribers, because a tap may rebuild the very widgets whose lists
    // are being walked.
    const auto subscribers = element.onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(element);
}

class RecordingHelp final : public Ui::HelpMessage::Systems::HelpMessageHelper {
public:
    // Records the request and answers null, so the code that asks for a hint gets no message
    // entity to work on.
    DeferredMessageEntity* ShowOnce(Ecs::Shared::EHelpMessageType type) override {
        shown.push_back(type);
        return nullptr;
    }
    std::vector<Ecs::Shared::EHelpMessageType> shown;
};

// Builds the condition that a task itself sets: the creature goes into AdditionalValue and the
// demand is how many to catch. Type and Key keep their defaults. Catch("Walker", 3.7) gets the
// text key Convoy.Catch.Walker, which the fixture's table turns into "Catch walkers".
Ecs::Quests::QuestCondition Catch(const std::string& npc, double demand) {
    Ecs::Quests::QuestCondition condition;
    condition.AdditionalValue = npc;
    condition.Localization = "Convoy.Catch." + npc;
    condition.Demand = demand;
    return condition;
}

// Builds a condition that must be met before a task opens. The text key is "Quest." plus the key,
// so Arena.Wins reads "win the arena". Quest.Level has no entry in the table; the level lock is
// worded from Ui.Share.NeedLevelPlayer instead.
Ecs::Quests::QuestCondition Requires(Ecs::Quests::EQuestCondition type, const std::string& key, double demand) {
    Ecs::Quests::QuestCondition condition;
    condition.Type = type;
    condition.Key = key;
    condition.Localization = "Quest." + key;
    condition.Demand = demand;
    return condition;
}

class ConvoyScreen : public ::testing::Test {
protected:
    ConvoyScreen() {
        // The gate entity already exists as a member, but it gets its name further down, when the
        // indices are set up.
        incidents.InitializeEntityIndices();
        questEntities.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        style.WindowStyle.LabelStyles = {
            {ETextType::Orange, Orange}, {ETextType::GrayB7B7B7, Gray}, {ETextType::LightGreen, Green}};
        texts.texts = {{"Convoy.Catch.Walker", "Catch walkers"},
                       {"Convoy.Catch.Runner", "Catch runners"},
                       {"Convoy.Catch.Brute", "Catch a brute"},
                       {"Ui.Incident.Npc.Runner", "Runners"},
                       {"Ui.Incident.Npc.Brute", "Brutes"},
                       {"Ui.Incident.Convoy.CharacterMessage", "Help me"},
                       {"Ui.Incident.Difficulty.Easy", "Easy"},
                       {"Ui.Incident.Difficulty.Medium", "Medium"},
                       {"Ui.Incident.Difficulty.Hard", "Hard"},
                       {"Ui.Incident.TakeRewardLabel", "Take it"},
                       {"Ui.Incident.Convoy.CompleteQuestLabel", "Complete:"},
                       {"Quest.Arena.Wins", "win the arena"},
                       {"Ui.Share.NeedLevelPlayer", "Level"}};
        // The three quests cover the ways a task can stand. The walkers need two arena wins, the
        // runners need nothing, and the brutes need a player level. With fresh statistics only the
        // runners are open. The fractions in 3.7 and 12.9 are deliberate: the screen is expected
        // to show 3 and 12.
        Quest("Quest.Convoy.Walkers", "Icon.Walkers", Catch("Walker", 3.7),
              {Requires(Ecs::Quests::EQuestCondition::Statistics, "Arena.Wins", 2)}, {{"Currency.Coins", 40}});
        Quest("Quest.Convoy.Runners", "Icon.Runners", Catch("Runner", 2), {}, {{"Wood", 5}, {"Currency.Coins", 10}});
        Quest("Quest.Convoy.Brutes", "Icon.Brutes", Catch("Brute", 1),
              {Requires(Ecs::Quests::EQuestCondition::PlayerStats, "Level", 12.9)}, {});
        // The signal starts at 0; starting a task is expected to raise it to 1 and taking the
        // reward to bring it back to 0.
        gate.AddName("Outdoor.MainGate");
        gate.AddSignal(0.0);

        auto& c = scene.container;
        c.BindInstance(scene.engine.host);
        auto row = c.Bind<Ui::Convoy::ConvoyTaskWidget>();
        Platform::Di::FromComponentInNewTemplate(
            row, [](Platform::Engine::SceneObject& object) { Ui::Convoy::BuildConvoyTaskWidget(object); });
        // Three tasks are on screen at once, so the container must make a new widget for each
        // request.
        row.AsTransient();
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Convoy::ConvoyPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Convoy::BuildConvoyPanelView(object, scene.tweens, scene.scheduler, style, clock);
            });
        c.BindInstance(presenter);
        c.BindInstance(model);
        c.BindInstance(incidentProvider);
        c.BindInstance<Ecs::IClock>(clock);
        scene.BindPanel<Ui::Convoy::ConvoyPanel>(std::string(Ui::Convoy::ConvoyPanelAddress));
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Convoy",
                                                               Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        // Resolved after all the bindings above, since the panel is put together from them. The
        // load then runs to its end before the elements are built under the window, which gives
        // them the names that begin with Root.Convoy.Panel.
        panel = &c.Resolve<Ui::Convoy::ConvoyPanel>();
        scene.Run(panel->LoadPanel());
        panel->BuildHierarchy(scene.dudero, window);
    }
    // The pool is emptied before the scene ends, while the element context its widgets live in is
    // still there.
    ~ConvoyScreen() override {
        pool.Dispose();
        scene.EndScene();
    }

    // Rows are appended in call order, and Row relies on it: 0 is the walkers, 1 the runners, 2
    // the brutes. The same order is used for the tasks in Convoy, so a row index and a task index
    // mean the same quest.
    void Quest(const std::string& id, const std::string& icon, Ecs::Quests::QuestCondition condition,
               std::vector<Ecs::Quests::QuestCondition> required, std::vector<std::pair<std::string, int>> rewards) {
        Ecs::Quests::Quest& quest = questsDatabase.IncidentQuests.emplace_back();
        quest.Id = QuestId(id);
        quest.Icon = icon;
        quest.Conditions = {std::move(condition)};
        quest.RequiredConditions = std::move(required);
        for (auto& [item, quantity] : rewards) quest.Rewards.push_back({Zelk::Storekeeper::ItemId(item), quantity});
    }
    Ecs::Quests::Quest& Row(std::size_t index) { return questsDatabase.IncidentQuests[index]; }

    // The running escort of three tasks, ending 600.9 seconds from now.
    IncidentEntity& Convoy(const std::string& id = ConvoyId) {
        IncidentEntity& incident = *incidents.CreateEntity();
        incident.AddIncidentId(Ecs::Incidents::IncidentId(id));
        incident.AddIncidentType(EIncidentType::Escort);
        // The previous state comes first and the current one second, so the escort is in progress;
        // the reward test finds InProgress as the previous state once it succeeds.
        incident.AddIncidentState(EIncidentState::Started, EIncidentState::InProgress);
        incident.isCurrentIncident(true);
        // The extra 0.9 second checks that the remaining time is cut, not rounded: the panel has
        // to show 600, not 601.
        incident.AddTimestamp(static_cast<double>(clock.now) + 600.9);
        incident.AddQuests(std::vector<Ecs::Incidents::QuestData>{
            {QuestId(std::string("Quest.Convoy.Walkers")), EIncidentQuestDifficulty::Easy},
            {QuestId(std::string("Quest.Convoy.Runners")), EIncidentQuestDifficulty::Medium},
            {QuestId(std::string("Quest.Convoy.Brutes")), EIncidentQuestDifficulty::Hard}});
        auto settings = std::make_shared<Ecs::Incidents::ConvoyIncidentEntry>();
        // One row per task, matched by quest id. The third value is the number of mutants the task
        // brings, so the tests expect 6 for the walkers, 4 for the runners and 1 for the brute;
        // the last value is the group they spawn in.
        settings->SpawnData = {{QuestId(std::string("Quest.Convoy.Walkers")), 2, 6, "Yard"},
                               {QuestId(std::string("Quest.Convoy.Runners")), 1, 4, "Road"},
                               {QuestId(std::string("Quest.Convoy.Brutes")), 1, 1, "Road"}};
        incident.AddIncidentSettings(settings);
        return incident;
    }

    // A creature made here is alive and uncaught, so it counts towards the task that wants its
    // kind until a test marks it dead or gives it a capturer.
    GameEntity& Creature(const std::string& npc) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddNpc(NpcId(npc));
        return creature;
    }

    // Opening hands over the state and the escort; the drawing is checked after the showing that
    // follows. Tests that call ShowAgain alone therefore exercise a redraw with no new argument.
    void Open(EConvoyPanelUiState state, IncidentEntity* incident) {
        panel->Open(state, incident);
        ShowAgain();
    }
    // Hidden and shown again, as when a window above it closes.
    void ShowAgain() {
        // A visible panel is hidden first, so that the next call is a real showing. On the very
        // first opening there is nothing to hide.
        if (panel->IsVisible()) scene.Run(panel->Hide());
        scene.Run(panel->Show());
    }

    DuderoEntity* Find(const std::string& suffix) const {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, Panel + suffix);
    }
    // Throws with the full path when the element is missing. Use Find where absence is the
    // expected answer, as with Task_3.
    DuderoEntity& Element(const std::string& suffix) const {
        DuderoEntity* element = Find(suffix);
        if (element == nullptr) throw std::out_of_range(Panel + suffix);
        return *element;
    }
    DuderoEntity& Task(int index) const { return Element(".Task_" + std::to_string(index)); }
    // An element without a label component reads as an empty string, so a comparison with expected
    // text fails instead of crashing.
    std::string Label(const std::string& suffix) const {
        const DuderoEntity& element = Element(suffix);
        return element.hasLabel() ? element.label().Value : std::string();
    }
    // The task must already carry a generic object. A locked task may have none, which is why the
    // first test asks hasGenericObject for task 0 instead of calling this.
    std::shared_ptr<Ui::Convoy::ConvoyTaskMark> Mark(int index) const {
        return Task(index).genericObject().Value.As<Ui::Convoy::ConvoyTaskMark>();
    }

    // The order of these members matters: the providers, the checker, the pool and the model are
    // built from objects declared above them, and the destruction runs the other way round. The
    // model comes last because it takes nearly everything else.
    Support::Windows::PanelScene scene{0.01};
    Ui::Styles::StyleConfig style;
    CoreTests::StillClock clock;
    Testing::TextTable texts;
    Support::Ui::SpriteOnAskIcons icons;
    Support::Analytics::EntryStatistics statistics;
    IncidentContext incidents;
    QuestContext questEntities;
    GameContext game;
    StructureContext structures;
    UmpireContext umpire;
    StructureEntity& gate = *structures.CreateEntity();
    ::Shared::IncidentContextProvider incidentProvider{Platform::Di::ByHand{}, incidents};
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::ByHand{}, questEntities};
    Ecs::Quests::QuestsDatabase questsDatabase;
    Ecs::Quests::QuestRequiredConditionsChecker checker{{statistics, umpire}};
    Ecs::Npc::NpcDatabase npcs{Ecs::Npc::NpcDatabase::Tables{}};
    Platform::Nav::ActiveNavigation navigation;
    Ecs::Incidents::ConvoyProvider convoy{{game, structures, incidentProvider, questProvider, questsDatabase, {}}};
    Ecs::Incidents::ConvoyLocationInitializer location{{game, structures, npcs, convoy, navigation}};
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Platform::Engine::EngineTime analyticsTime;
    Zelk::Analytics::AnalyticsController analyticsController{analyticsProvider, analyticsTime};
    Ecs::Analytics::ConvoyAnalytics analytics{statistics, analyticsController};
    RecordingHelp help;
    Support::Windows::RecordingWindowOpener windows;
    Ui::Convoy::ConvoyPanelPresenter presenter;
    Ui::Convoy::ConvoyTaskWidgetPool::ConvoyTaskWidgetFactory factory{Dudero::ABehaviourFactoryNeeds{scene.container}};
    Ui::Convoy::ConvoyTaskWidgetPool pool{factory, scene.dudero, *scene.canvases};
    Ui::Convoy::ConvoyTaskWidgetsInitializer tasks{{presenter, pool, texts, style, checker, icons}};
    Ui::Convoy::ConvoyPanelModel model{{presenter, questProvider, questsDatabase, pool, location, windows, clock, texts,
                                        style, tasks, checker, convoy, analytics, help}};
    DuderoEntity* window = nullptr;
    Ui::Convoy::ConvoyPanel* panel = nullptr;
};

TEST_F(ConvoyScreen, AnOpeningChoosesTheFirstTaskThePlayerMayTakeAndDrawsItsCatchTimeAndRewards) {
    IncidentEntity& incident = Convoy();
    // Of these four creatures one counts for the runners' task. The second is dead, the third is
    // caught and the fourth is of another kind, so the total is 4 to spawn plus 1, which is 5.
    Creature("Runner");
    Creature("Runner").isDead(true);
    Creature("Runner").AddCapturer(InstanceId(9));
    Creature("Walker");
    Open(EConvoyPanelUiState::Start, &incident);

    // The walkers need two arena wins first: the runners are the first task open.
    EXPECT_EQ(model.CurrentTaskIndex(), 1);
    EXPECT_EQ(presenter.Icon.Value(), "Scientist");
    EXPECT_EQ(Element(".CharacterIcon").iconId().Value, "Scientist");
    EXPECT_EQ(presenter.ButtonName.Value(), "Ui.Incident.Convoy.EventButton.Start");
    EXPECT_EQ(Element(".ButtonLabel").localizationFormat().Value, "Ui.Incident.Convoy.EventButton.Start");
    EXPECT_EQ(Label(".CatchWho"), "Runners");
    EXPECT_EQ(Label(".CatchCount"), "2");
    // The task's four to spawn and the one runner neither dead nor caged.
    EXPECT_EQ(Label(".MutantsCount"), "5");
    EXPECT_EQ(Element(".CharacterMessage").localizationFormat().Value, "Help me");
    EXPECT_EQ(presenter.Time.Value(), 600);
    const auto& timer = Element(".TimerPopup").timer();
    // The timer gets the whole seconds already cut to 600, not the raw 600.9, and starts from the
    // clock's real time.
    EXPECT_EQ(timer.Duration, 600.0);
    EXPECT_EQ(timer.Timestamp, clock.RealtimeTimestamp());
    EXPECT_FALSE(timer.IsFuture);
    const auto rewards = Element(".RewardsContainer").genericObject().Value.As<std::vector<Dudero::RewardItem>>();
    ASSERT_TRUE(rewards);
    // The rewards are those of the chosen task, in table order: five wood, then the coins. The
    // walkers' forty coins must not appear.
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[0].Type, Dudero::ERewardType::Item);
    EXPECT_EQ((*rewards)[0].Id, "Wood");
    EXPECT_EQ((*rewards)[0].Quantity, 5);
    EXPECT_EQ((*rewards)[0].Multiplier, 0.0f);
    EXPECT_EQ((*rewards)[1].Id, "Currency.Coins");

    ASSERT_EQ(model.Tasks().size(), 3u);
    struct Row {
        int index;
        bool selected;
        Platform::Color color;
        bool open;
        bool interactable;
        std::string text;
        std::string status;
        std::string icon;
    };
    // Locked tasks show their unmet requirement in place of the difficulty. Walkers: 3.7 is cut to
    // 3, and the status joins "Complete:" with "win the arena". Brutes: the level 12.9 is cut to
    // 12 and set in red. The runners are open, so they show "Medium" and are the one task that can
    // be touched.
    const Row rows[] = {
        {0, false, Gray, false, false, "Catch walkers - 3", "Complete: win the arena", "Icon.Walkers"},
        {1, true, Orange, true, true, "Catch runners - 2", "Medium", "Icon.Runners"},
        {2, false, Gray, false, false, "Catch a brute - 1", "<color=red>Level 12</color>", "Icon.Brutes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        DuderoEntity& task = Task(row.index);
        EXPECT_EQ(model.Tasks()[static_cast<std::size_t>(row.index)], &task);
        EXPECT_EQ(task.index().Value, row.index);
        EXPECT_EQ(task.isSelected(), row.selected);
        EXPECT_EQ(task.color().Value, row.color);
        EXPECT_EQ(task.boolean().Value, row.open);
        EXPECT_EQ(task.isInteractable(), row.interactable);
        EXPECT_EQ(task.localizationValue().Value, row.text);
        EXPECT_EQ(task.string().Value, row.status);
        // The element holds its sprite weakly, so it is locked first and then compared as a
        // pointer: it has to be the very sprite the icon source gives for that name.
        EXPECT_EQ(task.icon().Sprite.lock(), icons.Find(row.icon));
    }
    ASSERT_TRUE(Mark(1));
    EXPECT_EQ(Mark(1)->Sprite, icons.Find(std::string("Pack.Offer.Military.Icon")));
    EXPECT_EQ(Mark(1)->Color, Gray);
    EXPECT_FALSE(Task(0).hasGenericObject());
}

TEST_F(ConvoyScreen, TheTaskIsKeptAcrossOpeningsWhileTheTimerWidgetsAndLabelAreRebuilt) {
    IncidentEntity& incident = Convoy();
    Creature("Runner");
    Open(EConvoyPanelUiState::Start, &incident);
    ASSERT_EQ(presenter.MutantsCount.Value(), 5);
    // A copy, because the reopening below fills the model's own list anew and the old elements are
    // needed for the comparison.
    const std::vector<DuderoEntity*> first = model.Tasks();

    // Another runner walks in and time passes: only the timer, the widgets and the label follow.
    Creature("Runner");
    clock.now += 100;
    Open(EConvoyPanelUiState::Reward, &incident);
    // The task and its numbers stay as they were. Two live runners would now make 4 + 2 = 6, yet
    // the count remains 5, while the timer moves from 600.9 to 500.9 and shows 500.
    EXPECT_EQ(model.CurrentTaskIndex(), 1);
    EXPECT_EQ(presenter.MutantsCount.Value(), 5);
    EXPECT_EQ(Label(".MutantsCount"), "5");
    EXPECT_EQ(presenter.Time.Value(), 500);
    EXPECT_EQ(Element(".TimerPopup").timer().Duration, 500.0);
    EXPECT_EQ(presenter.ButtonName.Value(), "Ui.Options.QuestionnaireReward.GetReward");
    // The widgets went back to the pool and came out again, one element per task.
    ASSERT_EQ(model.Tasks().size(), 3u);
    // All three widgets that went back were taken out again. A leftover here would mean that the
    // reopening made new ones while old ones lay parked.
    EXPECT_EQ(pool.ParkedCount(), 0u);
    for (DuderoEntity* task : first)
        EXPECT_NE(std::find(model.Tasks().begin(), model.Tasks().end(), task), model.Tasks().end());
    EXPECT_EQ(Find(".Task_3"), nullptr);

    // Choosing another task recomputes its data and moves the selection.
    Tap(Task(0));
    // Task 0 is locked, since no arena win is recorded, but Tap calls the subscribers directly and
    // the choice still goes through.
    EXPECT_EQ(model.CurrentTaskIndex(), 0);
    // This number tells the tasks apart: the walkers need 3 and the runners 2. The mutant count of
    // 6 would not do it alone, because the runners with two alive would also come to 6.
    EXPECT_EQ(presenter.NeedCatchCount.Value(), 3);
    EXPECT_EQ(presenter.MutantsCount.Value(), 6);
    EXPECT_TRUE(Task(0).isSelected());
    EXPECT_EQ(Task(0).color().Value, Orange);
    EXPECT_FALSE(Task(1).isSelected());
    EXPECT_EQ(Task(1).color().Value, Gray);
}

// Guards the data kept between openings: both escorts choose index 1, so a model that compared the
// index alone would keep the first escort's 4 mutants instead of reading the second one's 9.
TEST_F(ConvoyScreen, AnotherEscortAtTheSameTaskIndexGetsItsOwnTaskData) {
    IncidentEntity& first = Convoy();
    Open(EConvoyPanelUiState::Start, &first);
    ASSERT_EQ(presenter.MutantsCount.Value(), 4);

    first.isCurrentIncident(false);
    IncidentEntity& second = Convoy("Incident.Convoy.Second");
    auto settings = std::make_shared<Ecs::Incidents::ConvoyIncidentEntry>();
    // Only the runners have spawn data here. The opening still works, because the runners are the
    // task that gets chosen.
    settings->SpawnData = {{QuestId(std::string("Quest.Convoy.Runners")), 1, 9, "Road"}};
    second.ReplaceIncidentSettings(settings);
    Open(EConvoyPanelUiState::Start, &second);
    EXPECT_EQ(model.CurrentTaskIndex(), 1);
    EXPECT_EQ(presenter.MutantsCount.Value(), 9);
    EXPECT_EQ(Label(".MutantsCount"), "9");
}

TEST_F(ConvoyScreen, WithNoTaskOpenTheFirstIsCurrentAllAreLockedAndStartStillStartsIt) {
    // The runners now need one arena win as well. The statistics hold none and the brutes stay
    // behind their level, so no task is open and the choice falls back to index 0.
    Row(1).RequiredConditions = {Requires(Ecs::Quests::EQuestCondition::Statistics, "Arena.Wins", 1)};
    IncidentEntity& incident = Convoy();
    // A result left from an earlier try; the start has to put it back to None.
    incident.AddIncidentResultType(EIncidentResultType::FailedCondition);
    Creature("Walker");
    Open(EConvoyPanelUiState::Start, &incident);

    EXPECT_EQ(model.CurrentTaskIndex(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Task(i).boolean().Value) << i;
        EXPECT_FALSE(Task(i).isInteractable()) << i;
        EXPECT_EQ(Task(i).isSelected(), i == 0) << i;
    }

    // The start button acts on the current task whether or not that task is locked, so the walkers
    // are started here.
    Tap(Element(".EventButton"));
    EXPECT_EQ(incident.questSelectedIndex().Value, 0);
    EXPECT_EQ(incident.quest().Id, QuestId(std::string("Quest.Convoy.Walkers")));
    EXPECT_EQ(incident.incidentResultType().Value, EIncidentResultType::None);
    // The location is set up for the task: its mutants spawn and are counted.
    EXPECT_EQ(incident.convoyAliveEnemies().Count, 6);
    ASSERT_TRUE(game.hasLocationCreatures());
    EXPECT_EQ(game.locationCreatures().List.size(), 6u);
    EXPECT_EQ(game.locationCreatures().List.front().Group, "Yard");
    EXPECT_EQ(help.shown, (std::vector<Ecs::Shared::EHelpMessageType>{Ecs::Shared::EHelpMessageType::Convoy}));
    EXPECT_EQ(gate.signal().Value, 1.0);
    // Starting reports once, and the report names the accepted quest.
    ASSERT_EQ(analyticsProvider.calls.size(), 1u);
    EXPECT_NE(analyticsProvider.calls[0].find("\"QuestAccept\": \"Quest.Convoy.Walkers\""), std::string::npos)
        << analyticsProvider.calls[0];
    EXPECT_EQ(windows.roots, 1);
}

TEST_F(ConvoyScreen, TheRewardLetsOnlyTheCurrentTaskBeTouchedAndCompletesTheEscort) {
    // Two wins open the walkers' task. When task 0 still cannot be touched below, the reward state
    // is the cause and not a lock.
    statistics.IncrementValue("Arena.Wins", 2);
    IncidentEntity& incident = Convoy();
    // These lines put the escort where a started task leaves it: a chosen index, its quest, a
    // count of enemies and the gate raised to 1. The quest entity is matched by id and marked
    // ready, which is what gives the task its reward label and checkmark.
    incident.AddQuestSelectedIndex(1);
    incident.AddQuest(QuestId(std::string("Quest.Convoy.Runners")));
    incident.AddConvoyAliveEnemies(3);
    QuestEntity& quest = *questEntities.CreateEntity();
    quest.AddQuestId(QuestId(std::string("Quest.Convoy.Runners")));
    quest.isReadyToComplete(true);
    gate.ReplaceSignal(1.0);
    Open(EConvoyPanelUiState::Reward, &incident);

    EXPECT_EQ(model.CurrentTaskIndex(), 1);
    EXPECT_FALSE(Task(0).isInteractable());
    // Open but not touchable: the two are separate, and the difficulty still shows because no
    // requirement is unmet.
    EXPECT_TRUE(Task(0).boolean().Value);
    EXPECT_EQ(Task(0).string().Value, "Easy");
    EXPECT_TRUE(Task(1).isInteractable());
    EXPECT_EQ(Task(1).string().Value, "Take it");
    ASSERT_TRUE(Mark(1));
    EXPECT_EQ(Mark(1)->Sprite, icons.Find(std::string("ActionIcon.Checkmark")));
    EXPECT_EQ(Mark(1)->Color, Green);
    EXPECT_FALSE(Task(2).isInteractable());

    Tap(Element(".EventButton"));
    EXPECT_EQ(incident.incidentState().Current, EIncidentState::Success);
    EXPECT_EQ(incident.incidentState().Previous, EIncidentState::InProgress);
    EXPECT_EQ(incident.incidentResult().Value, EIncidentResult::Success);
    EXPECT_TRUE(quest.isComplete());
    // Completion clears what the start had put on the escort, so nothing of the finished task
    // stays on the incident.
    EXPECT_FALSE(incident.hasQuestSelectedIndex());
    EXPECT_FALSE(incident.hasConvoyAliveEnemies());
    EXPECT_FALSE(incident.hasQuest());
    EXPECT_EQ(gate.signal().Value, 0.0);
    EXPECT_EQ(windows.roots, 1);
    EXPECT_TRUE(analyticsProvider.calls.empty());
}

TEST_F(ConvoyScreen, ShownAgainWithoutAnOpeningItRedrawsTheLastEscortOrNothingOnceItIsGone) {
    IncidentEntity& incident = Convoy();
    Open(EConvoyPanelUiState::Start, &incident);
    ASSERT_EQ(presenter.Time.Value(), 600);

    clock.now += 60;
    ShowAgain();
    // 600.9 less 60 is 540.9, shown as 540, although no opening took place: the showing alone
    // reads the clock again.
    EXPECT_EQ(presenter.Time.Value(), 540);
    EXPECT_EQ(presenter.Incident.Value(), &incident);
    EXPECT_EQ(model.Tasks().size(), 3u);

    incident.Destroy();
    clock.now += 60;
    scene.capture.Clear();
    ShowAgain();
    // Had the panel been redrawn, the time would be 480. It stays at 540, and the one logged error
    // is the sign that the showing found no escort.
    EXPECT_EQ(presenter.Time.Value(), 540);
    EXPECT_EQ(scene.capture.Count(Platform::ELogLevel::Error), 1u);
    // The button of a window whose escort is gone only closes it.
    Tap(Element(".EventButton"));
    EXPECT_EQ(presenter.Incident.Value(), nullptr);
    EXPECT_EQ(windows.roots, 1);
    EXPECT_TRUE(analyticsProvider.calls.empty());
}

// Each case breaks one table and expects an exception whose message names the trouble, so that bad
// data stops the opening instead of drawing a wrong task.
TEST_F(ConvoyScreen, InconsistentTablesAreRefusedWithTheTaskTheyBreak) {
    struct Case {
        const char* name;
        std::function<void(IncidentEntity&)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {"a chosen index outside the tasks", [](IncidentEntity& incident) { incident.AddQuestSelectedIndex(3); },
         "no task 3"},
        {"a task quest missing from the table",
         [](IncidentEntity& incident) {
             // The broken quest is the second of the two; the first is a valid one.
             incident.ReplaceQuests(std::vector<Ecs::Incidents::QuestData>{
                 {QuestId(std::string("Quest.Convoy.Runners")), EIncidentQuestDifficulty::Easy},
                 {QuestId(std::string("Quest.Nowhere")), EIncidentQuestDifficulty::Easy}});
         },
         "Quest.Nowhere"},
        {"a task quest without conditions", [this](IncidentEntity&) { Row(1).Conditions.clear(); }, "has no condition"},
        {"a task without its spawn data",
         [](IncidentEntity& incident) {
             incident.ReplaceIncidentSettings(std::make_shared<Ecs::Incidents::ConvoyIncidentEntry>());
         },
         "no spawn data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IncidentEntity& incident = Convoy(std::string("Incident.Convoy.") + c.name);
        c.breakIt(incident);
        // The state and the escort are set on the presenter and the model is called directly,
        // without the panel, so the exception arrives here and its message can be read.
        presenter.State.Value(EConvoyPanelUiState::Start);
        presenter.Incident.Value(&incident);
        try {
            model.OnInitialize();
            ADD_FAILURE() << "accepted";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // Puts back the condition that the third case clears, with the fixture's values, so the
        // next case fails for its own reason. The escort is destroyed too, which leaves one
        // current escort at a time.
        Row(1).Conditions = {Catch("Runner", 2)};
        incident.Destroy();
    }
}

// Fractions are cut towards zero: 3.9 gives 3 and -3.9 gives -3. Values beyond the range stop at
// its ends and NaN becomes 0. A plain cast would be undefined for those inputs in C++, which is
// why the conversion needs a function of its own.
TEST(ConvoyTaskNumbers, DemandsAndTimesAreTruncatedIntoTheInt32Range) {
    struct Case {
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {{3.9, 3},
                          {-3.9, -3},
                          {0.0, 0},
                          {1e12, std::numeric_limits<std::int32_t>::max()},
                          {-1e12, std::numeric_limits<std::int32_t>::min()},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::max()}};
    for (const Case& c : cases) EXPECT_EQ(Ui::Convoy::ConvoyTruncate(c.value), c.expected) << c.value;
}

// --- The window ---

class RecordingContent final : public Ui::Convoy::IConvoyWindowContent {
public:
    void AddControllers(Ui::Convoy::ConvoyWindow::Panels&) override {}
    void SetTitle(const std::string& icon, const std::string& key) override { titles.push_back(icon + " " + key); }
    // Keeps the state and the pointer exactly as they were handed over, so the test can compare
    // the address of the incident.
    void OnWindowOpen(EConvoyPanelUiState state, IncidentEntity* incident) override {
        opened.emplace_back(state, incident);
    }
    std::vector<std::string> titles;
    std::vector<std::pair<EConvoyPanelUiState, IncidentEntity*>> opened;
};

TEST(ConvoyWindow, IsNamedAnOrganizerAndHandsItsArgumentToItsContent) {
    Ui::Convoy::ConvoyWindow bare;
    EXPECT_EQ(bare.Name(), "Convoy");
    EXPECT_NE(dynamic_cast<Ui::Organizers::IOrganizerWindow*>(&bare), nullptr);
    // A window without content accepts an opening with no incident, and the flag then stays false.
    // The second window below gets a real incident and must both set the flag and pass the
    // argument on once.
    bare.Open(Ui::Convoy::ConvoyWindowArgument{EConvoyPanelUiState::Start, nullptr});
    EXPECT_FALSE(bare.OpenedWithIncident);

    IncidentContext incidents;
    IncidentEntity& incident = *incidents.CreateEntity();
    RecordingContent content;
    Ui::Convoy::ConvoyWindow window{std::vector<Ui::Convoy::IConvoyWindowContent*>{&content}};
    window.Open(Ui::Convoy::ConvoyWindowArgument{EConvoyPanelUiState::Reward, &incident});
    EXPECT_TRUE(window.OpenedWithIncident);
    ASSERT_EQ(content.opened.size(), 1u);
    EXPECT_EQ(content.opened[0].first, EConvoyPanelUiState::Reward);
    EXPECT_EQ(content.opened[0].second, &incident);
    // The incidents open the same class by its older name.
    EXPECT_TRUE((std::is_same_v<Ecs::Incidents::ConvoyWindow, Ui::Convoy::ConvoyWindow>));
}

} // namespace
