// The Quest, DeferredMessage and Tutorial contexts: their component tables and the generated accessor
// pattern (checked once, on Quest).

#include "ecs/ContextSchemaReport.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "support/ecs/QuestContextFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using ProgressionTests::QuestContextTest;

// ---- component tables ----------------------------------------------------------------------

// The names in index order, as the tables give them.
std::vector<std::string> Words(const std::string& text) {
    // Extraction with >> skips any run of whitespace, so the blank at the end of each table yields
    // no empty word, and an empty text yields an empty vector.
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// A name's position is its component index: Destroyed is 0, QuestId is 32 and Visible is 55, which
// makes 56 names. The order is not alphabetical, so sorting the list would break the match. Every
// literal ends with a blank because adjacent literals are joined directly; without it AutoComplete
// and AutoReward would fuse into one word and move each later index down by one.
const std::vector<std::string> kQuestNames =
    Words("Destroyed Incident AddedBlockUpdateLocations AdditionalValue AddNoticeShowed AutoComplete "
          "AutoReward BaseStep BlockedUpdateLocations Complete CompleteEvent CompleteNoticeShowed Condition "
          "ConditionOwner CurrencyReward DecisiveCondition Delayed Demand DialogueReward ExperienceReward Fail "
          "Hidden Image Key Localization LockTracked New NextQuest NoResetComplete OnScreen Progress "
          "QuestClaimer QuestId QuestType RadioChests Radio RadioQueue RadioState ReadyToComplete Refreshed "
          "Rewarded Rewards ShowNotice ShowReady StartEvent StartValue Tracked UiTargets UpdateEvent Value "
          "ValueKey Viewed DestinationAddress Timestamp Active Visible ");

// Indices belong to one context. Destroyed is 27 here but 0 in the Quest table and 1 in the
// Tutorial table, so an index taken from one lookup must not be used on an entity of another
// context.
const std::vector<std::string> kDeferredMessageNames =
    Words("Boolean AlertData AutoOpen BackpackOffer BlockingQueue Callback CoverUpActionData Current "
          "DialogueData HelpMessage Killer MutantAttack OnlyRoot OpenNeedCraftItemData PausedCompletely "
          "PopupData PopupFillData ProductCategory Product Queue SelfSufficient Single Sound Station "
          "SubscriptionData Type WindowType Destroyed Owner Target Id OfferId OfferType Complete Delay Blocked "
          "Active ");

const std::vector<std::string> kTutorialNames =
    Words("Current Destroyed Id Name CanExit FsmState LootSearchCurrent LootSearchList LootSearchListSource "
          "StepState TargetAction TargetContainers TargetStructure ");

TEST(ProgressionContexts, ComponentNamesFollowTheTables) {
    // Vector equality compares both length and order, so an added, dropped or swapped name fails
    // here. When a component is inserted in the middle of a table, the list above and the expected
    // numbers in the lookup rows further down have to move with it.
    EXPECT_EQ(QuestComponentsLookup::componentNames(), kQuestNames);
    EXPECT_EQ(DeferredMessageComponentsLookup::componentNames(), kDeferredMessageNames);
    EXPECT_EQ(TutorialComponentsLookup::componentNames(), kTutorialNames);
    // The class list runs parallel to the name list. Just its length is compared here, which would
    // not reveal two swapped classes; the lookup rows below check chosen positions for that.
    EXPECT_EQ(QuestComponentsLookup::componentTypes().size(), kQuestNames.size());
    EXPECT_EQ(DeferredMessageComponentsLookup::componentTypes().size(), kDeferredMessageNames.size());
    EXPECT_EQ(TutorialComponentsLookup::componentTypes().size(), kTutorialNames.size());
}

// The seven progression contexts in the schema report: their finished sizes, and which are done.
TEST(ProgressionContexts, SchemaReportRows) {
    // The sizes for Quest, Tutorial and DeferredMessage repeat the lengths of the name lists
    // above, so a new component in one of them changes this row, its list and its TotalComponents
    // row together.
    const struct {
        const char* name;
        int expected;
        bool done; // complete and in its true order
    } rows[] = {{"Quest", 56, true},       {"Tutorial", 13, true},
                {"ScenarioFsm", 26, true}, {"ScenarioFsmState", 15, true},
                {"Incident", 37, true},    {"DeferredMessage", 37, true},
                {"Raid", 19, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ContextSchemaRow* found = nullptr;
        for (const ContextSchemaRow& report : kContextSchemaReport) {
            // Wrapping the name in std::string makes the comparison go by characters; row.name is
            // a bare pointer.
            if (std::string(report.name) == row.name) found = &report;
        }
        // A fatal assertion, because found is dereferenced right below. It leaves the whole test,
        // so the rows after a missing context are not checked in that run.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->expected, row.expected);
        if (row.done) {
            EXPECT_TRUE(found->final);
            EXPECT_EQ(found->declared, row.expected);
        } else {
            EXPECT_LE(found->declared, row.expected);
        }
    }
}

// One lookup constant with the values it must agree with. The names pointer decides how much is
// checked: when it is null the number alone is compared, and when it is set, type and name must be
// set as well because both are then used.
struct LookupRow {
    const char* context;
    int index;
    int expected;
    const std::vector<std::string>* names;
    const std::type_info* type; // null: not checked
    const char* name;
};

TEST(ProgressionContexts, LookupConstantsNamesAndClassesAgree) {
    // The last real index of each context is among the rows: 55, 36 and 12, one less than the
    // matching TotalComponents. Inserting a component anywhere in a table therefore moves at least
    // that row.
    const LookupRow rows[] = {
        {"Quest", QuestComponentsLookup::QuestId, 32, &kQuestNames, &typeid(Ecs::Quests::QuestIdComponent), "QuestId"},
        {"Quest", QuestComponentsLookup::ReadyToComplete, 38, &kQuestNames, &typeid(Ecs::Quests::ReadyToComplete),
         "ReadyToComplete"},
        {"Quest", QuestComponentsLookup::Visible, 55, &kQuestNames, &typeid(Ecs::Views::VisibleComponent), "Visible"},
        {"Quest", QuestComponentsLookup::Hidden, 21, &kQuestNames, &typeid(Ecs::Quests::HiddenComponent), "Hidden"},
        {"Quest", QuestComponentsLookup::OnScreen, 29, &kQuestNames, &typeid(Ecs::Quests::OnScreenComponent),
         "OnScreen"},
        {"Quest", QuestComponentsLookup::QuestType, 33, &kQuestNames, &typeid(Ecs::Quests::QuestTypeComponent),
         "QuestType"},
        {"Quest", QuestComponentsLookup::TotalComponents, 56, nullptr, nullptr, nullptr},
        {"DeferredMessage", DeferredMessageComponentsLookup::Boolean, 0, &kDeferredMessageNames,
         &typeid(Ecs::Duderos::BooleanComponent), "Boolean"},
        {"DeferredMessage", DeferredMessageComponentsLookup::Queue, 19, &kDeferredMessageNames,
         &typeid(Ecs::DeferredMessage::QueueComponent), "Queue"},
        {"DeferredMessage", DeferredMessageComponentsLookup::Station, 23, &kDeferredMessageNames,
         &typeid(Ecs::DeferredMessage::StationComponent), "Station"},
        {"DeferredMessage", DeferredMessageComponentsLookup::Type, 25, &kDeferredMessageNames,
         &typeid(Ecs::DeferredMessage::TypeComponent), "Type"},
        {"DeferredMessage", DeferredMessageComponentsLookup::Active, 36, &kDeferredMessageNames,
         &typeid(Ecs::Views::ActiveComponent), "Active"},
        {"DeferredMessage", DeferredMessageComponentsLookup::TotalComponents, 37, nullptr, nullptr, nullptr},
        {"Tutorial", TutorialComponentsLookup::Current, 0, &kTutorialNames,
         &typeid(Ecs::DeferredMessage::CurrentComponent), "Current"},
        {"Tutorial", TutorialComponentsLookup::CanExit, 4, &kTutorialNames, &typeid(Ecs::Tutorial::CanExitComponent),
         "CanExit"},
        {"Tutorial", TutorialComponentsLookup::TargetStructure, 12, &kTutorialNames,
         &typeid(Ecs::Tutorial::TargetStructureComponent), "TargetStructure"},
        {"Tutorial", TutorialComponentsLookup::TotalComponents, 13, nullptr, nullptr, nullptr},
    };
    for (const LookupRow& row : rows) {
        // The TotalComponents rows have a null name, and appending a null character pointer to a
        // string is undefined, so the trace text falls back to a fixed word.
        SCOPED_TRACE(std::string(row.context) + " " + (row.name ? row.name : "TotalComponents"));
        EXPECT_EQ(row.index, row.expected);
        // TotalComponents is one past the last index, so using it as a subscript would read beyond
        // both vectors. These rows end with the number check.
        if (!row.names) continue;
        EXPECT_EQ((*row.names)[static_cast<std::size_t>(row.index)], row.name);
        // The context string picks the class list, with Tutorial as the fallback. A row for a
        // further context needs its own branch here, or its index would be looked up among the
        // Tutorial classes.
        const auto& types = std::string(row.context) == "Quest" ? QuestComponentsLookup::componentTypes()
                            : std::string(row.context) == "DeferredMessage"
                                ? DeferredMessageComponentsLookup::componentTypes()
                                : TutorialComponentsLookup::componentTypes();
        // Both sides are dereferenced so that type_info objects are compared. Their addresses
        // would not do, since the language does not promise one type_info object per type. For
        // index 38 this expects the class ReadyToComplete, which has no Component suffix.
        EXPECT_EQ(*types[static_cast<std::size_t>(row.index)], *row.type);
    }
}

TEST(ProgressionContexts, ContextsCarryTheirNames) {
    QuestContext quest;
    DeferredMessageContext deferred;
    TutorialContext tutorial;
    EXPECT_EQ(quest.contextInfo().name, "Quest");
    EXPECT_EQ(deferred.contextInfo().name, "DeferredMessage");
    EXPECT_EQ(tutorial.contextInfo().name, "Tutorial");
    EXPECT_EQ(quest.totalComponents(), 56);
    EXPECT_EQ(deferred.totalComponents(), 37);
    EXPECT_EQ(tutorial.totalComponents(), 13);
}

// Flags have is<Name>(bool); data components has<Name>(); unique ones context helpers as well.
template <typename TEntity>
constexpr bool kQuestFlags = requires(TEntity& e) {
    // The calls inside a requires expression are compiled but not run. A flag that turned into a
    // data component would lose its is setter, make the constant false and stop the build at the
    // static_assert below.
    e.isDestroyed(true);
    e.isAddedBlockUpdateLocations(true);
    e.isAddNoticeShowed(true);
    e.isAutoComplete(true);
    e.isAutoReward(true);
    e.isBaseStep(true);
    e.isComplete(true);
    e.isCompleteNoticeShowed(true);
    e.isDecisiveCondition(true);
    e.isDelayed(true);
    e.isDialogueReward(true);
    e.isFail(true);
    e.isHidden(true);
    e.isLockTracked(true);
    e.isNew(true);
    e.isNoResetComplete(true);
    e.isOnScreen(true);
    e.isRadio(true);
    e.isReadyToComplete(true);
    e.isRefreshed(true);
    e.isRewarded(true);
    e.isShowNotice(true);
    e.isShowReady(true);
    e.isTracked(true);
    e.isViewed(true);
    e.isActive(true);
    e.isVisible(true);
};
static_assert(kQuestFlags<QuestEntity>);
static_assert(requires(QuestContext & c) {
    // OnScreen has context helpers like a unique flag, yet several quests may carry it at once;
    // the last test of this file shows what onScreenEntity does then.
    c.isOnScreen(true);
    c.onScreenEntity();
    c.SetRadioQueue(Ecs::Quests::RadioQuestQueueId(), nullptr);
    c.SetRadioState(false, {});
    c.RemoveRadioQueue();
    c.RemoveRadioState();
});
// AddDestinationAddress(newLocation, newTarget, newType): fields in table order.
static_assert(requires(QuestEntity & e) {
    e.AddDestinationAddress(Plan::LocationId(), std::string(), Ecs::Shared::EAddressType::Structure);
});

template <typename TEntity>
constexpr bool kDeferredFlags = requires(TEntity& e) {
    e.isActive(true);
    e.isAutoOpen(true);
    e.isBlocked(true);
    e.isComplete(true);
    e.isCurrent(true);
    e.isDestroyed(true);
    e.isOnlyRoot(true);
    e.isPausedCompletely(true);
    e.isSelfSufficient(true);
    e.isSingle(true);
};
static_assert(kDeferredFlags<DeferredMessageEntity>);
static_assert(requires(DeferredMessageContext & c) {
    // Current is a unique flag and gets an is setter and an entity getter, while Queue carries
    // data and gets Set, Replace and Remove. An empty pair of braces has to be enough to form the
    // list argument.
    c.isCurrent(true);
    c.currentEntity();
    c.SetQueue({});
    c.ReplaceQueue({});
    c.RemoveQueue();
});
// BlockingQueue rides on the queue entity but is not unique.
template <typename TContext>
constexpr bool kHasBlockingQueueHelpers = requires(TContext& c) {
    // This has to be a template: there an invalid call makes the expression false, while in a
    // requires expression outside any template it would be a compile error, and the negated
    // assertion below could not be written.
    c.SetBlockingQueue({});
};
static_assert(!kHasBlockingQueueHelpers<DeferredMessageContext>);

static_assert(requires(TutorialEntity & e) {
    e.isCurrent(true);
    e.isDestroyed(true);
    e.isCanExit(true);
    e.AddLootSearchCurrent(0, std::nullopt);
    e.AddTargetStructure(std::string(), InstanceId::None());
});
static_assert(requires(TutorialContext & c) {
    // Both unique flags of this context get the same pair of helpers, an is setter and a getter
    // for the entity that holds the flag.
    c.isCanExit(true);
    c.canExitEntity();
    c.isCurrent(true);
    c.currentEntity();
});

// The shared-component interfaces, so that one system can serve several contexts.
static_assert(std::is_base_of_v<Ecs::Views::IVisibleEntity, QuestEntity>);
static_assert(std::is_base_of_v<Ecs::Quests::IRewardsEntity, QuestEntity>);
static_assert(std::is_base_of_v<Ecs::Quests::ILocalizationEntity, QuestEntity>);
static_assert(std::is_base_of_v<Ecs::Quests::INewEntity, QuestEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::ITimestampEntity, QuestEntity>);
static_assert(std::is_base_of_v<Ecs::Quests::ICompleteEntity, DeferredMessageEntity>);
static_assert(std::is_base_of_v<Ecs::DeferredMessage::ISoundEntity, DeferredMessageEntity>);
static_assert(std::is_base_of_v<Ecs::Duderos::IBooleanEntity, DeferredMessageEntity>);
static_assert(std::is_base_of_v<Ecs::Sound::IDelayEntity, DeferredMessageEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::IBlockedEntity, DeferredMessageEntity>);
// The Tutorial table uses the Current component class from the DeferredMessage namespace, so its
// entity implements the interface from there too.
static_assert(std::is_base_of_v<Ecs::DeferredMessage::ICurrentEntity, TutorialEntity>);
static_assert(std::is_base_of_v<Ecs::INameEntity, TutorialEntity>);

// ---- the accessor pattern, once on Quest ---------------------------------------------------

// Records every component event of one entity as "added Name", "removed Name", "replaced Name".
class EventLog {
public:
    // The three callbacks capture this, so the log has to stay at one address for as long as it is
    // subscribed. Components added before construction are not recorded.
    explicit EventLog(Platform::Ecs::Entity& entity) : _entity(entity) {
        _added = entity.OnComponentAdded().Subscribe(
            [this](Platform::Ecs::Entity*, int index, Platform::Ecs::IComponent*) { Log("added", index); });
        _removed = entity.OnComponentRemoved().Subscribe(
            [this](Platform::Ecs::Entity*, int index, Platform::Ecs::IComponent*) { Log("removed", index); });
        _replaced =
            entity.OnComponentReplaced().Subscribe([this](Platform::Ecs::Entity*, int index, Platform::Ecs::IComponent*,
                                                          Platform::Ecs::IComponent*) { Log("replaced", index); });
    }
    // Without this the entity would keep callbacks that point at a dead log and would call them on
    // its next component change.
    ~EventLog() {
        _entity.OnComponentAdded().Unsubscribe(_added);
        _entity.OnComponentRemoved().Unsubscribe(_removed);
        _entity.OnComponentReplaced().Unsubscribe(_replaced);
    }
    // A copy would hold the same three subscription ids, and whichever object died first would
    // unsubscribe the other.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<std::string> entries;

private:
    // The index is translated through the Quest table, although the constructor accepts any
    // entity. Use the log on quest entities: index 46 reads as Tracked there and lies beyond the
    // end of the other two tables.
    void Log(const char* what, int index) {
        entries.push_back(std::string(what) + " " +
                          QuestComponentsLookup::componentNames()[static_cast<std::size_t>(index)]);
    }

    // Held by reference and used again in the destructor, so the entity must outlive the log. In
    // the tests the log is a local and goes away before the fixture.
    Platform::Ecs::Entity& _entity;
    std::uint64_t _added = 0;
    std::uint64_t _removed = 0;
    std::uint64_t _replaced = 0;
};

TEST_F(QuestContextTest, SettingAFlagToItsValueFiresNothing) {
    QuestEntity* quest = MakeQuest("Quest.1");
    // Created after MakeQuest, so whatever components the fixture puts on the quest stay out of
    // the entries.
    EventLog log(*quest);
    quest->isTracked(false);
    EXPECT_TRUE(log.entries.empty());
    quest->isTracked(true);
    quest->isTracked(true);
    EXPECT_EQ(log.entries, std::vector<std::string>{"added Tracked"});
    quest->isTracked(false);
    quest->isTracked(false);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"added Tracked", "removed Tracked"}));
    EXPECT_FALSE(quest->isTracked());
}

