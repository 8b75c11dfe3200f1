// The mutant attack window on a scene's window stack, opened by a message as the message queue
// opens it: the background and the attack's panel built from the shipped view, what the Defense and
// the Win states draw and apply, the button, the states the window does not show, an attack without
// a quest, and the message completed as the window hides.

#include "DeathPanelWorld.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/LogSink.h"
#include "progression/incidents/IncidentWindows.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/QuestsDatabase.h"
#include "support/core/StillClock.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/events/MutantAttackPanel.h"
#include "ui/events/MutantAttackPanelModel.h"
#include "ui/events/MutantAttackPanelPresenter.h"
#include "ui/events/MutantAttackUiLabelKeys.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Incidents::EMutantAttackFailedDue;
using Ecs::Incidents::EMutantAttackState;
using Ecs::Incidents::IncidentId;
using Ecs::Incidents::MutantAttackEntry;
using Ecs::Incidents::MutantAttackSpawnPointId;
using Ecs::Npc::NpcId;
using Tarvesk::Windows::EOpenWindowType;

// The same id goes into the incident, the message and the expected strategy calls, so "Defense
// Incident.MutantAttack.Base" is the state's name, a space and this text.
constexpr const char* AttackId = "Incident.MutantAttack.Base";
// Path prefix for Find. The suffixes begin with a dot, so ".EventButton" becomes
// "Root.MutantAttack.MutantAttackPanel.EventButton".
constexpr const char* Panel = "Root.MutantAttack.MutantAttackPanel";

// A window without content that serves as the main window. The fixture opens it first, so the
// attack window opens over a stack that is already in use.
class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

// Flattens the counts in the order of their entries, so a comparison with the result checks the
// order of the kinds as well as their numbers.
std::vector<std::pair<std::string, int>> Pairs(const Dudero::ItemCounts& map) {
    std::vector<std::pair<std::string, int>> pairs;
    for (const auto& [id, count] : map.Entries()) pairs.emplace_back(id, count);
    return pairs;
}

