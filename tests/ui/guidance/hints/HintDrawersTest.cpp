// The hint bodies: the quest body's condition rows, header, claimer, ready mark, timer and button;
// the tracked blueprint's rows and its click; the styles the drawers pick; the bodies that have
// nothing to show; and the small rows of the item information views.

#include "HintsWorld.h"
#include "QuestHintsWorld.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/hints/HintDrawerProcessors.h"
#include "ui/guidance/hints/HintDrawers.h"
#include "ui/guidance/keys/AConditionBehaviour.h"
#include "ui/guidance/keys/LabelTimerBehaviour.h"
#include "ui/hud/shared/TaskEntries.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::Hints {
namespace {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using Ui::Hints::HintDrawerView;
using Ui::Hints::TaskHintDrawerView;
using Ui::Styles::ETextType;

// What a condition row shows: its caption key and progress when visible, "-" when hidden.
std::vector<std::string> Rows(const HintDrawerView& view) {
    // The result has one entry per row of view.Conditions, hidden rows included, so a test can
    // compare by position as well as by content.
    std::vector<std::string> rows;
    for (const auto& ref : view.Conditions) {
        // The cast is unchecked and the reference is dereferenced at once: each entry of
        // Conditions must be set and must really be a TaskConditionBehaviour.
        const auto& row = static_cast<const Ui::Hud::TaskConditionBehaviour&>(*ref.Get());
        if (!row.IsActive()) {
            rows.push_back("-");
            continue;
        }
        // Text is a localization behaviour, so the string it shows is read from the Label on the
        // same object, while Progress is itself a label. The suffix comes from the check mark
        // being on: a finished demand of three reads "A.Condition.2 <color=#63D32F>3</color>/3
        // done".
        rows.push_back(row.Text.Get()->Owner().GetBehaviour<Platform::Ui::Label>()->Text() + " " +
                       row.Progress.Get()->Text() + (row.Check.Get()->ActiveSelf() ? " done" : ""));
    }
    return rows;
}

// Goes from the localization behaviour to the Label beside it on the same object. Both the
// reference and that Label must exist, since neither is tested for null.
std::string TextOf(const Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>& label) {
    return label.Get()->Owner().GetBehaviour<Platform::Ui::Label>()->Text();
}

// The quests, the Quest and Condition builders and View come from the QuestHintsWorld base. Bases
// are constructed before members, so quests exists by the time map takes it.
class QuestBodies : public ::testing::Test, protected QuestHintsWorld {
protected:
    // The empty second list holds the sub-processors, so these bodies are drawn without a timer;
    // the timer test builds its own processor with one in that list.
    Ui::Hints::MapHintDrawerProcessor map{{quests, {}}};
};

TEST_F(QuestBodies, ShownConditionsFillTheRowsInOrderAndTheRestHide) {
    Quest("A");
    Condition("A", 10, 0.4);
    Condition("A", 3, 1.0);
    // A hidden condition and a destroyed one stand between shown ones. Neither may leave a gap:
    // the fifth condition has to land in the third row, yet keep the number 5 in its caption.
    Condition("A", 5, 0.2).isHidden(true);
    Condition("A", 2, 0.5).isDestroyed(true);
    Condition("A", 4, 0.25);
    TaskHintDrawerView& view = View();
    map.UpdateDrawer(QuestId("A"), view, ETextType::Lightblue);
    // Demand times progress gives the left figure: 10 x 0.4 = 4, 3 x 1.0 = 3, 4 x 0.25 = 1. Three
    // shown conditions fill three of the four rows, and the last one is switched off.
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"A.Condition.1 <color=#CC3D1D>4</color>/10",
                                                    "A.Condition.2 <color=#63D32F>3</color>/3 done",
                                                    "A.Condition.5 <color=#CC3D1D>1</color>/4", "-"}));
    EXPECT_EQ(TextOf(view.Header), "Quest.A.Name");
    EXPECT_EQ(TextOf(view.Description), "Quest.A.Description");
    // One finished condition does not light the ready mark; it follows the quest's own
    // isReadyToComplete flag, which is not set here.
    EXPECT_FALSE(view.IsReadyToComplete.Get()->ActiveSelf());
    EXPECT_TRUE(view.Owner().ActiveSelf());
}

