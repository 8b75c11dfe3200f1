/*
 * Connects the bundle's processors to the given world and umpire and to the bundle's own members.
 */
#include "ContextMenuParts.h"

namespace CrateScreens {

// Construction follows the member order in the header, not the order of this list.
ContextMenuParts::ContextMenuParts(Support::Items::EntityContainerWorld& world, UmpireContext& umpire)
    : repair{world.items, held, world.storekeeper, repairScene.presets, repairScene.kits, repairScene.repairAnalytics},
      bonusModel{{texts, world.storekeeper, umpire, bonusSetData, buffFactory, {}, icons}}, parameters{{texts, umpire,
                                                                                                        drawings}} {}

ContextMenuParts::~ContextMenuParts() = default;

} // namespace CrateScreens
