// The Dudero context: its component order, the unique-element helpers, the accessor pattern on
// one data and one flag component, the texts components print and their small members.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/RectTransform.h"

#include "ecs/Dudero/DuderoMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "support/ecs/EventCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace {

using Platform::Vector3;

// The component names in index order, as the catalogue lists them.
const std::vector<std::string> kOrder = {"BuildingId",
                                         "AdvertiseElement",
                                         "BeforePointerDown",
                                         "BlockHint",
                                         "BlockPointAt",
                                         "BlockQuestUiPath",
                                         "BlueprintButton",
                                         "BlueprintButtons",
                                         "BlueprintId",
                                         "Boolean",
                                         "BranchId",
                                         "ButtonAnimation",
                                         "ButtonAnimationId",
                                         "ButtonStyle",
                                         "Clicked",
                                         "CloseCurrentWindow",
                                         "Color",
                                         "ColorId",
                                         "ColorList",
                                         "CompositeDisposable",
                                         "ContainerCellType",
                                         "DragAndDropDestination",
                                         "DragAndDropSource",
                                         "DropboxId",
                                         "Elements",
                                         "EventProperty",
                                         "Flag",
                                         "Float",
                                         "FloatRange",
                                         "GenericObject",
                                         "Highlight",
                                         "Hint",
                                         "HintType",
                                         "Horizontal",
                                         "Index",
                                         "Interactable",
                                         "IntRange",
                                         "ItemInstanceId",
                                         "Joint",
                                         "Label",
                                         "LinkContainer",
                                         "LinkStructure",
                                         "LocalizationFormat",
                                         "LocalizationId",
                                         "LocalizationKey",
                                         "LocalizationValue",
                                         "Mark",
                                         "MutationId",
                                         "NeedBuySubscription",
                                         "Notification",
                                         "ObsoleteLabel",
                                         "OnActiveChangedListener",
                                         "OnBooleanChangedListener",
                                         "OnBooleanSubscribers",
                                         "OnBuildingIdChangedListener",
                                         "OnButtonStyleChangedListener",
                                         "OnChangeSubscribers",
                                         "OnClickedSubscribers",
                                         "OnColorChangedListener",
                                         "OnColorListChangedListener",
                                         "OnColorValueChangedListener",
                                         "OnElementsChangedListener",
                                         "OnFlagChangedListener",
                                         "OnFloatChangedListener",
                                         "OnFloatRangeChangedListener",
                                         "OnGenericObjectChangedListener",
                                         "OnGradeChangedListener",
                                         "OnIconChangedListener",
                                         "OnIndexChangedListener",
                                         "OnInteractableChangedListener",
                                         "OnIntRangeChangedListener",
                                         "OnLabelChangedListener",
                                         "OnLevelChangedListener",
                                         "OnLocalizationValueChangedListener",
                                         "OnMarkChangedListener",
                                         "OnMutationIdChangedListener",
                                         "OnNotificationChangedListener",
                                         "OnPurchaseMethodChangedListener",
                                         "OnSelectedChangedListener",
                                         "OnSoundIdChangedListener",
                                         "OnStringChangedListener",
                                         "OnStringListChangedListener",
                                         "OnTextInputSubscribers",
                                         "OnTimeChangedListener",
                                         "OnTouchSubscribers",
                                         "OnVectorChangedListener",
                                         "OnVectorSubscribers",
                                         "OnVisibleChangedListener",
                                         "PathList",
                                         "PointAt",
                                         "PointerDown",
                                         "PointerType",
                                         "PointerUp",
                                         "PopupBlockType",
                                         "PurchaseMethod",
                                         "PurchaseOverlay",
                                         "Quadrant",
                                         "QuestIdValue",
                                         "QuestType",
                                         "RectTransform",
                                         "Reference",
                                         "RewardItemsView",
                                         "Scale",
                                         "SceneArrow",
                                         "SceneArrowList",
                                         "SceneArrowTarget",
                                         "ScenePath",
                                         "Selectable",
                                         "Selected",
                                         "ShowHint",
                                         "StationId",
                                         "String",
                                         "StringList",
                                         "TargetName",
                                         "Time",
                                         "Timer",
                                         "TouchEvents",
                                         "TransformData",
                                         "UiContainer",
                                         "UiElement",
                                         "UiMessagePanelRoot",
                                         "UiPath",
                                         "UiRoot",
                                         "UiScene",
                                         "UiType",
                                         "Vector",
                                         "WorldPosition",
                                         "Sound",
                                         "Destroyed",
                                         "Level",
                                         "Id",
                                         "ProductAlias",
                                         "Name",
                                         "ProductId",
                                         "CellId",
                                         "Changed",
                                         "ContainerId",
                                         "Empty",
                                         "Grade",
                                         "ItemId",
                                         "Blocked",
                                         "Icon",
                                         "IconId",
                                         "InstanceId",
                                         "Parent",
                                         "Timestamp",
                                         "Active",
                                         "Visible",
                                         "OnTweenComplete",
                                         "Tween",
                                         "TweenCurves",
                                         "TweenTarget",
                                         "TweenTime"};

using Support::Ecs::EventCounter;

// Gives each TEST_F a new Dudero context with its indices already built, so entity counts start at
// zero and the GetEntityWith look-ups work. Tests written with plain TEST build a context of their
// own or need none.
class DuderoContextTest : public ::testing::Test {
protected:
    DuderoContextTest() { dudero.InitializeEntityIndices(); }

    DuderoContext dudero;
};

// Code that only knows the shared interfaces, whatever the context.
void Show(Ecs::Views::IVisibleEntity& entity) { entity.isVisible(true); }

// Checked at compile time: the entity has to derive from these interfaces, or code such as Show,
// which takes an interface reference, could not accept it.
static_assert(std::is_base_of_v<Ecs::Views::IActiveEntity, DuderoEntity>);
static_assert(std::is_base_of_v<Ecs::INameEntity, DuderoEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::IParentEntity, DuderoEntity>);
static_assert(std::is_base_of_v<Ecs::Duderos::IBooleanEntity, DuderoEntity>);
static_assert(std::is_base_of_v<Ecs::Storekeeper::IGradeEntity, DuderoEntity>);

