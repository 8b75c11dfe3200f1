// The Quest, DeferredMessage and Tutorial contexts: unique helpers, entity indices, texts and
// conversions.

#include "ecs/ContextSchemaReport.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageMatcher.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Tutorial/TutorialMatcher.h"
#include "platform/ecs/EntityIndex.h"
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

// ---- unique helpers ------------------------------------------------------------------------

struct UniqueErrorRow {
    const char* name;
    // Makes one successful set and then a second that must throw. The lambdas capture the contexts
    // by reference, so a row may run just as long as those contexts live.
    std::function<void()> setTwice;
    std::string message;
    std::string hint;
};

TEST(ProgressionContexts, SettingAUniqueComponentTwiceThrowsTheExactText) {
    QuestContext quest;
    DeferredMessageContext deferred;
    const UniqueErrorRow rows[] = {
        {"RadioQueue",
         [&] {
             // The two calls use different ids, so that the check after the loop can tell which
             // one survived: Queue.1 must remain.
             quest.SetRadioQueue(Ecs::Quests::RadioQuestQueueId("Queue.1"), nullptr);
             quest.SetRadioQueue(Ecs::Quests::RadioQuestQueueId("Queue.2"), nullptr);
         },
         "Could not set RadioQueue!\nQuest already has an entity with Ecs.Quests.RadioQueueComponent!",
         "You should check if the context already has a radioQueueEntity before setting it or use "
         "context.ReplaceRadioQueue()."},
        {"RadioState",
         [&] {
             quest.SetRadioState(false, {});
             quest.SetRadioState(true, {});
         },
         "Could not set RadioState!\nQuest already has an entity with Ecs.Quests.RadioStateComponent!",
         "You should check if the context already has a radioStateEntity before setting it or use "
         "context.ReplaceRadioState()."},
        {"Queue",
         [&] {
             // The first list is empty and the second has one entry, so an empty list afterwards
             // proves that the second call did not write.
             deferred.SetQueue({});
             deferred.SetQueue({InstanceId(1)});
         },
         "Could not set Queue!\nDeferredMessage already has an entity with Ecs.DeferredMessage.QueueComponent!",
         "You should check if the context already has a queueEntity before setting it or use context.ReplaceQueue()."},
    };
    for (const UniqueErrorRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A plain try block in place of EXPECT_THROW, because both the message and the hint of the
        // exception are read. If nothing is thrown, ADD_FAILURE records that and the loop goes on
        // with the next row.
        try {
            row.setTwice();
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), row.message);
            EXPECT_EQ(error.Hint(), row.hint);
        }
    }
    // The failed set changed nothing.
    EXPECT_EQ(quest.radioQueue().Current, Ecs::Quests::RadioQuestQueueId("Queue.1"));
    EXPECT_FALSE(quest.radioState().Refreshed);
    EXPECT_TRUE(deferred.queue().List.empty());
    // One entity, the holder from the first SetQueue. A set that created its entity before
    // checking for an existing holder would leave two.
    EXPECT_EQ(deferred.count(), 1);
}

TEST(ProgressionContexts, UniqueGettersAndRemoveWithoutAHolderThrow) {
    QuestContext quest;
    DeferredMessageContext deferred;
    EXPECT_FALSE(quest.hasRadioQueue());
    // Without a holder the entity getter returns null, while the value getter has nothing to refer
    // to and throws. Callers should ask hasRadioQueue or test the entity first.
    EXPECT_EQ(quest.radioQueueEntity(), nullptr);
    EXPECT_THROW(quest.radioQueue(), Platform::Exception);
    // Removing through the context is strict as well: with no holder it throws, unlike switching
    // off a unique flag, which does nothing when the flag is not set.
    EXPECT_THROW(quest.RemoveRadioQueue(), Platform::Exception);
    EXPECT_FALSE(deferred.hasQueue());
    EXPECT_THROW(deferred.queue(), Platform::Exception);
    EXPECT_THROW(deferred.RemoveQueue(), Platform::Exception);
}

