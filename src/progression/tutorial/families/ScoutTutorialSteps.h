#pragma once

// The step families of the scout station: put an item into a free search slot, accept the search.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "world/building/keys/BuildingId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ecs::Structures {
class LocationNavigator;
}

namespace Ecs::Duderos::Tutorial::Quest5 {

// What ABasePressAddInScoutStationTutorialStep keeps.
struct ABasePressAddInScoutStationTutorialStepNeeds {
    DuderoContext& _dudero;
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    Structures::LocationNavigator& _navigator;
};

// Put an item into the search slot chosen for adding. A wish list that already asks for every item
// of Items passes; one that asks for Item but not for all of them steps back, as does deselecting
// the item's cell or entering without a slot chosen.
class ABasePressAddInScoutStationTutorialStep
    : public ITutorialStep,
      protected Platform::Di::Keeps<ABasePressAddInScoutStationTutorialStepNeeds> {
public:
    // The scout panel's search slots: this name and the digit 0 to 3.
    static inline const std::string SearchSlot = "Root.Scout.Panel.SearchSlot";
    static constexpr std::int32_t SearchSlotCount = 4;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
    virtual const Zelk::Storekeeper::ItemId& Item() const = 0;
    virtual const std::vector<Zelk::Storekeeper::ItemId>& Items() const = 0;
    virtual const Building::BuildingId& Scout() const = 0;

    // The first search slot whose scout slot is chosen for adding; none when no slot is.
    std::optional<std::string> SearchAvailableSlot() const;
    // The scout panel's cell element of the container type and cell index
    // ("Root.Scout.InventoryPanel.Pockets.Cell03"); null while the panel has none.
    DuderoEntity* GetCell(Storekeeper::EContainerType type, std::int32_t index) const;
    static std::string CellName(Storekeeper::EContainerType type, std::int32_t index);
    // The cell element of the container's first non-empty cell that holds the item; null when none
    // does or the container is missing.
    DuderoEntity* FindItem(const StorekeeperEntity* container, const Zelk::Storekeeper::ItemId& item) const;

    // The slot found at Enter, until Exit.
    const std::optional<std::string>& AvailableSlot() const { return _availableSlot; }
    // Each search slot the step may point at: SearchSlot alone names no element the panel builds.
    std::vector<std::string> PointsAt() const override;

private:
    // How many items of Items the scout's wish list already asks for; none without a wish list.
    std::optional<std::size_t> CountWished(bool& itemWished);

    std::optional<std::string> _availableSlot;
};

} // namespace Ecs::Duderos::Tutorial::Quest5

namespace Ecs::Duderos::Tutorial {

// What ABaseScoutAcceptTutorialStep keeps.
struct ABaseScoutAcceptTutorialStepNeeds {
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// Accept the scout's search: passes once the scout's queue holds the search; the window closed or
// an empty wish list and queue steps back.
class ABaseScoutAcceptTutorialStep : public ITutorialStep,
                                     protected Platform::Di::Keeps<ABaseScoutAcceptTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const std::string& AcceptButton() const = 0;
    virtual const Building::BuildingId& StationScout() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Duderos::Tutorial
