// The WorldCanvas context: its 48 components in their index order over the classes it shares with
// other contexts, the unique canvas target, the owner, name and kind look-ups, the listeners held by
// a handle that reads as gone, and the small behaviour of its own component classes.

#include "ecs/WorldCanvas/WorldCanvasContext.h"

#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneHost.h"
#include "support/ecs/FinishedContextChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Ecs::WorldCanvas::EAliasVisibleFlag;
using Ecs::WorldCanvas::EHealthBarFlag;
using Ecs::WorldCanvas::EWorldCanvasUiType;

// Expected component names without their Component suffix, where the position in the list is the
// component's index. A component inserted in the middle moves every later index, and the limits in
// WorldCanvasNamespaceAt have to move with it.
const std::vector<std::string> kWorldCanvasOrder = {"ButtonAnimation",
                                                    "ButtonAnimationId",
                                                    "Color",
                                                    "ColorId",
                                                    "Float",
                                                    "Label",
                                                    "TransformData",
                                                    "Destroyed",
                                                    "Level",
                                                    "Prefab",
                                                    "Owner",
                                                    "Clicked",
                                                    "Name",
                                                    "Delay",
                                                    "IconBehaviour",
                                                    "Icon",
                                                    "IconId",
                                                    "Offset",
                                                    "Position",
                                                    "Recycle",
                                                    "Visible",
                                                    "Boolean",
                                                    "BorderMark",
                                                    "DuderoTarget",
                                                    "CanvasTarget",
                                                    "Context",
                                                    "ElementType",
                                                    "Flags",
                                                    "LastTimeTackingDamage",
                                                    "Layer",
                                                    "Numbers",
                                                    "OnBooleanChangedListener",
                                                    "OnDuderoTargetChangedListener",
                                                    "OnColorChangedListener",
                                                    "OnFlagsChangedListener",
                                                    "OnFloatChangedListener",
                                                    "OnIconChangedListener",
                                                    "OnLabelChangedListener",
                                                    "OnLevelChangedListener",
                                                    "OnNumbersChangedListener",
                                                    "OnRotationChangedListener",
                                                    "OnScreenChangedListener",
                                                    "OnScreen",
                                                    "OnVisibleChangedListener",
                                                    "Rotatable",
                                                    "Rotation",
                                                    "UiOffset",
                                                    "WorldPosition"};

// Gives the dotted namespace expected for the component at an index. The limits are inclusive and
// tested in rising order, so each line only sees what the earlier ones let through: 15 passes the
// limits 6 and 9 and the single values 10 to 13, then stops at 16 as Ecs.Structures. Everything
// from 21 on falls through to the context's own namespace.
std::string WorldCanvasNamespaceAt(std::size_t index) {
    if (index <= 6) return "Ecs.Duderos";
    if (index <= 9) return "Ecs.Games";
    if (index == 10) return "Ecs.Handlers";
    if (index == 11) return "Ecs.Maps";
    if (index == 12) return "Ecs";
    if (index == 13) return "Ecs.Sound";
    if (index <= 16) return "Ecs.Structures";
    if (index <= 20) return "Ecs.Views";
    return "Ecs.WorldCanvas";
}

TEST(WorldCanvasOrder, EveryComponentStandsAtItsIndexWithItsClass) {
    const auto& names = WorldCanvasComponentsLookup::componentNames();
    const auto& types = WorldCanvasComponentsLookup::componentTypes();
    ASSERT_EQ(WorldCanvasComponentsLookup::TotalComponents, 48);
    // Fatal on purpose: the loop indexes the expected list by the size of the actual one, so a
    // longer actual list would read past the end.
    ASSERT_EQ(names.size(), kWorldCanvasOrder.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], kWorldCanvasOrder[i]) << "at " << i;
        // The full class name is put together from both tables: index 15 gives "Ecs.Structures" +
        // "." + "Icon" + "Component", so a component of the right name taken from the wrong
        // namespace still fails here.
        EXPECT_EQ(Support::Ecs::DottedName(*types[i]),
                  WorldCanvasNamespaceAt(i) + "." + kWorldCanvasOrder[i] + "Component")
            << "at " << i;
    }
    // The loop compares only the two arrays. These lines tie the named constants to the same
    // positions, at one shared index, one inside the context's own range and the last one.
    EXPECT_EQ(WorldCanvasComponentsLookup::Recycle, 19);
    EXPECT_EQ(WorldCanvasComponentsLookup::CanvasTarget, 24);
    EXPECT_EQ(WorldCanvasComponentsLookup::WorldPosition, 47);
    Support::Ecs::ExpectCompleteInReport("WorldCanvas", 48, 3);
    WorldCanvasContext context;
    EXPECT_EQ(context.totalComponents(), 48);
}