TEST(ProgressionContexts, ReplaceOnAnEmptyContextCreatesThenReplacesInPlace) {
    QuestContext quest;
    // With no holder yet, replace creates one, so a caller need not choose between Set and
    // Replace.
    quest.ReplaceRadioState(true, {});
    QuestEntity* holder = quest.radioStateEntity();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(quest.radioState().Refreshed);
    quest.ReplaceRadioState(false, {Ecs::Quests::RadioQueueState{}});
    // The second replace keeps the same entity, so a pointer to the holder and other components on
    // it stay valid across a change of value.
    EXPECT_EQ(quest.radioStateEntity(), holder);
    // The braces hold one default-built RadioQueueState, so the list has one element; the call
    // before passed an empty list.
    EXPECT_EQ(quest.radioState().List.size(), 1u);

    DeferredMessageContext deferred;
    deferred.ReplaceQueue({InstanceId(4)});
    DeferredMessageEntity* queue = deferred.queueEntity();
    ASSERT_NE(queue, nullptr);
    deferred.ReplaceQueue({InstanceId(4), InstanceId(5)});
    EXPECT_EQ(deferred.queueEntity(), queue);
    // The new list takes the place of the old one and is not appended: the result is 4, 5 and not
    // 4, 4, 5.
    EXPECT_EQ(deferred.queue().List, (std::vector<InstanceId>{InstanceId(4), InstanceId(5)}));
    EXPECT_EQ(deferred.count(), 1);
}

TEST(ProgressionContexts, RemoveDestroysTheHolderWithEverythingOnIt) {
    QuestContext quest;
    // Set returns the holder entity, which lets further components be attached to it directly.
    QuestEntity* radio = quest.SetRadioQueue(Ecs::Quests::RadioQuestQueueId("Queue.1"), nullptr);
    radio->AddRadioChests({Ui::Radio::ERadioChestState::Await});
    // Added through the entity and not through the context helper. The unique RadioState now sits
    // on the same entity as the queue, so it shares the fate of that entity.
    radio->AddRadioState(false, {});
    radio->AddTimestamp(1700000000.0);
    // RemoveRadioQueue destroys the entity and does not merely take one component off. The radio
    // state, the chests and the timestamp go with it, so data that must outlive the queue belongs
    // on another entity.
    quest.RemoveRadioQueue();
    EXPECT_EQ(quest.count(), 0);
    EXPECT_FALSE(quest.hasRadioState());
    // The group is asked for after the destruction and must not list the dead holder.
    EXPECT_EQ(quest.GetGroup(QuestMatcher::RadioChests()).count(), 0);

    DeferredMessageContext deferred;
    DeferredMessageEntity* queue = deferred.SetQueue({});
    // The blocking queue has no context helper of its own; it is put on the holder and disappears
    // when RemoveQueue destroys that entity.
    queue->AddBlockingQueue({});
    queue->isActive(true);
    deferred.RemoveQueue();
    EXPECT_EQ(deferred.count(), 0);
    EXPECT_EQ(deferred.GetGroup(DeferredMessageMatcher::BlockingQueue()).count(), 0);
}

