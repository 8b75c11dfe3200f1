/*
 * Shows a bonus set by writing to UI elements that are looked up by name, while the tier widget
 * listens to its element and copies each change to its image and labels. The drawer therefore
 * never touches a view itself. Every drawing starts by hiding the whole block, so rows of a
 * previous set with more tiers do not linger.
 */
#include "ui/stations/BonusSetDrawer.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/WidgetParts.h"

namespace Stations::Ui {

using ::Ecs::Duderos::DuderoContextExtensions;

// The names are built on first use, with a filled header name marking them as done. Row 1 becomes
// "Root.Blueprints.BlueprintCraftPanel.BonusSetParameter.1".
void BonusSetDrawer::Find() {
    if (!_header.empty()) return;
    _header = std::string(CraftPanelName) + ".BonusSetParameter.Header";
    for (std::int32_t i = 0; i < ParametersCount; ++i)
        _parameters.push_back(std::string(CraftPanelName) + ".BonusSetParameter." + std::to_string(i));
}

DuderoEntity* BonusSetDrawer::Header() { return DuderoContextExtensions::Find(_dudero, _header); }

// Null for an index past the rows as well as for an element that is not found, so callers must
// test the result.
DuderoEntity* BonusSetDrawer::Parameter(std::size_t index) {
    return index < _parameters.size() ? DuderoContextExtensions::Find(_dudero, _parameters[index]) : nullptr;
}

void BonusSetDrawer::Reset() {
    Find();
    if (DuderoEntity* header = Header()) header->isVisible(false);
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (DuderoEntity* row = Parameter(i)) row->isVisible(false);
}

void BonusSetDrawer::Draw(const std::optional<::Storekeeper::BonusSetId>& tag) {
    Reset();
    if (!tag) return;
    // Fetched before anything is made visible, so if the look-up throws, the block stays hidden.
    const ::Ecs::Storekeeper::SetStyle& style = _model.GetStyle(*tag);
    if (DuderoEntity* header = Header()) {
        header->isVisible(true);
        header->ReplaceIcon(style.Icon);
        header->ReplaceColor(style.Color);
        header->ReplaceString(_model.GetLabel(tag->Value()));
    }
    // A copy: the model refills its shared list on the next look-up.
    const ::Ecs::Storekeeper::BonusSetModel::Rows tiers = _model.GetBonusSets(*tag);
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        // With three tiers and two rows, tiers 0 and 1 are drawn, then index 2 logs the error and
        // ends the drawing.
        if (i >= _parameters.size()) {
            D::Error("[BonusSetDrawer]", "The bonus set [" + tag->Value() + "] has more tiers than the " +
                                             std::to_string(_parameters.size()) + " rows; the rest are left out");
            return;
        }
        DuderoEntity* row = Parameter(i);
        // A skipped tier leaves its own row hidden; later tiers keep their index and do not move
        // up.
        if (row == nullptr || !tiers[i]) continue;
        const ::Storekeeper::BonusSet& tier = *tiers[i];
        row->isVisible(true);
        // Only the first icon and the first effect represent the tier. Both values are written
        // even when there is none, so the row does not keep those of the set drawn before.
        row->ReplaceIconId(tier.Icons->empty() ? std::string() : tier.Icons->front().Value());
        row->ReplaceLevel(tier.CountRequired);
        row->ReplaceString(tier.Effects.empty() ? std::string()
                                                : _model.GetEffectLabel(tier.Effects.front(), tier.UniqueBuff));
    }
}

// Only the names are dropped and the elements stay as they are. A later Reset or Draw builds the
// names again.
void BonusSetDrawer::Dispose() {
    _parameters.clear();
    _header.clear();
}

DuderoEntity* BonusSetBuffWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The base class has to supply the element first, because the listeners are registered on it.
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnStringChangedListener(this);
    return element;
}

void BonusSetBuffWidget::OnIconChanged(DuderoEntity& element) {
    // The element holds its sprite weakly, so a sprite that is already gone reaches the image as
    // null.
    if (Platform::Ui::Image* icon = _icon.Get()) icon->SetSprite(element.icon().Sprite.lock());
}

void BonusSetBuffWidget::OnColorChanged(DuderoEntity& element) {
    // The icon and the effect text are tinted; the count label keeps its own colour.
    if (Platform::Ui::Image* icon = _icon.Get()) icon->SetColor(element.color().Value);
    if (Platform::Ui::Label* label = _label.Get()) label->SetColor(element.color().Value);
}

void BonusSetBuffWidget::OnLevelChanged(DuderoEntity& element) {
    // A tier that needs 4 items reads "4:".
    Dudero::WidgetParts::WriteText(_level, std::to_string(element.level().Value) + ":");
}

void BonusSetBuffWidget::OnStringChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_label, element.string().Value);
}

} // namespace Stations::Ui
