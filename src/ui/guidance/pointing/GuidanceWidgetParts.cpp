#include "ui/guidance/pointing/GuidanceWidgetParts.h"

#include "ecs/Dudero/DuderoEntity.h"

#include <utility>

namespace Ecs::Duderos {

std::string_view CustomJointWidgetPart::GetJointAddress(EJointAddress jointType) {
    switch (jointType) {
    case EJointAddress::Hud:
        return "Current.Hud";
    case EJointAddress::Inventory:
        return "Root.Inventory";
    case EJointAddress::Blueprints:
        return "Root.Blueprints";
    case EJointAddress::Buildings:
        // The building window's element is "Building", in the singular.
        return "Root.Building";
    case EJointAddress::Mutations:
        return "Root.Mutations";
    case EJointAddress::Storage:
        return "Root.Storage";
    case EJointAddress::Quests:
        return "Root.Quests";
    case EJointAddress::None:
        break;
    }
    return {};
}

DuderoEntity* CustomJointWidgetPart::BuildEntity(DuderoEntity& element) {
    const std::string_view address = GetJointAddress(_jointType);
    // A second joint part on one widget is refused by the element, which has its Joint already.
    element.AddJoint(address.empty() ? _joint : std::string(address));
    return &element;
}

DuderoEntity* CustomPointerArrowWidgetPart::BuildEntity(DuderoEntity& element) {
    element.AddQuadrant(_quadrant, _angle);
    // The part's pointer wins over what the element's kind gave it.
    element.ReplacePointerType(_pointer);
    return &element;
}

} // namespace Ecs::Duderos
