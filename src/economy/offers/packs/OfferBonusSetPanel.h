#pragma once

// The bonus-set strip of an offer pack: the set the offered items belong to, in its style, with
// one buff view per tier.

#include "economy/store/keys/ItemRecord.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"

#include <span>
#include <vector>

namespace Ecs::Storekeeper {
class BonusSetModel;
}
namespace Ui::Hud {
class AOfferPackBehaviour;
class OfferBonusSetPanelView;
} // namespace Ui::Hud
namespace Ui::Offers::Database {
struct ProductSettingsEntry;
}

namespace Ui::Offers {

// What OfferBonusSetPanel keeps.
struct OfferBonusSetPanelNeeds {
    ::Ecs::Storekeeper::BonusSetModel& _model;
};

class OfferBonusSetPanel final : private Platform::Di::Keeps<OfferBonusSetPanelNeeds> {
public:
    using Sets = std::vector<::Zelk::Storekeeper::RecordPtr<::Storekeeper::BonusSet>>;

    using Keeps::Keeps;

    // Draws the view's strip (a view without one draws nothing): shown only when one of the items
    // is of a set, then framed in the settings' set style, with the tiers of the first set found.
    // A set without a style throws.
    void SetBonusSet(Ui::Hud::AOfferPackBehaviour& view, std::span<const ::Trade::ItemRecord> items,
                     const Database::ProductSettingsEntry& settings);
    // Shows the strip drawn last when the list is not empty; whether it did.
    bool SetVisible(const Sets& bonusSets);
    // One buff view per tier, fewest items first (the list is sorted in place); the views beyond
    // the last tier hidden.
    void SetBuffs(Sets& bonusSets);

private:
    Platform::Engine::Ref<Ui::Hud::OfferBonusSetPanelView> _view;
};

} // namespace Ui::Offers
