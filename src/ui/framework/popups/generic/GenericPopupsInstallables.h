/*
 * Pairs a string name with each bindable class of the fixed-layout popups: the thirteen popup
 * parts, then the panels, windows and presenters. The same twenty names and classes appear in
 * RegisterGenericPopups, so a class that is added, renamed or dropped here needs the matching
 * change there. The headers above bring the definitions of the classes named below.
 */
#pragma once

// The fixed-layout popups' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/popups/generic/GenericWindows.h"
#include "ui/framework/popups/generic/PopupClosingParts.h"
#include "ui/framework/popups/generic/PopupParts.h"

// The part names carry no namespace while the types are fully qualified, so two classes with the
// same short name in different namespaces would end up with the same string.
VARNHOLT_INSTALLABLE("TextPopupPart", Ui::Windows::PopupDrawers::TextPopupPart);
VARNHOLT_INSTALLABLE("TextBlockPopupPart", Ui::Windows::PopupDrawers::TextBlockPopupPart);
VARNHOLT_INSTALLABLE("TaskListBlockPopupPart", Ui::Windows::PopupDrawers::TaskListBlockPopupPart);
VARNHOLT_INSTALLABLE("RewardBlockPopupPart", Ui::Windows::PopupDrawers::RewardBlockPopupPart);
VARNHOLT_INSTALLABLE("PhotoPopupPart", Ui::Windows::PopupDrawers::PhotoPopupPart);
VARNHOLT_INSTALLABLE("ImageBlockPopupPart", Ui::Windows::PopupDrawers::ImageBlockPopupPart);
VARNHOLT_INSTALLABLE("IconPopupPart", Ui::Windows::PopupDrawers::IconPopupPart);
VARNHOLT_INSTALLABLE("HeaderPopupPart", Ui::Windows::PopupDrawers::HeaderPopupPart);
VARNHOLT_INSTALLABLE("DialogueBlockPopupPart", Ui::Windows::PopupDrawers::DialogueBlockPopupPart);
VARNHOLT_INSTALLABLE("ButtonsPopupPart", Ui::Windows::PopupDrawers::ButtonsPopupPart);
VARNHOLT_INSTALLABLE("CloseButtonPopupPart", Ui::Windows::PopupDrawers::CloseButtonPopupPart);
VARNHOLT_INSTALLABLE("TimeRemainPopupPart", Ui::Windows::PopupDrawers::TimeRemainPopupPart);
VARNHOLT_INSTALLABLE("BackgroundPopupPart", Ui::Windows::PopupDrawers::BackgroundPopupPart);
// Panels and windows have separate entries because a window adds its panel as a controller by
// type; PopUpWindow, for example, adds PopUpPanel.
VARNHOLT_INSTALLABLE("PopupGenericPanel", Ui::Windows::PopupGenericPanel);
VARNHOLT_INSTALLABLE("FullscreenGenericPanel", Ui::Windows::FullscreenGenericPanel);
VARNHOLT_INSTALLABLE("FullscreenGenericWindow", Ui::Windows::FullscreenGenericWindow);
VARNHOLT_INSTALLABLE("PopUpPanel", Ui::Windows::PopUpPanel);
VARNHOLT_INSTALLABLE("PopUpWindow", Ui::Windows::PopUpWindow);
VARNHOLT_INSTALLABLE("PopupGenericPanelPresenter", Ui::Windows::PopupGenericPanelPresenter);
VARNHOLT_INSTALLABLE("FullscreenGenericPanelPresenter", Ui::Windows::FullscreenGenericPanelPresenter);
