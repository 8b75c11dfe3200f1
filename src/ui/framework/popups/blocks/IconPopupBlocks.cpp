/*
 * Fills the popup's picture widgets from their blocks and provides the calls that create and
 * change those blocks. An Add function puts a new block into the popup and returns a builder on
 * it; the setters then write to the block's fields, and Set later copies the fields into the
 * widget entity. Blocks whose pictures come in several sizes also size their position behaviour in
 * Set. The entity's components are general slots, so the same one can mean different things: the
 * level is a count, a star level or an icon size depending on the block.
 */
#include "ui/framework/popups/blocks/IconPopupBlocks.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/framework/popups/behaviours/PopupPositionBehaviours.h"

#include <utility>

namespace Ui::Popup {

namespace {

// The number behind the enumerator is itself the height, with no table in between, so a new size
// needs a matching numeric value.
float Side(EIconPopupIconSize size) { return static_cast<float>(static_cast<std::int32_t>(size)); }

} // namespace

// IconSize goes to the container as its height, while LabelSize goes to the widget as an index
// that picks the label variant. Renumbering the label enum would therefore change which variant
// appears. Color and Style fill separate slots and do not replace one another here.
void IconPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour* parent) {
    widget.ReplaceLabel(Label);
    widget.ReplaceIconId(IconId);
    widget.ReplaceLevel(Count);
    widget.ReplaceColor(Color);
    widget.ReplaceColorId(Style);
    widget.ReplaceIndex(static_cast<std::int32_t>(LabelSize));
    widget.ReplaceBoolean(Autohide);
    PopupBlocks::Container<PopupIconPositionBehaviour>(parent, "IconPopupBlock", "PopupIconPositionBehaviour")
        .SetHeight(Side(IconSize));
}

IconPopupBuilder& IconPopupBuilder::SetLabel(std::string labelKey) {
    _block.Label = std::move(labelKey);
    return *this;
}
IconPopupBuilder& IconPopupBuilder::SetIcon(std::string iconId) {
    _block.IconId = std::move(iconId);
    return *this;
}
IconPopupBuilder& IconPopupBuilder::SetCount(std::int32_t count) {
    _block.Count = count;
    return *this;
}
// Sets the label variant, not the picture's size; that is SetIconSize.
IconPopupBuilder& IconPopupBuilder::SetSize(EIconPopupLabelSize size) {
    _block.LabelSize = size;
    return *this;
}
IconPopupBuilder& IconPopupBuilder::SetIconSize(EIconPopupIconSize size) {
    _block.IconSize = size;
    return *this;
}
IconPopupBuilder& IconPopupBuilder::SetColor(const Platform::Color& color) {
    _block.Color = color;
    return *this;
}
IconPopupBuilder& IconPopupBuilder::SetStyle(Ui::Styles::ETextType style) {
    _block.Style = style;
    return *this;
}
IconPopupBuilder& IconPopupBuilder::SetAutohide(bool autohide) {
    _block.Autohide = autohide;
    return *this;
}

// With LabelSize None a label and count stay hidden until SetSize picks a variant. For example,
// SetLabel("x") and SetCount(5) show nothing by themselves; adding SetSize(Big) shows them. With
// SetCount(1) they stay hidden unless SetAutohide(false) is called too.
IconPopupBuilder IconPopupBlockBuilderExtension::AddIcon(IPopupBuilder& self, EIconBlockPosition position) {
    IconPopupBlock& block = PopupBlocks::AddPlaced<IconPopupBlock>(self, position);
    block.LabelSize = EIconPopupLabelSize::None;
    block.Autohide = true;
    return {self, block};
}

// Width comes first, so x320x110 gives (320, 110). A new enumerator needs its own case, or it ends
// in the exception below, which carries its number. The check happens when Set fills the widget,
// not when SetIconSize stores the value.
Platform::Vector2 IconSizeEnumToVec2(EIconPopupNonSquareSize size) {
    switch (size) {
    case EIconPopupNonSquareSize::x320x110:
        return {320.0f, 110.0f};
    }
    throw Platform::Exception("[IconNonSquarePopupBuilder] No size for " +
                              std::to_string(static_cast<std::int32_t>(size)));
}

// Unlike the square icon, the label goes in as a localization value, and the container needs a
// width and a height instead of one side.
void NonSquareIconPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour* parent) {
    widget.ReplaceLocalizationValue(Label);
    widget.ReplaceIconId(IconId);
    widget.ReplaceLevel(Count);
    widget.ReplaceColor(Color);
    widget.ReplaceIndex(0);
    PopupBlocks::Container<PopupIconNonSquarePositionBehaviour>(parent, "NonSquareIconPopupBlock",
                                                                "PopupIconNonSquarePositionBehaviour")
        .SetSize(IconSizeEnumToVec2(IconPopupSize));
}

