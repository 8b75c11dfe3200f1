#pragma once

// Writes the burglar panel's element values for the selected crate slot: the crate area, the
// buttons its state shows, the opening timer, the price of paying for it, and the items it may
// give or has given.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Lootbox/LootboxFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "ui/framework/styles/StyleEnums.h"
#include "ui/framework/styles/keys/ELootCrateState.h"
#include "world/stations/keys/Ingredient.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Trade {
class ILootBoxDatabase;
}
namespace TradeImplementation {
class IProductAliasController;
}
namespace Ui::Hud {
class RewardItemsFiller;
}
namespace Ui::Styles {
class StyleConfig;
struct LootCrateState;
} // namespace Ui::Styles
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Inventory {

// What BurglarPanelModel keeps.
struct BurglarPanelModelNeeds {
    DuderoContext& _dudero;
    const ::Ui::Styles::StyleConfig& _style;
    ::Ecs::Storekeeper::IPlayerInventory& _inventory;
    const ::Ecs::IClock& _clock;
    const ::Ui::Hud::RewardItemsFiller& _filler;
    const ::Trade::ILootBoxDatabase& _lootBoxes;
    const ::TradeImplementation::IProductAliasController& _aliases;
    const ::Zelk::Localization::ILocalization& _localization;
    ::Shared::LootboxContextProvider& _lootbox;
};

class BurglarPanelModel final : private Platform::Di::Keeps<BurglarPanelModelNeeds> {
public:
    static constexpr const char* PanelName = "Root.Burglar.Panel";
    static constexpr const char* GradeKeyFormat = "Ui.Burglar.Grade.{0}";
    static constexpr const char* GradeDescriptionFormat = "Ui.Burglar.Grade.{0}.Description";
    static constexpr const char* FoundKey = "Ui.Burglar.Found";
    static constexpr const char* CanFindKey = "Ui.Burglar.CanFind";
    static constexpr const char* BoostKey = "Ui.Buttons.BoostNMin";
    static constexpr const char* PriceTag = "[BuyButtonPriceBurglarCommand]";

    explicit BurglarPanelModel(const BurglarPanelModelNeeds& needs);

    // The crate area: the grade's caption, colour, picture and name, its description; the timer
    // hidden.
    void FillMainPanel(LootboxEntity* slot);
    // Each button shows when the state's style shows it and its condition holds.
    void RefreshButtons(LootboxEntity* slot);
    // The player's carrying containers have room for one of at least one held item.
    bool HasFreeSpace(LootboxEntity* slot);
    // Only a New crate waits for the one crate that opens at a time.
    bool QueueIsFull(::Ui::Styles::ELootCrateState state);
    void SetActiveButton(const ::Ui::Styles::LootCrateState& style, std::string_view button,
                         ::Ui::Styles::EBurglarButtonShow flag, bool isActive);
    void SetDuration(LootboxEntity* slot);
    void RefreshTimer(LootboxEntity* slot);
    // The items the opened crate holds still.
    void FillContainer(LootboxEntity* slot);
    // Every item the crate's loot boxes may give, once each, at the largest quantity.
    void FillPossibleProducts(LootboxEntity* slot);
    // The price of opening at once, in the currency product's units, and the advert boost's button.
    void PriceRefresh(LootboxEntity* slot);

    // The merged entries of the last FillPossibleProducts, for the views that show them.
    const std::vector<::Blueprints::Ingredient>& PossibleProducts() const { return _products; }

private:
    DuderoEntity* Child(std::string_view name) const;
    void FillRewardView(DuderoEntity& element, const std::vector<::Blueprints::Ingredient>& items, bool available);

    std::vector<::Zelk::Storekeeper::ItemId> _itemIds;
    std::vector<::Blueprints::Ingredient> _products;
    std::vector<LootboxEntity*> _slots;
    std::string _name;
};

} // namespace Ui::Inventory
