/*
 * Builds the popup that offers drafts for erasing a drawing. The blocks are added to one shared
 * builder between Create, which must come first, and Flush, which ends the popup. The drawing is
 * read only during Draw, whereas onErase runs later, so the callback must hold what it needs by
 * value.
 */
#include "world/stations/drawings/EraseDrawingPopupDrawer.h"

#include "ecs/Items/ItemsEntity.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <utility>

namespace Ui::Drawings {

void EraseDrawingPopupDrawer::Draw(const ItemsEntity& drawing, const Zelk::Storekeeper::ItemId& draft,
                                   std::int32_t draftCount, std::function<void()> onErase) {
    using namespace Ui::Popup;
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(drawing.hasIconId() ? drawing.iconId().Value : drawing.itemId().Id.Value())
        .SetIconSize(EIconPopupIconSize::x380)
        .SetSize(EIconPopupLabelSize::Big);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(HeaderKey);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomLeftHalf).SetLabel(DescriptionKey);
    // Kept in a variable because the action is added only under a condition, unlike the chained
    // settings of the other blocks.
    ButtonPopupBuilder button =
        ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom);
    button.SetLabel(ButtonKey, false);
    // An empty callback is not set, and the button then gets no action from here.
    if (onErase) button.SetAction(std::move(onErase));
    CountItemPopupBlockBuilderExtension::AddCountItem(_popup, ECountItemBlockPosition::BottomHalfRight)
        .SetIcon(draft.Value())
        .SetCount(draftCount);
    _popup.Flush(false, false);
}

} // namespace Ui::Drawings