TEST(ProgressionContexts, CanExitLivesOnOneEntityWhileSet) {
    TutorialContext tutorial;
    // The group is fetched and subscribed to before the flag is first set, so the very first
    // change is counted.
    auto& group = tutorial.GetGroup(TutorialMatcher::CanExit());
    // One counter for both directions: it goes to 1 when the flag is set and to 2 when it is
    // cleared. The repeated calls with an unchanged value must leave it alone.
    int events = 0;
    group.OnEntityAdded.Subscribe(
        [&](Platform::Ecs::GroupBase&, Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++events; });
    group.OnEntityRemoved.Subscribe(
        [&](Platform::Ecs::GroupBase&, Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++events; });

    tutorial.isCanExit(true);
    // The second call finds a holder and creates nothing, which the entity count and the event
    // count of 1 both confirm.
    tutorial.isCanExit(true);
    EXPECT_EQ(tutorial.count(), 1);
    EXPECT_EQ(events, 1);
    TutorialEntity* holder = tutorial.canExitEntity();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isCanExit());

    tutorial.isCanExit(false);
    // Clearing the flag destroys the entity that carried it, and the getter then returns null
    // without throwing. A holder pointer taken earlier must not be used after this.
    EXPECT_EQ(tutorial.canExitEntity(), nullptr);
    EXPECT_FALSE(tutorial.isCanExit());
    EXPECT_EQ(tutorial.count(), 0);
    EXPECT_EQ(events, 2);

    // Clearing an absent flag is allowed and must neither fire an event nor create an entity.
    tutorial.isCanExit(false);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(tutorial.count(), 0);
}

TEST(ProgressionContexts, IsCurrentTrueKeepsTheCurrentMessage) {
    DeferredMessageContext deferred;
    DeferredMessageEntity* message = deferred.CreateEntity();
    message->AddType(Ecs::DeferredMessage::EDeferredMessageType::Popup);
    // Flagged on the entity itself. The context call that follows has to find this holder;
    // creating a second one would raise the count to 2 and lose the link to the message.
    message->isCurrent(true);
    deferred.isCurrent(true);
    EXPECT_EQ(deferred.count(), 1);
    EXPECT_EQ(deferred.currentEntity(), message);
    EXPECT_TRUE(message->hasType());

    // Switching it off through the context destroys the message with all it carries.
    deferred.isCurrent(false);
    EXPECT_EQ(deferred.count(), 0);
    EXPECT_EQ(deferred.currentEntity(), nullptr);
}

TEST(ProgressionContexts, TutorialCurrentIsTheSharedDeferredMessageFlag) {
    TutorialContext tutorial;
    TutorialEntity* step = tutorial.CreateEntity();
    step->isCurrent(true);
    EXPECT_EQ(tutorial.currentEntity(), step);
    // The flag is cleared through the shared interface, the way a system that knows no concrete
    // context would do it. The context getter has to notice the change all the same.
    Ecs::DeferredMessage::ICurrentEntity& shared = *step;
    shared.isCurrent(false);
    EXPECT_EQ(tutorial.currentEntity(), nullptr);
    EXPECT_EQ(tutorial.count(), 1); // an entity flag, not the context helper: the entity stays
}

// ---- entity indices ------------------------------------------------------------------------

// A plain index gives a set: its order is not part of the contract.
std::vector<QuestEntity*> Sorted(std::vector<QuestEntity*> entities) {
    // Works on its own copy and orders by address. The resulting order means nothing in itself; it
    // merely makes two lists of the same entities compare equal, while a duplicate or a missing
    // entity still shows.
    std::sort(entities.begin(), entities.end());
    return entities;
}

TEST_F(QuestContextTest, ConditionOwnerGivesExactlyAQuestsConditions) {
    MakeQuest("Quest.1");
    MakeQuest("Quest.2");
    QuestEntity* a = MakeCondition("Quest.1", "Kill.Wolf");
    QuestEntity* b = MakeCondition("Quest.1", "Craft.Axe");
    // No quest named Quest.3 exists here. The owner is just a key value, and the condition is
    // filed under it without a matching quest.
    QuestEntity* other = MakeCondition("Quest.3", "Kill.Wolf");

    // Kept as a reference on purpose of the checks below: the same object is read again after the
    // replace and the destroy, and has to show the new contents without another lookup.
    const auto& conditions = GetEntitiesWithConditionOwner(context, QuestId("Quest.1"));
    EXPECT_EQ(Sorted(conditions.ToVector()), Sorted({a, b}));
    // A quest without conditions yields an empty result, not an error, and the quest entity itself
    // is not counted among its conditions.
    EXPECT_TRUE(GetEntitiesWithConditionOwner(context, QuestId("Quest.2")).Empty());

    // The index follows replace and destroy.
    other->ReplaceConditionOwner(QuestId("Quest.1"));
    // The replace moves the condition from the key Quest.3 to Quest.1, which now holds a, b and
    // other. Destroying a then leaves two.
    EXPECT_EQ(conditions.Count(), 3);
    a->Destroy();
    EXPECT_EQ(Sorted(conditions.ToVector()), Sorted({b, other}));
    // The key Kill.Wolf was shared by a and other, so the destroyed entity has to leave this
    // second index as well.
    EXPECT_EQ(GetEntitiesWithKey(context, "Kill.Wolf").ToVector(), std::vector<QuestEntity*>{other});
}

