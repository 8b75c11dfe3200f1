// The incident banner's logic and its systems: what a convoy's success or failure shows, the hints and
// arena state it clears, its choices without an active convoy or without a running task, the
// convoy's drawer, and when the systems show or hide it.

#include "core/strategies/GenericStrategies.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "progression/incidents/Convoy.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestsDatabase.h"
#include "support/services/localization/TextTable.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/events/IncidentHudDrawers.h"
#include "ui/events/IncidentHudPanelModel.h"
#include "ui/events/IncidentHudSystems.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/incident/IncidentHudPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Incidents::EIncidentResultType;
using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;
using Ecs::Incidents::IncidentId;
using Ecs::Quests::QuestId;
using Ecs::Shared::EArenaState;
using Ui::IncidentHud::EIncidentHudState;
using Ui::IncidentHud::IncidentHudText;
using Ui::Styles::ETextType;

// Four different colours, so a text drawn in the wrong style fails its comparison.
const Platform::Color Orange{1.0f, 0.6f, 0.0f, 1.0f};
const Platform::Color Red{0.9f, 0.1f, 0.1f, 1.0f};
const Platform::Color LightGreen{0.5f, 1.0f, 0.5f, 1.0f};
const Platform::Color Lightblue{0.5f, 0.8f, 1.0f, 1.0f};

// Stands beside the banner's model in the convoy provider's list. The presenter can only tell that
// the banner is up, while this counter tells one showing from two.
class CountingHud final : public Ecs::Incidents::IIncidentSuccessHud {
public:
    void OnIncidentComplete() override { ++shown; }
    int shown = 0;
};

// A location's HUD over project contexts: one convoy "Incident.Convoy" whose task quest is
// "Quest.Convoy.Task" (its giver "Npc.Scientist"), the two hint lines shown, an arena in surrender.
struct HudWorld {
    // The indices are set up before the first entity is created, so that lookups by id or name
    // find the entities made below.
    HudWorld() {
        incidents.InitializeEntityIndices();
        quests.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        game.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        // The texts with {0} take the giver's translated name, not the key: "Npc.Scientist"
        // becomes "Dr. Marek", and the success line "Get your reward from Dr. Marek".
        texts.texts = {{"Ui.Incident.Hud.Success.Header", "Task done"},
                       {"Ui.Incident.Hud.Fail.Header", "Task failed"},
                       {"Ui.Incident.Hud.Success.Description", "The convoy made it"},
                       {"Ui.Incident.Hud.Fail.Description", "The convoy was lost"},
                       {"Ui.Incident.Hud.GetRewardText", "Get your reward from {0}"},
                       {"Ui.Incident.Hud.TryAgainText", "Ask {0} for another try"},
                       {"Npc.Scientist", "Dr. Marek"}};
        style.WindowStyle.LabelStyles = {{ETextType::Orange, Orange},
                                         {ETextType::Red, Red},
                                         {ETextType::LightGreen, LightGreen},
                                         {ETextType::Lightblue, Lightblue}};
        // The names are full paths, since HintsShown looks the elements up by them.
        for (const char* name : {"Root.Hud.HorizontalHint", "Root.Hud.TrackingHorizontalHint"}) {
            DuderoEntity* hint = dudero.CreateEntity();
            hint->AddName(name);
            hint->isActive(true);
        }
        // Any state but None would do as a start; it makes the reset to None by a shown banner
        // visible.
        shared.SetArenaState(EArenaState::Surrender);

        convoy = &Incident("Incident.Convoy", EIncidentType::Escort, EIncidentState::InProgress);
        convoy->AddNpc(Ecs::Npc::NpcId(std::string("Npc.Scientist")));
        convoy->AddQuest(QuestId(std::string("Quest.Convoy.Task")));
        // Active and current are separate flags. The model draws a convoy by its active flag,
        // while the systems further down ask for the current incident, so tests switch them
        // independently.
        convoy->isCurrentIncident(true);
        convoyQuest = &Quest("Quest.Convoy.Task", "Quest.Convoy.Image");
        // The link runs both ways: the convoy names its quest for the picture, and the quest names
        // its incident so that its completion can be traced back to the convoy.
        convoyQuest->AddIncident(IncidentId(std::string("Incident.Convoy")));
    }

