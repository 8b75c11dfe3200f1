#pragma once

// Widget parts that tell the guidance how to treat their element: the window an element leads to,
// and where and how the pointer shows it.

#include "core/math/RectExtension.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/keys/EPointerType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Ecs::Duderos {

// Marks its element as the way into another window: guidance that must reach an element whose
// name begins with the joint points at this element while that window is closed.
class CustomJointWidgetPart final : public Dudero::AWidgetPart {
public:
    enum class EJointAddress : std::int32_t {
        None = 0,
        Hud = 1,
        Inventory = 2,
        Blueprints = 3,
        Buildings = 4,
        Mutations = 5,
        Storage = 6,
        Quests = 7,
    };

    // The joint a kind stands for; empty for None and for any number outside the table.
    static std::string_view GetJointAddress(EJointAddress jointType);

    DuderoEntity* BuildEntity(DuderoEntity& element) override;

    // Scene settings.
    void JointType(EJointAddress value) { _jointType = value; }
    // Used when the kind gives no joint.
    void Joint(std::string value) { _joint = std::move(value); }

private:
    EJointAddress _jointType = EJointAddress::None;
    std::string _joint;
};

// Where on its element's rectangle the pointer stands, turned by how many degrees, and which
// pointer (finger, arrow or joystick hint) shows the element.
class CustomPointerArrowWidgetPart final : public Dudero::AWidgetPart {
public:
    DuderoEntity* BuildEntity(DuderoEntity& element) override;

    // Scene settings.
    void Quadrant(Zelk::Extensions::EQuadrant value) { _quadrant = value; }
    void Pointer(EPointerType value) { _pointer = value; }
    void Angle(float degrees) { _angle = degrees; }

private:
    Zelk::Extensions::EQuadrant _quadrant = Zelk::Extensions::EQuadrant::Right;
    EPointerType _pointer = EPointerType::Finger;
    float _angle = 0.0f;
};

} // namespace Ecs::Duderos