// The classes of indices 0 to 20 but Recycle are the other contexts' own.
static_assert(std::is_base_of_v<Ecs::Duderos::IButtonAnimationEntity, WorldCanvasEntity>);
// Checked while compiling, so an entity that loses one of these shared interfaces stops the build
// instead of failing a test. Code written against such an interface can then take a
// WorldCanvasEntity as it is.
static_assert(std::is_base_of_v<Ecs::Duderos::IButtonAnimationIdEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Duderos::IColorEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Duderos::IColorIdEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Duderos::IFloatEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Duderos::ILabelEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Duderos::ITransformDataEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Games::IDestroyedEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Games::ILevelEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Games::IPrefabEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Handlers::IOwnerEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Maps::IClickedEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::INameEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Sound::IDelayEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::IIconBehaviourEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::IIconEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Structures::IIconIdEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Views::IOffsetEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Views::IPositionEntity, WorldCanvasEntity>);
static_assert(std::is_base_of_v<Ecs::Views::IVisibleEntity, WorldCanvasEntity>);

TEST(WorldCanvasUnique, TheCanvasTargetIsOneEntityAndSettingTheStateItHasDoesNothing) {
    WorldCanvasContext context;
    EXPECT_FALSE(context.isCanvasTarget());
    context.isCanvasTarget(false); // none: nothing
    EXPECT_EQ(context.count(), 0);
    // With no flagged entity present, setting the flag through the context creates one to carry
    // it. The pointer read next is kept to prove that the second call reuses this entity rather
    // than replacing it.
    context.isCanvasTarget(true);
    WorldCanvasEntity* target = context.canvasTargetEntity();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isCanvasTarget());
    context.isCanvasTarget(true); // twice: still one
    EXPECT_EQ(context.count(), 1);
    EXPECT_EQ(context.canvasTargetEntity(), target);
    // Clearing through the context destroys the entity that carries the flag, not just the flag,
    // which is why the count falls back to 0. Other components on that entity would go with it.
    context.isCanvasTarget(false);
    EXPECT_FALSE(context.isCanvasTarget());
    EXPECT_EQ(context.count(), 0);

    // The way the game makes it: the flag on an entity of its own.
    WorldCanvasEntity* made = context.CreateEntity();
    // Here the flag is set on the entity, not through the context, and the context still has to
    // find it. The clearing above comes first so that this is the only flagged entity; a unique
    // component allows no second holder.
    made->isCanvasTarget(true);
    EXPECT_EQ(context.canvasTargetEntity(), made);
}

// Owner and kind are keys that several elements may share, so their look-ups return a collection
// that can be empty. A name belongs to one element, so its look-up returns a pointer that is null
// when nothing matches.
TEST(WorldCanvasIndices, OwnerNameAndKindFindTheirElements) {
    WorldCanvasContext context;
    // The constructor does not build the indices, so this call has to come before the look-ups by
    // key. The other tests of this file leave it out because they never search by owner, name or
    // kind.
    context.InitializeEntityIndices();
    WorldCanvasEntity* bar = context.CreateEntity();
    bar->AddOwner(InstanceId(7));
    bar->AddElementType(EWorldCanvasUiType::HealthBar);
    WorldCanvasEntity* speech = context.CreateEntity();
    // The same owner as the bar but a different kind: the owner look-up must return both elements,
    // while the look-up for HealthBar must return one.
    speech->AddOwner(InstanceId(7));
    speech->AddElementType(EWorldCanvasUiType::SpeakMessage);
    WorldCanvasEntity* point = context.CreateEntity();
    point->AddName("PlayerPoint");

    EXPECT_EQ(GetEntitiesWithOwner(context, InstanceId(7)).Count(), 2);
    EXPECT_EQ(GetEntitiesWithElementType(context, EWorldCanvasUiType::HealthBar).Count(), 1);
    EXPECT_EQ(GetEntityWithName(context, "PlayerPoint"), point);
    // Unknown keys find nothing.
    EXPECT_TRUE(GetEntitiesWithOwner(context, InstanceId(8)).Empty());
    EXPECT_TRUE(GetEntitiesWithElementType(context, EWorldCanvasUiType::Alias).Empty());
    EXPECT_EQ(GetEntityWithName(context, "Nobody"), nullptr);

    // Removing the component also takes the element out of the owner index, so key 7 goes from two
    // elements to the bar alone. The second call finds no owner and reports false instead of
    // throwing.
    EXPECT_TRUE(speech->TryRemoveOwner());
    EXPECT_FALSE(speech->TryRemoveOwner());
    EXPECT_EQ(GetEntitiesWithOwner(context, InstanceId(7)).Count(), 1);
}