class MutantAttackScreen : public ::testing::Test {
protected:
    MutantAttackScreen() {
        // The message carries only the attack's id, not the entity, so the incident has to be
        // found by id. The indices are set up before a test adds an incident.
        incidents.InitializeEntityIndices();
        deferred.InitializeEntityIndices();
        scenes.InitializeEntityIndices();
        style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::White, {1.0f, 1.0f, 1.0f, 1.0f}},
                                         {Ui::Styles::ETextType::Lightblue, {0.5f, 0.8f, 1.0f, 1.0f}}};
        // The builder captures the fixture and hands on its style and clock, so it may run only
        // while the fixture lives.
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::MutantAttack::MutantAttackPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::MutantAttack::BuildMutantAttackPanelView(object, scene.tweens, scene.scheduler, style, clock);
            });
        scene.AddViewTemplate("Ui/BackgroundPanel", "Background");
        // The quest has the same id as the first one that Attack gives the incident. Its two
        // rewards are what the Defense test reads back from the panel.
        Ecs::Quests::Quest quest;
        quest.Id = Ecs::Quests::QuestId(std::string("Quest.Incident.MutantAttack.Base"));
        quest.Rewards = {{Zelk::Storekeeper::ItemId("Currency.Coins"), 30}, {Zelk::Storekeeper::ItemId("Wood"), 5}};
        quests.IncidentQuests.push_back(quest);

        auto& c = scene.container;
        c.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        c.Bind<Dudero::WindowOpenerFacade>();
        c.BindInstance(presenter);
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<Ui::MutantAttack::MutantAttackPanel>(std::string(Ui::MutantAttack::MutantAttackPanelAddress));
        c.Bind<MainWindow>();
        c.Bind<Ui::MutantAttack::MutantAttackWindow>();
        // The place between the binds matters: the model needs the window opener from the
        // container, and it has to be bound itself before the windows are resolved below.
        model =
            std::make_unique<Ui::MutantAttack::MutantAttackPanelModel>(Ui::MutantAttack::MutantAttackPanelModelNeeds{
                presenter, c.Resolve<Tarvesk::Windows::IWindowOpener>(), quests, labelKeys, icons, incidentProvider,
                mutants, sceneProvider});
        c.BindInstance(*model);
        // Takes the windows bound so far, so both window binds have to stand above this line.
        Tarvesk::Windows::WindowsInitializer({controller, c.ResolveAll<Tarvesk::Windows::IWindow>(), c, scene.dudero})
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
        scene.Run(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), EOpenWindowType::Default,
                                          Tarvesk::Windows::WindowArgument()));
        // The current scene is the one that Claim marks to load; the tests read isMarkToLoad from
        // this entity.
        base.isCurrent(true);
    }
    // Runs before the members are destroyed, so the scene ends while the model, the presenter and
    // the controller still exist.
    ~MutantAttackScreen() override { scene.EndScene(); }

    // The attack with its end time, its quest and its attackers' table.
    IncidentEntity& Attack(std::vector<std::pair<std::string, int>> enemies, bool withQuest = true) {
        IncidentEntity& incident = *incidents.CreateEntity();
        incident.AddIncidentId(IncidentId(std::string(AttackId)));
        incident.AddTimestamp(1'700'000'600.0);
        if (withQuest) {
            // Two quests, so the rewards show that only the first is used; "Quest.Other" is not in
            // the database.
            incident.AddQuests(std::vector<Ecs::Incidents::QuestData>{
                {Ecs::Quests::QuestId(std::string("Quest.Incident.MutantAttack.Base")), {}},
                {Ecs::Quests::QuestId(std::string("Quest.Other")), {}}});
        }
        // Each pair becomes its own row, also when a kind repeats. Summing the rows is left to the
        // code under test.
        auto row = std::make_shared<MutantAttackEntry>();
        for (auto& [id, count] : enemies) row->Enemies.push_back({NpcId(id), count, MutantAttackSpawnPointId("Gate")});
        incident.AddIncidentSettings(row);
        return incident;
    }

    // The window opened with a new message, as the message queue opens it.
    DeferredMessageEntity& Open(EMutantAttackState state) {
        DeferredMessageEntity& message = *deferred.CreateEntity();
        message.AddMutantAttack(IncidentId(std::string(AttackId)), state, EMutantAttackFailedDue::None);
        // The key is made from the Ecs::Incidents name, while WindowShown resolves the
        // Ui::MutantAttack name; both have to lead to the same window.
        scene.container.Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow(
            Ui::WindowTypeKey::Of<Ecs::Incidents::MutantAttackWindow>(),
            Tarvesk::Windows::WindowArgument::Of<DeferredMessageEntity*>(&message), EOpenWindowType::Default);
        // Opening goes on over several frames, so the tests read the panel only after these have
        // run.
        scene.Frames(60);
        return message;
    }

    // Gives null when the panel has no such element. Element below turns that into an exception
    // with the full path, so a wrong name ends the test instead of dereferencing null.
    DuderoEntity* Find(const std::string& suffix) const {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, Panel + suffix);
    }
    DuderoEntity& Element(const std::string& suffix) const {
        DuderoEntity* element = Find(suffix);
        if (element == nullptr) throw std::out_of_range(Panel + suffix);
        return *element;
    }
    // Returns the localization key, not a translated text. An element without the component gives
    // an empty string, so an unset label fails a comparison with a key.
    std::string Key(const std::string& suffix) const {
        const DuderoEntity& element = Element(suffix);
        return element.hasLocalizationFormat() ? element.localizationFormat().Value : std::string();
    }
    // A boolean that was not set reads as false, just like one set to false. EXPECT_FALSE on a
    // flag therefore does not prove that it was written, only that the element exists.
    bool Flag(const std::string& suffix) const {
        const DuderoEntity& element = Element(suffix);
        return element.hasBoolean() && element.boolean().Value;
    }
    void Press() {
        DeathScreenTests::Tap(Element(".EventButton"));
        scene.Frames(60);
    }
    // Shown means both visible and on top of the stack. The check for an empty stack has to come
    // before back().
    bool WindowShown() {
        auto& window = scene.container.Resolve<Ui::MutantAttack::MutantAttackWindow>();
        return window.IsVisible() && !controller.Stack().empty() && controller.Stack().back() == &window;
    }

    // The order of the members matters: each is built from ones above it, such as the controller
    // from the scene's scheduler and the providers from their contexts. Destruction runs the other
    // way, so the model goes first.
    Support::Windows::PanelScene scene{0.01};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Ui::Styles::StyleConfig style;
    CoreTests::StillClock clock;
    IncidentContext incidents;
    DeferredMessageContext deferred;
    SceneContext scenes;
    ::Shared::SceneContextProvider sceneProvider{Platform::Di::ByHand{}, scenes};
    SceneEntity& base = *scenes.CreateEntity();
    ::Shared::IncidentContextProvider incidentProvider{Platform::Di::ByHand{}, incidents};
    Ecs::Quests::QuestsDatabase quests;
    Ui::MutantAttack::MutantAttackUiLabelKeysContainer labelKeys;
    Support::Ui::SpriteOnAskIcons icons;
    DeathScreenTests::FakeRevive revive;
    DeathScreenTests::RecordingStrategy strategy;
    Ui::Death::DeathPanelPresenter deathPresenter;
    // The real model over a fake revive and a recording strategy. The panel model is not given the
    // strategy itself, so what strategy.calls holds has come through here.
    Ui::Death::MutantAttackModel mutants{{deathPresenter, revive, strategy, incidentProvider, scene.signals}};
    Ui::MutantAttack::MutantAttackPanelPresenter presenter;
    // A pointer, because the model can be made only in the constructor's body, once the container
    // can resolve the window opener.
    std::unique_ptr<Ui::MutantAttack::MutantAttackPanelModel> model;
};