    // The new incident is active but not current; a test that needs it current sets that itself.
    // The state component takes the previous state first and the present one second.
    IncidentEntity& Incident(const std::string& id, EIncidentType type, EIncidentState state) {
        IncidentEntity& incident = *incidents.CreateEntity();
        incident.AddIncidentId(IncidentId(id));
        incident.AddIncidentType(type);
        incident.AddIncidentState(EIncidentState::None, state);
        incident.isActive(true);
        return incident;
    }
    // Without an image argument the quest has no image component at all, which differs from having
    // an empty one.
    QuestEntity& Quest(const std::string& id, std::optional<std::string> image = std::nullopt) {
        QuestEntity& quest = *quests.CreateEntity();
        quest.AddQuestId(QuestId(id));
        if (image) quest.AddImage(*image);
        return quest;
    }
    // True only while both lines are active, so a false result means that at least one was hidden.
    // Both elements must exist, as the constructor ensures.
    bool HintsShown() {
        return Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.Hud.HorizontalHint")->isActive() &&
               Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.Hud.TrackingHorizontalHint")->isActive();
    }

    // The contexts come before the providers, drawer and model that refer to them. Those are
    // constructed over empty contexts, and the constructor's body fills them afterwards.
    IncidentContext incidents;
    QuestContext quests;
    SharedContext shared;
    DuderoContext dudero;
    GameContext game;
    StructureContext structures;
    ::Shared::IncidentContextProvider incidentProvider{Platform::Di::ByHand{}, incidents};
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::ByHand{}, quests};
    ::Shared::SharedContextProvider sharedProvider{shared};
    Ecs::Quests::QuestsDatabase questsDatabase;
    Testing::TextTable texts;
    Ui::Styles::StyleConfig style;

    Ui::IncidentHud::IncidentHudPanelPresenter presenter;
    Ui::IncidentHud::ConvoyHudDrawerCommand convoyDrawer{{texts, style, presenter}};
    Ecs::IncidentHudDrawerStrategy drawers{{&convoyDrawer}};
    Ui::IncidentHud::IncidentHudPanelModel model{
        {presenter, texts, incidentProvider, style, drawers, questProvider, dudero, sharedProvider}};
    CountingHud counting;
    // Both success displays are in the list, so one success reported by the provider reaches the
    // banner's model and the counter alike.
    Ecs::Incidents::ConvoyProvider provider{
        {game, structures, incidentProvider, questProvider, questsDatabase, {&model, &counting}}};

    IncidentEntity* convoy = nullptr;
    QuestEntity* convoyQuest = nullptr;
};

// GoogleTest constructs a new fixture for each test, so flags and entities changed in one test do
// not reach the next. Inheriting the world lets the tests use its members directly.
class IncidentHud : public ::testing::Test, public HudWorld {};

// --- The model and the convoy's drawer ---

struct ShowCase {
    const char* name;
    bool failed;
    IncidentHudText header;
    const char* description;
    IncidentHudText npcLine;
};

TEST_F(IncidentHud, ShowingDrawsTheConvoysQuestAndGiverInTheStatesTextsAndColours) {
    const ShowCase cases[] = {
        {"success", false, {"Task done", Orange}, "The convoy made it", {"Get your reward from Dr. Marek", LightGreen}},
        {"failure", true, {"Task failed", Red}, "The convoy was lost", {"Ask Dr. Marek for another try", Lightblue}},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing first means the active flag checked below was raised by this case and not left
        // over from the one before.
        model.Close();
        if (c.failed)
            model.OnIncidentFailed();
        else
            model.OnIncidentComplete();
        EXPECT_TRUE(presenter.IsActive->Value());
        EXPECT_EQ(presenter.State.Value(), c.failed ? EIncidentHudState::Failed : EIncidentHudState::Complete);
        EXPECT_EQ(presenter.Icon.Value(), "Quest.Convoy.Image");
        EXPECT_EQ(presenter.Header.Value(), c.header);
        EXPECT_EQ(presenter.Description.Value(), c.description);
        EXPECT_EQ(presenter.NpcDescription.Value(), c.npcLine);
    }
}