// Demand times progress, truncated; done within a hundredth of the whole; green only at the whole.
TEST_F(QuestBodies, ProgressIsTruncatedAndCountsAsDoneWithinAHundredth) {
    struct Case {
        double progress;
        const char* shown;
    };
    // The demand is 5 in each case. 5 x 0.995 = 4.975 is cut to 4 and stays red although the check
    // mark is on, because 0.995 is within a hundredth of the whole. 5 x 0.989 = 4.945 also gives
    // 4, but 0.989 falls short of 0.99 and gets no mark.
    for (const Case& c : {Case{0.4, "<color=#CC3D1D>2</color>/5"}, Case{0.995, "<color=#CC3D1D>4</color>/5 done"},
                          Case{0.989, "<color=#CC3D1D>4</color>/5"}, Case{1.0, "<color=#63D32F>5</color>/5 done"},
                          Case{0.0, "<color=#CC3D1D>0</color>/5"}}) {
        SCOPED_TRACE(c.progress);
        // Each case needs a quest of its own, or its condition would join those of the case
        // before. std::to_string keeps six decimals, so 0.995 and 0.989 give different ids.
        const std::string id = "P" + std::to_string(c.progress);
        Quest(id);
        Condition(id, 5, c.progress);
        TaskHintDrawerView& view = View();
        map.UpdateDrawer(QuestId(id), view, ETextType::Lightblue);
        const std::string row = Rows(view)[0];
        // The caption key holds no space, so cutting after the first one leaves the progress text
        // and the optional "done".
        EXPECT_EQ(row.substr(row.find(' ') + 1), c.shown);
    }
}

TEST_F(QuestBodies, AQuestReadyToHandInShowsNoRowsButItsReadyMark) {
    Quest("A").isReadyToComplete(true);
    // Both conditions are complete and would give two "done" rows if the quest's ready flag did
    // not suppress the rows.
    Condition("A", 1, 1.0);
    Condition("A", 2, 1.0);
    TaskHintDrawerView& view = View();
    map.UpdateDrawer(QuestId("A"), view, ETextType::Orange);
    EXPECT_EQ(Rows(view), (std::vector<std::string>(4, "-")));
    EXPECT_TRUE(view.IsReadyToComplete.Get()->ActiveSelf());
}

TEST_F(QuestBodies, MoreConditionsThanRowsFillEveryRowAndNoMore) {
    Quest("A");
    // Six conditions meet a view of four rows, so the drawing has to stop at the last row and must
    // not index past it.
    for (int i = 0; i < 6; ++i) Condition("A", 1, 0.0);
    TaskHintDrawerView& view = View();
    map.UpdateDrawer(QuestId("A"), view, ETextType::Lightblue);
    for (const std::string& row : Rows(view)) EXPECT_NE(row, "-");
}

TEST_F(QuestBodies, AViewWithoutRowsDrawsNoneAndStillGetsItsTexts) {
    Quest("A");
    Condition("A", 1, 0.5);
    TaskHintDrawerView& view = View();
    // With the list emptied after the view is built, the row loop has nothing to write to; the
    // header must be set all the same.
    view.Conditions.clear();
    map.UpdateDrawer(QuestId("A"), view, ETextType::Lightblue);
    EXPECT_EQ(TextOf(view.Header), "Quest.A.Name");
}

TEST_F(QuestBodies, TheClaimerLineTakesTheClaimerAndKeepsItForAQuestWithout) {
    Quest("A").AddQuestClaimer("Ellie");
    Quest("B");
    // The same view is used for both quests, because what is tested is what the second draw leaves
    // behind from the first.
    TaskHintDrawerView& view = View();
    map.UpdateDrawer(QuestId("A"), view, ETextType::Lightblue);
    EXPECT_EQ(TextOf(view.ReturnToNPC), "Ui.Tasks.ReturnTo.Npc.Ellie");
    map.UpdateDrawer(QuestId("B"), view, ETextType::Lightblue);
    // Quest B has no claimer, so the line is not written and Ellie stays. The header below proves
    // that the second draw did take place.
    EXPECT_EQ(TextOf(view.ReturnToNPC), "Ui.Tasks.ReturnTo.Npc.Ellie");
    EXPECT_EQ(TextOf(view.Header), "Quest.B.Name");
}

