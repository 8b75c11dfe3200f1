#pragma once

#include "platform/math/Vector3.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/plan/StructureBehaviours.h"

namespace Ecs::Structures {

// Where and how a structure offers its actions: the set's id, the stand point, radii, the sides it
// is used from and the icon's place, all set in the scene.
class ActionStructureBehaviour final : public AStructureChildBehaviour {
public:
    ActionId _actionId;
    float _radius = 0.0f;
    float _actionRadius = 0.0f;
    EPointOfView _pointOfView = EPointOfView::Any;
    Platform::Vector3 _offset;
    bool _hasPointOfInterest = false;
    Platform::Vector3 _pointOfInterest;
    bool _hasIconPosition = false;
    Platform::Vector3 _iconPosition{0.0f, 1.75f, 0.0f};
    bool _isIgnoreRotation = false;
    float _rotation = 0.0f; // degrees
    bool _isVisibleActionIcon = true;

    void Link(StructureEntity& entity, StructureContext& context) override;
};

} // namespace Ecs::Structures
