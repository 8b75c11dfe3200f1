/*
 * Declares the item and counter blocks with their builders and Add functions. A feature adds a
 * block at a position, sets its values through the returned builder, and the block's Set later
 * copies them into the widget its Type asks for. The blocks are separate types although their
 * fields overlap, because each one has its own widget and its own set of allowed positions.
 */
#pragma once

#include "ui/framework/popups/blocks/APopupBlockBuilder.h"
#include "ui/framework/popups/blocks/PopupBlockPositions.h"

#include <cstdint>
#include <string>

// The popup's items and counts: an item with a count and border, a counted item, a count out of a
// limit, a radio card, and a named caption with its marks.
namespace Ui::Popup {

// The one item block here whose count and border can be switched off.
class ItemPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::Item; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    // A default that the position given to AddItem replaces.
    EItemBlockPosition Position = EItemBlockPosition::BottomMiddle;
    std::string IconId;
    // Independent of Count: a count of 0 is still marked as shown unless this is turned off.
    bool ShowCount = true;
    bool ShowBorder = true;
    std::int32_t Count = 0;
};

// Changes the block already in the popup; values not set keep the block's defaults, so an item
// starts with its border and a count of 0 showing.
class ItemPopupBuilder final : public APopupBlockBuilder<ItemPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    ItemPopupBuilder& SetIcon(std::string iconId);
    ItemPopupBuilder& SetCount(std::int32_t count);
    ItemPopupBuilder& ShowCount(bool show);
    ItemPopupBuilder& SetBorder(bool show);
};

struct ItemPopupBlockBuilderExtension {
    static ItemPopupBuilder AddItem(IPopupBuilder& self, EItemBlockPosition position);
};

// An item that passes just its picture and count, with no visibility switches.
class CountItemPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::CountItem; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    ECountItemBlockPosition Position = ECountItemBlockPosition::BottomHalfRight;
    std::string IconId;
    std::int32_t Count = 0;
};

class CountItemPopupBuilder final : public APopupBlockBuilder<CountItemPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    CountItemPopupBuilder& SetIcon(std::string iconId);
    CountItemPopupBuilder& SetCount(std::int32_t count);
};

struct CountItemPopupBlockBuilderExtension {
    static CountItemPopupBuilder AddCountItem(IPopupBuilder& self, ECountItemBlockPosition position);
};

// An amount out of a maximum, such as 3 of 10, passed to the widget as a range.
class LimitedItemPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::LimitedItem; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    ELimitedItemBlockPosition Position = ELimitedItemBlockPosition::BottomCenter;
    std::string IconId;
    std::int32_t Current = 0;
    // Starts at 0 like Current, so a block without SetValues passes the range 0, 0.
    std::int32_t Max = 0;
};

class LimitedItemPopupBuilder final : public APopupBlockBuilder<LimitedItemPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    LimitedItemPopupBuilder& SetIcon(std::string iconId);
    // The order matters: both arguments are plain integers, so swapped values compile and reach
    // the widget swapped.
    LimitedItemPopupBuilder& SetValues(std::int32_t current, std::int32_t max);
};

struct LimitedItemPopupBlockBuilderExtension {
    static LimitedItemPopupBuilder AddLimitedItem(IPopupBuilder& self, ELimitedItemBlockPosition position);
};

// Has the same data as a limited item but its own type and positions, so a change to one does not
// affect the other.
class RadioCardPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::RadioCard; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    ERadioCardBlockPosition Position = ERadioCardBlockPosition::MiddleCenter;
    std::int32_t Current = 0;
    std::int32_t Max = 0;
    std::string IconId;
};

class RadioCardPopupBuilder final : public APopupBlockBuilder<RadioCardPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    // Sets both ends of the range, despite the singular name.
    RadioCardPopupBuilder& SetValue(std::int32_t current, std::int32_t max);
    // Sets the icon; the name is the one features already call.
    RadioCardPopupBuilder& SeiIcon(std::string iconId);
};

struct RadioCardPopupBlockBuilderExtension {
    static RadioCardPopupBuilder AddRadioCard(IPopupBuilder& self, ERadioCardBlockPosition position);
};

// A picture, a mark and two texts. The label is translated and the caption is not, so a name made
// at run time belongs in Caption.
class NamedCaptionPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::NamedCaption; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    ENamedCaptionBlockPosition Position = ENamedCaptionBlockPosition::BottomCenter;
    std::string IconId;
    // A localization key.
    std::string Label;
    // Shown unchanged.
    std::string Caption;
    // An index into the widget's marks; 0 is passed when SetMark is not called.
    std::int32_t MarkType = 0;
};

class NamedCaptionPopupBuilder final : public APopupBlockBuilder<NamedCaptionPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    NamedCaptionPopupBuilder& SetLabel(std::string labelKey);
    // Takes the text to show, not a key, unlike SetLabel above.
    NamedCaptionPopupBuilder& SetCaption(std::string labelKey);
    NamedCaptionPopupBuilder& SetMark(std::int32_t markId);
    // Sets IconId, the same field that other builders fill through SetIcon.
    NamedCaptionPopupBuilder& SetImage(std::string iconId);
};

struct NamedCaptionBlockBuilderExtension {
    static NamedCaptionPopupBuilder AddNamedCaption(IPopupBuilder& self, ENamedCaptionBlockPosition position);
};

} // namespace Ui::Popup