TEST_F(QuestBodies, ATimerShowsOnlyForAnIncidentWithAnEndTime) {
    // The timer is declared before the processor that is given its address, so it is destroyed
    // after it.
    Ui::Hints::TimerDrawerSubProcessor timer{{quests}};
    Ui::Hints::MapHintDrawerProcessor timed{{quests, {&timer}}};
    // Raid meets both conditions. Open is an incident without an end time, and Story has an end
    // time but is not an incident, so each of them fails exactly one test.
    Quest("Raid", EQuestType::Incident).AddTimestamp(1'700'000'500.0);
    Quest("Open", EQuestType::Incident);
    Quest("Story", EQuestType::Npc).AddTimestamp(1'700'000'500.0);
    TaskHintDrawerView& view = View();
    Ui::Guidance::LabelTimerBehaviour& label = *view.Timer.Get();
    timed.UpdateDrawer(QuestId("Raid"), view, ETextType::Lightblue);
    EXPECT_TRUE(label.Owner().ActiveSelf());
    EXPECT_EQ(TextOf(label.Label), "Ui.Tasks.TimeToCompletion");
    // The end time reaches the label as the timestamp itself, not as a remaining duration, so it
    // can be compared exactly.
    EXPECT_EQ(label.Value(), 1'700'000'500.0);
    // The label was switched on by Raid, so these draws have to turn it off actively; leaving it
    // alone would fail.
    for (const char* other : {"Open", "Story"}) {
        timed.UpdateDrawer(QuestId(other), view, ETextType::Lightblue);
        EXPECT_FALSE(label.Owner().ActiveSelf()) << other;
    }
    // A view without a timer and a quest that is gone are no fault.
    view.Timer = {};
    // The sub-processor is called directly and nothing is expected afterwards: the two calls pass
    // by returning without a fault.
    timer.UpdateDrawer(QuestId("Raid"), view, ETextType::Lightblue);
    timer.UpdateDrawer(QuestId("Gone"), View(), ETextType::Lightblue);
}

TEST_F(QuestBodies, TheGameBodysButtonOpensTheBookOnTheLastQuestDrawnUntilDisposed) {
    RecordingBook book;
    Quest("A");
    Quest("B");
    TaskHintDrawerView& view = View();
    Platform::Ui::Button& button = *view.Button.Get();
    {
        // The block limits the processor's lifetime, so the click after it comes when the
        // processor is destroyed while the view and its button live on.
        Ui::Hints::GameHintDrawerProcessor game{{book}, {quests, {}}};
        game.UpdateDrawer(QuestId("A"), view, ETextType::Lightblue);
        // The second draw has to replace the first one's click handling. If the handlers piled up,
        // one click would record A as well as B.
        game.UpdateDrawer(QuestId("B"), view, ETextType::Lightblue);
        button.OnClick().Fire();
        EXPECT_EQ(book.opened, (std::vector<std::string>{"B"}));
        game.Dispose();
        button.OnClick().Fire();
        EXPECT_EQ(book.opened.size(), 1u);
        // Drawing again after Dispose puts the destructor to the test too: whatever this draw
        // hooks to the button must be gone when the block ends.
        game.UpdateDrawer(QuestId("A"), view, ETextType::Lightblue);
    }
    // Gone with its processor: a later click reaches nothing.
    button.OnClick().Fire();
    EXPECT_EQ(book.opened, (std::vector<std::string>{"B"}));
}

TEST(HintStyles, TasksAndTrackedBlueprintsTakeTheirColoursFromTheQuestsState) {
    struct Case {
        bool complete, viewed;
        ETextType task, tracking;
    };
    IndexedQuests quests;
    // For a task, complete outranks viewed: a complete quest is orange either way, and viewed
    // decides between grey and light blue only when it is not complete. A tracked blueprint is
    // grey in a single case, viewed and not complete, and light green otherwise.
    for (const Case& c : {Case{true, true, ETextType::Orange, ETextType::LightGreen},
                          Case{true, false, ETextType::Orange, ETextType::LightGreen},
                          Case{false, true, ETextType::GrayDBDBDB, ETextType::GrayDBDBDB},
                          Case{false, false, ETextType::Lightblue, ETextType::LightGreen}}) {
        SCOPED_TRACE(std::to_string(c.complete) + " " + std::to_string(c.viewed));
        // A fresh entity with nothing but the two flags is enough, as StyleOf is called without a
        // drawer and gets the quest alone.
        QuestEntity& quest = *quests.CreateEntity();
        quest.isComplete(c.complete);
        quest.isViewed(c.viewed);
        EXPECT_EQ(Ui::Hints::TaskHintDrawer::StyleOf(quest), c.task);
        EXPECT_EQ(Ui::Hints::TrackingHintDrawer::StyleOf(quest), c.tracking);
    }
}

// An opener that does nothing. It satisfies the processor's need for one, but it also means a test
// cannot tell from it whether a click opened a window.
class NoWindows final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {}
    void RootWindow() override {}
    void BackWindow() override {}
};

struct IndexedStructures : StructureContext {
    // The indices are set up in the constructor, so they exist before a station is created or
    // looked up.
    IndexedStructures() { InitializeEntityIndices(); }
};

class BlueprintBodies : public ::testing::Test, protected QuestHintsWorld {
protected:
    // It is static and touches no fixture state, so the initializer of blueprints can call it
    // while the fixture is still being built. Only the id is filled in.
    static ::Blueprints::BlueprintRef Blueprint(const std::string& id) {
        auto blueprint = std::make_shared<::Blueprints::Blueprint>();
        blueprint->Id = ::Blueprints::BlueprintId(id);
        return blueprint;
    }

    NamedIcons icons;
    NoWindows windows;
    ::Blueprints::BlueprintDatabase blueprints{std::vector<::Blueprints::BlueprintRef>{Blueprint("Axe")}};
    IndexedStructures structures;
    // The processor is declared last because it is handed the members above; they are constructed
    // before it and destroyed after it.
    Ui::Hints::BlueprintHintDrawerProcessor processor{{quests, windows, icons, {}, blueprints, structures}};
};

TEST_F(BlueprintBodies, RowsShowTheValueAgainstTheDemandWithTheKeysIconEvenWhenReady) {
    // The ready flag would empty the rows of the map body. Here it is set to show that the
    // blueprint body keeps them.
    Quest("Axe", EQuestType::Blueprint).isReadyToComplete(true);
    QuestEntity& wood = Condition("Axe", 4, 0.5);
    wood.AddValue(2.0);
    wood.AddKey("Item.Wood");
    // Value and progress disagree on purpose. Progress 1.0 of a demand of 2 would give 2, so the 3
    // expected below can come only from the value. It also shows that a surplus is not capped:
    // 3/2.
    QuestEntity& iron = Condition("Axe", 2, 1.0);
    iron.AddValue(3.0);
    iron.AddKey("Item.Iron");
    Condition("Axe", 9, 0.0).isHidden(true);
    auto& view = View<Ui::Hints::TrackingHintDrawerView>();
    processor.UpdateDrawer(QuestId("Axe"), view, ETextType::LightGreen);
    const std::vector<std::string> rows = Rows(view);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].substr(rows[0].find(' ') + 1), "<color=#CC3D1D>2</color>/4");
    EXPECT_EQ(rows[1].substr(rows[1].find(' ') + 1), "<color=#63D32F>3</color>/2 done");
    EXPECT_EQ(rows[2], "-");
    // Icons are asked for by the conditions' keys, in row order, and the hidden third condition
    // causes no request.
    EXPECT_EQ(icons.asked, (std::vector<std::string>{"Item.Wood", "Item.Iron"}));
    // This header key has a slash before Name, where the map body's key has a dot.
    EXPECT_EQ(TextOf(view.Header), "Quest.Axe/Name");
}