TEST_F(QuestContextTest, RemovingAnAbsentComponent) {
    QuestEntity* quest = MakeQuest("Quest.1");
    EventLog log(*quest);
    // The two ways to remove differ on an absent component: TryRemoveProgress returns false, while
    // RemoveProgress throws, and so does the getter. None of them fires an event.
    EXPECT_FALSE(quest->TryRemoveProgress());
    EXPECT_TRUE(log.entries.empty());
    EXPECT_THROW(quest->RemoveProgress(), Platform::Exception);
    EXPECT_THROW(quest->progress(), Platform::Exception);
    EXPECT_TRUE(log.entries.empty());

    quest->AddProgress(0.5);
    EXPECT_TRUE(quest->TryRemoveProgress());
    EXPECT_FALSE(quest->hasProgress());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"added Progress", "removed Progress"}));
}

TEST_F(QuestContextTest, AddingTwiceIsAnError) {
    QuestEntity* quest = MakeQuest("Quest.1");
    quest->AddProgress(0.0);
    EXPECT_THROW(quest->AddProgress(1.0), Platform::Exception);
    // The value is still 0.0, so the failed add did not write its 1.0 before throwing.
    EXPECT_EQ(quest->progress().Value, 0.0);
}

TEST_F(QuestContextTest, ReplaceAddsWhenAbsentAndReplacesWhenPresent) {
    QuestEntity* quest = MakeQuest("Quest.1");
    EventLog log(*quest);
    quest->ReplaceProgress(0.25);
    quest->ReplaceProgress(0.75);
    // A replace is reported as one event of its own, not as a removal followed by an add.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"added Progress", "replaced Progress"}));
    EXPECT_EQ(quest->progress().Value, 0.75);
}