// A scene behaviour that is also a label listener, so its life is tied to a scene object while the
// element reaches it only through the listener interface. It counts its calls.
struct LabelView final : Platform::Engine::ABehaviour, Ecs::WorldCanvas::IOnLabelChangedListener {
    void OnLabelChanged(WorldCanvasEntity&) override { ++calls; }
    int calls = 0;
};

TEST(WorldCanvasListeners, ADestroyedViewReadsAsGone) {
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("SpeakMessage");
    LabelView& view = object.AddBehaviour<LabelView>();
    WorldCanvasContext context;
    WorldCanvasEntity* element = context.CreateEntity();
    // The element gets a handle made from the view, not the view itself. That is what lets it
    // notice later that the view has gone.
    element->AddOnLabelChangedListener(Ecs::Games::BehaviourListener<Ecs::WorldCanvas::IOnLabelChangedListener>(view));
    // Fatal because the next line calls through the handle.
    ASSERT_TRUE(element->onLabelChangedListener().Reference);
    element->onLabelChangedListener().Reference->OnLabelChanged(*element);
    EXPECT_EQ(view.calls, 1);
    // The element is not told and keeps its listener component, so only the handle inside it
    // changes. From here on the test reads that handle and no longer touches view, and code that
    // notifies listeners must likewise test Reference before each call.
    object.Destroy();
    EXPECT_FALSE(element->onLabelChangedListener().Reference);
    EXPECT_EQ(element->onLabelChangedListener().Reference.Get(), nullptr);
}

TEST(WorldCanvasClasses, ListenerComponentsShowTheirOwnTexts) {
    // Pairs each listener component with its expected text. The texts follow no common pattern:
    // some drop the leading On, some keep only the subject, and Numbers becomes the singular
    // Number, so they can't be derived from the component names.
    const struct {
        int index;
        const char* text;
    } rows[] = {
        {WorldCanvasComponentsLookup::OnBooleanChangedListener, "Boolean"},
        {WorldCanvasComponentsLookup::OnDuderoTargetChangedListener, "DuderoTarget"},
        {WorldCanvasComponentsLookup::OnColorChangedListener, "ColorChangedListener"},
        {WorldCanvasComponentsLookup::OnFlagsChangedListener, "Flags"},
        {WorldCanvasComponentsLookup::OnFloatChangedListener, "FloatChangedListener"},
        {WorldCanvasComponentsLookup::OnIconChangedListener, "IconChangedListener"},
        {WorldCanvasComponentsLookup::OnLabelChangedListener, "Label"},
        {WorldCanvasComponentsLookup::OnLevelChangedListener, "Level"},
        {WorldCanvasComponentsLookup::OnNumbersChangedListener, "Number"},
        {WorldCanvasComponentsLookup::OnRotationChangedListener, "RotationChangedListener"},
        {WorldCanvasComponentsLookup::OnScreenChangedListener, "OnScreenChangedListener"},
        {WorldCanvasComponentsLookup::OnVisibleChangedListener, "VisibleChangedListener"},
    };
    WorldCanvasContext context;
    WorldCanvasEntity* element = context.CreateEntity();
    // Each listener component is added with an empty value, since its text must not depend on a
    // listener being present.
    element->AddOnBooleanChangedListener({});
    element->AddOnDuderoTargetChangedListener({});
    element->AddOnColorChangedListener({});
    element->AddOnFlagsChangedListener({});
    element->AddOnFloatChangedListener({});
    element->AddOnIconChangedListener({});
    element->AddOnLabelChangedListener({});
    element->AddOnLevelChangedListener({});
    element->AddOnNumbersChangedListener({});
    element->AddOnRotationChangedListener({});
    element->AddOnScreenChangedListener({});
    element->AddOnVisibleChangedListener({});
    const auto& names = WorldCanvasComponentsLookup::componentNames();
    for (const auto& row : rows) {
        // ToString is handed the component's name but is expected to return its own text: given
        // "OnLevelChangedListener" it answers "Level". Only the OnScreenChangedListener row
        // expects the very name passed in.
        EXPECT_EQ(element->GetComponent(row.index)->ToString(names[static_cast<std::size_t>(row.index)]), row.text);
    }
}