TEST_F(MutantAttackScreen, TheDefenceShowsTheFirstFourKindsSummedItsTimeAndRewardsAndStartsTheDefence) {
    // Seven rows of five kinds: Walker 2 + 3 = 5, Runner 1 + 2 = 3, Brute 1 and Spitter 2, in
    // order of first appearance. Crawler is the fifth kind. The Runner row after it shows that
    // summing does not stop there.
    Attack({{"Walker", 2}, {"Runner", 1}, {"Brute", 1}, {"Walker", 3}, {"Spitter", 2}, {"Crawler", 4}, {"Runner", 2}});
    Open(EMutantAttackState::Defense);

    ASSERT_TRUE(WindowShown());
    EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.MutantAttack.BackgroundPanel"), nullptr);
    EXPECT_TRUE(presenter.IsActive->Value());
    // The fifth kind is left out, later rows of the first four still add.
    EXPECT_EQ(Pairs(presenter.MutantsData.Value()),
              (std::vector<std::pair<std::string, int>>{{"Walker", 5}, {"Runner", 3}, {"Brute", 1}, {"Spitter", 2}}));
    const auto preview = Element(".MutantsPreview").genericObject().Value.As<Dudero::ItemCounts>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(Pairs(*preview), Pairs(presenter.MutantsData.Value()));
    // The first quest's rewards, as items without a multiplier.
    const auto rewards = Element(".RewardsContainer").genericObject().Value.As<std::vector<Dudero::RewardItem>>();
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[0].Type, Dudero::ERewardType::Item);
    EXPECT_EQ((*rewards)[0].Id, "Currency.Coins");
    EXPECT_EQ((*rewards)[0].Quantity, 30);
    EXPECT_EQ((*rewards)[0].Multiplier, 0.0f);
    EXPECT_EQ((*rewards)[1].Id, "Wood");

    EXPECT_EQ(Key(".MainHeader"), "Ui.Incident.MutantAttack.Start.Header");
    EXPECT_EQ(Key(".MutantsInfoLabel"), "Ui.Incident.MutantAttack.Start.Caption");
    EXPECT_EQ(Key(".StationsDestroyedLabel"), "Ui.Incident.MutantAttack.Defense.Mutants.Caption");
    EXPECT_EQ(Key(".EventButtonLabel"), "Ui.Incident.MutantAttack.Button.Defend");
    EXPECT_TRUE(Flag(".TimerVisibleWidget"));
    EXPECT_TRUE(Flag(".DefenseBackgroundVisible"));
    EXPECT_FALSE(Flag(".MainBackgroundVisible"));
    EXPECT_FALSE(Flag(".AttackFailedVisible"));
    EXPECT_FALSE(Flag(".StationsDestroyedLabelVisible"));
    EXPECT_FALSE(Flag(".StationsDestroyedIconVisible"));
    EXPECT_FALSE(Flag(".StationsNotDestroyedLabel"));
    const DuderoEntity& timer = Element(".TimerWidget");
    ASSERT_TRUE(timer.hasTimer());
    // The timer gets the attack's end time as it is, with no duration worked out from it.
    EXPECT_EQ(timer.timer().Timestamp, 1'700'000'600.0);
    EXPECT_EQ(timer.timer().Duration, 0.0);
    EXPECT_FALSE(timer.timer().IsFuture);
    // The icons of the main background and of the destroyed stations are set in this state too,
    // although their visibility flags above are false.
    EXPECT_EQ(Element(".MainBackground").iconId().Value, "MutantAttack.Lose");
    EXPECT_EQ(presenter.StationsDestroyedIcon.Value(), icons.Find(std::string("UiIcons.Craft")));
    // Comparing the whole list also proves that opening the window starts the defence just once.
    EXPECT_EQ(strategy.calls, (std::vector<std::string>{"Defense Incident.MutantAttack.Base"}));
}

