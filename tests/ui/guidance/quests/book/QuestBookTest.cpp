// The quest book: the list of a tab's quests with the story quests still to come, the organizer's
// choice of quest and tab, the no-quests note, the additional-info row, the tabs and their marks,
// and quest changes while the book is shown and hidden.

#include "QuestBookWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "ui/guidance/quests/book/QuestsOrganizerPanel.h"

#include <gtest/gtest.h>

namespace QuestBookTest {
namespace {

using namespace QuestBook;
using Ui::Quests::QuestsOrganizerPanel;
using Ui::Styles::ETextType;

// Drives a real organizer over the world's list, details and note panels. Nothing here runs by
// itself: a test creates entities or table rows, calls the organizer's show, hide, select and
// change handlers in the order the game would, and reads the result back from the views.
class QuestBookTest : public ::testing::Test {
protected:
    // Assembles the organizer's view by hand, with two reward slots and three condition lines in
    // the details. The body runs after every member below is constructed, which is why it can
    // already use the organizer.
    QuestBookTest() {
        SceneObject& object = world.engine.host.CreateObject("QuestsOrganizerPanel");
        view = &object.AddBehaviour<Ui::Quests::QuestsOrganizerPanelView>(tweens, scheduler);
        // The list view is the one World made for its own list panel, and the organizer is given
        // that same panel. Listed() and Button() therefore read exactly what the organizer draws.
        view->List = RefTo(*world.listView);
        SceneObject& details = object.CreateChild("QuestDetails");
        view->QuestDetails = RefTo(world.MakeDetailsView(details, 2, 3));
        SceneObject& none = object.CreateChild("NoQuests");
        auto& noQuests = none.AddBehaviour<Ui::Quests::NoQuestsPanelView>();
        noQuests.Icon = RefTo(none.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>());
        noQuests.Description = RefTo(world.Localized(none.CreateChild("Description")));
        view->NoQuests = RefTo(noQuests);
        // Comes last because the view's references have to be filled before the organizer takes
        // them over.
        organizer.SetViews(*view);
    }

    bool Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part) const {
        return part.Get()->ActiveSelf();
    }
    // For references to a component, which is shown when the object it sits on is active. A
    // reference to a scene object fits this template as well, but the plain overload above is
    // preferred, so an object is asked directly and not for an owner.
    template <typename T>
    bool Shown(const Platform::Engine::Ref<T>& part) const {
        return part.Get()->Owner().ActiveSelf();
    }
    std::string NoQuestsKey() const { return world.writers.KeyOf(view->NoQuests.Get()->Description.Get()); }
    // False covers two cases, a quest that is listed but not selected and a quest that has no
    // button at all.
    bool Selected(const std::string& quest) const {
        Ui::Hud::QuestListButton* button = world.Button(quest);
        return button != nullptr && button->View()->IsSelected();
    }
    // Reads the first or second label of the additional row: 1 gives the first, any other number
    // the second. The quest must be listed, because the button is used without a null check.
    std::string AddLabel(const std::string& quest, int which) const {
        Ui::Hud::QuestListButtonBehaviour* button = world.Button(quest)->View();
        return world.writers.KeyOf(which == 1 ? button->_label1Localization.Get() : button->_label2Localization.Get());
    }