TEST_F(BlueprintBodies, TheClickFindsTheBlueprintInItsStationOrTheTableAndAMissingStationIsNoFault) {
    Quest("Axe", EQuestType::Blueprint);
    // The additional value names the station whose list holds the blueprint. Axe has none and is
    // therefore looked up in the table.
    Quest("Saw", EQuestType::Blueprint).AddAdditionalValue("Station.Workbench");
    Quest("Hoe", EQuestType::Blueprint).AddAdditionalValue("Station.Nowhere");
    EXPECT_EQ(processor.FindBlueprint(QuestId("Axe")), blueprints.Find(::Blueprints::BlueprintId("Axe")));
    StructureEntity& bench = *structures.CreateEntity();
    bench.AddStation(::Stations::StationId("Station.Workbench"));
    // The list is shared with the entity, so the test can compare against the very record in it.
    // Saw is not in the table, which proves that the station supplied it.
    auto list = std::make_shared<std::vector<::Blueprints::BlueprintRef>>(
        std::vector<::Blueprints::BlueprintRef>{Blueprint("Saw")});
    bench.AddBlueprints(list);
    EXPECT_EQ(processor.FindBlueprint(QuestId("Saw")), list->front());
    // Hoe names a station that no structure carries, and Gone has no quest at all. Both give null.
    EXPECT_EQ(processor.FindBlueprint(QuestId("Hoe")), nullptr);
    EXPECT_EQ(processor.FindBlueprint(QuestId("Gone")), nullptr);
    auto& view = View<Ui::Hints::TrackingHintDrawerView>();
    // The draw comes first so that the button belongs to Hoe; the click then runs into the null
    // blueprint and has only to return.
    processor.UpdateDrawer(QuestId("Hoe"), view, ETextType::GrayDBDBDB);
    view.Button.Get()->OnClick().Fire();
}

