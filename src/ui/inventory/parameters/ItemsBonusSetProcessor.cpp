/*
 * Draws the bonus-set panel of an item. SetBonusSet picks the set whose tier needs the most items,
 * asks the model how many of that set are worn, and passes the count to SetMainInfo for the header
 * and SetBuffs for the tier rows. Both SetBuffs overloads finish a row through SetBuffInfo, one
 * reading an item's tier elements and the other configured records. Counts are formatted in a
 * shared text buffer, so that text has to reach its label before the buffer is used again.
 */
#include "ui/inventory/parameters/ItemsBonusSetProcessor.h"

#include "core/text/StringFast.h"
#include "core/text/TimeFormatExtensions.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/shared/ViewRecords.h"
#include "ui/inventory/parameters/BonusSetOrders.h"

namespace Ui::Inventory {

namespace {

constexpr const char* Tag = "[ItemsBonusSetProcessor]";

void SetText(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::string_view text) {
    if (Platform::Ui::Label* live = label.Get()) live->SetCharArray(text);
}

void SetColor(const Platform::Engine::Ref<Platform::Ui::Label>& label, const Platform::Color& color) {
    if (Platform::Ui::Label* live = label.Get()) live->SetColor(color);
}

void SetColor(const Platform::Engine::Ref<Platform::Ui::Image>& image, const Platform::Color& color) {
    if (Platform::Ui::Image* live = image.Get()) live->SetColor(color);
}

void SetSprite(const Platform::Engine::Ref<Platform::Ui::Image>& image, Platform::Ui::SpriteRef sprite) {
    if (Platform::Ui::Image* live = image.Get()) live->SetSprite(std::move(sprite));
}

// Only logs: the row is still drawn, without the missing piece.
void Report(const ::Storekeeper::BonusSetId& id, std::int32_t countRequired, std::string_view missing) {
    D::Error(Tag, "The tier of " + std::to_string(countRequired) + " items of the bonus set [" + id.Value() +
                      "] has no " + std::string(missing));
}

// The tier's first icon, or none (reported) when it has none.
template <class TTier>
std::string_view FirstIcon(const TTier& tier) {
    if (tier.Icons && !tier.Icons->empty()) return tier.Icons->front().Value();
    // The empty result makes SetBuffInfo draw the row with no icon.
    Report(tier.Id, tier.CountRequired, "icon");
    return {};
}

} // namespace

// SetBonusSet dereferences the list on the strength of this check, so the null test has to stay.
bool ItemsBonusSetProcessor::IsVisible(const ItemsEntity& item) {
    return item.hasBonusSets() && item.bonusSets().List && !item.bonusSets().List->empty();
}

void ItemsBonusSetProcessor::SetBonusSet(Ui::Hud::OrganizerBonusSetPanelView& view, ItemsEntity& item) {
    const bool visible = IsVisible(item);
    view.Owner().SetActive(visible);
    if (!visible) return;
    Elements& tiers = *item.bonusSets().List;
    // Must come before SameSetAsFirst, which takes the set of the front entry. Tiers A2, B2, A4
    // sort to A4, A2, B2, so set A is shown with its tiers of 4 and 2, and B is left out.
    BonusSetOrders::SortTopFirst(tiers);
    // A separate vector, so the ascending sort in SetBuffs leaves the item's own list top tier
    // first.
    Elements same = BonusSetOrders::SameSetAsFirst(tiers);
    if (same.empty()) {
        // Only null entries: nothing to draw.
        view.Owner().SetActive(false);
        return;
    }
    // Read while the list is still top first; after SetBuffs the front would be the tier needing
    // the fewest items.
    const Ecs::Storekeeper::BonusSetElement& top = *same.front();
    const std::int32_t worn = Ecs::Storekeeper::BonusSetModel::GetCountItems(_model.GetBonusSets(item, top.Id));
    SetMainInfo(view, top.Id, top.CountRequired, worn);
    SetBuffs(view, same, worn);
}

void ItemsBonusSetProcessor::SetMainInfo(Ui::Hud::OrganizerBonusSetPanelView& view, const ::Storekeeper::BonusSetId& id,
                                         std::int32_t countRequired, std::int32_t playerCountItems) {
    // Fetched before any part is written, so a throw here leaves the old header as it was.
    const Ecs::Storekeeper::SetStyle& style = _model.GetStyle(id);
    SetSprite(view.Icon, style.Icon);
    SetColor(view.Icon, style.Color);
    SetColor(view.Label, style.Color);
    SetText(view.Label, _model.GetLabel(id.Value()));
    auto& text = Zelk::Extensions::TimeFormatExtensions::Builder().Clear();
    // With 2 worn and a top tier of 4 this reads (2/4).
    text.Append("(<color=#63D32F>").Append(playerCountItems).Append("</color>/").Append(countRequired).Append(')');
    SetText(view.CountItems, text.ToCharArrayAndClear());
}

void ItemsBonusSetProcessor::SetBuffs(Ui::Hud::OrganizerBonusSetPanelView& view, Elements& elements,
                                      std::int32_t playerCountItems) {
    BonusSetOrders::SortAscending(elements);
    // Walks the view's rows, not the tiers: with two rows and three tiers, the tier needing the
    // most items is not drawn.
    for (std::size_t i = 0; i < view.Buffs.size(); ++i) {
        Ui::Hud::OrganizerBonusSetBuffView* row = view.Buffs[i].Get();
        // A missing row uses up its index, so its tier is skipped and the later ones keep their
        // places.
        if (row == nullptr) continue;
        if (i >= elements.size() || !elements[i]) {
            row->Owner().SetActive(false);
            continue;
        }
        const Ecs::Storekeeper::BonusSetElement& tier = *elements[i];
        // Only the first buff of a tier is shown.
        if (tier.Buffs && !tier.Buffs->empty() && tier.Buffs->front()) {
            SetText(row->Label, _model.GetBuffLabel(*tier.Buffs->front(), tier.UniqueBuff));
        } else {
            // Blanked so that a reused row does not keep the previous item's text.
            SetText(row->Label, {});
            Report(tier.Id, tier.CountRequired, "buff");
        }
        SetBuffInfo(*row, tier.CountRequired, FirstIcon(tier), playerCountItems);
    }
}

void ItemsBonusSetProcessor::SetBuffs(Ui::Hud::OrganizerBonusSetPanelView& view, Rows& sets,
                                      std::int32_t playerCountItems) {
    BonusSetOrders::SortAscending(sets);
    for (std::size_t i = 0; i < view.Buffs.size(); ++i) {
        Ui::Hud::OrganizerBonusSetBuffView* row = view.Buffs[i].Get();
        if (row == nullptr) continue;
        if (i >= sets.size() || !sets[i]) {
            row->Owner().SetActive(false);
            continue;
        }
        const ::Storekeeper::BonusSet& tier = *sets[i];
        // The effects are held by value here, so emptiness is the only case to test.
        if (!tier.Effects.empty()) {
            SetText(row->Label, _model.GetEffectLabel(tier.Effects.front(), tier.UniqueBuff));
        } else {
            SetText(row->Label, {});
            Report(tier.Id, tier.CountRequired, "effect");
        }
        SetBuffInfo(*row, tier.CountRequired, FirstIcon(tier), playerCountItems);
    }
}

void ItemsBonusSetProcessor::SetBuffInfo(Ui::Hud::OrganizerBonusSetBuffView& row, std::int32_t countRequired,
                                         std::string_view icon, std::int32_t playerCountItems) {
    // Reaching the count exactly is enough: with 2 worn, the tier of 2 is active and the tier of 4
    // is not.
    const bool inactive = playerCountItems < countRequired;
    // The row may have been hidden by an earlier item with fewer tiers.
    row.Owner().SetActive(true);
    auto& text = Zelk::Extensions::TimeFormatExtensions::Builder().Clear();
    SetText(row.CountItems, text.Append(countRequired).Append(':').ToCharArrayAndClear());
    // An empty sprite replaces the icon left from the previous item.
    SetSprite(row.Icon, icon.empty() ? Platform::Ui::SpriteRef() : _model.GetBonusIcon(std::string(icon)));
    const Platform::Color& grey =
        _style.GetColor(inactive ? Ui::Styles::ETextType::Gray727272 : Ui::Styles::ETextType::GrayB7B7B7);
    SetColor(row.Label, grey);
    SetColor(row.CountItems, grey);
    SetColor(row.Icon, grey);
    if (Zelk::Localization::LocalizationBehaviour* active = row.ActiveLocalization.Get())
        active->SetKey(inactive ? "Ui.BonusSets.NoActive" : "Ui.BonusSets.Active");
    SetColor(row.ActiveLabel,
             _style.GetColor(inactive ? Ui::Styles::ETextType::Red : Ui::Styles::ETextType::LightGreen));
}

void OrganizerBonusSetPanel::SetBonusSet(Ui::Hud::OrganizerBonusSetPanelView& view, ItemsEntity& item) {
    _processor.SetBonusSet(view, item);
}

} // namespace Ui::Inventory