TEST_F(QuestContextTest, AQuestIdIsFiledOnce) {
    QuestEntity* first = MakeQuest("Quest.1");
    QuestEntity* second = context.CreateEntity();
    // The id index accepts one entity for each key, so the error comes from the add itself and not
    // from a later lookup. The lookup still returns the first holder.
    EXPECT_THROW(second->AddQuestId(QuestId("Quest.1")), Platform::Exception);
    EXPECT_EQ(GetEntityWithQuestId(context, QuestId("Quest.1")), first);
    // An id that was not filed gives null, so callers have to check the result before using it.
    EXPECT_EQ(GetEntityWithQuestId(context, QuestId("Quest.2")), nullptr);
}

TEST_F(QuestContextTest, QuestTypeIndexKeysByValue) {
    QuestEntity* npc = MakeQuest("Quest.1");
    npc->AddQuestType(EQuestType::Npc);
    MakeQuest("Quest.2")->AddQuestType(EQuestType::Daily);
    EXPECT_EQ(GetEntitiesWithQuestType(context, EQuestType::Npc).ToVector(), std::vector<QuestEntity*>{npc});
    // The replace has to take the entity out of the old key; otherwise a lookup for Npc would
    // still return a Radio quest.
    npc->ReplaceQuestType(EQuestType::Radio);
    EXPECT_TRUE(GetEntitiesWithQuestType(context, EQuestType::Npc).Empty());
}

TEST(ProgressionContexts, AnOfferIdIsFiledOnce) {
    DeferredMessageContext deferred;
    // This context is built without the fixture, so the test sets up the indices itself, before
    // any entity is filed or looked up.
    deferred.InitializeEntityIndices();
    DeferredMessageEntity* first = deferred.CreateEntity();
    first->AddOfferId(TradeImplementation::Assets::OfferId("Offer.Pet"));
    DeferredMessageEntity* second = deferred.CreateEntity();
    EXPECT_THROW(second->AddOfferId(TradeImplementation::Assets::OfferId("Offer.Pet")), Platform::Exception);
    EXPECT_EQ(GetEntityWithOfferId(deferred, TradeImplementation::Assets::OfferId("Offer.Pet")), first);

    // Types may repeat, unlike offer ids: both messages appear under Shop. The second one remains
    // usable after its failed AddOfferId.
    first->AddType(Ecs::DeferredMessage::EDeferredMessageType::Shop);
    second->AddType(Ecs::DeferredMessage::EDeferredMessageType::Shop);
    EXPECT_EQ(GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::Shop).Count(), 2);
}

