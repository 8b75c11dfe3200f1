#pragma once

// Draw an offered product into an offer pack view: a character set into its cells and parameter
// lines, a pet pack into its pet items with their parameter lines. The drawer of a view is the one
// that accepts the view's target type.

#include "economy/offers/keys/EOfferTargetType.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/storekeeper/Clothes/EClothParameter.h"
#include "platform/di/Injection.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class UmpireContext;

namespace Ecs::Storekeeper {
class BonusSetModel;
}
namespace Trade {
class IProduct;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Hud {
class AOfferPackBehaviour;
}
namespace Ui::Offers::Database {
struct ProductSettingsEntry;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Offers {

class IOfferPanelDrawer {
public:
    virtual ~IOfferPanelDrawer() = default;
    virtual bool Accept(EOfferTargetType targetType) const = 0;
    virtual void Draw(const ::Trade::IProduct& product, const Database::ProductSettingsEntry& settings,
                      Ui::Hud::AOfferPackBehaviour& view) = 0;
};

// What CharacterOfferPanelDrawer keeps.
struct CharacterOfferPanelDrawerNeeds {
    const ::Zelk::Storekeeper::IItemsDatabase& _items;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
    const ::Storekeeper::Clothes::IClothDatabase& _clothes;
    UmpireContext& _umpire;
    const ::Ui::IIconDatabase& _icons;
    ::Ecs::Storekeeper::BonusSetModel& _bonusSets;
};

// A character set, on an OfferPackBehaviour: every item but the coins in the cells, then its
// attack or bag capacity, its armour and its power in the three parameter lines.
class CharacterOfferPanelDrawer final : public IOfferPanelDrawer,
                                        private Platform::Di::Keeps<CharacterOfferPanelDrawerNeeds> {
public:
    static constexpr float NarrowParametersWidth = 380.0f;
    static constexpr float WideParametersWidth = 640.0f;
    // The item count that fits the narrow parameters panel.
    static constexpr std::size_t NarrowItemCount = 6;

    using Injection = Platform::Di::Interfaces<IOfferPanelDrawer>;
    using Keeps::Keeps;

    bool Accept(EOfferTargetType targetType) const override { return targetType == EOfferTargetType::Character; }
    // A view of another kind, or an outcome item that is neither a cloth nor a weapon, throws; so
    // does a set whose records from the second on hold neither a weapon nor a bag, and such a bag
    // without its slot count.
    void Draw(const ::Trade::IProduct& product, const Database::ProductSettingsEntry& settings,
              Ui::Hud::AOfferPackBehaviour& view) override;
};

// What PetOfferPanelDrawer keeps.
struct PetOfferPanelDrawerNeeds {
    const ::Zelk::Storekeeper::IItemsDatabase& _items;
    const ::Storekeeper::Clothes::IClothDatabase& _clothes;
    const ::Ui::IIconDatabase& _icons;
    const ::Zelk::Localization::ILocalization& _localization;
    ::Ecs::Storekeeper::BonusSetModel& _bonusSets;
};

// A pet pack, on a PetOfferPackBehaviour: each item record in a pet item, a cloth with a line per
// parameter of the four it shows, and the coins.
class PetOfferPanelDrawer final : public IOfferPanelDrawer, private Platform::Di::Keeps<PetOfferPanelDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferPanelDrawer>;

    explicit PetOfferPanelDrawer(const PetOfferPanelDrawerNeeds& needs);

    bool Accept(EOfferTargetType targetType) const override { return targetType == EOfferTargetType::Pet; }
    // A view of another kind throws.
    void Draw(const ::Trade::IProduct& product, const Database::ProductSettingsEntry& settings,
              Ui::Hud::AOfferPackBehaviour& view) override;

    // The label key of a parameter the pack shows; none for the others.
    std::optional<std::string> LabelKey(::Storekeeper::Clothes::EClothParameter parameter) const;

private:
    std::vector<std::pair<::Storekeeper::Clothes::EClothParameter, std::string>> _labels;
};

} // namespace Ui::Offers