TEST_F(MutantAttackScreen, DefendOnlyClosesTheWindowAndHidingCompletesTheMessage) {
    Attack({{"Walker", 4}});
    DeferredMessageEntity& message = Open(EMutantAttackState::Defense);
    // Counted while the window is open, so it includes the panel's own hold on the message; after
    // hiding it has to be exactly one less.
    const int owners = message.retainCount();
    EXPECT_EQ(presenter.Deferred.Value(), &message);
    EXPECT_FALSE(message.isComplete());

    Press();
    EXPECT_FALSE(WindowShown());
    // Unlike Claim after a win, Defend must not reload the base, where the fight goes on.
    EXPECT_FALSE(base.isMarkToLoad());
    EXPECT_TRUE(message.isComplete());
    EXPECT_EQ(presenter.Deferred.Value(), nullptr);
    EXPECT_EQ(message.retainCount(), owners - 1) << "the panel lets the message go";
    EXPECT_FALSE(presenter.IsActive->Value());
    // The defence went on: it was started once as the window showed and the button did not stop it.
    EXPECT_EQ(strategy.calls, (std::vector<std::string>{"Defense Incident.MutantAttack.Base"}));
}

TEST_F(MutantAttackScreen, TheWinShowsTheKillsClosesTheAttackAndClaimReloadsTheBase) {
    IncidentEntity& incident = Attack({{"Walker", 4}, {"Runner", 2}});
    // The kills differ from the attack's table in order and number: Runner comes first, with 1
    // killed of 2. The preview has to follow this counter and not the table.
    Platform::InsertionOrderedMap<NpcId, std::int32_t> kills;
    kills.Insert(NpcId("Runner"), 1);
    kills.Insert(NpcId("Walker"), 4);
    incident.AddMutantAttackEnemiesKilled(kills);
    DeferredMessageEntity& message = Open(EMutantAttackState::Win);

    EXPECT_EQ(Pairs(presenter.MutantsData.Value()),
              (std::vector<std::pair<std::string, int>>{{"Runner", 1}, {"Walker", 4}}));
    EXPECT_EQ(Key(".MainHeader"), "Ui.Incident.MutantAttack.Win.Header");
    EXPECT_EQ(Key(".StationsDestroyedLabel"), "Ui.Incident.MutantAttack.Lose.Stations.Caption");
    EXPECT_EQ(Key(".EventButtonLabel"), "Ui.Scout.Buttons.Claim");
    EXPECT_TRUE(Flag(".MainBackgroundVisible"));
    EXPECT_FALSE(Flag(".TimerVisibleWidget"));
    EXPECT_FALSE(Flag(".DefenseBackgroundVisible"));
    EXPECT_EQ(Element(".MainBackground").iconId().Value, "Location.Base.Preview");
    // The win is applied as the window shows, before the button is pressed.
    EXPECT_EQ(strategy.calls, (std::vector<std::string>{"Win Incident.MutantAttack.Base"}));

    Press();
    EXPECT_TRUE(base.isMarkToLoad());
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(message.isComplete());
}

