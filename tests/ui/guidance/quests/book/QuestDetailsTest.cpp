// The quest details: which parts a quest shows, its condition lines and rewards, the countdown, the
// return-to note, a quest not available yet drawn from its table row, the buttons' calls into the
// organizer, and views without condition lines.

#include "QuestBookWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"

#include <gtest/gtest.h>

namespace QuestDetailsTest {
namespace {

using namespace QuestBook;
using Ui::Quests::QuestsDetailsOrganizerPanelView;

// Looks at direct children only and gives the first with that name, or null. Deeper parts take one
// call per level.
SceneObject* FindChild(const SceneObject& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i).Name() == name) return &parent.Child(i);
    return nullptr;
}

// Draws the details panel alone. A recording organizer takes the place of the real one, so the
// tests can count what the panel's buttons ask for.
class QuestDetailsTest : public ::testing::Test {
protected:
    // The view is made in the initialiser because it is a reference. This works since world is
    // declared above it and thus already complete.
    QuestDetailsTest() : view(world.MakeDetailsView(world.engine.host.CreateObject("Details"), 2, 3)) {
        // Three ways out of the panel are recorded separately: claims are counted, organizer calls
        // go to the recorder, and jumps to a related quest land in the fixture's own selected
        // list, not in the organizer's.
        world.details->SetView(
            view, subscriptions, [this] { ++claims; }, organizer,
            [this](const QuestId& quest) { selected.push_back(quest); });
    }
    // Ends the button subscriptions while everything their handlers use still exists. Left to
    // member destruction they would outlive the organizer and the selected list, which are
    // declared after them.
    ~QuestDetailsTest() override { subscriptions.Dispose(); }

    static bool Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part) {
        return part.Get()->ActiveSelf();
    }
    template <typename T>
    static bool Shown(const Platform::Engine::Ref<T>& part) {
        return part.Get()->Owner().ActiveSelf();
    }
    // Writes each visible line as label=progress, with a trailing mark when done: Kill=4/10 for a
    // running one, Kill= done for a finished one without numbers. Inactive lines are left out.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : view.ConditionLineBehaviours)
            if (line.Get()->Owner().ActiveSelf())
                lines.push_back(line.Get()->Label.Get()->Text() + "=" + line.Get()->Progress.Get()->Text() +
                                (line.Get()->IsComplete() ? " done" : ""));
        return lines;
    }
    // Depends on the child name Count that MakeDetailsView gives the label; the icon must come
    // from there.
    static std::string Count(const Platform::Engine::Ref<Ui::Hud::IconCountableMarkedViewBehaviour>& icon) {
        return FindChild(icon.Get()->Owner(), "Count")->GetBehaviour<Platform::Ui::Label>()->Text();
    }

    World world;
    QuestsDetailsOrganizerPanelView& view;
    Platform::CompositeDisposable subscriptions;
    RecordingOrganizer organizer;
    int claims = 0;
    std::vector<QuestId> selected;
};

