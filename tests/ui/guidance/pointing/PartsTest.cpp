// The guidance widget parts: the joint an element leads to and how the pointer shows it.

#include "PointingWorld.h"

#include "platform/engine/SceneHost.h"
#include "ui/guidance/pointing/GuidanceWidgetParts.h"

#include <gtest/gtest.h>

#include <string>

namespace Tests::Pointing {
namespace {

using Ecs::Duderos::CustomJointWidgetPart;
using Ecs::Duderos::CustomPointerArrowWidgetPart;
using Zelk::Extensions::EQuadrant;
using EJointAddress = CustomJointWidgetPart::EJointAddress;

// Puts widget parts on objects of a scene host and makes elements in a separate pointing world.
// The two meet only when a test hands an element to a part's BuildEntity.
struct PartScene {
    PartScene() { host.AddScene("Ui"); }
    template <typename TPart>
    TPart& Part() {
        return host.CreateObject("Part").AddBehaviour<TPart>();
    }
    // The counter is raised before use, so the first element is Button1 and the next Button2, and
    // two elements of one scene do not share a full name.
    DuderoEntity& Element() { return world.Element(*world.root, "Button" + std::to_string(++count), EUiType::Button); }

    Platform::Engine::SceneHost host;
    PointingWorld world;
    int count = 0;
};

TEST(GuidanceParts, TheJointAddressOfEachKind) {
    // Plain numbers instead of enumerator names pin the values themselves: reordering the enum
    // would give a number another address and fail here. 8 and -1 lie just past both ends of the
    // range 0 to 7.
    const struct {
        int number;
        const char* address;
    } cases[] = {
        {0, ""},
        {1, "Current.Hud"},
        {2, "Root.Inventory"},
        {3, "Root.Blueprints"},
        {4, "Root.Building"},
        {5, "Root.Mutations"},
        {6, "Root.Storage"},
        {7, "Root.Quests"},
        {8, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(CustomJointWidgetPart::GetJointAddress(static_cast<EJointAddress>(c.number)), c.address);
    }
}

TEST(GuidanceParts, AJointPartAddsItsKindsAddressOrElseItsOwnJoint) {
    // A kind that has an address wins over the part's own joint: Storage with Root.Map gives
    // Root.Storage. None, or a number without an address such as 12, leaves the own joint in
    // force.
    const struct {
        EJointAddress kind;
        const char* joint;
        const char* expected;
    } cases[] = {
        {EJointAddress::None, "", ""},
        {EJointAddress::None, "Root.Map", "Root.Map"},
        {EJointAddress::Storage, "Root.Map", "Root.Storage"},
        {static_cast<EJointAddress>(12), "Root.Radio", "Root.Radio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        PartScene s;
        auto& part = s.Part<CustomJointWidgetPart>();
        part.JointType(c.kind);
        part.Joint(c.joint);
        DuderoEntity& element = s.Element();
        EXPECT_EQ(part.BuildEntity(element), &element);
        // Holds for the first row too, where kind and joint give no text: the element still gets a
        // joint, which the path search treats differently from having none.
        ASSERT_TRUE(element.hasJoint());
        EXPECT_EQ(element.joint().Value, c.expected);
    }
}

TEST(GuidanceParts, ASecondJointOnOneElementIsRefused) {
    PartScene s;
    auto& first = s.Part<CustomJointWidgetPart>();
    auto& second = s.Part<CustomJointWidgetPart>();
    DuderoEntity& element = s.Element();
    // An element takes one joint. The first part adds it, so the second has to fail instead of
    // quietly replacing it.
    first.BuildEntity(element);
    EXPECT_ANY_THROW(second.BuildEntity(element));
}

TEST(GuidanceParts, APointerPartSetsItsQuadrantAndReplacesThePointer) {
    PartScene s;
    auto& part = s.Part<CustomPointerArrowWidgetPart>();
    part.Quadrant(EQuadrant::Left);
    part.Angle(90.0f);
    part.Pointer(EPointerType::Arrow);
    // A button gets a finger when it is made; the part's arrow replaces it.
    DuderoEntity& element = s.Element();
    // Without this check a part that merely adds a pointer would pass as one that replaces it.
    ASSERT_TRUE(element.hasPointerType());
    EXPECT_EQ(part.BuildEntity(element), &element);
    EXPECT_EQ(element.quadrant().Value, EQuadrant::Left);
    EXPECT_EQ(element.quadrant().Angle, 90.0f);
    EXPECT_EQ(element.pointerType().Value, EPointerType::Arrow);

    DuderoEntity& panel = s.world.Element(*s.world.root, "Panel");
    ASSERT_FALSE(panel.hasPointerType());
    // No quadrant is set on this part, so Right below is what a part gives by default. The panel
    // had no pointer, so here the part adds one.
    auto& joystick = s.Part<CustomPointerArrowWidgetPart>();
    joystick.Pointer(EPointerType::MoveJoystick);
    joystick.BuildEntity(panel);
    EXPECT_EQ(panel.quadrant().Value, EQuadrant::Right);
    EXPECT_EQ(panel.pointerType().Value, EPointerType::MoveJoystick);
}

} // namespace
} // namespace Tests::Pointing