// --- Bodies with nothing to show ---

class RecordingProcessor final : public Ui::Hints::IHintDrawerProcessor {
public:
    // Keeps the ids it is asked to draw, so the test can show that the task drawer gave up before
    // reaching its processor.
    void UpdateDrawer(const QuestId& quest, HintDrawerView&, ETextType) override { drawn.push_back(quest.Value()); }
    std::vector<std::string> drawn;
};

TEST_F(BlueprintBodies, TaskAndTrackingElementsWithoutAQuestGiveNoBody) {
    HintsWorld world;
    RecordingProcessor recorder;
    Ui::Hints::TaskHintDrawer task{{recorder, quests}};
    Ui::Hints::TrackingHintDrawer tracking{{quests, processor}};
    DuderoEntity& taskElement = world.Element("Task.A", Ecs::Duderos::EUiType::Task);
    DuderoEntity& trackingElement = world.Element("Task.B", Ecs::Duderos::EUiType::BlueprintTracking);
    EXPECT_TRUE(task.Accepts(taskElement));
    EXPECT_FALSE(task.Accepts(trackingElement));
    EXPECT_TRUE(tracking.Accepts(trackingElement));
    // An accepted element is not yet a body: without a quest id the drawer returns null.
    EXPECT_EQ(task.GetDrawer(taskElement), nullptr);
    EXPECT_EQ(tracking.GetDrawer(trackingElement), nullptr);
    taskElement.AddQuestIdValue(QuestId(""));
    EXPECT_EQ(task.GetDrawer(taskElement), nullptr);
    // The task element already carries a quest id and needs Replace; the tracking element has none
    // so far and takes Add. The id is present now, but no quest answers to it.
    taskElement.ReplaceQuestIdValue(QuestId("Gone"));
    trackingElement.AddQuestIdValue(QuestId("Gone"));
    EXPECT_EQ(task.GetDrawer(taskElement), nullptr);
    EXPECT_EQ(tracking.GetDrawer(trackingElement), nullptr);
    EXPECT_TRUE(recorder.drawn.empty());
}