TEST_F(QuestDetailsTest, ThePartsAQuestShowsFollowItsState) {
    struct Parts {
        // The cases below fill these flags by position, so a flag inserted or moved here changes
        // the meaning of every row.
        bool claim, untrack, cantUntrack, track, goToNpc, description, timer, complete;
    };
    // Each case changes a fresh story quest and lists which parts must be visible. Together they
    // show what decides: quest type and flags, and for a tracked radio task also the tutorial.
    const struct {
        const char* name;
        bool tutorialComplete;
        void (*prepare)(QuestEntity&);
        Parts parts;
    } cases[] = {
        {"a complete radio task",
         true,
         [](QuestEntity& q) {
             // The type has to be replaced, since Quest has already set Npc, and a radio task
             // carries the separate radio flag as well. When complete it still offers tracking but
             // no claim button, unlike a complete story quest.
             q.ReplaceQuestType(EQuestType::Radio);
             q.isRadio(true);
             q.isComplete(true);
         },
         {false, false, false, true, false, true, false, true}},
        {"a tracked radio task before the tutorial",
         false,
         [](QuestEntity& q) {
             // Before the tutorial is done a tracked radio task gets the note that it can't be
             // untracked in place of the button. The next case differs in the tutorial alone and
             // shows the button.
             q.ReplaceQuestType(EQuestType::Radio);
             q.isRadio(true);
             q.isTracked(true);
         },
         {false, false, true, false, false, true, false, false}},
        {"a tracked radio task after the tutorial",
         true,
         [](QuestEntity& q) {
             q.ReplaceQuestType(EQuestType::Radio);
             q.isRadio(true);
             q.isTracked(true);
         },
         {false, true, false, false, false, true, false, false}},
        {"a tracked story quest after the tutorial",
         true,
         [](QuestEntity& q) { q.isTracked(true); },
         {false, false, false, false, false, true, false, false}},
        {"a complete story quest",
         true,
         [](QuestEntity& q) { q.isComplete(true); },
         {true, false, false, false, false, true, false, true}},
        {"a rewarded story quest",
         true,
         [](QuestEntity& q) {
             // The reward flag takes away the claim button, while the complete label stays.
             q.isComplete(true);
             q.isRewarded(true);
         },
         {false, false, false, false, false, true, false, true}},
        {"a tracked story quest ready to return",
         true,
         [](QuestEntity& q) {
             // Ready to return is a state before completion: the complete label shows although the
             // complete flag is not set, and the note naming where to go takes the place of the
             // description.
             q.isTracked(true);
             q.isReadyToComplete(true);
         },
         {false, false, false, false, true, false, false, true}},
        {"an incident quest with its timer",
         true,
         [](QuestEntity& q) {
             // The timestamp makes the countdown appear; the same quest without one, in the last
             // case, shows no timer.
             q.ReplaceQuestType(EQuestType::Incident);
             q.AddTimestamp(500.0);
         },
         {false, false, false, true, false, true, true, false}},
        {"an incident quest without a timer",
         true,
         [](QuestEntity& q) { q.ReplaceQuestType(EQuestType::Incident); },
         {false, false, false, true, false, true, false, false}},
    };
    int n = 0;
    // A new world for every case keeps quests and tutorial entities of one case out of the next.
    // The fixture's own world stays untouched.
    for (const auto& c : cases) {
        World local;
        QuestsDetailsOrganizerPanelView& v = local.MakeDetailsView(local.engine.host.CreateObject("Details"), 2, 3);
        Platform::CompositeDisposable subs;
        RecordingOrganizer org;
        local.details->SetView(
            v, subs, [] {}, org, [](const QuestId&) {});
        // Set before the draw, because the panel chooses between the untrack button and its note
        // while drawing.
        local.TutorialAt(c.tutorialComplete);
        QuestEntity& quest = local.Quest("Quest." + std::to_string(++n), EQuestType::Npc);
        c.prepare(quest);
        local.details->OnTask(quest.questId().Value);
        EXPECT_TRUE(Shown(v.Container)) << c.name;
        EXPECT_EQ(Shown(v.ClaimRewardButton), c.parts.claim) << c.name;
        EXPECT_EQ(Shown(v.UntrackButton), c.parts.untrack) << c.name;
        EXPECT_EQ(Shown(v.CantUntrackLabel), c.parts.cantUntrack) << c.name;
        EXPECT_EQ(Shown(v.TrackButton), c.parts.track) << c.name;
        EXPECT_EQ(Shown(v.GoToNpcLabel), c.parts.goToNpc) << c.name;
        EXPECT_EQ(Shown(v.Description), c.parts.description) << c.name;
        EXPECT_EQ(Shown(v.Timer), c.parts.timer) << c.name;
        EXPECT_EQ(Shown(v.CompleteLabel), c.parts.complete) << c.name;
        // These hold in every case: a quest that exists shows its task and reward headings and no
        // related quest, which belongs to quests known from the table alone.
        EXPECT_TRUE(Shown(v.TaskDescriptionLine)) << c.name;
        EXPECT_TRUE(Shown(v.RewardLabel)) << c.name;
        EXPECT_FALSE(Shown(v.RelatedQuestBlock)) << c.name;
        EXPECT_FALSE(Shown(v.RelatedQuestButton)) << c.name;
        EXPECT_TRUE(quest.isViewed()) << c.name;
        // Caption and end time are checked where a timer is expected. The end is the quest's
        // timestamp itself, 500.
        if (c.parts.timer) {
            EXPECT_EQ(local.details->TimerCaption(), "Ui.Tasks.TimeToCompletion");
            EXPECT_EQ(local.details->TimerEnd(), 500.0);
        }
        // The subscriptions are declared before the recorder and would be destroyed after it, so
        // they are ended by hand while it is still alive.
        subs.Dispose();
    }
}

