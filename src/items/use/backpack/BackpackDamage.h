#pragma once

// Dying costs backpack cells: the give-up after a death breaks some cells of the worn bag for good
// and leaves a notice with the count for the base. A bag whose cells are all broken, that holds
// nothing and opens no special cells, is taken from the player with a popup once its container
// changes.

#include "core/ids/InstanceId.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/clothes/IClothChangeListener.h"
#include "items/entities/durability/WearServices.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/ItemId.h"
#include "persistence/saves/keys/ItemSaveEntry.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstdint>
#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ecs::Storekeeper {

// What happens when the player gives up after a death.
class IOnDeathProcessor {
public:
    virtual ~IOnDeathProcessor() = default;
    virtual void Process() = 0;
};

} // namespace Ecs::Storekeeper

namespace Ecs::Analytics {

// What BackpackAnalytics keeps.
struct BackpackAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

// The backpack's reports: each adds to its counter and sends the counter's total, a count of 0
// included.
class BackpackAnalytics : private Platform::Di::Keeps<BackpackAnalyticsNeeds> {
public:
    static constexpr const char* BrokenCellsKey = "Backpack.BrokenCells";
    static constexpr const char* BrokenBackpacksKey = "Backpack.BrokenBackpacks";
    using Keeps::Keeps;

    void SendBrokenCells(std::int32_t count);
    void SendBrokenBackpacks(std::int32_t count);
};

} // namespace Ecs::Analytics

namespace Ecs::Storekeeper {

class IBackpackDamageProcessor {
public:
    virtual ~IBackpackDamageProcessor() = default;
    // The cells one death breaks in that backpack; 0 for none or one that cannot break.
    virtual std::int32_t GetCellsCountToBreak(const ItemsEntity* backpack) = 0;
    // Breaks cells of the backpack (none may be given) and returns how many broke.
    virtual std::int32_t Broke(ItemsEntity* backpack) = 0;
    // The same on a stored backpack entry; the caller decides whether it can break.
    virtual std::int32_t Broke(Saves::ItemSaveEntry& entry) = 0;
};

// What BackpackDamageProcessor keeps.
struct BackpackDamageProcessorNeeds {
    ::Ecs::Analytics::BackpackAnalytics& _analytics;
    ::Storekeeper::Clothes::IClothDatabase& _cloth;
    Platform::IRandom& _random;
};

class BackpackDamageProcessor final : public IBackpackDamageProcessor,
                                      private Platform::Di::Keeps<BackpackDamageProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBackpackDamageProcessor>;
    explicit BackpackDamageProcessor(const BackpackDamageProcessorNeeds& needs);

    std::int32_t GetCellsCountToBreak(const ItemsEntity* backpack) override;
    std::int32_t Broke(ItemsEntity* backpack) override;
    std::int32_t Broke(Saves::ItemSaveEntry& entry) override;

    static bool IsUnbreakable(const ItemsEntity* backpack);
    // The cells a death breaks in a backpack of that kind: its SlotsBrokeOnDeath amount, truncated.
    std::int32_t CountToBreak(const Zelk::Storekeeper::ItemId& id) const;
    // A random index below size that is not in broken, or -1 when every such index is. Repeats and
    // out-of-range entries in the list never hide an intact cell.
    std::int32_t GetUnbrokenCell(std::int32_t size, const std::vector<std::int32_t>& broken);

private:
    // The candidates of one pick; always empty between picks.
    std::vector<std::int32_t> Cells;
};

// What BackpackDamageDeathProcessor keeps.
struct BackpackDamageDeathProcessorNeeds {
    Trade::IEquipmentProvider& _equipment;
    ::Shared::SharedContextProvider& _shared;
    IBackpackDamageProcessor& _damage;
    GameContext& _game;
};

// The scene's death processor: breaks cells of the worn bag and leaves the count for the base.
class BackpackDamageDeathProcessor final : public IOnDeathProcessor,
                                           private Platform::Di::Keeps<BackpackDamageDeathProcessorNeeds> {
public:
    static constexpr const char* NoticeName = "BackpackBrokeNotice";
    using Injection = Platform::Di::Interfaces<IOnDeathProcessor>;
    using Keeps::Keeps;
    void Process() override;
};

// Why a backpack may not be taken away; Success (no flag) means it may.
enum class EBackpackRemoveResult : std::int32_t {
    Success = 0,
    NotEmpty = 1,
    HasIntact = 2,
    HasLocked = 4,
    NotExist = 8,
};

constexpr EBackpackRemoveResult operator|(EBackpackRemoveResult a, EBackpackRemoveResult b) {
    return static_cast<EBackpackRemoveResult>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(EBackpackRemoveResult value, EBackpackRemoveResult flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

struct BackpackRemoveData {
    Zelk::Storekeeper::ICell* Cell = nullptr; // the backpack slot
    ItemsEntity* Item = nullptr;              // the backpack, or none
    StorekeeperEntity* Container = nullptr;   // the owner's Backpack container
    EBackpackRemoveResult BackpackRemoveResult = EBackpackRemoveResult::Success;

    BackpackRemoveData& AddCell(Zelk::Storekeeper::ICell* cell) {
        Cell = cell;
        return *this;
    }
    BackpackRemoveData& AddItem(ItemsEntity* item) {
        Item = item;
        return *this;
    }
    BackpackRemoveData& AddContainer(StorekeeperEntity* container) {
        Container = container;
        return *this;
    }
    BackpackRemoveData& AddResult(EBackpackRemoveResult flag) {
        BackpackRemoveResult = BackpackRemoveResult | flag;
        return *this;
    }
};

class IBrokenBackpackRemover {
public:
    virtual ~IBrokenBackpackRemover() = default;
    virtual BackpackRemoveData CanRemove(InstanceId owner) = 0;
    virtual BackpackRemoveData& Remove(BackpackRemoveData& data) = 0;
    virtual bool TryRemove(InstanceId owner, BackpackRemoveData& data) = 0;
};

// What RemoveBrokenBackpackProcessor keeps.
struct RemoveBrokenBackpackProcessorNeeds {
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    std::vector<IClothChangeListener*> _listeners;
};

class RemoveBrokenBackpackProcessor final : public IBrokenBackpackRemover,
                                            private Platform::Di::Keeps<RemoveBrokenBackpackProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBrokenBackpackRemover>;
    using Keeps::Keeps;

    BackpackRemoveData CanRemove(InstanceId owner) override;
    BackpackRemoveData& Remove(BackpackRemoveData& data) override;
    bool TryRemove(InstanceId owner, BackpackRemoveData& data) override;
};

// What RemoveBrokenEmptyBackpackSystem keeps.
struct RemoveBrokenEmptyBackpackSystemNeeds {
    Ui::Popup::IPopupBuilder& _popup;
    IBrokenBackpackRemover& _remover;
    ::Ecs::Analytics::BackpackAnalytics& _analytics;
};

// A changed backpack container whose bag may go loses it, and the player is told.
class RemoveBrokenEmptyBackpackSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                              private Platform::Di::Keeps<RemoveBrokenEmptyBackpackSystemNeeds> {
public:
    static constexpr const char* CaptionKey = "Ui.Backpack.Broken.Caption";
    static constexpr const char* DescriptionKey = "Ui.Backpack.Broken.Description";
    static constexpr const char* OkKey = "Ui.Buttons.Ok";
    RemoveBrokenEmptyBackpackSystem(const RemoveBrokenEmptyBackpackSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    void ShowPopup(const Zelk::Storekeeper::ItemId& backpack);
};

} // namespace Ecs::Storekeeper