// A component's index is its position in kOrder, so inserting a name in the middle moves all the
// later ones. The name list is compared whole; the types are spot-checked at the ends and at
// places where the order is less obvious.
TEST_F(DuderoContextTest, ComponentsStandInTheirIndexOrder) {
    EXPECT_EQ(DuderoComponentsLookup::TotalComponents, 153);
    EXPECT_EQ(DuderoComponentsLookup::componentNames(), kOrder);
    // The loop below indexes into this list with numbers up to 152, so its size has to be certain
    // first.
    ASSERT_EQ(DuderoComponentsLookup::componentTypes().size(), 153u);

    // type is a reference because std::type_info cannot be copied. index comes from the lookup
    // constant and expected is the literal number, so a shifted constant is caught even if the
    // type list has shifted with it.
    struct Case {
        int index;
        int expected;
        const std::type_info& type;
    };
    const Case cases[] = {
        {DuderoComponentsLookup::BuildingId, 0, typeid(Ecs::Building::BuildingIdComponent)},
        {DuderoComponentsLookup::AdvertiseElement, 1, typeid(Ecs::Duderos::AdvertiseElementComponent)},
        {DuderoComponentsLookup::Interactable, 35, typeid(Ecs::Duderos::InteractableComponent)},
        {DuderoComponentsLookup::IntRange, 36, typeid(Ecs::Duderos::IntRangeComponent)},
        {DuderoComponentsLookup::WorldPosition, 126, typeid(Ecs::Duderos::WorldPositionComponent)},
        {DuderoComponentsLookup::Sound, 127, typeid(Ecs::DeferredMessage::SoundComponent)},
        {DuderoComponentsLookup::Id, 130, typeid(Ecs::IdComponent)},
        {DuderoComponentsLookup::Name, 132, typeid(Ecs::NameComponent)},
        {DuderoComponentsLookup::Active, 146, typeid(Ecs::Views::ActiveComponent)},
        {DuderoComponentsLookup::Visible, 147, typeid(Ecs::Views::VisibleComponent)},
        {DuderoComponentsLookup::TweenTime, 152, typeid(Ui::Radio::TweenTime)},
    };
    // Interactable at 35 comes before IntRange at 36, an order that ignores letter case; a plain
    // character comparison would put the capital R first. From Sound at 127 on, the names no
    // longer follow the alphabet.
    for (const Case& c : cases) {
        EXPECT_EQ(c.index, c.expected) << c.type.name();
        // The list holds pointers, and dereferencing them makes == compare the types themselves
        // instead of the addresses of their descriptions.
        EXPECT_EQ(*DuderoComponentsLookup::componentTypes()[static_cast<std::size_t>(c.expected)], c.type);
    }

    EXPECT_EQ(dudero.totalComponents(), 153);
    EXPECT_EQ(dudero.contextInfo().name, "Dudero");
    EXPECT_EQ(std::string(DuderoAttribute::name), "Dudero");
    EXPECT_EQ(dudero.CreateEntity()->creationIndex(), 0);
}

