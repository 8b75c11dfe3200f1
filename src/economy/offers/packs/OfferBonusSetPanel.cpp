/*
 * Fills the bonus-set strip of a pack view from the offered items. SetBonusSet remembers the
 * view's strip, asks the model for the sets of the items, then lets SetVisible show or hide the
 * strip and SetBuffs draw the tiers. The remembered strip is the state the three share, so
 * SetVisible and SetBuffs act on the strip of the latest SetBonusSet call.
 */
#include "economy/offers/packs/OfferBonusSetPanel.h"

#include "economy/offers/keys/Database/ProductSettingsEntry.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/logging/D.h"
#include "ui/hud/shared/OfferPackViews.h"
#include "ui/hud/shared/ViewRecords.h"

#include <algorithm>
#include <string>

namespace Ui::Offers {

void OfferBonusSetPanel::SetBonusSet(Ui::Hud::AOfferPackBehaviour& view, std::span<const ::Trade::ItemRecord> items,
                                     const Database::ProductSettingsEntry& settings) {
    _view = view.BonusSetPanelView;
    Ui::Hud::OfferBonusSetPanelView* strip = _view.Get();
    if (strip == nullptr) return;
    // A copy: the model refills its list at the next look-up.
    Sets found = _model.GetItemBonusSets(items);
    // Both front() and the Id comparison below dereference entries, and a list of nothing but
    // nulls must count as empty and hide the strip.
    std::erase_if(found, [](const auto& set) { return set == nullptr; });
    if (!SetVisible(found)) return;
    const ::Ecs::Storekeeper::SetStyle& style = _model.GetStyle(settings.SetId);
    if (Platform::Ui::Image* icon = strip->OfferIcon.Get()) {
        icon->SetSprite(style.Icon);
        icon->SetColor(style.Color);
    }
    if (Platform::Ui::Label* label = strip->Label.Get()) label->SetColor(style.Color);
    // Items may belong to several sets: from A with 2, B with 2 and A with 4 only the two tiers of
    // A remain.
    Sets same;
    for (const auto& set : found)
        if (set->Id == found.front()->Id) same.push_back(set);
    SetBuffs(same);
}

bool OfferBonusSetPanel::SetVisible(const Sets& bonusSets) {
    const bool visible = !bonusSets.empty();
    if (Ui::Hud::OfferBonusSetPanelView* strip = _view.Get()) strip->Owner().SetActive(visible);
    return visible;
}

void OfferBonusSetPanel::SetBuffs(Sets& bonusSets) {
    Ui::Hud::OfferBonusSetPanelView* strip = _view.Get();
    if (strip == nullptr) return;
    std::erase_if(bonusSets, [](const auto& set) { return set == nullptr; });
    std::stable_sort(bonusSets.begin(), bonusSets.end(),
                     [](const auto& a, const auto& b) { return a->CountRequired < b->CountRequired; });
    // The index pairs views with sorted tiers: with three views and two tiers the third view is
    // hidden, with four tiers the last is not drawn.
    for (std::size_t i = 0; i < strip->Buffs.size(); ++i) {
        Ui::Hud::OfferBonusSetBuffView* buff = strip->Buffs[i].Get();
        if (buff == nullptr) continue;
        if (i >= bonusSets.size()) {
            buff->Owner().SetActive(false);
            continue;
        }
        const ::Storekeeper::BonusSet& set = *bonusSets[i];
        buff->Owner().SetActive(true);
        if (Platform::Ui::Label* count = buff->CountRequired.Get())
            count->SetCharArray(std::to_string(set.CountRequired) + ":");
        if (Platform::Ui::Label* label = buff->BuffLabel.Get()) {
            // front() needs an effect; without one the error is logged and the text emptied, while
            // count and icon are still drawn.
            if (set.Effects.empty()) {
                D::Error("[OfferBonusSetPanel]", "The tier of " + std::to_string(set.CountRequired) +
                                                     " items of the bonus set [" + set.Id.Value() + "] has no effect");
                label->SetCharArray({});
            } else {
                label->SetCharArray(_model.GetEffectLabel(set.Effects.front(), set.UniqueBuff));
            }
        }
        if (Platform::Ui::Image* icon = buff->Icon.Get()) icon->SetSprite(_model.GetBonusIcon(set));
    }
}

} // namespace Ui::Offers
