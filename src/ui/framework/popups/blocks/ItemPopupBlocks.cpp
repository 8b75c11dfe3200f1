/*
 * Fills the popup's item, counter and caption widgets from their blocks. The Add functions place a
 * new block and return its builder, the setters store values as they come, and Set hands them to
 * the widget entity. None of these blocks touches its position behaviour, so their Set functions
 * ignore the second parameter. Numbers are neither clamped nor checked on the way.
 */
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"

#include "ecs/Dudero/DuderoEntity.h"

#include <utility>

namespace Ui::Popup {

// Two yes-or-no values use two different slots: the boolean is for the count and the flag is for
// the border, and swapping them would still compile. The count is written even when ShowCount is
// off, so hiding it is left to the widget.
void ItemPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour*) {
    widget.ReplaceIconId(IconId);
    widget.ReplaceLevel(Count);
    widget.ReplaceBoolean(ShowCount);
    widget.ReplaceFlag(ShowBorder);
}

ItemPopupBuilder& ItemPopupBuilder::SetIcon(std::string iconId) {
    _block.IconId = std::move(iconId);
    return *this;
}
ItemPopupBuilder& ItemPopupBuilder::SetCount(std::int32_t count) {
    _block.Count = count;
    return *this;
}
// Shares its name with the block's field; it changes only visibility, and the number set by
// SetCount is kept.
ItemPopupBuilder& ItemPopupBuilder::ShowCount(bool show) {
    _block.ShowCount = show;
    return *this;
}
ItemPopupBuilder& ItemPopupBuilder::SetBorder(bool show) {
    _block.ShowBorder = show;
    return *this;
}

ItemPopupBuilder ItemPopupBlockBuilderExtension::AddItem(IPopupBuilder& self, EItemBlockPosition position) {
    return {self, PopupBlocks::AddPlaced<ItemPopupBlock>(self, position)};
}

// A counted item has no switches for the count or border, so it fills just two slots.
void CountItemPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour*) {
    widget.ReplaceIconId(IconId);
    widget.ReplaceLevel(Count);
}

CountItemPopupBuilder& CountItemPopupBuilder::SetIcon(std::string iconId) {
    _block.IconId = std::move(iconId);
    return *this;
}
CountItemPopupBuilder& CountItemPopupBuilder::SetCount(std::int32_t count) {
    _block.Count = count;
    return *this;
}

CountItemPopupBuilder CountItemPopupBlockBuilderExtension::AddCountItem(IPopupBuilder& self,
                                                                        ECountItemBlockPosition position) {
    return {self, PopupBlocks::AddPlaced<CountItemPopupBlock>(self, position)};
}

// Current and Max travel as one range, current first: SetValues(3, 10) gives the range 3, 10.
void LimitedItemPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour*) {
    widget.ReplaceIconId(IconId);
    widget.ReplaceIntRange(Current, Max);
}

LimitedItemPopupBuilder& LimitedItemPopupBuilder::SetIcon(std::string iconId) {
    _block.IconId = std::move(iconId);
    return *this;
}
// Replaces both numbers at once. A current above max, such as 7 of 5, is stored and passed on
// unchanged.
LimitedItemPopupBuilder& LimitedItemPopupBuilder::SetValues(std::int32_t current, std::int32_t max) {
    _block.Current = current;
    _block.Max = max;
    return *this;
}

LimitedItemPopupBuilder LimitedItemPopupBlockBuilderExtension::AddLimitedItem(IPopupBuilder& self,
                                                                              ELimitedItemBlockPosition position) {
    return {self, PopupBlocks::AddPlaced<LimitedItemPopupBlock>(self, position)};
}

// Uses the same two slots as the limited item; the block's type is what tells the widgets apart.
void RadioCardPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour*) {
    widget.ReplaceIntRange(Current, Max);
    widget.ReplaceIconId(IconId);
}

RadioCardPopupBuilder& RadioCardPopupBuilder::SetValue(std::int32_t current, std::int32_t max) {
    _block.Current = current;
    _block.Max = max;
    return *this;
}
RadioCardPopupBuilder& RadioCardPopupBuilder::SeiIcon(std::string iconId) {
    _block.IconId = std::move(iconId);
    return *this;
}

RadioCardPopupBuilder RadioCardPopupBlockBuilderExtension::AddRadioCard(IPopupBuilder& self,
                                                                        ERadioCardBlockPosition position) {
    return {self, PopupBlocks::AddPlaced<RadioCardPopupBlock>(self, position)};
}

// The two texts take different routes: Label goes in as a localization key to be looked up,
// Caption as a finished string.
void NamedCaptionPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour*) {
    widget.ReplaceIconId(IconId);
    widget.ReplaceIndex(MarkType);
    widget.ReplaceLocalizationKey(Label);
    widget.ReplaceString(Caption);
}

NamedCaptionPopupBuilder& NamedCaptionPopupBuilder::SetLabel(std::string labelKey) {
    _block.Label = std::move(labelKey);
    return *this;
}
// Despite the parameter's name, the text is not looked up as a key, so pass it already translated.
NamedCaptionPopupBuilder& NamedCaptionPopupBuilder::SetCaption(std::string labelKey) {
    _block.Caption = std::move(labelKey);
    return *this;
}
// The id becomes the widget's index without a range check, so it must be one the widget has a mark
// for.
NamedCaptionPopupBuilder& NamedCaptionPopupBuilder::SetMark(std::int32_t markId) {
    _block.MarkType = markId;
    return *this;
}
NamedCaptionPopupBuilder& NamedCaptionPopupBuilder::SetImage(std::string iconId) {
    _block.IconId = std::move(iconId);
    return *this;
}

NamedCaptionPopupBuilder NamedCaptionBlockBuilderExtension::AddNamedCaption(IPopupBuilder& self,
                                                                            ENamedCaptionBlockPosition position) {
    return {self, PopupBlocks::AddPlaced<NamedCaptionPopupBlock>(self, position)};
}

} // namespace Ui::Popup
