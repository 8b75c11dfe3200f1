// The quest column in a scene: which quests get cards and in what order, what each card shows for
// its kind and conditions, expanding and collapsing, what a tap opens, and cards whose elements or
// rows run out.

#include "ui/hud/tracking/TrackingScene.h"

#include "items/use/BlueprintsWindow.h"
#include "platform/core/LogSink.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/guidance/quests/QuestsWindow.h"
#include "world/stations/keys/BlueprintId.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace HudTrackingPanelTest {
namespace {

using namespace TrackingTests;
using Tracking::ETrackedQuestType;

const std::string DefaultDemandRow = "Condition.0";

TEST(HudTrackingPanelTest, WithoutQuestsOnScreenEveryCardIsHidden) {
    TrackingScene tracking;
    // Tracked elsewhere, but not on screen or not active: no card.
    tracking.Quest("Q.Off", EQuestType::Regular).isOnScreen(false);
    tracking.Quest("Q.Idle", EQuestType::Regular).isActive(false);
    tracking.Open();
    // The count is asserted before the loop because CardPresenter reads the presenter list with
    // at(), which would throw on a shorter list.
    ASSERT_EQ(tracking.Get<Tracking::HudTrackingPresenter>().Presenters.size(),
              static_cast<std::size_t>(Tracking::HudTrackingCardCount));
    for (int card = 0; card < Tracking::HudTrackingCardCount; ++card) {
        SCOPED_TRACE(card);
        // An empty card is checked on both sides: its element is hidden and its presenter holds an
        // empty optional, so a hidden card still holding an old quest would fail.
        EXPECT_FALSE(tracking.Visible(card, "Button"));
        EXPECT_FALSE(tracking.CardPresenter(card).Quest.Value().has_value());
    }
}

TEST(HudTrackingPanelTest, MoreQuestsThanCardsShowTheFirstByKindMainQuestsFirst) {
    TrackingScene tracking;
    // The quests are created in the reverse of the expected order, so creation order alone cannot
    // pass the check below. The pointers are kept to take these three off screen later.
    std::vector<QuestEntity*> quests{&tracking.Quest("Q.Blueprint", EQuestType::Blueprint),
                                     &tracking.Quest("Q.Radio", EQuestType::Radio),
                                     &tracking.Quest("Q.Daily", EQuestType::Daily)};
    tracking.Quest("Q.Npc", EQuestType::Npc);
    tracking.Open();

    const std::vector<Tracking::TrackedQuest>& sorted = tracking.Get<Tracking::HudTrackingPresenter>().Tracking.Value();
    std::vector<std::string> order;
    for (const Tracking::TrackedQuest& quest : sorted) order.push_back(quest.Id.Value());
    // The sorted list holds all four quests, not just the ones that get a card. Cards take it from
    // the front, index for index, so the blueprint at its end is the one left without a card.
    EXPECT_EQ(order, (std::vector<std::string>{"Q.Npc", "Q.Daily", "Q.Radio", "Q.Blueprint"}));
    for (int card = 0; card < Tracking::HudTrackingCardCount; ++card) {
        SCOPED_TRACE(card);
        EXPECT_TRUE(tracking.Visible(card, "Button"));
        // These quests have no localization of their own, so the caption key is built on the id:
        // Q.Npc gives Q.Npc.Name.
        EXPECT_EQ(tracking.Key(card, "QuestCaption"), order[static_cast<std::size_t>(card)] + ".Name");
    }
    // The main quest's caption is orange and its card stays open; the others are grey and collapsed.
    EXPECT_EQ(tracking.Element(0, "CaptionStyle").color().Value, OrangeColor);
    EXPECT_EQ(tracking.Element(0, "CaptionUnderlineStyle").color().Value, OrangeColor);
    EXPECT_TRUE(tracking.Visible(0, "QuestInfo"));
    EXPECT_FALSE(tracking.Visible(0, "ArrowExpand"));
    EXPECT_EQ(tracking.Element(1, "CaptionStyle").color().Value, GrayColor);
    EXPECT_FALSE(tracking.Visible(1, "QuestInfo"));
    EXPECT_TRUE(tracking.Visible(1, "ArrowExpand"));

    // One fewer quest frees the last card.
    for (QuestEntity* quest : quests) quest->isOnScreen(false);
    // Only Q.Npc is still on screen, so after the presenter reads the quests again card 0 keeps it
    // and cards 1 and 2 go empty.
    tracking.Refresh();
    EXPECT_TRUE(tracking.Visible(0, "Button"));
    EXPECT_FALSE(tracking.Visible(1, "Button"));
    EXPECT_FALSE(tracking.Visible(2, "Button"));
}

TEST(HudTrackingPanelTest, CaptionIconAndGiverComeFromTheQuest) {
    TrackingScene tracking;
    QuestEntity& quest = tracking.Quest("Q.Npc", EQuestType::Npc);
    quest.AddLocalization("Quests.Fire");
    quest.AddImage("Icon.Fire");
    quest.AddQuestClaimer("Ellie");
    tracking.Open();
    // The localization takes the place of the id before the .Name suffix, the icon is passed on
    // unchanged, and the claimer's name is appended to a fixed key prefix.
    EXPECT_EQ(tracking.Key(0, "QuestCaption"), "Quests.Fire.Name");
    EXPECT_EQ(tracking.Element(0, "Icon").iconId().Value, "Icon.Fire");
    EXPECT_EQ(tracking.Key(0, "ReturnToNpcLabel"), "Ui.Tasks.ReturnTo.Npc.Ellie");
}

TEST(HudTrackingPanelTest, ASingleStepShowsNoCountAndACountTurnsFromRedToGreen) {
    TrackingScene tracking;
    tracking.Quest("Q.Npc", EQuestType::Npc);
    // A demand of 1.05 lies 0.05 from 1, inside the 0.1 tolerance that makes a condition a single
    // step, so it is drawn without a count.
    tracking.Condition("Q.Npc", "Talk", 1.05);
    QuestEntity& wood = tracking.Condition("Q.Npc", "Wood", 2.0, 1.0);
    wood.AddLocalization("Ui.Wood");
    tracking.Open();

    EXPECT_TRUE(tracking.Visible(0, "Condition.0"));
    EXPECT_EQ(tracking.Key(0, "Condition.0.Caption"), "Talk");
    EXPECT_EQ(tracking.Label(0, "Condition.0.Progress"), "");
    EXPECT_FALSE(tracking.Visible(0, "Condition.0.CompleteMark"));
    // Default and counted lines share the card's rows: the count takes the next one.
    EXPECT_TRUE(tracking.Visible(0, "Condition.1"));
    EXPECT_EQ(tracking.Key(0, "Condition.1.Caption"), "Ui.Wood");
    // Only the current number is wrapped in the colour tag; the slash and the demand stay outside
    // it. With 1 of 2 the count is short, hence red.
    EXPECT_EQ(tracking.Label(0, "Condition.1.Progress"), "<color=#" + RedHex + ">1</color>/2");
    EXPECT_FALSE(tracking.Visible(0, "Condition.2"));

    // The value and the completion flag are separate parts of the entity, so a finished count
    // needs both set by hand. Refresh then redraws the same row.
    wood.ReplaceValue(2.0);
    wood.isComplete(true);
    tracking.Refresh();
    EXPECT_EQ(tracking.Label(0, "Condition.1.Progress"), "<color=#" + GreenHex + ">2</color>/2");
    EXPECT_TRUE(tracking.Visible(0, "Condition.1.CompleteMark"));
}

TEST(HudTrackingPanelTest, ACompleteQuestShowsItsMarksInsteadOfItsConditions) {
    TrackingScene tracking;
    QuestEntity& quest = tracking.Quest("Q.Daily", EQuestType::Daily);
    tracking.Condition("Q.Daily", "Wood", 3.0, 1.0);
    tracking.Open();
    // Visible reads the element's own flag and not that of its parents, so the row counts as shown
    // even though a daily card starts collapsed with its QuestInfo hidden.
    EXPECT_TRUE(tracking.Visible(0, "Condition.0"));
    EXPECT_FALSE(tracking.Visible(0, "Mark"));

    // Being ready is enough for the card to count the quest as complete; isComplete is never set
    // here.
    quest.isReadyToComplete(true);
    tracking.Refresh();
    EXPECT_TRUE(tracking.Visible(0, "Mark"));
    EXPECT_TRUE(tracking.Visible(0, "Round"));
    EXPECT_TRUE(tracking.Visible(0, "IsReadyToComplete"));
    EXPECT_FALSE(tracking.Visible(0, "Condition.0"));
}

TEST(HudTrackingPanelTest, ACompleteBlueprintCardKeepsItsResourcesAndHasNoReadyMark) {
    TrackingScene tracking;
    QuestEntity& blueprint = tracking.Quest("Q.Bow", EQuestType::Blueprint);
    blueprint.isComplete(true);
    // One resource is fully covered (4 of 4) and the other is short (1 of 2), so both colours
    // appear on one card while the quest itself is complete.
    tracking.Condition("Q.Bow", "Wood", 4.0, 4.0).isComplete(true);
    tracking.Condition("Q.Bow", "Rope", 2.0, 1.0);
    tracking.Open();

    EXPECT_TRUE(tracking.Visible(0, "Mark"));
    EXPECT_TRUE(tracking.Visible(0, "Round"));
    // A complete quest of another kind shows this third mark and drops its condition rows; a
    // blueprint leaves the mark off and keeps its resource container.
    EXPECT_FALSE(tracking.Visible(0, "IsReadyToComplete"));
    EXPECT_TRUE(tracking.Visible(0, "ResourceContainer"));
    DuderoEntity& wood = tracking.Element(0, "Item.0");
    EXPECT_TRUE(wood.isVisible());
    // A resource item takes its icon from the condition's key, and its numbers go into an integer
    // range instead of a text label.
    EXPECT_EQ(wood.iconId().Value, "Wood");
    EXPECT_EQ(wood.intRange().Minimum, 4);
    EXPECT_EQ(wood.intRange().Maximum, 4);
    EXPECT_EQ(wood.colorId().Value, Ui::Styles::ETextType::LightGreen);
    DuderoEntity& rope = tracking.Element(0, "Item.1");
    EXPECT_EQ(rope.iconId().Value, "Rope");
    EXPECT_EQ(rope.colorId().Value, Ui::Styles::ETextType::Red);
    // Two conditions fill Item.0 and Item.1, and the slots after them must be hidden. Resources
    // leave the numbered condition rows alone, so Condition.0 stays hidden too.
    EXPECT_FALSE(tracking.Visible(0, "Item.2"));
    EXPECT_FALSE(tracking.Visible(0, "Condition.0"));
}

TEST(HudTrackingPanelTest, ADeadlineLineGetsItsCountdownFromNow) {
    TrackingScene tracking;
    tracking.Quest("Q.Incident", EQuestType::Incident);
    // The condition's timestamp is a length in seconds, not a moment: the 600 set here comes back
    // below as the timer's Duration, while the timer's own Timestamp is the time of drawing.
    tracking.Condition("Q.Incident", "Escort", 1.0).AddTimestamp(600.0);
    tracking.Open();
    // Drawing once more directly before reading the clock makes the two times equal. Refresh runs
    // no frames, whereas a single frame of 0.05 s in between would be far more than
    // EXPECT_DOUBLE_EQ tolerates.
    tracking.Refresh();
    const double now = tracking.clock.RealtimeTimestamp();
    EXPECT_TRUE(tracking.Visible(0, "TimerCondition"));
    EXPECT_EQ(tracking.Key(0, "TimerCondition.Caption"), "Escort");
    // The demand is 1, yet the count is written as 0/1: a deadline line shows its progress where a
    // single step without a deadline leaves it blank.
    EXPECT_EQ(tracking.Label(0, "TimerCondition.Progress"), "<color=#" + RedHex + ">0</color>/1");
    const auto& timer = tracking.Element(0, "TimerConditionTime").timer();
    EXPECT_DOUBLE_EQ(timer.Timestamp, now);
    EXPECT_GT(now, 1'700'000'000.0) << "Unix seconds, not milliseconds";
    EXPECT_DOUBLE_EQ(timer.Duration, 600.0);
    EXPECT_TRUE(timer.IsFuture);
    // The deadline line has a row of its own and uses up none of the numbered ones.
    EXPECT_FALSE(tracking.Visible(0, "Condition.0"));
}

// Left open by the rules: a card draws the conditions its rows hold and skips the rest.
TEST(HudTrackingPanelTest, ConditionsBeyondTheRowsAreSkipped) {
    TrackingScene tracking;
    tracking.Quest("Q.Many", EQuestType::Regular);
    // Five counted conditions meet three rows, so Count0 to Count2 are drawn and Count3 and Count4
    // are left out. The blueprint below has seven resources for five item slots.
    for (int index = 0; index < 5; ++index) tracking.Condition("Q.Many", "Count" + std::to_string(index), 3.0);
    tracking.Quest("Q.Blueprint", EQuestType::Blueprint);
    for (int index = 0; index < 7; ++index) tracking.Condition("Q.Blueprint", "Item" + std::to_string(index), 2.0);
    // Open throws when the opening task faults, so running out of rows must not end in an
    // exception either.
    tracking.Open();
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(tracking.Key(0, "Condition." + std::to_string(row) + ".Caption"), "Count" + std::to_string(row));
    // The regular quest sorts before the blueprint, which puts the resources on card 1.
    for (int item = 0; item < 5; ++item)
        EXPECT_EQ(tracking.Element(1, "Item." + std::to_string(item)).iconId().Value, "Item" + std::to_string(item));
    // The next card starts from the first row again.
    tracking.Refresh();
    // A row position carried over from the earlier draw would keep Count0 from landing in row 0
    // again.
    EXPECT_EQ(tracking.Key(0, "Condition.0.Caption"), "Count0");
}

TEST(HudTrackingPanelTest, ATapOpensACollapsedCardForThreeSecondsAndASecondTapClosesIt) {
    TrackingScene tracking;
    tracking.Quest("Q.Daily", EQuestType::Daily);
    tracking.Open();
    Tracking::TrackedQuestPanelPresenter& card = tracking.CardPresenter(0);
    ASSERT_FALSE(card.IsOpen.Value());

    tracking.Click(0, "Button");
    EXPECT_TRUE(card.IsOpen.Value());
    EXPECT_TRUE(tracking.Visible(0, "QuestInfo"));
    tracking.Seconds(2.5);
    EXPECT_TRUE(card.IsOpen.Value());
    // Together with the 2.5 s before, this makes 3.5 s: 70 frames of 0.05 s, past the 60 frames
    // that three seconds take.
    tracking.Seconds(1.0);
    EXPECT_FALSE(card.IsOpen.Value());
    EXPECT_TRUE(tracking.Visible(0, "ArrowExpand"));

    // Twice within three seconds: open, then closed.
    tracking.Click(0, "Button");
    tracking.Seconds(1.0);
    tracking.Click(0, "Button");
    EXPECT_FALSE(card.IsOpen.Value());
    // A quick reopen runs its own three seconds, not what was left of the first.
    tracking.Click(0, "Button");
    // The first countdown had 2 s left when the card was closed. Had it survived, it would close
    // the reopened card within these 2.5 s.
    tracking.Seconds(2.5);
    EXPECT_TRUE(card.IsOpen.Value());
    tracking.Seconds(1.0);
    EXPECT_FALSE(card.IsOpen.Value());
}

TEST(HudTrackingPanelTest, AMainQuestCardStaysOpenOnATap) {
    TrackingScene tracking;
    tracking.Quest("Q.Npc", EQuestType::Npc);
    tracking.Open();
    tracking.Click(0, "Button");
    // Four seconds outlast the three of a collapsible card's countdown, so a countdown started by
    // this tap would have closed the card by now.
    tracking.Seconds(4.0);
    EXPECT_TRUE(tracking.CardPresenter(0).IsOpen.Value());
    EXPECT_TRUE(tracking.Visible(0, "QuestInfo"));
}

// Receives what the opener was asked to hand over.
class BlueprintsScreen final : public Tarvesk::Windows::StandInWindow<>,
                               public Tarvesk::Windows::IOpenWindow<Blueprints::BlueprintId> {
public:
    BlueprintsScreen() : StandInWindow("Blueprints") {}
    // The id is kept as text, so the test can compare it after the hand-over has returned.
    void Open(const Blueprints::BlueprintId& blueprint) override { opened = blueprint.Value(); }
    std::string opened;
};

TEST(HudTrackingPanelTest, ATapOnTheCaptionOpensTheQuestBookOrTheBlueprintOfEachKind) {
    struct Case {
        EQuestType type;
        std::string window;
    };
    // The expected names come from the same WindowTypeKey name that RecordingOpener writes down,
    // so a renamed window does not break the comparison.
    const std::string book = Ui::WindowTypeKey::Of<Ui::Guidance::QuestsWindow>().Name();
    const std::string blueprints = Ui::WindowTypeKey::Of<Ui::Blueprints::BlueprintsWindow>().Name();
    const std::vector<Case> cases{{EQuestType::Npc, book},
                                  {EQuestType::Regular, book},
                                  {EQuestType::Radio, book},
                                  {EQuestType::Incident, book},
                                  {EQuestType::Blueprint, blueprints}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Ecs::Quests::ToString(c.type));
        // Each kind gets a scene of its own, so the opener starts with no calls and exactly one
        // can be expected after the tap.
        TrackingScene tracking;
        // Each quest has both an id and a key, which shows which one is handed over: the key for a
        // blueprint, the id for the quest book.
        tracking.Quest("Q.Tapped", c.type).AddKey("Bp.Bow");
        tracking.Open();
        tracking.Click(0, "OpenQuestButton");
        ASSERT_EQ(tracking.opener.calls.size(), 1u);
        const RecordingOpener::Call& call = tracking.opener.calls[0];
        EXPECT_EQ(call.Window, c.window);
        EXPECT_EQ(call.OpenType, Tarvesk::Windows::EOpenWindowType::Default);
        // The opener records a null argument for an open without one, and the code below
        // dereferences it.
        ASSERT_NE(call.Argument, nullptr);
        if (c.type == EQuestType::Blueprint) {
            BlueprintsScreen screen;
            // The argument does not show its content directly, so it is handed to a window that
            // accepts that type, and the window is asked what it got.
            call.Argument->HandTo(screen);
            EXPECT_EQ(screen.opened, "Bp.Bow");
            bool logged = false;
            for (const auto& line : tracking.scene.capture.Lines())
                logged =
                    logged || line.text.find("[HudGameplayQuestTrackingOnClickListener] Bp.Bow") != std::string::npos;
            EXPECT_TRUE(logged);
        } else {
            Ui::Guidance::QuestsWindow screen;
            call.Argument->HandTo(screen);
            EXPECT_EQ(screen.OpenedQuest, std::optional<QuestId>(QuestId("Q.Tapped")));
        }
    }
}

TEST(HudTrackingPanelTest, OnTheMapACaptionTapOpensNothing) {
    TrackingScene tracking(true);
    // Daily is missing from the table of kinds in the test above, so this tap says nothing about
    // which window a daily quest opens in the gameplay scene.
    tracking.Quest("Q.Daily", EQuestType::Daily);
    tracking.Open();
    tracking.Click(0, "OpenQuestButton");
    EXPECT_TRUE(tracking.opener.calls.empty());
}

TEST(HudTrackingPanelTest, TheListenerRefreshesTheCardsOnEveryChange) {
    TrackingScene tracking;
    tracking.Open();
    EXPECT_FALSE(tracking.Visible(0, "Button"));
    QuestEntity& quest = tracking.Quest("Q.Daily", EQuestType::Daily);
    auto& listener = tracking.Get<Tracking::HudTrackingListener>();
    // The quest was created after Open and Refresh is not called here, so the listener has to
    // bring the card up. The location load below must take it away in the same way.
    listener.OnQuestChanged(quest);
    EXPECT_TRUE(tracking.Visible(0, "Button"));
    quest.isOnScreen(false);
    listener.OnLocationLoaded();
    EXPECT_FALSE(tracking.Visible(0, "Button"));
}

// A card's countdown and its delayed layout refresh end with the card's element: nothing resumes
// into what is gone (the sanitizers would tell).
TEST(HudTrackingPanelTest, ACountdownAndALayoutRefreshUnderWayEndWithTheCard) {
    TrackingScene tracking;
    tracking.Quest("Q.Daily", EQuestType::Daily);
    tracking.Open();
    Tracking::TrackedQuestPanelPresenter& card = tracking.CardPresenter(0);
    tracking.Refresh(); // a layout refresh waits two frames (and collapses the card)
    // The tap has to follow the refresh: the other way round, the refresh would collapse the card
    // and there would be no countdown to interrupt.
    tracking.Click(0, "Button");
    ASSERT_TRUE(card.IsOpen.Value());
    const std::size_t waiting = tracking.scene.scheduler.WaitingCount();
    // Something must be waiting at this point, or the zero expected after disposal would prove
    // nothing.
    ASSERT_GT(waiting, 0u);

    DuderoEntity& element = tracking.Element(0, "Button");
    DuderoEntity* cardElement = tracking.Find(TrackingScene::Card(0));
    ASSERT_NE(cardElement, nullptr);
    // This disposes what is tied to the card's element while the element itself stays, which is
    // why it can still be read below.
    cardElement->compositeDisposable().Reference->Dispose();
    // Whoever listens now would hear the countdown close the card.
    int heard = 0;
    card.IsOpen.Subscribe(Dudero::Delegate<void(const bool&)>::Of(heard, [&heard](const bool&) { ++heard; }), false);
    // Four seconds outlast both the three-second countdown and the two frames of the layout
    // refresh, so either of them would have resumed by now if it were still alive.
    tracking.Seconds(4.0);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(tracking.scene.scheduler.WaitingCount(), 0u);
    // The card stopped listening: a new list reaches its presenter no more, its elements stay.
    element.isVisible(true);
    tracking.Refresh();
    EXPECT_TRUE(tracking.Visible(0, "Button"));
}

} // namespace

} // namespace HudTrackingPanelTest
