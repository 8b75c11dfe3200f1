#pragma once

// The loot the player carries out of a location, drawn into the result screen's cells: the items
// of the pockets and the backpack, then their free cells, then the cells a worn bag could still add.

#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "world/map/ui/results/LocationResultRoles.h"

#include <cstdint>

namespace Platform::Ui {
class ScrollRect;
}
namespace Ui {
class IIconDatabase;
}

namespace Ui::LocationResult {

// What LocationResultItemsPanelListener keeps.
struct LocationResultItemsPanelListenerNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    ItemsContext& _items;
    const ::Ui::IIconDatabase& _icons;
};

class LocationResultItemsPanelListener final : public ILocationResultSubPanel,
                                               public Platform::Di::IDisposable,
                                               private Platform::Di::Keeps<LocationResultItemsPanelListenerNeeds> {
public:
    static constexpr std::int32_t FullHeightTotal = 10;
    static constexpr std::int32_t ScrollTotal = 20;

    using Injection = Platform::Di::Interfaces<ILocationResultSubPanel, Platform::Di::IDisposable>;

    using Keeps::Keeps;
    ~LocationResultItemsPanelListener() override;

    void Initialize(LocationResultPanelView& view) override;
    void OnShow(LocationResultPanelView& view) override;
    void OnHide() override {}
    void Dispose() override;

    // The cell total the last showing counted: carried cells and the cells still to gain.
    std::int32_t LastTotal() const { return _lastTotal; }

private:
    struct Counts {
        std::int32_t Empty = 0;
        std::int32_t Items = 0;
    };
    Counts DrawContainer(LocationResultPanelView& view, const StorekeeperEntity& container);
    std::int32_t MaxSlots() const;
    void OnScroll(LocationResultPanelView& view);

    Platform::Engine::Ref<Platform::Ui::ScrollRect> _scroll;
    std::uint64_t _scrollToken = 0;
    std::int32_t _lastTotal = 0;
};

} // namespace Ui::LocationResult