TEST(ProgressionContexts, AnEndedStepIsNoLongerFoundByName) {
    TutorialContext tutorial;
    tutorial.InitializeEntityIndices();
    TutorialEntity* step = tutorial.CreateEntity();
    // The entity has no name or id yet, so these replace calls act as adds and file the step in
    // both indices.
    step->ReplaceName("Tutorial.Search.Wood");
    step->ReplaceId(InstanceId(3));
    step->ReplaceLootSearchCurrent(0, std::nullopt);
    EXPECT_EQ(GetEntityWithName(tutorial, "Tutorial.Search.Wood"), step);
    EXPECT_EQ(GetEntityWithId(tutorial, InstanceId(3)), step);
    EXPECT_FALSE(step->lootSearchCurrent().Ingredients.has_value());

    // Flagging the step leaves the entity in place; taking off the name and the id is what clears
    // the two lookups. Both keys are then free, so a later step could use them again.
    step->isDestroyed(true);
    step->RemoveName();
    step->RemoveId();
    EXPECT_EQ(GetEntityWithName(tutorial, "Tutorial.Search.Wood"), nullptr);
    EXPECT_EQ(GetEntityWithId(tutorial, InstanceId(3)), nullptr);
    // The component was not added in this test, so the Try form reports false.
    // RemoveTargetContainers in its place would be expected to throw, following the pattern
    // checked on Quest.
    EXPECT_FALSE(step->TryRemoveTargetContainers());
    EXPECT_EQ(tutorial.count(), 1); // nothing in this context destroys flagged entities
}

// ---- texts and conversions -----------------------------------------------------------------

struct TextRow {
    // Shared ownership also lets the rows be written as a braced list: a vector copies its
    // elements out of an initializer list, which a unique_ptr would not allow.
    std::shared_ptr<Platform::Ecs::IComponent> component;
    std::string text;
};

// Held as the interface from the first: a std::make_shared<T> per class would be control-block
// code of its own for each of the rows' classes.
template <typename T>
std::shared_ptr<Platform::Ecs::IComponent> Make() {
    // The object is deleted through the interface pointer, so IComponent needs a virtual
    // destructor. The parentheses after T value-initialize it, which gives plain fields without an
    // initializer a zero instead of garbage.
    return std::shared_ptr<Platform::Ecs::IComponent>(static_cast<Platform::Ecs::IComponent*>(new T()));
}
// Chosen when a fill function is passed. The concrete pointer is kept beside the owning one
// because the fields are not reachable through the interface.
template <typename T, typename TFill>
std::shared_ptr<Platform::Ecs::IComponent> Make(TFill fill) {
    T* component = new T();
    // Ownership is taken before fill runs, so an exception from the fill function does not leak
    // the component.
    std::shared_ptr<Platform::Ecs::IComponent> held(static_cast<Platform::Ecs::IComponent*>(component));
    fill(*component);
    return held;
}

void ExpectTexts(const std::vector<TextRow>& rows) {
    for (const TextRow& row : rows) {
        const Platform::Ecs::IComponent& component = *row.component;
        // The typeid of a reference to a polymorphic object gives its dynamic class, so a failing
        // row names its own component and not the interface.
        EXPECT_EQ(component.ToString(""), row.text) << typeid(component).name();
    }
}