TEST_F(IncidentHud, ShowingHidesBothHintLinesAndEndsTheArenaState) {
    // Guards the test's premise: if the hints were not up at the start, finding them hidden later
    // would prove nothing.
    ASSERT_TRUE(HintsShown());
    model.OnIncidentComplete();
    EXPECT_FALSE(HintsShown());
    EXPECT_EQ(shared.arenaState().Value, EArenaState::None);
}

TEST_F(IncidentHud, WithoutAnActiveConvoyShowingChangesNothing) {
    struct Case {
        const char* name;
        void (*setUp)(HudWorld&);
    };
    // The cases share one world and build on each other: the convoy is still inactive when the
    // second adds a nest, so the nest is then the sole active incident and must not be taken for a
    // convoy.
    const Case cases[] = {
        {"the convoy inactive", [](HudWorld& t) { t.convoy->isActive(false); }},
        {"only a nest active",
         [](HudWorld& t) {
             t.convoy->isActive(false);
             t.Incident("Incident.Nest", EIncidentType::Nest, EIncidentState::InProgress);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setups are plain function pointers over HudWorld, so the fixture is passed as its
        // base.
        HudWorld& world = *this;
        c.setUp(world);
        // Success and failure are tried in turn before the checks, so neither may touch the
        // presenter, the hints or the arena state.
        model.OnIncidentComplete();
        model.OnIncidentFailed();
        EXPECT_FALSE(presenter.IsActive->Value());
        // Hidden and the empty texts are the presenter's starting values, which shows that nothing
        // was written, not merely that the banner was closed.
        EXPECT_EQ(presenter.State.Value(), EIncidentHudState::Hidden);
        EXPECT_TRUE(presenter.Icon.Value().empty());
        EXPECT_TRUE(presenter.Description.Value().empty());
        EXPECT_TRUE(HintsShown());
        EXPECT_EQ(shared.arenaState().Value, EArenaState::Surrender);
    }
}

TEST_F(IncidentHud, WithoutTheConvoysRunningQuestTheBannerShowsNoPicture) {
    struct Case {
        const char* name;
        void (*setUp)(HudWorld&);
    };
    const Case cases[] = {
        {"no quest named", [](HudWorld& t) { t.convoy->RemoveQuest(); }},
        {"a quest the player lacks", [](HudWorld& t) { t.convoy->ReplaceQuest(QuestId(std::string("Quest.Gone"))); }},
        {"a quest without a picture", [](HudWorld& t) { t.convoyQuest->RemoveImage(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture is drawn once with the quest intact. The second showing then has to clear
        // it; without this step an icon that was simply never set would pass too.
        model.OnIncidentComplete();
        ASSERT_EQ(presenter.Icon.Value(), "Quest.Convoy.Image");
        HudWorld& world = *this;
        c.setUp(world);
        model.OnIncidentComplete();
        EXPECT_TRUE(presenter.IsActive->Value());
        EXPECT_EQ(presenter.Icon.Value(), "");
        // The missing picture must not stop the rest of the drawing, so the header is still
        // expected.
        EXPECT_EQ(presenter.Header.Value().Text, "Task done");
        // Repairs what the case broke, because the next one begins by expecting the picture again.
        // Replacing the quest also restores it after the case that removed it.
        convoy->ReplaceQuest(QuestId(std::string("Quest.Convoy.Task")));
        // The image is added only when missing, since two of the three cases leave it in place.
        if (!convoyQuest->hasImage()) convoyQuest->AddImage(std::string("Quest.Convoy.Image"));
    }
}

TEST_F(IncidentHud, TheFirstActiveConvoyIsTheOneDrawn) {
    // This second convoy is active but never made current, and it is still the one drawn once the
    // first is switched off.
    IncidentEntity& later = Incident("Incident.Convoy.B", EIncidentType::Escort, EIncidentState::InProgress);
    later.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Other")));
    convoy->isActive(false);
    texts.texts["Npc.Other"] = "Ilse";
    model.OnIncidentComplete();
    EXPECT_EQ(presenter.NpcDescription.Value().Text, "Get your reward from Ilse");
    // No quest on the second convoy: no picture.
    EXPECT_EQ(presenter.Icon.Value(), "");
}

TEST_F(IncidentHud, AConvoyWithoutAQuestGiverNamesTheEmptyKeysText) {
    convoy->RemoveNpc();
    texts.texts[""] = "someone";
    model.OnIncidentComplete();
    EXPECT_EQ(presenter.NpcDescription.Value().Text, "Get your reward from someone");
}

TEST_F(IncidentHud, ClosingHidesTheBannerAndKeepsItsTexts) {
    model.OnIncidentComplete();
    model.Close();
    EXPECT_FALSE(presenter.IsActive->Value());
    EXPECT_EQ(presenter.Header.Value().Text, "Task done");
}

TEST_F(IncidentHud, TheConvoyDrawerTakesEscortsOnly) {
    const std::pair<EIncidentType, bool> cases[] = {
        {EIncidentType::Escort, true}, {EIncidentType::Nest, false}, {EIncidentType::MutantAttack, false}};
    for (const auto& [type, accepted] : cases) {
        SCOPED_TRACE(Ecs::Incidents::ToString(type));
        convoy->ReplaceIncidentType(type);
        EXPECT_EQ(convoyDrawer.Accept(*convoy), accepted);
    }
    // An incident without a type component has to be refused, not read.
    IncidentEntity& bare = *incidents.CreateEntity();
    EXPECT_FALSE(convoyDrawer.Accept(bare));
}

TEST_F(IncidentHud, TheConvoyProviderShowsTheSuccessThroughTheBannersRole) {
    // Goes through the provider rather than the model, so it also checks that the model works as
    // one entry in the list of success displays.
    provider.DisplayIncidentSuccessHud();
    EXPECT_TRUE(presenter.IsActive->Value());
    EXPECT_EQ(presenter.State.Value(), EIncidentHudState::Complete);
    EXPECT_EQ(counting.shown, 1);
}

// --- The bound systems ---

TEST_F(IncidentHud, AnyQuestReadyDuringAConvoyShowsTheConvoysSuccessOncePerQuest) {
    // The system is created before the quests become ready, so that it is there to notice the
    // change.
    Ui::IncidentHud::ConvoyIncidentHudSuccessSystem system{{provider}, questProvider};
    // Has a picture of its own, which would turn up in the icon if the banner were drawn from the
    // quest that got ready.
    QuestEntity& unrelated = Quest("Quest.Woodcutter", "Quest.Woodcutter.Image");
    QuestEntity& another = Quest("Quest.Hunter");
    unrelated.isReadyToComplete(true);
    another.isReadyToComplete(true);
    system.Execute();
    // Two quests became ready before a single Execute, and each one triggers its own showing: 1 +
    // 1 = 2.
    EXPECT_EQ(counting.shown, 2);
    EXPECT_TRUE(presenter.IsActive->Value());
    // Drawn from the convoy's own quest and giver, not from the quest that got ready.
    EXPECT_EQ(presenter.Icon.Value(), "Quest.Convoy.Image");
    EXPECT_EQ(presenter.NpcDescription.Value().Text, "Get your reward from Dr. Marek");
    EXPECT_FALSE(HintsShown());
    EXPECT_EQ(shared.arenaState().Value, EArenaState::None);
}

TEST_F(IncidentHud, AReadyQuestShowsNothingUnlessTheCurrentIncidentIsARunningConvoy) {
    struct Case {
        const char* name;
        void (*setUp)(HudWorld&);
        int shown;
    };
    // Started and InProgress count as running; Cooldown and None do not. In the states' pairs the
    // second value decides, so a convoy going from Success to Cooldown shows nothing.
    const Case cases[] = {
        {"a running convoy", [](HudWorld&) {}, 1},
        {"the convoy just started",
         [](HudWorld& t) { t.convoy->ReplaceIncidentState(EIncidentState::None, EIncidentState::Started); }, 1},
        {"no current incident", [](HudWorld& t) { t.convoy->isCurrentIncident(false); }, 0},
        {"the convoy cooling down",
         [](HudWorld& t) { t.convoy->ReplaceIncidentState(EIncidentState::Success, EIncidentState::Cooldown); }, 0},
        {"the convoy without a state",
         [](HudWorld& t) { t.convoy->ReplaceIncidentState(EIncidentState::Cooldown, EIncidentState::None); }, 0},
        {"a current nest",
         [](HudWorld& t) {
             t.convoy->isCurrentIncident(false);
             // The nest is both current and in progress, so its type is the one thing that rules
             // it out.
             t.Incident("Incident.Nest", EIncidentType::Nest, EIncidentState::InProgress).isCurrentIncident(true);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, since a shown banner, a raised counter or a changed convoy
        // would spoil the next one. The system and the quest must come from this world too, not
        // from the fixture.
        HudWorld world;
        c.setUp(world);
        Ui::IncidentHud::ConvoyIncidentHudSuccessSystem system{{world.provider}, world.questProvider};
        world.Quest("Quest.Woodcutter").isReadyToComplete(true);
        system.Execute();
        EXPECT_EQ(world.counting.shown, c.shown);
        // The banner has to agree with the counter: one showing means active, none means it never
        // came up.
        EXPECT_EQ(world.presenter.IsActive->Value(), c.shown > 0);
    }
}

TEST_F(IncidentHud, AQuestNoLongerReadyWhenTheSystemRunsShowsNothing) {
    Ui::IncidentHud::ConvoyIncidentHudSuccessSystem system{{provider}, questProvider};
    QuestEntity& quest = Quest("Quest.Woodcutter");
    quest.isReadyToComplete(true);
    // The flag is taken back before Execute, so the system has to look at the quest's present
    // state and not rely on the change it noticed.
    quest.isReadyToComplete(false);
    system.Execute();
    EXPECT_EQ(counting.shown, 0);
}

TEST_F(IncidentHud, CompletingTheConvoysQuestHidesTheBannerAndOtherCompletionsLeaveIt) {
    Ui::IncidentHud::ConvoyIncidentHideHudSystem system{{model, incidentProvider}, questProvider};
    IncidentEntity& nest = Incident("Incident.Nest", EIncidentType::Nest, EIncidentState::InProgress);
    // The nest has to exist for its case, so that the quest's incident is found and refused by
    // type, unlike "Incident.Gone", which finds nothing. The variable is otherwise unused, and the
    // cast keeps the compiler quiet.
    static_cast<void>(nest);
    struct Case {
        const char* name;
        // With no value the quest gets no incident component.
        std::optional<std::string> incident;
        bool hides;
    };
    const Case cases[] = {
        {"a quest of no incident", std::nullopt, false},
        {"a nest's quest", "Incident.Nest", false},
        {"a quest of an incident that is gone", "Incident.Gone", false},
        {"a convoy's quest", "Incident.Convoy", true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Raises the banner again for each case, so that staying up or going down is the work of
        // this case's quest.
        model.OnIncidentComplete();
        // The counter gives each quest its own id, "Quest.Completed.0" to "Quest.Completed.3",
        // since the quests of earlier cases remain in the context.
        QuestEntity& quest = Quest("Quest.Completed." + std::to_string(index++));
        if (c.incident) quest.AddIncident(IncidentId(*c.incident));
        quest.isComplete(true);
        system.Execute();
        EXPECT_EQ(presenter.IsActive->Value(), !c.hides);
    }
}

// --- The systems no scene binds ---

TEST_F(IncidentHud, AnExitDuringAConvoyShowsTheFailureAndOtherResultsDoNot) {
    Ui::IncidentHud::ConvoyIncidentHudFailSystem system{{model, provider}, incidentProvider};
    const std::pair<EIncidentResultType, bool> cases[] = {{EIncidentResultType::None, false},
                                                          {EIncidentResultType::Time, false},
                                                          {EIncidentResultType::Death, false},
                                                          {EIncidentResultType::FailedCondition, false},
                                                          {EIncidentResultType::Exit, true}};
    // Runs through the result types on one convoy and one system; Exit comes last, and the step
    // after the loop starts from it.
    for (const auto& [type, fails] : cases) {
        SCOPED_TRACE(Ecs::Incidents::ToString(type));
        model.Close();
        // The first case adds the component and the later ones replace it, because an entity holds
        // one result at a time.
        if (convoy->hasIncidentResultType())
            convoy->ReplaceIncidentResultType(type);
        else
            convoy->AddIncidentResultType(type);
        system.Execute();
        EXPECT_EQ(presenter.IsActive->Value(), fails);
        // The state is checked just for the failing case; for the others the inactive banner says
        // enough.
        if (fails) {
            EXPECT_EQ(presenter.State.Value(), EIncidentHudState::Failed);
        }
    }
    // Without a current convoy an exit shows nothing.
    model.Close();
    convoy->isCurrentIncident(false);
    // Exit is the value that raised the banner a moment ago, so the missing current flag is the
    // only difference left to explain its absence.
    convoy->ReplaceIncidentResultType(EIncidentResultType::Exit);
    system.Execute();
    EXPECT_FALSE(presenter.IsActive->Value());
}

TEST_F(IncidentHud, ALoadedLocationShowsTheFailureOfAConvoyLeftByExit) {
    Ui::IncidentHud::ConvoyIncidentHudFailSystem system{{model, provider}, incidentProvider};
    // Called first while the convoy has no result component yet, which must be accepted and show
    // nothing.
    system.OnLocationLoaded();
    EXPECT_FALSE(presenter.IsActive->Value());
    // No Execute here: loading a location looks at the result the convoy already carries, as when
    // the player left before the system could react. A death is not an exit, so the banner stays
    // down.
    convoy->AddIncidentResultType(EIncidentResultType::Death);
    system.OnLocationLoaded();
    EXPECT_FALSE(presenter.IsActive->Value());
    convoy->ReplaceIncidentResultType(EIncidentResultType::Exit);
    system.OnLocationLoaded();
    EXPECT_TRUE(presenter.IsActive->Value());
    EXPECT_EQ(presenter.State.Value(), EIncidentHudState::Failed);
}

TEST_F(IncidentHud, AStartedTaskDuringAConvoyHidesTheBanner) {
    Ui::IncidentHud::ConvoyIncidentQuestStartedHideHudSystem system{{model, provider}, incidentProvider};
    model.OnIncidentComplete();
    // Index 0 is a real choice, the first task, and must count as a start just like any other.
    convoy->AddQuestSelectedIndex(0);
    system.Execute();
    EXPECT_FALSE(presenter.IsActive->Value());
    // A replaced index counts as a new start.
    model.OnIncidentComplete();
    convoy->ReplaceQuestSelectedIndex(1);
    system.Execute();
    EXPECT_FALSE(presenter.IsActive->Value());
    // Without a current convoy the banner stays.
    model.OnIncidentComplete();
    convoy->isCurrentIncident(false);
    // The index does change, from 1 to 0, so the banner staying up is due to the convoy no longer
    // being current.
    convoy->ReplaceQuestSelectedIndex(0);
    system.Execute();
    EXPECT_TRUE(presenter.IsActive->Value());
}

} // namespace