    // Declared first because the members below are initialised from its clock, panels and
    // contexts. Members are destroyed in reverse, so the organizer goes before the parts it was
    // built on.
    World world;
    Platform::Tween::TweenManager tweens{world.engine.time};
    Platform::Tasks::MainThreadScheduler scheduler{world.engine.time};
    Ui::Quests::QuestsOrganizerPanelPresenter presenter;
    Ui::Quests::QuestTypeSelectorPresenter selector;
    std::vector<QuestId> claimed;
    // The claim callback just records the id. It does not mark the quest rewarded or remove it, so
    // a claimed quest is still in the context when the organizer selects it again.
    QuestsOrganizerPanel organizer{Platform::Di::byHand,
                                   {presenter, selector, *world.list, *world.details, *world.noQuests},
                                   world.contexts.quest(),
                                   [this](const QuestId& quest) { claimed.push_back(quest); }};
    Ui::Quests::QuestsOrganizerPanelView* view = nullptr;
};

// With no entities and no table rows the story tab is the default. Its note depends on the
// completion statistics, while the tasks tab has one of its own.
TEST_F(QuestBookTest, WithoutQuestsTheStoryTabShowsTheNoQuestsNoteUntilTheFirstQuestIsDone) {
    organizer.OnShowBegin();
    EXPECT_EQ(organizer.CurrentType(), EQuestType::Npc);
    EXPECT_EQ(selector.OnSelect.Value(), 0);
    EXPECT_FALSE(Shown(view->List));
    EXPECT_FALSE(Shown(view->QuestDetails));
    EXPECT_TRUE(Shown(view->NoQuests));
    EXPECT_EQ(NoQuestsKey(), "Ui.Tasks.NoQuests.Tutorial");
    EXPECT_EQ(view->NoQuests.Get()->Icon.Get()->GetSprite(), world.icons.Find(std::string("UiIcons.Quests.Story")));

    // Only the statistics entry is written, no entity is needed. The tab is then selected again so
    // that the note is drawn anew with the changed count.
    world.Complete("Quest.1");
    organizer.OnSelectQuestType(EQuestType::Npc);
    EXPECT_EQ(NoQuestsKey(), "Ui.Tasks.NoQuests.Story");
    organizer.OnSelectQuestType(EQuestType::Radio);
    EXPECT_EQ(selector.OnSelect.Value(), 1);
    EXPECT_EQ(NoQuestsKey(), "Ui.Tasks.NoQuests.Tasks");
}

// The list joins two sources: entities in the quest context and table rows whose quest does not
// exist yet. Here Quest.A has both, while Quest.B and Quest.C are rows alone.
TEST_F(QuestBookTest, TheStoryTabListsTheChainStillToComeUntilItsPreviousIsDone) {
    world.Row("Quest.A", EQuestType::Npc);
    world.Row("Quest.B", EQuestType::Npc, "Quest.A");
    world.Row("Quest.C", EQuestType::Npc, "Quest.B");
    world.Quest("Quest.A", EQuestType::Npc);
    organizer.OnShowBegin();
    EXPECT_EQ(world.Listed(), (std::vector<std::string>{"Quest.A", "Quest.B", "Quest.C"}));
    EXPECT_TRUE(Selected("Quest.A"));
    EXPECT_TRUE(world.Button("Quest.A")->View()->IsMain());
    EXPECT_TRUE(world.Button("Quest.B")->View()->_unavailableMark.Get()->ActiveSelf());
    // A quest still to come uses the additional row to say what blocks it: a fixed request in the
    // first label, the name key of the previous quest in the second. Quest.C therefore points to
    // Quest.B, its direct predecessor, and not to the head of the chain.
    EXPECT_EQ(AddLabel("Quest.B", 1), "Ui.Tasks.CompleteTheTask");
    EXPECT_EQ(AddLabel("Quest.B", 2), "Quest.A.Name");
    EXPECT_EQ(AddLabel("Quest.C", 2), "Quest.B.Name");
    EXPECT_EQ(world.Button("Quest.B")->View()->_addLabel1.Get()->GetColor(), world.style.GetColor(ETextType::Red));
    // The list's order is its creation order under the container.
    EXPECT_EQ(world.Button("Quest.C")->Owner().SiblingIndex(), 2u);

    // Quest.B drops out because its previous quest is now done, so it no longer counts as still to
    // come, and it has no entity to be listed by. Quest.C stays, as Quest.B is not complete, and
    // Quest.A stays because its entity still exists.
    world.Complete("Quest.A");
    organizer.Refresh();
    EXPECT_EQ(world.Listed(), (std::vector<std::string>{"Quest.A", "Quest.C"}));
}

// The id given to OnOpen decides the tab, not the selection: Radio.Second opens the tasks tab, yet
// Radio.First is selected. OnOpen comes before OnShowBegin, which does the drawing.
TEST_F(QuestBookTest, OpeningWithARadioTasksIdShowsTheTasksTabWithItsFirstTaskSelected) {
    world.Quest("Quest.Story", EQuestType::Npc);
    world.Quest("Radio.First", EQuestType::Radio);
    world.Quest("Radio.Second", EQuestType::Radio);
    organizer.OnOpen(QuestId("Radio.Second"));
    organizer.OnShowBegin();
    EXPECT_EQ(organizer.CurrentType(), EQuestType::Radio);
    EXPECT_EQ(selector.OnSelect.Value(), 1);
    EXPECT_EQ(organizer.CurrentQuest(), QuestId("Radio.First"));
    EXPECT_EQ(world.Listed(), (std::vector<std::string>{"Radio.First", "Radio.Second"}));
    EXPECT_TRUE(Selected("Radio.First"));
    // A tap on another task selects it, until the next showing.
    world.Button("Radio.Second")->Button()->Click();
    EXPECT_EQ(organizer.CurrentQuest(), QuestId("Radio.Second"));
    EXPECT_TRUE(Selected("Radio.Second"));
    EXPECT_FALSE(Selected("Radio.First"));
    // Hiding gives up the buttons but the tab survives. The next showing needs no new OnOpen to
    // return to the tasks, and it starts from the first task again, not from the tapped one.
    organizer.OnHideBegin();
    EXPECT_TRUE(world.Listed().empty());
    organizer.OnShowBegin();
    EXPECT_EQ(organizer.CurrentType(), EQuestType::Radio);
    EXPECT_TRUE(Selected("Radio.First"));
}

// Without an opening id the tab comes from the tracked quests. The incident is tracked first but
// its type has no tab, so it is passed over and Radio.Second leads to the tasks tab, where the
// first task is selected even though the second is the tracked one.
TEST_F(QuestBookTest, OpeningPlainlyFollowsTheFirstTrackedQuestOfATabType) {
    world.Quest("Quest.Story", EQuestType::Npc);
    world.Quest("Quest.Incident", EQuestType::Incident).isTracked(true);
    world.Quest("Radio.First", EQuestType::Radio);
    world.Quest("Radio.Second", EQuestType::Radio).isTracked(true);
    organizer.OnShowBegin();
    EXPECT_EQ(organizer.CurrentType(), EQuestType::Radio);
    EXPECT_EQ(selector.OnSelect.Value(), 1);
    EXPECT_TRUE(Selected("Radio.First"));
    // A tab tap shows the other tab's first quest.
    organizer.OnSelectQuestType(EQuestType::Npc);
    EXPECT_EQ(selector.OnSelect.Value(), 0);
    // The incident is absent here: the story tab filters by its own type and does not gather the
    // types that have no tab.
    EXPECT_EQ(world.Listed(), (std::vector<std::string>{"Quest.Story"}));
    EXPECT_EQ(organizer.CurrentQuest(), QuestId("Quest.Story"));
}

// The selector's index and the current type can differ. An incident has no tab, so the index falls
// back to 0, the story tab, while the type stays Incident and decides what is listed. Code that
// derives the type from the index would list Quest.Story here.
TEST_F(QuestBookTest, ATypeWithoutATabSelectsTheFirstTabAndListsThatTypesQuests) {
    world.Quest("Quest.Story", EQuestType::Npc);
    world.Quest("Quest.Incident", EQuestType::Incident);
    organizer.OnOpen(QuestId("Quest.Incident"));
    organizer.OnShowBegin();
    EXPECT_EQ(organizer.CurrentType(), EQuestType::Incident);
    EXPECT_EQ(selector.OnSelect.Value(), 0);
    EXPECT_EQ(world.Listed(), (std::vector<std::string>{"Quest.Incident"}));
    EXPECT_TRUE(Shown(view->QuestDetails));
}

TEST_F(QuestBookTest, SelectingAQuestRemovesItsNoticeAndTheDetailsMarkItViewed) {
    QuestEntity& first = world.Quest("Quest.One", EQuestType::Npc);
    QuestEntity& second = world.Quest("Quest.Two", EQuestType::Npc);
    // Both flags are set before the show, so the buttons are drawn with their notices. Showing
    // then selects the first quest, and that alone clears its notice; the second quest must keep
    // its own.
    first.isShowNotice(true);
    second.isShowNotice(true);
    organizer.OnShowBegin();
    EXPECT_FALSE(first.isShowNotice());
    EXPECT_TRUE(first.isViewed());
    EXPECT_TRUE(second.isShowNotice());
    EXPECT_TRUE(world.Button("Quest.Two")->View()->_noticeMark.Get()->ActiveSelf());
    EXPECT_FALSE(second.isViewed());
}

TEST_F(QuestBookTest, QuestChangesRedrawOnlyWhileShownAndAGoneQuestEmptiesTheDetails) {
    QuestEntity& quest = world.Quest("Quest.One", EQuestType::Npc);
    world.Quest("Quest.Two", EQuestType::Npc);
    organizer.OnShowBegin();
    auto& details = *view->QuestDetails.Get();
    // The container has to be visible now, or the check at the end that it is hidden would prove
    // nothing.
    ASSERT_TRUE(details.Container.Get()->ActiveSelf());
    EXPECT_FALSE(world.Button("Quest.One")->View()->_trackMark.Get()->ActiveSelf());

    quest.isTracked(true);
    // Setting the flag alone redraws nothing in this test; the change reaches the list through
    // this call.
    organizer.OnQuestChanged(quest);
    EXPECT_TRUE(world.Button("Quest.One")->View()->_trackMark.Get()->ActiveSelf());

    // While the book is hidden a change must not bring buttons back. The completed quest is still
    // in the context, so a redraw here would fill the list and fail the check.
    organizer.OnHideBegin();
    quest.isComplete(true);
    organizer.OnQuestChanged(quest);
    EXPECT_TRUE(world.Listed().empty());

    organizer.OnShowBegin();
    // Created after the show, so it has no button. The final check relies on this: a refreshed
    // list would contain Quest.Three and lack Quest.One.
    QuestEntity& other = world.Quest("Quest.Three", EQuestType::Npc);
    quest.Destroy();
    // The notification carries another, living quest, since the destroyed one can no longer be
    // passed. The organizer has to notice by itself that its current quest is gone.
    organizer.OnQuestChanged(other);
    EXPECT_EQ(organizer.CurrentQuest(), QuestId::None());
    EXPECT_FALSE(details.Container.Get()->ActiveSelf());
    // The list stays as it was until the next refresh.
    EXPECT_EQ(world.Listed(), (std::vector<std::string>{"Quest.One", "Quest.Two"}));
}

TEST_F(QuestBookTest, TheClaimButtonClaimsTheCurrentQuestAndSelectsItAgain) {
    QuestEntity& quest = world.Quest("Quest.One", EQuestType::Npc);
    quest.isComplete(true);
    organizer.OnShowBegin();
    view->QuestDetails.Get()->ClaimRewardButton.Get()->Click();
    EXPECT_EQ(claimed, (std::vector<QuestId>{QuestId("Quest.One")}));
    EXPECT_TRUE(Selected("Quest.One"));
}

// Quest.Old is created first and so is selected on show; OnTask moves the selection to Quest.New.
// Tracking one quest untracks the other, and the refresh that the details ask for must redraw both
// marks without losing the selection.
TEST_F(QuestBookTest, TrackingFromTheDetailsRedrawsTheListsTrackMarks) {
    world.Quest("Quest.Old", EQuestType::Npc).isTracked(true);
    world.Quest("Quest.New", EQuestType::Npc);
    organizer.OnShowBegin();
    organizer.OnTask(QuestId("Quest.New"));
    ASSERT_TRUE(world.Button("Quest.Old")->View()->_trackMark.Get()->ActiveSelf());
    view->QuestDetails.Get()->TrackButton.Get()->Click();
    EXPECT_TRUE(world.Button("Quest.New")->View()->_trackMark.Get()->ActiveSelf());
    EXPECT_FALSE(world.Button("Quest.Old")->View()->_trackMark.Get()->ActiveSelf());
    EXPECT_TRUE(Selected("Quest.New"));
}

// Needs no organizer, just the setter and a pooled button. The radio category is looked up in the
// radio table by id, which is why a row is added there first.
TEST(QuestsOrganizerAdditionalInfoSetter, ARadioTaskShowsItsCategoryAndAnyOtherQuestItsDifficulty) {
    World world;
    auto& radio = world.database.RadioQuests.emplace_back();
    radio.Id = QuestId("Radio.Mining.Stone");
    radio.RadioType = Ecs::Quests::ERadioQuestType::Mining;
    // Each case gives the two label keys, the second label's style and the icon. The radio case is
    // Hard on purpose: its gray second label shows that difficulty plays no part for radio tasks.
    // The last case casts 7 to the enum, which puts the number itself in the key and falls back to
    // gray.
    const struct {
        EQuestType type;
        Ecs::Quests::EQuestDifficulty difficulty;
        const char* id;
        const char* label1;
        const char* label2;
        ETextType style2;
        const char* icon;
    } cases[] = {
        {EQuestType::Radio, Ecs::Quests::EQuestDifficulty::Hard, "Radio.Mining.Stone", "Ui.Tasks.RadioQuestType.Label",
         "Ui.Tasks.RadioQuestType.Mining", ETextType::GrayB7B7B7, "Ui.RadioQuestType.Mining"},
        {EQuestType::Npc, Ecs::Quests::EQuestDifficulty::Easy, "Quest.E", "Ui.Battle.Difficulty",
         "Ui.Tasks.Difficulty.Easy", ETextType::Lightblue, "Ui.Difficulty"},
        {EQuestType::Npc, Ecs::Quests::EQuestDifficulty::Normal, "Quest.N", "Ui.Battle.Difficulty",
         "Ui.Tasks.Difficulty.Normal", ETextType::LightGreen, "Ui.Difficulty"},
        {EQuestType::Daily, Ecs::Quests::EQuestDifficulty::Hard, "Quest.H", "Ui.Battle.Difficulty",
         "Ui.Tasks.Difficulty.Hard", ETextType::Red, "Ui.Difficulty"},
        {EQuestType::Npc, static_cast<Ecs::Quests::EQuestDifficulty>(7), "Quest.X", "Ui.Battle.Difficulty",
         "Ui.Tasks.Difficulty.7", ETextType::GrayB7B7B7, "Ui.Difficulty"},
    };
    for (const auto& c : cases) {
        // The button goes back to the pool at the end of each round, so the next case may get one
        // still carrying the previous texts and colours. The setter therefore has to write every
        // part.
        Ui::Hud::QuestListButton& button = world.pool->Get(world.listObject);
        // The row stays outside the database and has just the two fields the setter needs here.
        Ecs::Quests::Quest row;
        row.Id = QuestId(c.id);
        row.Difficulty = c.difficulty;
        world.setter->SetAdditionalInfo(c.type, button, row);
        Ui::Hud::QuestListButtonBehaviour& view = *button.View();
        EXPECT_EQ(world.writers.KeyOf(view._label1Localization.Get()), c.label1) << c.id;
        EXPECT_EQ(world.writers.KeyOf(view._label2Localization.Get()), c.label2) << c.id;
        EXPECT_EQ(view._addLabel1.Get()->GetColor(), world.style.GetColor(ETextType::GrayB7B7B7)) << c.id;
        EXPECT_EQ(view._addLabel2.Get()->GetColor(), world.style.GetColor(c.style2)) << c.id;
        EXPECT_EQ(view._addIcon.Get()->GetSprite(), world.icons.Find(std::string(c.icon))) << c.id;
        world.pool->Return(button);
    }
}

} // namespace

} // namespace QuestBookTest
