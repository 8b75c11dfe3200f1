#pragma once

// The notice over a broken cell that an item was dropped on: a small label for a moment.

#include "ecs/Dudero/DuderoContext.h"
#include "items/storekeeper/InventorySignals.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/elements/ElementHandle.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Ui::InventoryUi {
class SmallLabelPool;
}
namespace Zelk::Storekeeper {
class ICellsDatabase;
}

namespace Ui::Organizers {

class InventoryPresenter;

// What ShowBrokenCellMessageSystem keeps.
struct ShowBrokenCellMessageSystemNeeds {
    DuderoContext& _dudero;
    const Zelk::Storekeeper::ICellsDatabase& _cells;
    Ui::InventoryUi::SmallLabelPool& _labels;
    InventoryPresenter& _presenter;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// One label per broken cell at a time, for as long as the label's own time; the system owns the
// waits, so Dispose ends them and gives every shown label back at once.
class ShowBrokenCellMessageSystem final : public Zelk::Storekeeper::IOnDropListener,
                                          public Platform::Di::IDisposable,
                                          private Platform::Di::Keeps<ShowBrokenCellMessageSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnDropListener, Platform::Di::IDisposable>;

    static constexpr const char* MessageKey = "Ui.Inventory.CantDropToBrokenCell";
    // Above the cell widget's middle.
    static constexpr float RaiseBy = 15.0f;

    using Keeps::Keeps;

    void OnDrop(Zelk::Storekeeper::CellId cell, Platform::Vector2 position,
                std::optional<Zelk::Storekeeper::CellId> destination) override;
    void Dispose() override;

    bool IsShown(Zelk::Storekeeper::CellId cell) const;

private:
    struct Shown {
        Zelk::Storekeeper::CellId cell;
        // The label, read as none once destroyed.
        std::unique_ptr<Dudero::ElementHandle> label;
        std::shared_ptr<Platform::Tasks::CancellationSource> wait;
    };

    Platform::Tasks::Task<> Hiding(Zelk::Storekeeper::CellId cell, float seconds,
                                   Platform::Tasks::CancellationToken token);
    void Hide(Zelk::Storekeeper::CellId cell);

    std::vector<Shown> _shown;
};

} // namespace Ui::Organizers
