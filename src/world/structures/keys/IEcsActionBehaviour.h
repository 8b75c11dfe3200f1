#pragma once

class ActionsEntity;

namespace Ecs::Games {

// A scene behaviour that stands for an action on screen (the action's icon): it follows the
// action entity it is linked to until it is unlinked.
class IEcsActionBehaviour {
public:
    virtual ~IEcsActionBehaviour() = default;
    virtual void Link(ActionsEntity& action) = 0;
    virtual void Unlink() = 0;
};

} // namespace Ecs::Games