TEST(ProgressionContexts, QuestTexts) {
    using namespace Ecs::Quests;
    // The texts come in several forms: a bare name, a name with an Is prefix, a name with the
    // value in brackets, or the value alone. They cannot be derived from the class name: Image
    // prints as Sprite and QuestClaimer as Claimer. Copy the text a component really prints when
    // adding a row.
    ExpectTexts({
        {Make<AddedBlockUpdateLocationsComponent>(), "IsAddedBlockUpdateLocations"},
        {Make<AdditionalValueComponent>([](auto& c) { c.Value = "Wood"; }), "AdditionalKey[Wood]"},
        {Make<BaseStepComponent>(), "IsBaseStep"},
        {Make<BlockedUpdateLocationsComponent>([](auto& c) {
             // The text gives the number of locations and not their names, hence 2 for A and B.
             c.List = {Plan::LocationId("A"), Plan::LocationId("B")};
         }),
         "BlockedUpdateLocations[2]"},
        {Make<CompleteEventComponent>([](auto& c) { c.Value = "Script.End"; }), "CompleteEvent[Script.End]"},
        {Make<ConditionComponent>([](auto& c) { c.Type = EQuestCondition::DonateResources; }), "DonateResources"},
        {Make<ConditionOwnerComponent>([](auto& c) { c.Quest = QuestId("Quest.1"); }), "Value"},
        {Make<CurrencyRewardComponent>(), "CurrencyReward"},
        {Make<DemandComponent>(), "Demand"},
        {Make<HiddenComponent>(), "Hidden"},
        {Make<Ecs::Incidents::IncidentComponent>([](auto& c) { c.Id = Ecs::Incidents::IncidentId("Nest.1"); }),
         "Incident[Nest.1]"},
        {Make<ImageComponent>([](auto& c) { c.Value = "Icon.Axe"; }), "Sprite[Icon.Axe]"},
        {Make<KeyComponent>([](auto& c) { c.Value = "Kill.Wolf"; }), "Key[Kill.Wolf]"},
        {Make<LocalizationComponent>([](auto& c) { c.Key = "Quest.1"; }), "Localization[Quest.1]"},
        {Make<NewComponent>(), "IsNew"},
        {Make<QuestClaimerComponent>([](auto& c) { c.Value = "Npc.Trader"; }), "Claimer[Npc.Trader]"},
        {Make<QuestIdComponent>([](auto& c) { c.Value = QuestId("Quest.7"); }), "Quest.7"},
        {Make<QuestTypeComponent>([](auto& c) { c.Type = EQuestType::Incident; }), "QuestType[Incident]"},
        {Make<ReadyToComplete>(), "ReadyToComplete"},
        {Make<StartEventComponent>([](auto& c) { c.Value = "Script.Start"; }), "StartEvent[Script.Start]"},
        {Make<UiTargetsComponent>([](auto& c) {
             // Again the count is printed: three paths give 3, even though one of them is nested
             // under another.
             c.Value = {"Root.Hud", "Root.Hud.Map", "Root.Map"};
         }),
         "UiTargets[3]"},
        {Make<UpdateEventComponent>([](auto& c) { c.Value = "Script.Tick"; }), "UpdateEvent[Script.Tick]"},
        {Make<ValueKeyComponent>([](auto& c) { c.Type = Zelk::Statistics::EValueKey::Average; }), "Average"},
        {Make<Ecs::Views::ActiveComponent>(), "IsActive"},
        {Make<Ecs::Views::VisibleComponent>(), "IsVisible"},
    });
}

TEST(ProgressionContexts, DeferredMessageTexts) {
    using namespace Ecs::DeferredMessage;
    // Components made without a fill function keep their default values and still have to print.
    // The two filled Type rows use different enum values, so a fixed text could not pass both.
    ExpectTexts({
        {Make<AlertDataComponent>(), "AlertData"},
        {Make<AutoOpenComponent>(), "AutoOpen"},
        {Make<BackpackOfferComponent>([](auto& c) { c.OpenFrom = Ui::Offers::EBackpackOfferOpenType::NoSlotsOffer; }),
         "BackpackOffer[NoSlotsOffer]"},
        {Make<BlockingQueueComponent>(), "BlockingQueue"},
        {Make<CallbackComponent>(), "Callback"},
        {Make<CurrentComponent>(), "Current"},
        {Make<HelpMessageComponent>([](auto& c) { c.Type = Ecs::Shared::EHelpMessageType::StealthAttack; }),
         "HelpMessage[StealthAttack]"},
        {Make<KillerComponent>([](auto& c) { c.Value = "Bandit"; }), "Killer[Bandit]"},
        {Make<MutantAttackComponent>(), "MutantAttack"},
        {Make<PausedCompletelyComponent>(), "PausedComplete"},
        {Make<ProductCategoryComponent>([](auto& c) { c.Value = Trade::EProductCategory::ChestVip; }),
         "ProductCategory[ChestVip]"},
        {Make<ProductComponent>([](auto& c) { c.Id = Trade::ProductId("Product.Coins"); }), "Product[Product.Coins]"},
        {Make<QueueComponent>(), "Queue"},
        {Make<SoundComponent>([](auto& c) { c.Value = Audio::SoundId::None(); }), "Sound[None]"},
        {Make<StationComponent>([](auto& c) { c.Id = Stations::StationId("Station.Radio"); }),
         "Station[Station.Radio]"},
        {Make<TypeComponent>([](auto& c) { c.Value = EDeferredMessageType::StationAdditionalSlotWindow; }),
         "Type[StationAdditionalSlotWindow]"},
        {Make<TypeComponent>([](auto& c) { c.Value = EDeferredMessageType::Offer; }), "Type[Offer]"},
        {Make<WindowTypeComponent>(), "WindowType"},
    });
}