IconNonSquarePopupBuilder& IconNonSquarePopupBuilder::SetLabel(std::string labelKey) {
    _block.Label = std::move(labelKey);
    return *this;
}
IconNonSquarePopupBuilder& IconNonSquarePopupBuilder::SetIcon(std::string iconId) {
    _block.IconId = std::move(iconId);
    return *this;
}
IconNonSquarePopupBuilder& IconNonSquarePopupBuilder::SetCount(std::int32_t count) {
    _block.Count = count;
    return *this;
}
IconNonSquarePopupBuilder& IconNonSquarePopupBuilder::SetSize(EIconPopupLabelSize size) {
    _block.LabelSize = size;
    return *this;
}
IconNonSquarePopupBuilder& IconNonSquarePopupBuilder::SetIconSize(EIconPopupNonSquareSize size) {
    _block.IconPopupSize = size;
    return *this;
}
IconNonSquarePopupBuilder& IconNonSquarePopupBuilder::SetColor(const Platform::Color& color) {
    _block.Color = color;
    return *this;
}

IconNonSquarePopupBuilder IconNonSquarePopupBuilderExtension::AddIconNonSquare(IPopupBuilder& self,
                                                                               EIconBlockPosition position) {
    return {self, PopupBlocks::AddPlaced<NonSquareIconPopupBlock>(self, position)};
}

// The level slot carries the icon's size here, not a count. The container gets its height from
// BackgroundSize, so the icon and its background are sized independently.
void IconBackgroundPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour* parent) {
    widget.ReplaceIconId(IconId);
    widget.ReplaceColor(IconColor);
    widget.ReplaceLevel(static_cast<std::int32_t>(IconSize));
    PopupBlocks::Container<PopupIconBackgroundPositionBehaviour>(parent, "IconBackgroundPopupBlock",
                                                                 "PopupIconBackgroundPositionBehaviour")
        .SetHeight(Side(BackgroundSize));
}

void IconPhotoPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour* parent) {
    widget.ReplaceIconId(IconId);
    PopupBlocks::Container<PopupIconPhotoPositionBehaviour>(parent, "IconPhotoPopupBlock",
                                                            "PopupIconPhotoPositionBehaviour")
        .SetHeight(Side(BackgroundSize));
}

IconBackgroundPopupBuilder
IconBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(IPopupBuilder& self,
                                                            EIconBackgroundBlockPosition position) {
    return {self, PopupBlocks::AddPlaced<IconBackgroundPopupBlock>(self, position)};
}

IconPhotoPopupBuilder IconPhotoPopupBlockBuilderExtension::AddBackgroundIcon(IPopupBuilder& self,
                                                                             EIconPhotoBlockPosition position) {
    return {self, PopupBlocks::AddPlaced<IconPhotoPopupBlock>(self, position)};
}

// Leaves the position behaviour alone, so this block has no size of its own to set.
void ImageBackgroundPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour*) { widget.ReplaceIconId(IconId); }

ImageBackgroundPopupBuilder& ImageBackgroundPopupBuilder::SetIcon(std::string iconId) {
    _block.IconId = std::move(iconId);
    return *this;
}

ImageBackgroundPopupBuilder
ImageBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(IPopupBuilder& self,
                                                             EImageBackgroundBlockPosition position) {
    return {self, PopupBlocks::AddPlaced<ImageBackgroundPopupBlock>(self, position)};
}

void StarsPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour*) {
    widget.ReplaceIconId(IconId);
    widget.ReplaceLevel(Level);
}

StarsPopupBuilder& StarsPopupBuilder::SetCount(std::int32_t level) {
    _block.Level = level;
    return *this;
}
StarsPopupBuilder& StarsPopupBuilder::SetIconId(std::string iconId) {
    _block.IconId = std::move(iconId);
    return *this;
}

// Uses Add instead of AddPlaced because the position argument is ignored; the block keeps its
// default place behind the icon.
StarsPopupBuilder StarsBlockBuilderExtension::AddStars(IPopupBuilder& self, EStarsBlockPosition) {
    return {self, PopupBlocks::Add(self, std::make_shared<StarsPopupBlock>())};
}

// Two pictures and two levels do not fit the single-value slots, so they travel as one record in
// the generic object. The order is picture, level, picture, level: SetIcons(a, b) with
// SetLevels(3, 4) gives a, 3, b, 4. The record holds copies, so changing the block's levels
// afterwards does not reach a widget already filled.
void IconUpgradePopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour*) {
    widget.ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<Ecs::Duderos::IconUpgradeRecord>(
        Ecs::Duderos::IconUpgradeRecord{Icon1, Level1, Icon2, Level2})));
}

// Takes sprite references, not the string icon ids the other picture blocks use; the first is the
// picture before the upgrade.
IconUpgradePopupBuilder& IconUpgradePopupBuilder::SetIcons(Platform::Ui::SpriteRef iconId1,
                                                           Platform::Ui::SpriteRef iconId2) {
    _block.Icon1 = std::move(iconId1);
    _block.Icon2 = std::move(iconId2);
    return *this;
}
IconUpgradePopupBuilder& IconUpgradePopupBuilder::SetLevels(std::int32_t level1, std::int32_t level2) {
    _block.Level1 = level1;
    _block.Level2 = level2;
    return *this;
}

IconUpgradePopupBuilder IconUpgradePopupBlockBuilderExtension::AddIconUpgrades(IPopupBuilder& self,
                                                                               EIconUpgradeBlockPosition position) {
    return {self, PopupBlocks::AddPlaced<IconUpgradePopupBlock>(self, position)};
}

} // namespace Ui::Popup