TEST_F(QuestDetailsTest, ConditionLinesShowProgressAboveADemandOfOneUntilDone) {
    // All four conditions share this text, so the lines differ by their progress and their done
    // mark.
    world.texts.texts["Condition.Quest.One"] = "Kill";
    world.texts.texts["Quest.One.Name"] = "Meat";
    world.Quest("Quest.One", EQuestType::Npc);
    // Progress counts from the start value: 7 minus 3 gives 4 of 10.
    world.Condition("Quest.One", 10, 7, 3);
    // A demand of one has no useful count, so its line shows the label and an empty progress.
    world.Condition("Quest.One", 1, 0);
    // Done conditions drop their numbers too, even with a demand above one: the line reads Kill=
    // done, not 5/5.
    world.Condition("Quest.One", 5, 5).isComplete(true);
    // Hidden conditions take no line, which leaves three lines for four conditions.
    world.Condition("Quest.One", 4, 1).isHidden(true);
    world.details->OnTask(QuestId("Quest.One"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Kill=4/10", "Kill=", "Kill= done"}));
    // The caption is the quest's name text in capitals.
    EXPECT_EQ(view.Caption.Get()->Text(), "MEAT");
    // Every redraw starts from hidden lines.
    world.details->OnTask(QuestId("Quest.One"));
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(QuestDetailsTest, RewardsFillTheSlotsTheViewHasAndTheLastCoinEntryWins) {
    QuestEntity& quest = world.Quest("Quest.One", EQuestType::Npc);
    // Three items meet a view with two slots: the first two are shown in order and the third is
    // dropped without an error.
    quest.AddRewards(std::vector<Blueprints::Ingredient>{{Zelk::Storekeeper::ItemId("Item.A"), 1},
                                                         {Zelk::Storekeeper::ItemId("Item.B"), 2},
                                                         {Zelk::Storekeeper::ItemId("Item.C"), 3}});
    // Coins appear twice, and the second entry replaces the first, so the count is 20 and not 30.
    // The gold between them does not touch the coin icon.
    quest.AddCurrencyReward(std::vector<Trade::Currency>{{Trade::TradeItemId("Currency.Coins"), 10},
                                                         {Trade::TradeItemId("Currency.Gold"), 5},
                                                         {Trade::TradeItemId("Currency.Coins"), 20}});
    quest.AddExperienceReward(25);
    world.experience.multiplier = 1.5f; // 37.5 rounds to 38, half to even
    world.details->OnTask(QuestId("Quest.One"));
    ASSERT_EQ(view.RewardItems.size(), 2u);
    EXPECT_EQ(Count(view.RewardItems[0]), "+1");
    EXPECT_EQ(Count(view.RewardItems[1]), "+2");
    EXPECT_EQ(Count(view.Coins), "+20");
    EXPECT_TRUE(Shown(view.Coins));
    EXPECT_EQ(Count(view.Experience), "+38");
    EXPECT_TRUE(Shown(view.Experience));
    // No subscription is reported as -1, and the mark must then be hidden.
    EXPECT_FALSE(FindChild(view.Experience.Get()->Owner(), "Mark")->ActiveSelf());

    world.experience.subscribed = true;
    world.experience.multiplier = 1.1f; // 27.5 rounds to 28
    world.details->OnTask(QuestId("Quest.One"));
    // The subscription's 2 goes to the mark alone. The amount comes from 25 times 1.1, and is not
    // doubled on top.
    EXPECT_EQ(Count(view.Experience), "+28");
    SceneObject* mark = FindChild(view.Experience.Get()->Owner(), "Mark");
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_EQ(FindChild(*mark, "Text")->GetBehaviour<Platform::Ui::Label>()->Text(), "2");

    // An amount past what a count holds is held to the largest.
    world.experience.multiplier = 1e30f;
    // 25 times 1e30 lies far above 2147483647. Converting such a float to an int is undefined in
    // C++, so the amount has to be limited before the conversion.
    world.details->OnTask(QuestId("Quest.One"));
    EXPECT_EQ(Count(view.Experience), "+2147483647");
}

TEST_F(QuestDetailsTest, AQuestReadyToReturnNamesItsClaimer) {
    QuestEntity& quest = world.Quest("Quest.One", EQuestType::Npc);
    quest.isTracked(true);
    quest.isReadyToComplete(true);
    // The claimer's name becomes the last part of the text key, so each claimer needs an entry of
    // its own in the texts.
    quest.AddQuestClaimer(std::string("Dider"));
    world.details->OnTask(QuestId("Quest.One"));
    EXPECT_EQ(world.writers.KeyOf(view.GoToNpcLabel.Get()), "Ui.Tasks.ReturnTo.Npc.Dider");
}

TEST_F(QuestDetailsTest, AQuestNotAvailableYetShowsItsRowAndJumpsToItsPreviousQuest) {
    world.texts.texts["Quest.A.Name"] = "First steps";
    world.texts.texts["Cond.Wood"] = "Wood";
    // No entity is created for Quest.B, so the panel finds nothing in the quest context and falls
    // back to this table row.
    Ecs::Quests::Quest& row = world.Row("Quest.B", EQuestType::Npc, "Quest.A");
    row.Conditions.push_back({});
    row.Conditions.back().Localization = "Cond.Wood";
    row.Conditions.back().Demand = 12;
    row.Conditions.push_back({});
    // Hidden conditions are skipped for a table row just as for a living quest, so a single line
    // remains.
    row.Conditions.back().IsHidden = true;
    world.details->OnTask(QuestId("Quest.B"));
    EXPECT_TRUE(Shown(view.Container));
    EXPECT_TRUE(Shown(view.RelatedQuestBlock));
    EXPECT_TRUE(Shown(view.RelatedQuestButton));
    EXPECT_FALSE(Shown(view.TrackButton));
    EXPECT_FALSE(Shown(view.Timer));
    EXPECT_FALSE(Shown(view.RewardLabel));
    EXPECT_EQ(view.RelatedQuestLabel.Get()->Text(), "First steps");
    // A quest that has not begun has no values yet, and its progress starts at 0 of the row's
    // demand.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Wood=0/12"}));
    EXPECT_EQ(view.Icon.Get()->GetSprite(), world.icons.Find(std::string("Icon.Quest.B")));

    // The related button reports the row's previous quest through the select callback, leaving the
    // choice of what to show to whoever set the view.
    view.RelatedQuestButton.Get()->Click();
    EXPECT_EQ(selected, (std::vector<QuestId>{QuestId("Quest.A")}));
}

// Tracking is exclusive: one click tracks the shown quest, untracks the other and asks the
// organizer for a single refresh, even though two quests changed.
TEST_F(QuestDetailsTest, TheButtonsTrackUntrackAndClaimThroughTheOrganizer) {
    QuestEntity& tracked = world.Quest("Quest.Old", EQuestType::Npc);
    tracked.isTracked(true);
    QuestEntity& quest = world.Quest("Quest.One", EQuestType::Npc);
    world.details->OnTask(QuestId("Quest.One"));
    view.TrackButton.Get()->Click();
    EXPECT_TRUE(quest.isTracked());
    EXPECT_EQ(organizer.refreshes, 1);
    EXPECT_FALSE(tracked.isTracked());
    // The untrack button shows for a tracked radio task only; its handler untracks any shown quest.
    world.details->OnUntrack();
    EXPECT_FALSE(quest.isTracked());
    EXPECT_EQ(organizer.refreshes, 2);
    quest.isComplete(true);
    // The recorder's Refresh draws nothing, so the panel is drawn again here to take in the
    // completed state before the claim.
    world.details->OnTask(QuestId("Quest.One"));
    view.ClaimRewardButton.Get()->Click();
    EXPECT_EQ(claims, 1);
    // Disposed subscriptions call nothing.
    subscriptions.Dispose();
    // The count staying at 1 shows that the click handlers live in the subscriptions passed to
    // SetView, so disposing those is enough to cut off the view.
    view.ClaimRewardButton.Get()->Click();
    EXPECT_EQ(claims, 1);
}

TEST_F(QuestDetailsTest, NoneHidesTheDetailsAndAnIdWithoutQuestOrRowWarnsOnce) {
    world.Quest("Quest.One", EQuestType::Npc);
    world.details->OnTask(QuestId("Quest.One"));
    // Makes sure the panel was visible, so that the hiding below is a real change.
    ASSERT_TRUE(Shown(view.Container));
    world.details->OnTask(QuestId::None());
    EXPECT_FALSE(Shown(view.Container));

    // Capturing starts after the call with none, which keeps this count to the unknown id alone.
    Platform::LogCapture capture;
    world.details->OnTask(QuestId("Quest.Nowhere"));
    EXPECT_FALSE(Shown(view.Container));
    int warnings = 0;
    // Counts just the lines naming the id, so other log output can't disturb the result.
    for (const auto& line : capture.Lines())
        if (line.text.find("Quest.Nowhere") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// The blueprint quest's details: a cell per shown condition with its icon and amounts, the resource
// labels by completion; any other quest hides them.
TEST(QuestBlueprintDetails, CellsShowTheResourcesAndOtherQuestsHideThePanel) {
    World world;
    RecordingOrganizer organizer;
    SceneObject& object = world.engine.host.CreateObject("Blueprint");
    auto& view = object.AddBehaviour<Ui::Quests::QuestsBlueprintDetailsOrganizerPanelView>();
    view.Container = object.CreateChild("Container").GetRef();
    view.CompleteLabel = object.CreateChild("CompleteLabel").GetRef();
    view.NeedMoreResourcesLabel = object.CreateChild("NeedMore").GetRef();
    view.HaveAllResourcesLabel = object.CreateChild("HaveAll").GetRef();
    view.TaskDescription = RefTo(object.CreateChild("TaskDescription").AddBehaviour<Platform::Ui::Label>());
    for (int i = 0; i < 3; ++i) {
        SceneObject& cell = object.CreateChild("Cell" + std::to_string(i));
        auto& drawer = cell.AddBehaviour<Dialogs::BuildStationCellDrawerView>();
        drawer.Icon = RefTo(cell.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>());
        drawer.Amount = RefTo(cell.CreateChild("Amount").AddBehaviour<Platform::Ui::Label>());
        drawer.Demand = RefTo(cell.CreateChild("Demand").AddBehaviour<Platform::Ui::Label>());
        // Cells start hidden, so a cell that is shown later was switched on by the panel.
        cell.SetActive(false);
        view.CellDrawers.push_back(RefTo(drawer));
    }
    // This panel takes the common needs only: texts, quests and icons. It gets neither the
    // experience provider nor the quest table.
    Ui::Quests::QuestsBlueprintDetailsOrganizerPanel blueprint{
        Ui::Quests::AQuestsDetailsPanelNeeds{world.texts, world.questProvider, world.icons}};
    blueprint.SetView(view, organizer);
    // SetView alone leaves the container hidden; it appears once a blueprint quest is given.
    EXPECT_FALSE(view.Container.Get()->ActiveSelf());
    world.texts.texts["Blueprint.Rope.Description"] = "Twist the fibres";
    QuestEntity& quest = world.Quest("Blueprint.Rope#Resource.Rope", EQuestType::Blueprint);
    // The quest id carries a suffix after the hash, while the description key is built from this
    // localization: Blueprint.Rope gives Blueprint.Rope.Description.
    quest.AddLocalization("Blueprint.Rope");
    // The key picks the cell's icon. The amount 2.7 is cut to 2, not rounded, so the cell does not
    // show a unit that is not fully there.
    world.Condition("Blueprint.Rope#Resource.Rope", 4, 2.7).AddKey(std::string("Resource.Fibre"));
    // Takes no cell, which is why the second cell must stay hidden below.
    world.Condition("Blueprint.Rope#Resource.Rope", 1, 0).isHidden(true);
    blueprint.OnTask(quest.questId().Value);
    EXPECT_TRUE(view.Container.Get()->ActiveSelf());
    EXPECT_TRUE(quest.isViewed());
    EXPECT_EQ(view.TaskDescription.Get()->Text(), "Twist the fibres");
    Dialogs::BuildStationCellDrawerView& cell = *view.CellDrawers[0].Get();
    EXPECT_TRUE(cell.IsShown());
    EXPECT_EQ(cell.Sprite(), world.icons.Find(std::string("Resource.Fibre")));
    EXPECT_EQ(cell.AmountText(), "2");
    EXPECT_EQ(cell.DemandText(), "4");
    EXPECT_FALSE(view.CellDrawers[1].Get()->IsShown());
    EXPECT_TRUE(view.NeedMoreResourcesLabel.Get()->ActiveSelf());
    EXPECT_FALSE(view.HaveAllResourcesLabel.Get()->ActiveSelf());
    // The quest's flag decides the labels, not the amounts: the condition still stands at 2.7 of
    // 4, yet the panel now says that all resources are there.
    quest.isComplete(true);
    blueprint.OnTask(quest.questId().Value);
    EXPECT_TRUE(view.HaveAllResourcesLabel.Get()->ActiveSelf());
    EXPECT_TRUE(view.CompleteLabel.Get()->ActiveSelf());
    EXPECT_FALSE(view.NeedMoreResourcesLabel.Get()->ActiveSelf());

    world.Quest("Quest.Story", EQuestType::Npc);
    // The quest exists, but its type is not Blueprint, so the panel hides itself instead of
    // keeping the last blueprint.
    blueprint.OnTask(QuestId("Quest.Story"));
    EXPECT_FALSE(view.Container.Get()->ActiveSelf());
    blueprint.OnTask(QuestId());
    EXPECT_FALSE(view.Container.Get()->ActiveSelf());
}

// Views whose layout has no condition line or cell draw none, for a quest and for its table row.
TEST(QuestDetailsMend, ViewsWithoutLinesOrCellsDrawNone) {
    World world;
    // Zero slots and zero lines leave both lists in the view empty, so drawing must compare with
    // their size before it takes an element.
    QuestsDetailsOrganizerPanelView& view = world.MakeDetailsView(world.engine.host.CreateObject("Details"), 0, 0);
    Platform::CompositeDisposable subscriptions;
    RecordingOrganizer organizer;
    world.details->SetView(
        view, subscriptions, [] {}, organizer, [](const QuestId&) {});
    world.Quest("Quest.One", EQuestType::Npc);
    world.Condition("Quest.One", 3, 1);
    world.details->OnTask(QuestId("Quest.One"));
    Ecs::Quests::Quest& row = world.Row("Quest.B", EQuestType::Npc, "Quest.A");
    // A default condition is enough here: it is not marked hidden, so the table row's drawing
    // reaches the point where it would need a line.
    row.Conditions.push_back({});
    world.details->OnTask(QuestId("Quest.B"));
    EXPECT_TRUE(view.Container.Get()->ActiveSelf());

    SceneObject& object = world.engine.host.CreateObject("Blueprint");
    // Just the container is assigned. The labels, the description and the cells stay empty, and
    // the panel has to draw the quest without them.
    auto& blueprintView = object.AddBehaviour<Ui::Quests::QuestsBlueprintDetailsOrganizerPanelView>();
    blueprintView.Container = object.CreateChild("Container").GetRef();
    Ui::Quests::QuestsBlueprintDetailsOrganizerPanel blueprint{
        Ui::Quests::AQuestsDetailsPanelNeeds{world.texts, world.questProvider, world.icons}};
    blueprint.SetView(blueprintView, organizer);
    world.Quest("Blueprint.Rope", EQuestType::Blueprint);
    // One visible condition and no cell to put it in; the container must still open.
    world.Condition("Blueprint.Rope", 3, 1);
    blueprint.OnTask(QuestId("Blueprint.Rope"));
    EXPECT_TRUE(blueprintView.Container.Get()->ActiveSelf());
    // Ends the details' subscriptions before the organizer, declared after them, is destroyed.
    subscriptions.Dispose();
}

} // namespace

} // namespace QuestDetailsTest