TEST(ProgressionContexts, TutorialTexts) {
    using namespace Ecs::Tutorial;
    // An instance id prints with a leading hash sign, so 12 becomes #12. The name prints as it is,
    // without brackets, and the containers need no contents because just their number appears.
    ExpectTexts({
        {Make<CanExitComponent>(), "CanExit"},
        {Make<Ecs::IdComponent>([](auto& c) { c.Value = InstanceId(12); }), "Id[#12]"},
        {Make<Ecs::NameComponent>([](auto& c) { c.Value = "Tutorial.Search.Wood"; }), "Tutorial.Search.Wood"},
        {Make<FsmStateComponent>(), "FsmState"},
        {Make<LootSearchCurrentComponent>(), "LootSearchCurrent"},
        {Make<StepStateComponent>(), "StepState"},
        {Make<TargetActionComponent>(), "TargetActions"},
        {Make<TargetContainersComponent>([](auto& c) { c.Containers.resize(2); }), "TargetContainers:[2]"},
        {Make<TargetStructureComponent>(), "CurrentStructureAction"},
    });
}

TEST(ProgressionContexts, IsQuestOverEveryType) {
    const struct {
        // The answers overlap. Npc and Incident count as quests and also answer to their own
        // check, while Blueprint is the one listed type for which IsQuest is false.
        EQuestType type;
        bool quest, blueprint, npc, incident;
    } rows[] = {
        {EQuestType::Regular, true, false, false, false}, {EQuestType::Daily, true, false, false, false},
        {EQuestType::Npc, true, false, true, false},      {EQuestType::Blueprint, false, true, false, false},
        {EQuestType::Radio, true, false, false, false},   {EQuestType::Incident, true, false, false, true},
    };
    for (const auto& row : rows) {
        Ecs::Quests::QuestTypeComponent component;
        // Set before the trace line, because the trace takes its text from the component and would
        // otherwise name the wrong type.
        component.Type = row.type;
        SCOPED_TRACE(component.ToString(""));
        EXPECT_EQ(component.IsQuest(), row.quest);
        EXPECT_EQ(component.IsBlueprint(), row.blueprint);
        EXPECT_EQ(component.IsNpc(), row.npc);
        EXPECT_EQ(component.IsIncident(), row.incident);
    }

    Ecs::Quests::QuestTypeComponent unknown;
    // A number outside the six types above. Printing tolerates it and falls back to the digits,
    // whereas IsQuest refuses to guess and throws, so a new enum value has to be given an answer
    // there.
    unknown.Type = static_cast<EQuestType>(7);
    EXPECT_EQ(unknown.ToString(""), "QuestType[7]");
    try {
        (void)unknown.IsQuest();
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), "No type for 7");
    }
}