TEST_F(MutantAttackScreen, AWonAttackWithoutAKillCounterShowsAnEmptyPreview) {
    Attack({{"Walker", 4}});
    Open(EMutantAttackState::Win);
    EXPECT_EQ(presenter.MutantsData.Value().Count(), 0u);
    const auto preview = Element(".MutantsPreview").genericObject().Value.As<Dudero::ItemCounts>();
    // The preview still gets an object, an empty one; the attack's table is not used in place of
    // the missing counter.
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Count(), 0u);
}

TEST_F(MutantAttackScreen, AnAttackWithoutAQuestHasNoRewardsOneErrorAndIsStillDefendedOrWon) {
    // Both states run in one fixture, so the recorded calls and the captured log are cleared for
    // each round, and Press closes the window before the next one opens.
    for (EMutantAttackState state : {EMutantAttackState::Defense, EMutantAttackState::Win}) {
        SCOPED_TRACE(Ui::MutantAttack::MutantAttackStateName(state));
        strategy.calls.clear();
        scene.capture.Clear();
        IncidentEntity& incident = Attack({{"Walker", 4}}, false);
        Open(state);
        EXPECT_TRUE(presenter.RewardsData.Value().empty());
        ASSERT_EQ(scene.capture.Count(Platform::ELogLevel::Error), 1u);
        // Looks at the last captured line, so the error naming the attack has to be the last thing
        // logged.
        EXPECT_NE(scene.capture.Lines().back().text.find(AttackId), std::string::npos);
        EXPECT_EQ(strategy.calls.size(), 1u);
        Press();
        // Both rounds use the same incident id, so this attack has to go before the next is made.
        incident.Destroy();
    }
}

TEST_F(MutantAttackScreen, LoseAndSkipAreNotShownByThisWindow) {
    Attack({{"Walker", 4}});
    // The label rows know Lose, so its texts are set before the outcome refuses it.
    Ui::MutantAttack::MutantAttackPanelModel& panelModel = *model;
    DeferredMessageEntity& message = *deferred.CreateEntity();
    message.AddMutantAttack(IncidentId(std::string(AttackId)), EMutantAttackState::Lose, EMutantAttackFailedDue::Time);
    presenter.Deferred.Value(&message);
    // Sets the state without telling its observers, so that the direct call below is the one that
    // handles Lose and an exception comes straight back to the test.
    presenter.MutantAttackState.SetValueWithoutNotify(EMutantAttackState::Lose);
    panelModel.OnChangeState(EMutantAttackState::Lose);
    EXPECT_EQ(presenter.MainHeader.Value(), "Ui.Incident.MutantAttack.Lose.MainHeader");
    EXPECT_TRUE(presenter.AttackFailedVisible.Value());
    EXPECT_TRUE(presenter.StationsDestroyedIconVisible.Value());
    EXPECT_EQ(presenter.StationsDestroyedIcon.Value(), icons.Find(std::string("UiIcons.Chest")));
    // Lose has texts but no outcome in this window: initializing throws, and the strategy is not
    // called.
    EXPECT_THROW(panelModel.OnInitialize(), Platform::ArgumentOutOfRangeException);
    EXPECT_TRUE(strategy.calls.empty());

    // Caught by hand because the text is checked as well. Skip fails earlier than Lose, already at
    // the label rows.
    try {
        panelModel.OnChangeState(EMutantAttackState::Skip);
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "No labelKeys for 'Skip'");
    }
    // No window was opened here that could let the message go by hiding, so the test clears it
    // itself.
    presenter.Deferred.Value(nullptr);
}

// Needs no fixture: the window is made directly, without a container or controllers. A null
// message leaves OpenedWithMessage false, a real one sets it.
TEST(MutantAttackWindow, IsNamedAndWithoutContentOnlyRecordsItsMessage) {
    Ui::MutantAttack::MutantAttackWindow bare;
    EXPECT_EQ(bare.Name(), "MutantAttack");
    bare.Open(nullptr);
    EXPECT_FALSE(bare.OpenedWithMessage);
    DeferredMessageContext deferred;
    DeferredMessageEntity& message = *deferred.CreateEntity();
    bare.Open(&message);
    EXPECT_TRUE(bare.OpenedWithMessage);
}

} // namespace