// Remove takes out the first point with the given priority, keeps the order of the others and
// tells whether it found one. From {100 a, 200 b, 100 c}, removing 100 leaves {200 b, 100 c};
// removing 100 again leaves {200 b}.
TEST(DuderoComponents, SceneArrowListRemovesTheFirstRequestOfAPriority) {
    const Vector3 a(1.0f, 0.0f, 0.0f);
    const Vector3 b(2.0f, 0.0f, 0.0f);
    const Vector3 c(3.0f, 0.0f, 0.0f);
    using List = std::vector<Ecs::Duderos::PriorityPoint>;
    // removes is applied in turn to the same list, and lastResult is what the final call returns,
    // not a summary of all calls.
    struct Case {
        const char* name;
        List before;
        std::vector<int> removes;
        bool lastResult;
        List after;
    };
    const Case cases[] = {
        {"first of two", {{100, a}, {200, b}, {100, c}}, {100}, true, {{200, b}, {100, c}}},
        {"both in turn", {{100, a}, {200, b}, {100, c}}, {100, 100}, true, {{200, b}}},
        {"none has it", {{100, a}, {200, b}, {100, c}}, {300}, false, {{100, a}, {200, b}, {100, c}}},
        {"empty", {}, {100}, false, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Ecs::Duderos::SceneArrowListComponent list;
        list.List = k.before;
        bool result = false;
        // result is overwritten on each pass, so an earlier failed removal would show in the
        // remaining list and not here.
        for (int priority : k.removes) result = list.Remove(priority);
        EXPECT_EQ(result, k.lastResult);
        EXPECT_EQ(list.List, k.after);
    }
}

// Set refuses to work when a holder exists; Replace is the call for that situation, as the hint in
// the exception says. Each case runs the same function twice on one context, the second time
// expecting the exact message and hint.
TEST(DuderoUnique, SettingAUniqueDataComponentTwiceFailsAndLeavesTheContextAlone) {
    struct Case {
        const char* name;
        // Takes the context as a parameter and captures nothing, so one function can be run on a
        // new context for each case.
        std::function<void(DuderoContext&)> set;
        const char* message;
        const char* hint;
    };
    const Case cases[] = {
        {"PathList", [](DuderoContext& c) { c.SetPathList({}); },
         "Could not set PathList!\nDudero already has an entity with Ecs.Duderos.PathListComponent!",
         "You should check if the context already has a pathListEntity before setting it or use "
         "context.ReplacePathList()."},
        {"PurchaseOverlay", [](DuderoContext& c) { c.SetPurchaseOverlay(true); },
         "Could not set PurchaseOverlay!\nDudero already has an entity with Ecs.Duderos.PurchaseOverlayComponent!",
         "You should check if the context already has a purchaseOverlayEntity before setting it or use "
         "context.ReplacePurchaseOverlay()."},
        {"SceneArrow", [](DuderoContext& c) { c.SetSceneArrow(true, Vector3(1.0f, 2.0f, 3.0f)); },
         "Could not set SceneArrow!\nDudero already has an entity with Ecs.Duderos.SceneArrowComponent!",
         "You should check if the context already has a sceneArrowEntity before setting it or use "
         "context.ReplaceSceneArrow()."},
        {"SceneArrowList",
         [](DuderoContext& c) {
             c.SetSceneArrowList({{100, Vector3()}});
         },
         "Could not set SceneArrowList!\nDudero already has an entity with Ecs.Duderos.SceneArrowListComponent!",
         "You should check if the context already has a sceneArrowListEntity before setting it or use "
         "context.ReplaceSceneArrowList()."},
        {"SceneArrowTarget",
         [](DuderoContext& c) { c.SetSceneArrowTarget(true, "Bunker", Ecs::Shared::EAddressType::Structure); },
         "Could not set SceneArrowTarget!\nDudero already has an entity with "
         "Ecs.Duderos.SceneArrowTargetComponent!",
         "You should check if the context already has a sceneArrowTargetEntity before setting it or use "
         "context.ReplaceSceneArrowTarget()."},
        {"UiPath",
         [](DuderoContext& c) {
             c.SetUiPath({"Root.Hud", "Root.Hud.Map"});
         },
         "Could not set UiPath!\nDudero already has an entity with Ecs.Duderos.UiPathComponent!",
         "You should check if the context already has a uiPathEntity before setting it or use "
         "context.ReplaceUiPath()."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A context per case keeps the counts independent: one holder after the first Set. Indices
        // are not built, as nothing here looks an entity up by key.
        DuderoContext context;
        c.set(context);
        ASSERT_EQ(context.count(), 1);
        // A try block is used instead of EXPECT_THROW because both the message and the hint of the
        // caught exception are compared. ADD_FAILURE covers the path on which nothing is thrown.
        try {
            c.set(context);
            ADD_FAILURE() << "the second set did not fail";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_EQ(error.Hint(), c.hint);
        }
        // The check for an existing holder has to come before a new entity is made. If it came
        // after, the failed Set would leave a second entity behind and the count would be 2.
        EXPECT_EQ(context.count(), 1);
    }
}

// Replace on the context creates the holder entity when there is none and afterwards keeps writing
// to that same entity. Code may therefore hold on to the entity across replaces, though not across
// a remove, which destroys it.
TEST_F(DuderoContextTest, ReplacingAUniqueDataComponentCreatesItsHolderOnce) {
    EXPECT_FALSE(dudero.hasUiPath());
    dudero.ReplaceUiPath({"Root.Hud"});
    DuderoEntity* holder = dudero.uiPathEntity();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(dudero.uiPath().Value, std::vector<std::string>{"Root.Hud"});

    dudero.ReplaceUiPath({"Root.Hud", "Root.Hud.Map"});
    EXPECT_EQ(dudero.uiPathEntity(), holder);
    EXPECT_EQ(dudero.count(), 1);
    EXPECT_EQ(dudero.uiPath().Value.size(), 2u);

    dudero.ReplaceSceneArrowTarget(true, "Bunker", Ecs::Shared::EAddressType::Structure);
    EXPECT_EQ(dudero.sceneArrowTarget().Target, "Bunker");
    // Each unique component gets a holder of its own when it is set through the context: the path
    // and the arrow target make two entities.
    EXPECT_EQ(dudero.count(), 2);
}

// Removing through the context destroys the holder entity, not just the component. Whatever else
// the entity carries goes too, along with its index entries. To keep the rest, the component has
// to be removed on the entity itself.
TEST_F(DuderoContextTest, RemovingAUniqueComponentDestroysItsWholeHolder) {
    // The arrow's element carries more than the arrow.
    DuderoEntity* arrow = dudero.CreateEntity();
    arrow->AddName("Root.Scene.Arrow");
    arrow->AddSceneArrow(false, Vector3());
    // Puts a second unique component on the same entity. It is used below to show that removing
    // the arrow also takes the arrow list away from the context.
    arrow->AddSceneArrowList({});
    ASSERT_EQ(dudero.sceneArrowEntity(), arrow);
    dudero.RemoveSceneArrow();
    EXPECT_FALSE(arrow->isEnabled());
    EXPECT_FALSE(dudero.hasSceneArrowList());
    // The name has to be free again after the removal, since Name is a primary index and would
    // refuse a new element with the same name otherwise.
    EXPECT_EQ(GetEntityWithName(dudero, "Root.Scene.Arrow"), nullptr);

    // Clearing the root flag takes the root element with it.
    DuderoEntity* root = dudero.CreateEntity();
    root->AddName("Root");
    root->AddUiType(Ecs::Duderos::EUiType::Root);
    root->isUiRoot(true);
    ASSERT_EQ(dudero.uiRootEntity(), root);
    // This is the context's setter. Setting the same flag to false on the entity would clear the
    // flag and leave the element alive; here the element is destroyed, and both its Name entry and
    // its UiType entry go with it.
    dudero.isUiRoot(false);
    EXPECT_EQ(dudero.uiRootEntity(), nullptr);
    EXPECT_EQ(GetEntityWithName(dudero, "Root"), nullptr);
    EXPECT_TRUE(GetEntitiesWithUiType(dudero, Ecs::Duderos::EUiType::Root).Empty());
    EXPECT_EQ(dudero.count(), 0);
}

TEST_F(DuderoContextTest, UniqueFlagsMakeOneFlagOnlyEntity) {
    dudero.isBlockPointAt(false); // already so: nothing happens
    EXPECT_EQ(dudero.count(), 0);

    // The second call finds the flag already set and makes no further entity, so the count stays
    // at 1.
    dudero.isBlockPointAt(true);
    dudero.isBlockPointAt(true);
    EXPECT_EQ(dudero.count(), 1);
    ASSERT_NE(dudero.blockPointAtEntity(), nullptr);
    // The holder made by the setter carries the flag and nothing else: its list of component
    // indices has one entry.
    EXPECT_EQ(dudero.blockPointAtEntity()->GetComponentIndices(),
              std::vector<int>{DuderoComponentsLookup::BlockPointAt});
    EXPECT_TRUE(dudero.isBlockPointAt());

    dudero.isBlockPointAt(false);
    EXPECT_FALSE(dudero.isBlockPointAt());
    EXPECT_EQ(dudero.count(), 0);
}

// The three ways to ask differ when nothing is set: the entity getter returns null, while reading
// the value and removing it both throw. Code that is not sure has to test the entity or the
// has-method first.
TEST_F(DuderoContextTest, ReadingOrRemovingAMissingUniqueComponentThrows) {
    EXPECT_EQ(dudero.sceneArrowEntity(), nullptr);
    EXPECT_THROW(dudero.sceneArrow(), Platform::Exception);
    EXPECT_THROW(dudero.RemoveSceneArrow(), Platform::Exception);
    EXPECT_THROW(dudero.uiPath(), Platform::Exception);
    EXPECT_THROW(dudero.RemovePurchaseOverlay(), Platform::Exception);
    // The failed calls must not have created a holder along the way.
    EXPECT_EQ(dudero.count(), 0);

    // Two holders are the framework's single-entity error.
    dudero.CreateEntity()->AddSceneArrow(true, Vector3());
    dudero.CreateEntity()->AddSceneArrow(true, Vector3());
    // Adding the component directly on two entities is not refused at the time. The clash comes to
    // light when the context is asked for its single holder, which may be far from the code that
    // added the second one.
    EXPECT_THROW(dudero.sceneArrowEntity(), Platform::Exception);
}

// A replace is reported even when the value does not change, so systems that react through a
// collector run again. Code that wants to avoid this has to compare before it writes. Flags behave
// differently, as the next test shows.
TEST_F(DuderoContextTest, ReplacingWithTheHeldValueStillReachesACollector) {
    auto collector = dudero.CreateCollector(DuderoMatcher::Index());
    DuderoEntity* tab = dudero.CreateEntity();
    EventCounter events(*tab);

    // The entity has no Index yet, so this replace works as an add and is counted as added, not as
    // replaced.
    tab->ReplaceIndex(2);
    EXPECT_EQ(events.added, 1);
    EXPECT_EQ(collector->count(), 1);
    // Needed so that the count of 1 after the second replace comes from that replace and not from
    // the first.
    collector->ClearCollectedEntities();

    tab->ReplaceIndex(2);
    EXPECT_EQ(events.replaced, 1);
    EXPECT_EQ(collector->count(), 1);
    EXPECT_EQ(tab->index().Value, 2);

    // TryRemove returns whether there was something to remove. The second call finds nothing,
    // returns false and raises no event.
    EXPECT_TRUE(tab->TryRemoveIndex());
    EXPECT_FALSE(tab->TryRemoveIndex());
    EXPECT_EQ(events.removed, 1);
}

// A flag setter acts when the value changes: true adds the component, false removes it, and
// writing the current value does nothing. There is no replaced event for a flag, so a collector
// cannot be woken by setting it to true again.
TEST_F(DuderoContextTest, WritingAFlagsCurrentValueSignalsNothing) {
    DuderoEntity* tab = dudero.CreateEntity();
    EventCounter events(*tab);
    auto collector = dudero.CreateCollector(DuderoMatcher::Selected(), Platform::Ecs::GroupEvent::AddedOrRemoved);

    // A new entity has no flags, so false is already the current value and no removal may be
    // signalled.
    tab->isSelected(false);
    EXPECT_EQ(events.removed, 0);
    tab->isSelected(true);
    tab->isSelected(true);
    EXPECT_EQ(events.added, 1);
    EXPECT_EQ(events.replaced, 0);
    // The collector watches additions and removals alike, yet holds the entity once after two
    // writes of true.
    EXPECT_EQ(collector->count(), 1);
    tab->isSelected(false);
    EXPECT_EQ(events.removed, 1);

    // Every entity with a flag holds the flag's one shared object.
    DuderoEntity* other = dudero.CreateEntity();
    tab->isClicked(true);
    other->isClicked(true);
    // GetComponent gives pointers, so equality means one and the same object and not merely equal
    // contents. Data specific to an entity can therefore not be kept in a flag component.
    EXPECT_EQ(tab->GetComponent(DuderoComponentsLookup::Clicked), other->GetComponent(DuderoComponentsLookup::Clicked));
}

TEST_F(DuderoContextTest, MatchersAreCachedAndPrintByName) {
    // Compares addresses: repeated calls return the same matcher object instead of building a new
    // one.
    EXPECT_EQ(&DuderoMatcher::Index(), &DuderoMatcher::Index());
    EXPECT_EQ(DuderoMatcher::Index().ToString(), "AllOf(Index)");

    DuderoEntity* button = dudero.CreateEntity();
    button->AddName("Root.Hud.Button");
    button->isClicked(true);
    // AllOf is given matchers here and AnyOf is given component indices; both forms are accepted.
    // The groups are requested after the button was set up and still have to contain it, so a new
    // group picks up the entities that already match.
    auto& both = dudero.GetGroup(DuderoMatcher::AllOf({DuderoMatcher::Name(), DuderoMatcher::Clicked()}));
    auto& either =
        dudero.GetGroup(DuderoMatcher::AnyOf({DuderoComponentsLookup::Selected, DuderoComponentsLookup::Clicked}));
    EXPECT_EQ(both.count(), 1);
    EXPECT_EQ(either.count(), 1);
    // The groups are held by reference and follow the change. The button keeps its name but lacks
    // Clicked, so it leaves the first group; with neither Selected nor Clicked it leaves the
    // second as well.
    button->isClicked(false);
    EXPECT_EQ(both.count(), 0);
    EXPECT_EQ(either.count(), 0);
}

// Each case gives two entities the same key and expects the second add to throw. All cases share
// the fixture's context, which works because each one fills a different index.
TEST_F(DuderoContextTest, PrimaryIndicesRefuseASecondEntityUnderAKey) {
    struct Case {
        const char* name;
        std::function<void(DuderoEntity*)> add;
    };
    const Case cases[] = {
        {"Name", [](DuderoEntity* e) { e->AddName("Root.Hud"); }},
        {"Id", [](DuderoEntity* e) { e->AddId(InstanceId(7)); }},
        {"CellId", [](DuderoEntity* e) { e->AddCellId(Zelk::Storekeeper::CellId(3)); }},
        {"InstanceId", [](DuderoEntity* e) { e->AddInstanceId(41); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DuderoEntity* first = dudero.CreateEntity();
        c.add(first);
        EXPECT_THROW(c.add(dudero.CreateEntity()), Platform::Exception);
    }
    // The refused add must not have disturbed the first entry, so each key can still be found. Id
    // and InstanceId are separate indices: the first is keyed by an InstanceId value, here 7, the
    // second by a plain number, here 41.
    EXPECT_NE(GetEntityWithName(dudero, "Root.Hud"), nullptr);
    EXPECT_NE(GetEntityWithId(dudero, InstanceId(7)), nullptr);
    EXPECT_NE(GetEntityWithCellId(dudero, Zelk::Storekeeper::CellId(3)), nullptr);
    EXPECT_NE(GetEntityWithInstanceId(dudero, 41), nullptr);
}

// In contrast to the primary indices, two entities may share a key here, and the look-up returns
// them as a set.
TEST_F(DuderoContextTest, ManyValuedIndicesGiveEveryEntityWithTheKey) {
    DuderoEntity* a = dudero.CreateEntity();
    DuderoEntity* b = dudero.CreateEntity();
    for (DuderoEntity* e : {a, b}) {
        e->AddParent(InstanceId(1));
        e->AddUiType(Ecs::Duderos::EUiType::Button);
    }
    const auto& children = GetEntitiesWithParent(dudero, InstanceId(1));
    EXPECT_EQ(children.Count(), 2);
    EXPECT_TRUE(children.Contains(a) && children.Contains(b));
    EXPECT_EQ(GetEntitiesWithUiType(dudero, Ecs::Duderos::EUiType::Button).Count(), 2);

    // Replacing the key value moves the entity between sets: Button goes from two entities to one,
    // and b turns up under Label. Nothing has to be refiled by hand.
    b->ReplaceUiType(Ecs::Duderos::EUiType::Label);
    EXPECT_EQ(GetEntitiesWithUiType(dudero, Ecs::Duderos::EUiType::Button).Count(), 1);
    EXPECT_TRUE(GetEntitiesWithUiType(dudero, Ecs::Duderos::EUiType::Label).Contains(b));
}

// One entity is loaded with the components under test, then the text of each is compared with a
// fixed string. The texts are not unique and not the component names: Time and Timer both print
// "Time", BlockQuestUiPath prints "PointAt", Notification prints "Flag". A printed entity can
// therefore not be mapped back to its components by text alone.
TEST_F(DuderoContextTest, ComponentTexts) {
    using namespace Ecs::Duderos;
    DuderoEntity* e = dudero.CreateEntity();
    e->AddBuildingId(Ecs::Building::BuildingId("Workbench"));
    e->AddCellId(Zelk::Storekeeper::CellId(4));
    e->AddContainerId(Zelk::Storekeeper::ContainerId(100));
    e->AddItemId(Zelk::Storekeeper::ItemId("Knife"));
    e->isAdvertiseElement(true);
    e->isBlockHint(true);
    e->isBlockQuestUiPath(true);
    e->AddBlueprintButtons({InstanceId(1)});
    e->AddBlueprintId(Blueprints::BlueprintId("Axe"));
    e->AddBoolean(true);
    e->AddBranchId(Ecs::Umpire::BranchId("Body"));
    e->AddContainerCellType(Ui::Organizers::EContainerCellType::Coins5);
    e->isDragAndDropDestination(true);
    e->isDragAndDropSource(true);
    e->AddDropboxId(Ui::Dropboxes::DropboxId("Box.Gold"));
    e->AddEventProperty(nullptr);
    e->AddFloat(0.5f);
    e->AddHintType(EHintType::DropboxItemInfo);
    // Both parts show up in the text, the item inside and the number behind it:
    // InstanceId[InstanceOf(Axe)[7]].
    e->AddItemInstanceId(7, Zelk::Storekeeper::ItemId("Axe"));
    e->AddMark(true);
    e->AddMutationId(Ecs::Umpire::MutationId("Claws"));
    // Neither argument appears in the text, which is the fixed word "Flag".
    e->AddNotification(true, 3);
    e->AddObsoleteLabel("Find water", Ui::Styles::ETextType::Orange);
    // The listeners are added as null, which is enough because their components print fixed words.
    // Some of these words are shared: the listeners for Elements and GenericObject both print
    // "List".
    e->AddOnActiveChangedListener(nullptr);
    e->AddOnBooleanChangedListener(nullptr);
    e->AddOnBuildingIdChangedListener(nullptr);
    e->AddOnButtonStyleChangedListener(nullptr);
    e->AddOnColorChangedListener(nullptr);
    e->AddOnColorListChangedListener(nullptr);
    e->AddOnColorValueChangedListener(nullptr);
    e->AddOnElementsChangedListener(nullptr);
    e->AddOnFlagChangedListener(nullptr);
    e->AddOnFloatChangedListener(nullptr);
    e->AddOnFloatRangeChangedListener(nullptr);
    e->AddOnGenericObjectChangedListener(nullptr);
    e->AddOnGradeChangedListener(nullptr);
    e->AddOnIconChangedListener(nullptr);
    e->AddOnIndexChangedListener(nullptr);
    e->AddOnInteractableChangedListener(nullptr);
    e->AddOnIntRangeChangedListener(nullptr);
    e->AddOnLabelChangedListener(nullptr);
    e->AddOnLevelChangedListener(nullptr);
    e->AddOnLocalizationValueChangedListener(nullptr);
    e->AddOnMarkChangedListener(nullptr);
    e->AddOnMutationIdChangedListener(nullptr);
    e->AddOnNotificationChangedListener(nullptr);
    e->AddOnPurchaseMethodChangedListener(nullptr);
    e->AddOnSelectedChangedListener(nullptr);
    e->AddOnSoundIdChangedListener(nullptr);
    e->AddOnStringChangedListener(nullptr);
    e->AddOnStringListChangedListener(nullptr);
    e->AddOnTimeChangedListener(nullptr);
    e->AddOnVectorChangedListener(nullptr);
    e->AddOnVisibleChangedListener(nullptr);
    e->AddPointerType(EPointerType::Arrow);
    e->AddPopupBlockType(Ui::Popup::EPopupBlock::AdvertiseButtonWithIcon);
    e->AddPurchaseMethod(Trade::EPurchaseMethod::Advertise);
    // The quadrant appears in the text as Q.LeftForward; the second value, 45, does not.
    e->AddQuadrant(Zelk::Extensions::EQuadrant::LeftForward, 45.0f);
    e->AddQuestIdValue(Ecs::Quests::QuestId("Quest.Water"));
    e->AddQuestType(Ecs::Quests::EQuestType::Radio);
    e->AddRectTransform({});
    e->AddSceneArrow(true, Vector3());
    e->AddSceneArrowTarget(true, "Bunker", Ecs::Shared::EAddressType::Structure);
    e->AddStationId(Stations::StationId("Station.Radio"));
    e->AddTime(12);
    e->AddTimer(100.0, 30.0, true);
    e->isUiContainer(true);
    e->AddUiElement({});
    e->isUiMessagePanelRoot(true);
    e->AddUiPath({});
    e->isUiRoot(true);
    e->isUiScene(true);
    e->AddUiType(EUiType::WhereToFind);
    e->AddSound(Audio::SoundId("Click"));
    e->AddLevel(3);
    e->AddId(InstanceId(12));
    e->AddName("Root.Hud.BloodPanel");
    e->isActive(true);
    e->isVisible(true);
    // The tween components have no short text and print their full class name instead. For
    // TweenTime that name has no Component ending, because the class itself has none.
    e->AddOnTweenComplete({});
    e->AddTween(1.0f, nullptr, Ui::Radio::ETweenType::MoveFromSourceToTarget, Ui::Radio::ETweenOnComplete::Loop);
    e->AddTweenCurves({});
    e->AddTweenTarget({}, {});
    e->AddTweenTime(0.25f);

    // Pairs a component index with its expected text. A row needs its component added to the
    // entity above, as the loop fetches it from there by index.
    struct Case {
        int index;
        const char* text;
    };
    const Case cases[] = {
        {DuderoComponentsLookup::BuildingId, "BuildingId[Workbench]"},
        {DuderoComponentsLookup::CellId, "Cell[4]"},
        {DuderoComponentsLookup::ContainerId, "Container[C100]"},
        {DuderoComponentsLookup::ItemId, "ItemId[Knife]"},
        {DuderoComponentsLookup::AdvertiseElement, "AdvertiseElement"},
        {DuderoComponentsLookup::BlockHint, "IsBlockHint"},
        {DuderoComponentsLookup::BlockQuestUiPath, "PointAt"},
        {DuderoComponentsLookup::BlueprintButtons, "Blueprints"},
        {DuderoComponentsLookup::BlueprintId, "Blueprint[Axe]"},
        {DuderoComponentsLookup::Boolean, "Boolean"},
        {DuderoComponentsLookup::BranchId, "BranchId:[Body]"},
        {DuderoComponentsLookup::ContainerCellType, "ContainerCellType[Coins5]"},
        {DuderoComponentsLookup::DragAndDropDestination, "DndDestination"},
        {DuderoComponentsLookup::DragAndDropSource, "DndSource"},
        {DuderoComponentsLookup::DropboxId, "DropboxId[Box.Gold]"},
        {DuderoComponentsLookup::EventProperty, "OnEventProperty"},
        {DuderoComponentsLookup::Float, "Float"},
        {DuderoComponentsLookup::HintType, "HintType[DropboxItemInfo]"},
        {DuderoComponentsLookup::ItemInstanceId, "InstanceId[InstanceOf(Axe)[7]]"},
        {DuderoComponentsLookup::Mark, "MarkComponent"},
        {DuderoComponentsLookup::MutationId, "MutationId[Claws]"},
        {DuderoComponentsLookup::Notification, "Flag"},
        {DuderoComponentsLookup::ObsoleteLabel, "Label[Find water]"},
        {DuderoComponentsLookup::OnActiveChangedListener, "ActiveCL"},
        {DuderoComponentsLookup::OnBooleanChangedListener, "BooleanChangedListener"},
        {DuderoComponentsLookup::OnBuildingIdChangedListener, "BuildingIdChangedListener"},
        {DuderoComponentsLookup::OnButtonStyleChangedListener, "ButtonStyleChangedListener"},
        {DuderoComponentsLookup::OnColorChangedListener, "ColorChangedListener"},
        {DuderoComponentsLookup::OnColorListChangedListener, "ColorListChangedListener"},
        {DuderoComponentsLookup::OnColorValueChangedListener, "ColorValueChanged"},
        {DuderoComponentsLookup::OnElementsChangedListener, "List"},
        {DuderoComponentsLookup::OnFlagChangedListener, "FlagChangedListener"},
        {DuderoComponentsLookup::OnFloatChangedListener, "FloatChangedListener"},
        {DuderoComponentsLookup::OnFloatRangeChangedListener, "FloatRangeChangedListener"},
        {DuderoComponentsLookup::OnGenericObjectChangedListener, "List"},
        {DuderoComponentsLookup::OnGradeChangedListener, "GradeChanged"},
        {DuderoComponentsLookup::OnIconChangedListener, "IconChanged"},
        {DuderoComponentsLookup::OnIndexChangedListener, "IndexChangedListener"},
        {DuderoComponentsLookup::OnInteractableChangedListener, "InteractableChangedListener"},
        {DuderoComponentsLookup::OnIntRangeChangedListener, "IntRangeChangedListener"},
        {DuderoComponentsLookup::OnLabelChangedListener, "LabelChangedListener"},
        {DuderoComponentsLookup::OnLevelChangedListener, "LevelChangedListener"},
        {DuderoComponentsLookup::OnLocalizationValueChangedListener, "LocalizationValueChanged"},
        {DuderoComponentsLookup::OnMarkChangedListener, "MarkChangedListener"},
        {DuderoComponentsLookup::OnMutationIdChangedListener, "MutationIdChangedListener"},
        {DuderoComponentsLookup::OnNotificationChangedListener, "NotificationChangedListener"},
        {DuderoComponentsLookup::OnPurchaseMethodChangedListener, "PurchaseMethodChangedListener"},
        {DuderoComponentsLookup::OnSelectedChangedListener, "SelectedChangedListener"},
        {DuderoComponentsLookup::OnSoundIdChangedListener, "SoundIdChangedListener"},
        {DuderoComponentsLookup::OnStringChangedListener, "String"},
        {DuderoComponentsLookup::OnStringListChangedListener, "StringList"},
        {DuderoComponentsLookup::OnTimeChangedListener, "TimeCL"},
        {DuderoComponentsLookup::OnVectorChangedListener, "Vector"},
        {DuderoComponentsLookup::OnVisibleChangedListener, "Visible"},
        {DuderoComponentsLookup::PointerType, "PT"},
        {DuderoComponentsLookup::PopupBlockType, "PopupBlockType[AdvertiseButtonWithIcon]"},
        {DuderoComponentsLookup::PurchaseMethod, "PurchaseMethod:[Advertise]"},
        {DuderoComponentsLookup::Quadrant, "Q.LeftForward"},
        {DuderoComponentsLookup::QuestIdValue, "QuestId[Quest.Water]"},
        {DuderoComponentsLookup::QuestType, "QuestType[Radio]"},
        {DuderoComponentsLookup::RectTransform, "T"},
        {DuderoComponentsLookup::SceneArrow, "SceneArrow"},
        {DuderoComponentsLookup::SceneArrowTarget, "SceneArrow[Bunker]"},
        {DuderoComponentsLookup::StationId, "Station[Station.Radio]"},
        {DuderoComponentsLookup::Time, "Time"},
        {DuderoComponentsLookup::Timer, "Time"},
        {DuderoComponentsLookup::UiContainer, "Container"},
        {DuderoComponentsLookup::UiElement, "Element"},
        {DuderoComponentsLookup::UiMessagePanelRoot, "MessagePanelRoot"},
        {DuderoComponentsLookup::UiPath, "Path"},
        {DuderoComponentsLookup::UiRoot, "Root"},
        {DuderoComponentsLookup::UiScene, "Scene"},
        {DuderoComponentsLookup::UiType, "[WhereToFind]"},
        {DuderoComponentsLookup::Sound, "Sound[Click]"},
        {DuderoComponentsLookup::Level, "Level[3]"},
        {DuderoComponentsLookup::Id, "Id[#12]"},
        {DuderoComponentsLookup::Name, "Root.Hud.BloodPanel"},
        {DuderoComponentsLookup::Active, "IsActive"},
        {DuderoComponentsLookup::Visible, "IsVisible"},
        {DuderoComponentsLookup::OnTweenComplete, "Ui.Radio.OnTweenCompleteComponent"},
        {DuderoComponentsLookup::Tween, "Ui.Radio.TweenComponent"},
        {DuderoComponentsLookup::TweenCurves, "Ui.Radio.TweenCurvesComponent"},
        {DuderoComponentsLookup::TweenTarget, "Ui.Radio.TweenTargetComponent"},
        {DuderoComponentsLookup::TweenTime, "Ui.Radio.TweenTime"},
    };
    for (const Case& c : cases) {
        // The name from the lookup is passed to ToString and also labels a failure, because the
        // expected text often does not show which component it belongs to.
        const std::string name = DuderoComponentsLookup::componentNames()[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(e->GetComponent(c.index)->ToString(name), c.text) << name;
    }
}

// A value without a matching enumerator must still print. 49 is cast into the enumeration and
// comes out as the number in brackets, where a known value prints its name, as Center does below.
TEST(DuderoComponents, EnumerationsWithoutAMemberPrintTheirNumber) {
    Ecs::Duderos::UiTypeComponent type;
    type.Value = static_cast<Ecs::Duderos::EUiType>(49);
    EXPECT_EQ(type.ToString("UiType"), "[49]");
    Ecs::Duderos::QuadrantComponent quadrant;
    quadrant.Value = Zelk::Extensions::EQuadrant::Center;
    EXPECT_EQ(quadrant.ToString("Quadrant"), "Q.Center");
}

// The component keeps a handle to the rectangle instead of owning it. While the object exists the
// handle leads to the very behaviour that was added; once the object is destroyed, IsAlive turns
// false, so holders have to ask before each use.
TEST(DuderoComponents, ARectangleHandleReadsGoneWithItsObject) {
    Platform::Engine::SceneHost host;
    host.AddScene("Ui");
    auto& object = host.CreateObject("Panel");
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    Ecs::Duderos::RectTransformComponent component;
    component.Reference = object.GetBehaviourRef<Platform::Ui::RectTransform>();
    // The conversion yields a reference to the component's own handle. It is taken before the
    // object is destroyed, and the later IsAlive call on it still notices the change.
    const Ecs::Duderos::RectTransformRef& handle = component;
    EXPECT_EQ(handle.Get(), &rect);
    object.Destroy();
    EXPECT_FALSE(handle.IsAlive());
}

// Components convert to the value they carry, so they can be passed where the bare value is
// expected. The larger values are bound by reference here, the enumerations and the item instance
// id are read out as values.
TEST(DuderoComponents, ConversionsReadTheirField) {
    using namespace Ecs::Duderos;
    PointerTypeComponent pointer;
    pointer.Value = EPointerType::MoveJoystick;
    EXPECT_EQ(static_cast<EPointerType>(pointer), EPointerType::MoveJoystick);

    RectTransformComponent rect;
    const RectTransformRef& handle = rect;
    // The addresses match, so the conversion refers to the field and makes no copy. Such a
    // reference must not outlive the component.
    EXPECT_EQ(&handle, &rect.Reference);
    // A handle that was not pointed at anything reads as not alive, the same answer as for a
    // destroyed object, so one test covers both situations.
    EXPECT_FALSE(handle.IsAlive());

    ItemInstanceIdComponent item;
    item.Value = Zelk::Storekeeper::ItemInstanceId(4, Zelk::Storekeeper::ItemId("Knife"));
    const Zelk::Storekeeper::ItemInstanceId id = item;
    // Number and item id are checked separately, so that a conversion losing the item id would be
    // noticed as well.
    EXPECT_EQ(id.Id, 4);
    EXPECT_EQ(id.Target, Zelk::Storekeeper::ItemId("Knife"));

    WorldPositionComponent world;
    world.Position = Vector3(1.0f, 2.0f, 3.0f);
    const Vector3& position = world;
    EXPECT_EQ(position.y, 2.0f);

    ContainerCellTypeComponent cell;
    cell.Type = Ui::Organizers::EContainerCellType::Vip;
    EXPECT_EQ(static_cast<Ui::Organizers::EContainerCellType>(cell), Ui::Organizers::EContainerCellType::Vip);

    UiTypeComponent type;
    type.Value = EUiType::Slider;
    EXPECT_EQ(static_cast<EUiType>(type), EUiType::Slider);
}

// Show knows nothing about contexts and sets the flag through the interface, for an interface
// element and a game entity alike.
TEST(DuderoComponents, SharedInterfacesServeEveryContext) {
    DuderoContext dudero;
    GameContext game;
    DuderoEntity* panel = dudero.CreateEntity();
    GameEntity* wolf = game.CreateEntity();
    Show(*panel);
    Show(*wolf);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(wolf->isVisible());

    // One class, numbered by each context on its own.
    EXPECT_EQ(DuderoComponentsLookup::Visible, 147);
    // An index is valid for its own context alone. Using Dudero's number for Visible on a game
    // entity would address some other slot, so the lookup class must match the entity's context.
    EXPECT_NE(GameComponentsLookup::Visible, DuderoComponentsLookup::Visible);
    // The shared flag object is the same across contexts too, not just among the entities of one.
    EXPECT_EQ(panel->GetComponent(DuderoComponentsLookup::Visible), wolf->GetComponent(GameComponentsLookup::Visible));
}

// Two AnyObject values are equal when they hold the same object. other wraps a string with the
// same text and is still different, so replacing a value with an equal copy counts as a change for
// code that compares this way.
TEST(DuderoComponents, AnyObjectComparesByIdentity) {
    using Ecs::Duderos::AnyObject;
    auto reward = std::make_shared<std::string>("Water");
    const AnyObject a = AnyObject::Of(reward);
    const AnyObject b = AnyObject::Of(reward);
    const AnyObject other = AnyObject::Of(std::make_shared<std::string>("Water"));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == other);
    EXPECT_EQ(a.As<std::string>(), reward);
    // Asking for a type other than the stored one gives null instead of throwing or reinterpreting
    // the object. An empty AnyObject answers in the same way, so the result has to be tested
    // before use.
    EXPECT_EQ(a.As<int>(), nullptr);
    EXPECT_FALSE(AnyObject().HasValue());
    EXPECT_EQ(AnyObject().As<std::string>(), nullptr);
}

// Follows one collection shared by two elements through its whole life. The actions run in the
// order they were added, each of them once, and an action added during or after disposal runs at
// once instead of being stored.
TEST_F(DuderoContextTest, AGenuineDisposableCollectionIsReleasedOnceWithItsElement) {
    std::vector<std::string> released;
    auto disposables = std::make_shared<Platform::CompositeDisposable>();
    disposables->Add([&] { released.push_back("click"); });
    // disposables is captured by reference. Captured by value, the collection would hold a shared
    // pointer to itself for as long as the action stays in it.
    disposables->Add([&] {
        released.push_back("toggle");
        // A clean-up that subscribes again while the collection goes is undone at once.
        disposables->Add([&] { released.push_back("resubscribed"); });
    });
    DuderoEntity* window = dudero.CreateEntity();
    window->AddCompositeDisposable(disposables, true);
    DuderoEntity* child = dudero.CreateEntity();
    child->AddCompositeDisposable(disposables, false); // shares its parent's
    // Both elements hold the same pointer, so disposing through the window also ends the child's
    // subscriptions.
    EXPECT_EQ(child->compositeDisposable().Reference, window->compositeDisposable().Reference);

    window->compositeDisposable().Reference->Dispose();
    // The second Dispose must do nothing. The list below has three entries and would show repeats
    // if the actions ran again.
    window->compositeDisposable().Reference->Dispose();
    // "toggle" is recorded before its action adds the next one, and that one runs immediately,
    // which puts "resubscribed" third.
    EXPECT_EQ(released, (std::vector<std::string>{"click", "toggle", "resubscribed"}));
    EXPECT_TRUE(disposables->IsDisposed());
    EXPECT_EQ(disposables->Count(), 0u);

    // Too late to wait: disposed at once.
    disposables->Add([&] { released.push_back("late"); });
    EXPECT_EQ(released.back(), "late");
    // The late action has run and is not kept, so the count stays at 0 and a disposed collection
    // does not fill up again.
    EXPECT_EQ(disposables->Count(), 0u);
}

} // namespace