TEST(WorldCanvasClasses, TextsFlagsRotationAndOffset) {
    WorldCanvasContext context;
    WorldCanvasEntity* element = context.CreateEntity();
    element->AddElementType(EWorldCanvasUiType::HealthBar);
    // Two decimals go in so that the text shows the rounding to one: 12.34 reads as 12.3.
    element->AddRotation(12.34f);
    element->AddNumbers(std::make_shared<std::vector<double>>(2, 1.0));
    // Three flags, with positions 0 and 2 set and 1 clear. The checks further down depend on this
    // exact pattern and on the length of 3.
    element->AddFlags(std::make_shared<std::vector<bool>>(std::vector<bool>{true, false, true}));
    element->AddUiOffset({150.0f, 40.0f});
    const struct {
        int index;
        const char* text;
    } rows[] = {
        {WorldCanvasComponentsLookup::ElementType, "UiType[HealthBar]"},
        {WorldCanvasComponentsLookup::Rotation, "Rotation[12.3]"},
        {WorldCanvasComponentsLookup::Numbers, "Number"},
        {WorldCanvasComponentsLookup::Flags, "Flags"},
        {WorldCanvasComponentsLookup::UiOffset, "UiOffset"},
    };
    for (const auto& row : rows) {
        const auto& names = WorldCanvasComponentsLookup::componentNames();
        EXPECT_EQ(element->GetComponent(row.index)->ToString(names[static_cast<std::size_t>(row.index)]), row.text);
    }

    const auto& flags = element->flags();
    EXPECT_TRUE(flags.IsSet(0));
    // Compares the enum overload with the integer one without fixing the number behind Visible.
    // The two enums read the same array, so what a position means depends on the enum used to ask.
    EXPECT_EQ(flags.IsSet(EHealthBarFlag::Visible), flags.IsSet(static_cast<int>(EHealthBarFlag::Visible)));
    EXPECT_TRUE(flags.IsSet(EAliasVisibleFlag::NotNullAlias));
    EXPECT_FALSE(flags.IsSet(EAliasVisibleFlag::InActionRadius));
    EXPECT_FALSE(flags.IsSet(3)); // past the end reads as clear
    // A negative index must be refused before it is used as an unsigned position, where -1 would
    // become a huge number.
    EXPECT_FALSE(flags.IsSet(-1));

    element->ReplaceRotation(90.0f);
    // Taken only after the replace, because replacing may put a new component object in place of
    // the old one and leave an earlier reference stale.
    const auto& rotation = element->rotation();
    EXPECT_EQ(static_cast<float>(rotation), 90.0f);
    const Platform::Vector3 direction = rotation.Direction(); // up turned a quarter about z: left
    EXPECT_NEAR(direction.x, -1.0f, 1e-5f);
    EXPECT_NEAR(direction.y, 0.0f, 1e-5f);
    // A turn by 90 degrees about z stores the sine of half the angle, sin 45 = 0.7071, the root of
    // 0.5. The sign is dropped because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(std::abs(rotation.Quaternion().z), std::sqrt(0.5f), 1e-5f);
    const Platform::Vector2 offset = element->uiOffset();
    EXPECT_EQ(offset.x, 150.0f);
}

} // namespace