TEST_F(QuestContextTest, ARemovedObjectIsReusedByTheNextAddOnAnyEntity) {
    QuestEntity* first = MakeQuest("Quest.1");
    QuestEntity* second = MakeQuest("Quest.2");
    first->AddProgress(0.5);
    // The address is kept for comparison and is not read through after the removal, when the
    // object no longer belongs to this entity.
    const Ecs::Quests::ProgressComponent* removed = &first->progress();
    first->RemoveProgress();
    second->AddProgress(0.1);
    EXPECT_EQ(&second->progress(), removed);
    // The reused object held 0.5 before; the add has to overwrite it, or the old owner's value
    // would show up here.
    EXPECT_EQ(second->progress().Value, 0.1);

    // A replace of an object the entity holds alone writes into it: nothing goes back to the pool,
    // so the next add makes another.
    second->ReplaceProgress(0.2);
    EXPECT_EQ(&second->progress(), removed);
    EXPECT_EQ(second->progress().Value, 0.2);
    first->AddProgress(0.3);
    EXPECT_NE(&first->progress(), removed);
    EXPECT_EQ(second->progress().Value, 0.2);
}

TEST_F(QuestContextTest, AnArrayPassedToAddStaysShared) {
    auto entries = std::make_shared<std::vector<Ecs::Quests::RadioQueueEntry>>();
    QuestEntity* radio = context.CreateEntity();
    radio->AddRadioQueue(Ecs::Quests::RadioQuestQueueId("Queue.1"), entries);
    // Pushed after the add, through the test's own pointer. The component sees the entry because
    // both point at one vector, so a caller that keeps changing its array also changes the
    // component, without any event call here.
    entries->push_back(Ecs::Quests::RadioQueueEntry{Ecs::Quests::RadioQuestQueueId("Queue.2"), {}, false, {}, {}});
    // Fatal checks, because front() on an empty vector would be undefined.
    ASSERT_EQ(radio->radioQueue().Array.get(), entries.get());
    ASSERT_EQ(radio->radioQueue().Array->size(), 1u);
    EXPECT_EQ(radio->radioQueue().Array->front().Id, Ecs::Quests::RadioQuestQueueId("Queue.2"));
}

TEST_F(QuestContextTest, SeveralQuestsCarryOnScreen) {
    QuestEntity* first = MakeQuest("Quest.1");
    QuestEntity* second = MakeQuest("Quest.2");
    EXPECT_NO_THROW(first->isOnScreen(true));
    EXPECT_NO_THROW(second->isOnScreen(true));
    EXPECT_TRUE(first->isOnScreen());
    EXPECT_TRUE(second->isOnScreen());
    // The group lists every holder, so code that has to handle several quests on screen can read
    // it in place of the single getter.
    EXPECT_EQ(context.GetGroup(QuestMatcher::OnScreen()).count(), 2);
    // Only the single-holder helper objects to it.
    EXPECT_THROW(context.onScreenEntity(), Platform::Exception);
}

} // namespace
