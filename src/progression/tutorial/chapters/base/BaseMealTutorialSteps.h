#pragma once

// The Base chapter's first meal: the inventory opened, the grilled meat chosen (one given when the
// player holds none) and eaten, the inventory closed; then raw and grilled meat lose the tutorial's
// protection. A player who has already eaten grilled meat passes the first three at once.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/InventoryItemTutorialStep.h"
#include "progression/tutorial/families/StepRow.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Ui::Organizers {
class InventoryPresenter;
}
namespace Ui::Repair {
class OrganizerContextMenuPresenter;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Tutorial::Base {

// The steps below, one row each.
inline const StepRow BaseOpenInventoryWindowRow{6010, "BaseOpenInventoryWindow", "Root.Hud.OrganizersPanel.Inventory"};
inline const StepRow BaseSelectGrilledMeatRow{6020, "BaseSelectGrilledMeat"};
inline const StepRow BaseUseGrilledMeatRow{6030, "BaseUseGrilledMeat"};
inline const StepRow BaseInventoryCloseRow{6040, "BaseInventoryClose"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// The grilled meat, and the statistic eating it raises.
namespace Meal {
inline const Zelk::Storekeeper::ItemId GrilledMeat{"Food.GrilledMeat"};
inline const Zelk::Storekeeper::ItemId RawMeat{"Food.RawMeat"};
inline const std::string EatenKey = "Item.Use.Food.GrilledMeat";
// The item context menu's equip area, under the menu's element.
inline const std::string EquipContainer = ".EquipContainer";
inline const std::string UseButton = ".UseButton";
} // namespace Meal

// What BaseOpenInventoryWindowTutorialStep keeps.
struct BaseOpenInventoryWindowTutorialStepNeeds {
    DuderoContext& _dudero;
    ::Ui::Organizers::InventoryPresenter& _inventoryPanel;
    Zelk::Statistics::IStatistics& _statistics;
};

// Leads to the HUD organizer's inventory button until the inventory window is open.
class BaseOpenInventoryWindowTutorialStep final
    : public ARowStep<ITutorialStep, BaseOpenInventoryWindowRow>,
      private Platform::Di::Keeps<BaseOpenInventoryWindowTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& Button = BaseOpenInventoryWindowRow.target;

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseSelectGrilledMeatTutorialStep keeps besides the family's needs.
struct BaseSelectGrilledMeatTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The grilled meat chosen in the inventory, the item menu's equip area hidden meanwhile; one meat is
// given on entering when the inventory and the chests hold none.
class BaseSelectGrilledMeatTutorialStep final
    : public ARowStep<ASelectInventoryItemTutorialStep, BaseSelectGrilledMeatRow>,
      private Platform::Di::Keeps<BaseSelectGrilledMeatTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string InventoryWindow = "Root.Inventory";

    BaseSelectGrilledMeatTutorialStep(const ASelectInventoryItemTutorialStepNeeds& needs,
                                      const BaseSelectGrilledMeatTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseSelectGrilledMeatTutorialStepNeeds>(own) {}

    const Zelk::Storekeeper::ItemId& Item() const override { return Meal::GrilledMeat; }
    const std::string& Window() const override { return InventoryWindow; }

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseUseGrilledMeatTutorialStep keeps.
struct BaseUseGrilledMeatTutorialStepNeeds {
    DuderoContext& _dudero;
    Zelk::Statistics::IStatistics& _statistics;
    ::Ui::Repair::OrganizerContextMenuPresenter& _contextMenu;
};

// The grilled meat eaten with the item menu's use button. The menu closed or showing another item
// steps back to choosing the meat; leaving shows the equip area again.
class BaseUseGrilledMeatTutorialStep final : public ARowStep<ITutorialStep, BaseUseGrilledMeatRow>,
                                             private Platform::Di::Keeps<BaseUseGrilledMeatTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseInventoryCloseTutorialStep keeps.
struct BaseInventoryCloseTutorialStepNeeds {
    DuderoContext& _dudero;
    ItemsContext& _items;
};

// Back to the HUD; leaving lifts the meat's protection: raw meat may be eaten, neither food is
// unbreakable any more.
class BaseInventoryCloseTutorialStep final : public ARowStep<ITutorialStep, BaseInventoryCloseRow>,
                                             private Platform::Di::Keeps<BaseInventoryCloseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::array<Zelk::Storekeeper::ItemId, 2> Foods{Meal::RawMeat, Meal::GrilledMeat};

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial::Base
