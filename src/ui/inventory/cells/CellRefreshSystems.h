#pragma once

// Keeping the item grids honest and telling the player what happened: the systems that redraw the
// cell widgets of changed containers and of re-bound elements, and the toast's model and timer.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Systems.h"

#include <optional>
#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Storekeeper {
class ICellsDatabase;
}

namespace Ui::InventoryUi {

// What RedrawCellWidgetSystem keeps.
struct RedrawCellWidgetSystemNeeds {
    DuderoContext& _dudero;
    ItemsContext& _items;
    const Zelk::Storekeeper::ICellsDatabase& _cells;
};

// A container marked Changed redraws every cell widget that shows one of its cells, found through
// the elements' container index, so a change touches no other widget.
class RedrawCellWidgetSystem final : public ::Ecs::AReactiveSystem<StorekeeperEntity>,
                                     private Platform::Di::Keeps<RedrawCellWidgetSystemNeeds> {
public:
    RedrawCellWidgetSystem(const RedrawCellWidgetSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    std::vector<DuderoEntity*> _widgets;
};

// What UpdateCellContainerSystem keeps.
struct UpdateCellContainerSystemNeeds {
    ItemsContext& _items;
    const Zelk::Storekeeper::ICellsDatabase& _cells;
};

// An element given a cell takes the cell's container and draws the cell; one that lost its cell
// forgets the container and draws nothing.
class UpdateCellContainerSystem final : public ::Ecs::AReactiveSystem<DuderoEntity>,
                                        private Platform::Di::Keeps<UpdateCellContainerSystemNeeds> {
public:
    UpdateCellContainerSystem(const UpdateCellContainerSystemNeeds& needs, DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What TemporaryMessagePanelModel keeps.
struct TemporaryMessagePanelModelNeeds {
    const Zelk::Localization::ILocalization& _localization;
    TemporaryMessagePanelPresenter& _presenter;
};

// Turns every posted entry into the shown text, style and icon, and starts its time anew; a toast
// posted while no window shows the panel runs out unseen.
class TemporaryMessagePanelModel final : public Platform::Di::IInitializable,
                                         public Platform::Di::IDisposable,
                                         private Platform::Di::Keeps<TemporaryMessagePanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    using Keeps::Keeps;

    void Initialize() override;
    void Dispose() override;
    void OnShow(const std::optional<TemporaryMessageEntry>& entry);

private:
    using EntryListener = Dudero::MutableProperty<std::optional<TemporaryMessageEntry>>::Listener;
    EntryListener Listener();

    bool _subscribed = false;
};

// What UpdateTemporaryMessageSystem keeps.
struct UpdateTemporaryMessageSystemNeeds {
    const Platform::Engine::ITime& _time;
    TemporaryMessagePanelPresenter& _presenter;
};

// Counts the shown toast's time down by the frame time and hides it once none is left.
class UpdateTemporaryMessageSystem final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem>,
                                           private Platform::Di::Keeps<UpdateTemporaryMessageSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;
};

} // namespace Ui::InventoryUi