TEST(EquipmentHints, TheShownBonusSetsAreThoseOfTheFirstSetsId) {
    const auto set = [](const char* id, std::int32_t required) {
        auto row = std::make_shared<::Storekeeper::BonusSet>();
        row->Id = ::Storekeeper::BonusSetId(id);
        row->CountRequired = required;
        return Zelk::Storekeeper::RecordPtr<::Storekeeper::BonusSet>(row);
    };
    // A set of another id stands between the two Hunter rows, so the selection has to look through
    // the whole list and not stop at the first difference.
    const Ui::Hints::EquipmentHintDrawer::Rows sets{set("Hunter", 2), set("Scout", 2), set("Hunter", 4)};
    const auto same = Ui::Hints::EquipmentHintDrawer::SetsOfFirstId(sets);
    ASSERT_EQ(same.size(), 2u);
    // The comparison is by pointer: the result holds the same records in their old order,
    // positions 0 and 2, not copies.
    EXPECT_EQ(same[0], sets[0]);
    EXPECT_EQ(same[1], sets[2]);
    // An empty list has no first id to read and must give an empty result.
    EXPECT_TRUE(Ui::Hints::EquipmentHintDrawer::SetsOfFirstId({}).empty());
}

// --- The item information rows ---

TEST(InformationRows, AParameterLineShowsTwoDecimalsAndHides) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Ui");
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Line");
    auto& line = object.AddBehaviour<Ui::Hints::ParameterDrawerBehaviour>();
    // AddBehaviour returns a plain reference while the field wants an engine reference, hence the
    // way back through the owner.
    line.Name = engine.host.CreateObject("Name")
                    .AddBehaviour<Platform::Ui::Label>()
                    .Owner()
                    .GetBehaviourRef<Platform::Ui::Label>();
    line.Value = engine.host.CreateObject("Value")
                     .AddBehaviour<Platform::Ui::Label>()
                     .Owner()
                     .GetBehaviourRef<Platform::Ui::Label>();
    // Switched off beforehand, so that the active state seen after Set can only be the work of
    // Set.
    object.SetActive(false);
    line.Set("Attack", 1.5f);
    EXPECT_EQ(line.Name.Get()->Text(), "Attack");
    EXPECT_EQ(line.Value.Get()->Text(), "1.50");
    EXPECT_TRUE(object.ActiveSelf());
    line.Hide();
    EXPECT_FALSE(object.ActiveSelf());
}

TEST(InformationRows, TheFreeRowIsTheFirstOffOneThenTheFirstAndNoneWithoutRows) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Ui");
    auto& view = engine.host.CreateObject("Mod").AddBehaviour<Ui::Hints::ModInfoDrawerView>();
    // Asked before any row is added: with nothing to fall back on, the answer is null.
    EXPECT_EQ(view.GetBehaviour(), nullptr);
    std::vector<Ui::Hints::LocalizedStatDrawerBehaviour*> rows;
    for (const char* name : {"A", "B"}) {
        rows.push_back(&engine.host.CreateObject(name).AddBehaviour<Ui::Hints::LocalizedStatDrawerBehaviour>());
        view.Behaviours.push_back(rows.back()->Owner().GetBehaviourRef<Ui::Hints::LocalizedStatDrawerBehaviour>());
    }
    view.Clear();
    // Clear has switched both rows off, so the first is free. GetBehaviour does not switch a row
    // on itself, which is why the test does it between the calls.
    EXPECT_EQ(view.GetBehaviour(), rows[0]);
    rows[0]->Owner().SetActive(true);
    EXPECT_EQ(view.GetBehaviour(), rows[1]);
    rows[1]->Owner().SetActive(true);
    // With both rows on there is no free one, and the first is handed out again; its caller then
    // overwrites what that row shows.
    EXPECT_EQ(view.GetBehaviour(), rows[0]);
}

} // namespace
} // namespace Tests::Hints
