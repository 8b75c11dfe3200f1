#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/repair/ItemDismantleProviders.h"
#include "items/storekeeper/IStackManipulators.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Blueprints {
class IBlueprintDatabase;
}
namespace Ecs::Analytics {
class DismantleAnalytics;
}
namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ecs::Storekeeper {

class IPlayerInventory;

// What DismantleProcessor keeps.
struct DismantleProcessorNeeds {
    const ::Blueprints::IBlueprintDatabase& _blueprints;
    StorekeeperContext& _storekeeper;
    IPlayerInventory& _inventory;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    Ui::Popup::IPopupBuilder& _popup;
    Ecs::Analytics::DismantleAnalytics& _analytics;
};

// Taking a broken item apart for part of the ingredients its blueprint takes: the popup that shows
// what comes back, and on its confirmation the ingredients given and the item destroyed.
class DismantleProcessor final : private Platform::Di::Keeps<DismantleProcessorNeeds> {
public:
    using Pairs = std::vector<Zelk::Storekeeper::ItemAmount>;

    explicit DismantleProcessor(const DismantleProcessorNeeds& needs);

    bool HasIngredients(const Zelk::Storekeeper::ItemId& item) const;
    // The pairs dismantling gives, in a buffer the next call refills: a third of each ingredient
    // taken at least three times (at least one), at most five kinds, from the blueprint level that
    // makes the item. None without a blueprint or such a level.
    const Pairs& GetIngredients(const ItemsEntity& item);
    // Whether the pairs fit in the player's combined inventory; no pairs always fit.
    bool IsEnoughSpace(std::span<const Zelk::Storekeeper::ItemAmount> pairs);
    // The popup; its confirmation gives the pairs it showed, and only while the item is still there.
    void OpenDismantle(ItemsEntity& item);
    void Disassembly(std::span<const Zelk::Storekeeper::ItemAmount> pairs, ItemsEntity& item);

    static constexpr std::size_t MaxKinds = 5;
    static constexpr const char* CaptionKey = "Ui.Repair.DisassemblyCaption";
    static constexpr const char* DescriptionKey = "Ui.Repair.DisassemblyDescription";
    static constexpr const char* ConfirmKey = "Ui.Repair.Disassembly";
    static constexpr const char* NoSpaceKey = "Ui.Repair.NoSpace";
    static constexpr const char* StarIcon = "UiIcons.StarYellow";

private:
    Pairs _buffer;
};

// What ItemDismantleProvider keeps.
struct ItemDismantleProviderNeeds {
    DismantleProcessor& _dismantle;
};

// The gameplay scene's: an item with a blueprint can be taken apart, a broken repairable one repaired.
class ItemDismantleProvider final : public IItemDismantleProvider,
                                    private Platform::Di::Keeps<ItemDismantleProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemDismantleProvider>;
    using Keeps::Keeps;

    bool IsDismantable(const ItemsEntity& item) override;
    bool IsRepairable(const ItemsEntity& item) override;
    void Dismantle(ItemsEntity& item) override;
};

} // namespace Ecs::Storekeeper
