/*
 * Registers the classes of the fixed-layout popups with the composition registry, each under a
 * string equal to its short class name. Parts, windows and presenters go in through the registry's
 * own Add, while the three panels go through AddPanel. The names match the installable entries
 * declared for the same classes, and the two lists have to change together.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/popups/generic/GenericWindows.h"
#include "ui/framework/popups/generic/PopupClosingParts.h"
#include "ui/framework/popups/generic/PopupParts.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterGenericPopups(Composition::Registry& registry) {
    registry.Add<Ui::Windows::PopupDrawers::TextPopupPart>("TextPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::TextBlockPopupPart>("TextBlockPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::TaskListBlockPopupPart>("TaskListBlockPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::RewardBlockPopupPart>("RewardBlockPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::PhotoPopupPart>("PhotoPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::ImageBlockPopupPart>("ImageBlockPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::IconPopupPart>("IconPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::HeaderPopupPart>("HeaderPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::DialogueBlockPopupPart>("DialogueBlockPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::ButtonsPopupPart>("ButtonsPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::CloseButtonPopupPart>("CloseButtonPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::TimeRemainPopupPart>("TimeRemainPopupPart");
    registry.Add<Ui::Windows::PopupDrawers::BackgroundPopupPart>("BackgroundPopupPart");
    // A panel added to this group belongs with AddPanel, like the three here, not with the plain
    // Add used for its window and presenter.
    Tarvesk::Windows::AddPanel<Ui::Windows::PopupGenericPanel>(registry, "PopupGenericPanel");
    Tarvesk::Windows::AddPanel<Ui::Windows::FullscreenGenericPanel>(registry, "FullscreenGenericPanel");
    // Only the concrete window is registered; its base AGenericPopupWindow supplies Open and gets
    // no entry of its own.
    registry.Add<Ui::Windows::FullscreenGenericWindow>("FullscreenGenericWindow");
    Tarvesk::Windows::AddPanel<Ui::Windows::PopUpPanel>(registry, "PopUpPanel");
    registry.Add<Ui::Windows::PopUpWindow>("PopUpWindow");
    registry.Add<Ui::Windows::PopupGenericPanelPresenter>("PopupGenericPanelPresenter");
    registry.Add<Ui::Windows::FullscreenGenericPanelPresenter>("FullscreenGenericPanelPresenter");
}

} // namespace Registries
