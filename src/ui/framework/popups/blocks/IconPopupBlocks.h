/*
 * Declares the picture blocks, their builders and the functions that add them to a popup. A block
 * is plain data with public fields: its Type tells which widget it needs, and its Set copies the
 * fields into that widget. A builder refers to a block already added to the popup, so a setter
 * takes effect without a final build step, and calling it again replaces the earlier value.
 * Setters must run before Set, since Set reads the fields at that moment.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "ui/framework/popups/blocks/APopupBlockBuilder.h"
#include "ui/framework/popups/blocks/PopupBlockPositions.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <cstdint>
#include <string>

// The popup's pictures: icons with a count, a non-square icon, icons on a background, photos,
// full background images, level stars and the before-and-after of an upgrade.
namespace Ui::Popup {

// An icon with a label and count below it; LabelSize picks their variant (None shows none), and
// with Autohide a count of 1 or less hides them.
class IconPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::Icon; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    // Chosen in AddIcon; the builder has no setter to change it later.
    EIconBlockPosition Position = EIconBlockPosition::TopCenter;
    std::string IconId;
    // Shown unchanged before the count ("x", "+").
    std::string Label;
    // Starts at 0, so with Autohide on the label and count stay hidden until a count of 2 or more
    // is set.
    std::int32_t Count = 0;
    // All four components start at zero and Set passes them on unchanged.
    Platform::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
    // Passed to the widget as a colour id, next to the explicit Color.
    Ui::Styles::ETextType Style = Ui::Styles::ETextType::White;
    // Used as the height of the icon's container; the widget itself does not receive it.
    EIconPopupIconSize IconSize = EIconPopupIconSize::x380;
    EIconPopupLabelSize LabelSize = EIconPopupLabelSize::None;
    bool Autohide = true;
};

// Each setter returns this builder, so calls can be chained in any order.
class IconPopupBuilder final : public APopupBlockBuilder<IconPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    IconPopupBuilder& SetLabel(std::string labelKey);
    IconPopupBuilder& SetIcon(std::string iconId);
    IconPopupBuilder& SetCount(std::int32_t count);
    // The label variant; SetIconSize below changes the picture.
    IconPopupBuilder& SetSize(EIconPopupLabelSize size);
    IconPopupBuilder& SetIconSize(EIconPopupIconSize size);
    IconPopupBuilder& SetColor(const Platform::Color& color);
    // Takes a text style, which reaches the widget as its colour id.
    IconPopupBuilder& SetStyle(Ui::Styles::ETextType style);
    IconPopupBuilder& SetAutohide(bool autohide);
};

// Starts an icon with its label switched off; SetSize switches it on.
struct IconPopupBlockBuilderExtension {
    static IconPopupBuilder AddIcon(IPopupBuilder& self, EIconBlockPosition position);
};

// The width and height of a non-square icon size.
Platform::Vector2 IconSizeEnumToVec2(EIconPopupNonSquareSize size);

// An icon that is not square, tinted by Color, with its caption and count.
class NonSquareIconPopupBlock : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::ColorizableIcon; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    EIconBlockPosition Position = EIconBlockPosition::TopCenter;
    std::string IconId;
    std::string Label;
    // There is no Autohide here: the count goes to the widget whatever its value.
    std::int32_t Count = 0;
    Platform::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
    EIconPopupNonSquareSize IconPopupSize = EIconPopupNonSquareSize::x320x110;
    // Kept only: the widget shows its first variant.
    EIconPopupLabelSize LabelSize = EIconPopupLabelSize::Big;
};

// Mirrors the square icon's setters so that features can write both in the same way, though some
// calls have no visible effect here.
class IconNonSquarePopupBuilder final : public APopupBlockBuilder<NonSquareIconPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    IconNonSquarePopupBuilder& SetLabel(std::string labelKey);
    IconNonSquarePopupBuilder& SetIcon(std::string iconId);
    IconNonSquarePopupBuilder& SetCount(std::int32_t count);
    // Stores the label size in the block; Set passes a fixed index instead, so the widget looks
    // the same for any value.
    IconNonSquarePopupBuilder& SetSize(EIconPopupLabelSize size);
    IconNonSquarePopupBuilder& SetIconSize(EIconPopupNonSquareSize size);
    // Tints the icon.
    IconNonSquarePopupBuilder& SetColor(const Platform::Color& color);
    // The icon has no text style.
    IconNonSquarePopupBuilder& SetStyle() { return *this; }
};

struct IconNonSquarePopupBuilderExtension {
    static IconNonSquarePopupBuilder AddIconNonSquare(IPopupBuilder& self, EIconBlockPosition position);
};

// What an icon on a background carries; the photo keeps the same and shows only the icon.
struct IconOnBackground {
    std::string IconId;
    Platform::Color IconColor{0.0f, 0.0f, 0.0f, 0.0f};
    // The icon's own size, passed to the widget as a number in its level slot.
    EIconPopupIconSize IconSize = EIconPopupIconSize::x160;
    // The height of the container around the icon. By default it is the larger of the two, x280
    // around x160; nothing here compares them, so a feature that changes one should check the
    // other.
    EIconPopupIconSize BackgroundSize = EIconPopupIconSize::x280;
};

// Takes its fields from IconOnBackground so that one builder template can serve this block and the
// photo. Set uses all four of them.
class IconBackgroundPopupBlock final : public IPopupBlock, public IconOnBackground {
public:
    EPopupBlock Type() const override { return EPopupBlock::IconBackground; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    EIconBackgroundBlockPosition Position = EIconBackgroundBlockPosition::TopCenter;
};

// Sized by BackgroundSize alone, which becomes its container's height.
class IconPhotoPopupBlock final : public IPopupBlock, public IconOnBackground {
public:
    EPopupBlock Type() const override { return EPopupBlock::IconPhoto; }
    // Only the icon: colour and icon size stay in the block.
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    EIconPhotoBlockPosition Position = EIconPhotoBlockPosition::TopCenter;
};

// The setters shared by the two blocks built on IconOnBackground; TBlock must have those four
// fields. The base depends on TBlock, so _block has to be reached through this->. The setters
// return this template and not the final builder, so in a chain a setter added to a derived
// builder would have to be called before these.
template <class TBlock>
class AIconOnBackgroundBuilder : public APopupBlockBuilder<TBlock> {
public:
    using APopupBlockBuilder<TBlock>::APopupBlockBuilder;

    AIconOnBackgroundBuilder& SetIcon(std::string iconId) {
        this->_block.IconId = std::move(iconId);
        return *this;
    }
    AIconOnBackgroundBuilder& SetBackgroundSize(EIconPopupIconSize size) {
        this->_block.BackgroundSize = size;
        return *this;
    }
    AIconOnBackgroundBuilder& SetIconSize(EIconPopupIconSize size) {
        this->_block.IconSize = size;
        return *this;
    }
    AIconOnBackgroundBuilder& SetColor(const Platform::Color& color) {
        this->_block.IconColor = color;
        return *this;
    }
};

class IconBackgroundPopupBuilder final : public AIconOnBackgroundBuilder<IconBackgroundPopupBlock> {
public:
    using AIconOnBackgroundBuilder::AIconOnBackgroundBuilder;
};

// SetColor and SetIconSize can be called here as well, but they change fields the photo's Set does
// not read.
class IconPhotoPopupBuilder final : public AIconOnBackgroundBuilder<IconPhotoPopupBlock> {
public:
    using AIconOnBackgroundBuilder::AIconOnBackgroundBuilder;
};

struct IconBackgroundPopupBlockBuilderExtension {
    static IconBackgroundPopupBuilder AddBackgroundIcon(IPopupBuilder& self, EIconBackgroundBlockPosition position);
};

// Shares its function name with two other extension structs; the struct named in the call and the
// position's type decide which block is added.
struct IconPhotoPopupBlockBuilderExtension {
    static IconPhotoPopupBuilder AddBackgroundIcon(IPopupBuilder& self, EIconPhotoBlockPosition position);
};

// Carries nothing but the picture's id: no colour, count or size.
class ImageBackgroundPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::ImageBackground; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    EImageBackgroundBlockPosition Position = EImageBackgroundBlockPosition::TopCenter;
    std::string IconId;
};

class ImageBackgroundPopupBuilder final : public APopupBlockBuilder<ImageBackgroundPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    ImageBackgroundPopupBuilder& SetIcon(std::string iconId);
};

struct ImageBackgroundPopupBlockBuilderExtension {
    static ImageBackgroundPopupBuilder AddBackgroundIcon(IPopupBuilder& self, EImageBackgroundBlockPosition position);
};

// Level stars behind the icon.
class StarsPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::Stars; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    // Stays at this value, since AddStars drops the position it is given.
    EStarsBlockPosition Position = EStarsBlockPosition::BehindIcon;
    // The default star picture, used unless SetIconId replaces it.
    std::string IconId = "UiIcons.StarYellow";
    // Reaches the widget as given, with no upper limit applied here.
    std::int32_t Level = 0;
};

class StarsPopupBuilder final : public APopupBlockBuilder<StarsPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    // Sets Level: for stars, the count is the level.
    StarsPopupBuilder& SetCount(std::int32_t level);
    StarsPopupBuilder& SetIconId(std::string iconId);
};

struct StarsBlockBuilderExtension {
    // Stars have one place: the position is not kept.
    static StarsPopupBuilder AddStars(IPopupBuilder& self, EStarsBlockPosition position);
};

// The picture and level before and after an upgrade.
class IconUpgradePopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::IconUpgrade; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    EIconUpgradeBlockPosition Position = EIconUpgradeBlockPosition::Top;
    // Icon1 and Level1 describe the state before the upgrade, Icon2 and Level2 the state after it.
    Platform::Ui::SpriteRef Icon1;
    Platform::Ui::SpriteRef Icon2;
    std::int32_t Level1 = 0;
    std::int32_t Level2 = 0;
};

// Both setters take the before and after values together, so one side cannot be changed without
// giving the other.
class IconUpgradePopupBuilder final : public APopupBlockBuilder<IconUpgradePopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    IconUpgradePopupBuilder& SetIcons(Platform::Ui::SpriteRef iconId1, Platform::Ui::SpriteRef iconId2);
    IconUpgradePopupBuilder& SetLevels(std::int32_t level1, std::int32_t level2);
};

struct IconUpgradePopupBlockBuilderExtension {
    static IconUpgradePopupBuilder AddIconUpgrades(IPopupBuilder& self, EIconUpgradeBlockPosition position);
};

} // namespace Ui::Popup