TEST(ProgressionContexts, ComponentsConvertToTheirValue) {
    using namespace Ecs::Quests;
    QuestIdComponent questId;
    questId.Value = QuestId("Quest.1");
    ConditionOwnerComponent owner;
    owner.Quest = QuestId("Quest.2");
    ConditionComponent condition;
    condition.Type = EQuestCondition::Room;
    DemandComponent demand;
    demand.Value = 12.5;
    StartValueComponent start;
    start.Value = 2.0;
    CurrencyRewardComponent currency;
    currency.List = {Trade::Currency{Trade::TradeItemId("Coins"), 30}};
    UiTargetsComponent targets;
    targets.Value = {"Root.Hud"};
    // The casts go through the conversion operators of the components, so a component can stand
    // where its value is expected. Classes, vectors and strings are requested as const references,
    // enums and numbers by value.
    EXPECT_EQ(static_cast<const QuestId&>(questId), QuestId("Quest.1"));
    EXPECT_EQ(static_cast<const QuestId&>(owner), QuestId("Quest.2"));
    EXPECT_EQ(static_cast<EQuestCondition>(condition), EQuestCondition::Room);
    EXPECT_EQ(static_cast<double>(demand), 12.5);
    EXPECT_EQ(static_cast<double>(start), 2.0);
    EXPECT_EQ(static_cast<const std::vector<Trade::Currency>&>(currency).front().Quantity, 30);
    EXPECT_EQ(static_cast<const std::vector<std::string>&>(targets), std::vector<std::string>{"Root.Hud"});

    // The limit is inclusive: 0.999 is not active, 1.0 is, and 1.5 shows that going past the goal
    // keeps it active. The stored value is not cut back to 1.
    const struct {
        double value;
        bool active;
    } progress[] = {{0.0, false}, {0.999, false}, {1.0, true}, {1.5, true}};
    for (const auto& row : progress) {
        ProgressComponent component;
        component.Value = row.value;
        EXPECT_EQ(static_cast<double>(component), row.value);
        EXPECT_EQ(component.IsActive(), row.active) << row.value;
    }

    using namespace Ecs::DeferredMessage;
    // From here on the names of both namespaces are visible, so an unqualified class name that
    // exists in both would be ambiguous in the rest of this function.
    QueueComponent queue;
    queue.List = {InstanceId(1), InstanceId(2)};
    BlockingQueueComponent blocking;
    blocking.List = {InstanceId(3)};
    TypeComponent type;
    type.Value = EDeferredMessageType::ChestOffer;
    EXPECT_EQ(static_cast<const std::vector<InstanceId>&>(queue).size(), 2u);
    EXPECT_EQ(static_cast<const std::vector<InstanceId>&>(blocking).front(), InstanceId(3));
    EXPECT_EQ(static_cast<EDeferredMessageType>(type), EDeferredMessageType::ChestOffer);
}

TEST(ProgressionContexts, MessageRecordsAreHeldByReference) {
    DeferredMessageContext deferred;
    DeferredMessageEntity* message = deferred.CreateEntity();
    auto data = std::make_shared<Ecs::DeferredMessage::OpenNeedCraftItemData>();
    message->AddOpenNeedCraftItemData(data);
    // Changed after the add, through the test's own pointer. The component holds the same record,
    // so it reads 3; whoever keeps the pointer can alter a message that is already waiting.
    data->Count = 3;
    EXPECT_EQ(message->openNeedCraftItemData().Value->Count, 3);

    DeferredMessageEntity* seen = nullptr;
    // The callback receives the entity as its argument, and the caller supplies it. It captures a
    // local by reference, so it must not be called after this test returns.
    message->AddCallback([&](DeferredMessageEntity* entity) { seen = entity; });
    message->callback().Value(message);
    EXPECT_EQ(seen, message);

    // An empty local type is enough, because the key identifies a window by its type and no window
    // object is created.
    struct SomeWindow {};
    message->AddWindowType(Ui::WindowTypeKey::Of<SomeWindow>());
    EXPECT_TRUE(message->windowType().Value.Is<SomeWindow>());
    // A key built without a type is empty, which is a valid state to be asked about.
    EXPECT_TRUE(Ui::WindowTypeKey().IsEmpty());
}

} // namespace
