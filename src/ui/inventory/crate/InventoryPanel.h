#pragma once

// The player's side of the organizer windows, as far as the game has it: while shown it marks the
// player's pockets and backpack (and a following pet's backpack, which only receives) as the
// player's side of take-all and put-all. Its cells, offers and buttons come with the inventory
// windows; its view is a plain one until then.

#include "ecs/Game/GameContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

namespace Ui::Organizers {

// What InventoryPanel keeps.
struct InventoryPanelNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
};

class InventoryPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<InventoryPanelNeeds> {
public:
    using Keeps::Keeps;

    void SetTossSelfTo(bool toss);

protected:
    void OnShowBegin() override { SetTossSelfTo(true); }
    void OnHideBegin() override { SetTossSelfTo(false); }
};

} // namespace Ui::Organizers
