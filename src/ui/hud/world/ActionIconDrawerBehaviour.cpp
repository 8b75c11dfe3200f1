#include "ui/hud/world/ActionIconDrawerBehaviour.h"

#include "ecs/Actions/ActionsEntity.h"

namespace Ui::Hud {

void ActionIconDrawerBehaviour::Link(ActionsEntity& action) {
    _linked = action.hasId() ? action.id().Value : InstanceId::None();
    Calls.push_back("Link " + _linked.ToString());
}

void ActionIconDrawerBehaviour::Unlink() {
    _linked = InstanceId::None();
    Calls.emplace_back("Unlink");
}

} // namespace Ui::Hud
