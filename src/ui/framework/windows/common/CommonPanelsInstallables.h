#pragma once

// The common panels' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CharacterPanel.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/PopupController.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/ShopPreOpener.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"

VARNHOLT_INSTALLABLE("CurrencyPanelPresenter", Ui::Hud::CurrencyPanelPresenter);
VARNHOLT_INSTALLABLE("TopLabelPanelPresenter", Ui::Hud::TopLabelPanelPresenter);
VARNHOLT_INSTALLABLE("PopupController", Ui::Hud::PopupController);
VARNHOLT_INSTALLABLE("StorageButtonPresenter", Ui::Hud::StorageButtonPresenter);
// The shop's openers; the shop window they open is still a stand-in without its panels.
VARNHOLT_INSTALLABLE("GameShopPreOpener", Ui::GameShopPreOpener);
VARNHOLT_INSTALLABLE("MapShopPreOpener", Ui::MapShopPreOpener);
// The character panel's presenter; the panel itself waits for its view template.
VARNHOLT_INSTALLABLE("CharacterPanelPresenter", Ui::Organizers::CharacterPanelPresenter);
// The full-screen windows' top border, title (from a key or a literal text), currency panel and
// the background that leads to the root window, the storage button, and the plain, the animated
// and the going-back background behind a window, over their shipped views (CommonPanelTemplates.h).
VARNHOLT_INSTALLABLE("TopBorderPanel", Ui::Hud::TopBorderPanel);
VARNHOLT_INSTALLABLE("TopLabelPanel", Ui::Hud::TopLabelPanel);
VARNHOLT_INSTALLABLE("TopLabelUnlocalizedPanel", Ui::Hud::TopLabelUnlocalizedPanel);
VARNHOLT_INSTALLABLE("CurrencyPanel", Ui::Hud::CurrencyPanel);
VARNHOLT_INSTALLABLE("BackgroundRootPanel", Ui::Hud::BackgroundRootPanel);
VARNHOLT_INSTALLABLE("StorageButtonPanel", Ui::Hud::StorageButtonPanel);
VARNHOLT_INSTALLABLE("BackgroundPanel", Ui::Hud::BackgroundPanel);
VARNHOLT_INSTALLABLE("AnimatedBackgroundPanel", Ui::Hud::AnimatedBackgroundPanel);
VARNHOLT_INSTALLABLE("BackgroundBackPanel", Ui::Hud::BackgroundBackPanel);
// The organiser windows' close buttons: a save request, then the root window (or back).
VARNHOLT_INSTALLABLE("RootButtonPanel", Ui::Organizers::RootButtonPanel);
VARNHOLT_INSTALLABLE("RootButtonSimplePanel", Ui::Organizers::RootButtonSimplePanel);
