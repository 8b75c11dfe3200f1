/*
 * Pairs a string name with each bindable popup class, so the composition can refer to the class by
 * that name. The entries run from the builder, presenter and windows to the widget pools, each
 * followed by its factory. Because the names are plain strings, renaming a class does not rename
 * its entry, and whatever refers to the old string has to be changed by hand.
 */
#pragma once

// The popups' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/framework/popups/PopupBuilder.h"
#include "ui/framework/popups/PopupItemWindow.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/popups/PopupWindow.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/popups/pools/PopupWidgetPoolProvider.h"
#include "ui/framework/popups/pools/PopupWidgetPools.h"

// The name leaves out the namespace, so two classes with the same name in different namespaces
// would need different strings here.
VARNHOLT_INSTALLABLE("PopupBuilder", Ui::Popup::PopupBuilder);
VARNHOLT_INSTALLABLE("PopupPanelPresenter", Ui::Popup::PopupPanelPresenter);
VARNHOLT_INSTALLABLE("PopupWindow", Ui::Popup::PopupWindow);
// This window lives in Ui::Windows, unlike its neighbours from Ui::Popup; its string gives no hint
// of that.
VARNHOLT_INSTALLABLE("PopupItemWindow", Ui::Windows::PopupItemWindow);
VARNHOLT_INSTALLABLE("PopupWidgetPoolProvider", Ui::Popup::PopupWidgetPoolProvider);
// From here on a pool and its factory are listed in pairs. A new widget kind needs both lines.
VARNHOLT_INSTALLABLE("TextWidgetPool", Ui::Popup::TextWidgetPool);
VARNHOLT_INSTALLABLE("TextWidgetFactory", Ui::Popup::TextWidgetFactory);
VARNHOLT_INSTALLABLE("TimerWidgetPool", Ui::Popup::TimerWidgetPool);
VARNHOLT_INSTALLABLE("TimerWidgetFactory", Ui::Popup::TimerWidgetFactory);
VARNHOLT_INSTALLABLE("IconWidgetPool", Ui::Popup::IconWidgetPool);
VARNHOLT_INSTALLABLE("IconWidgetFactory", Ui::Popup::IconWidgetFactory);
VARNHOLT_INSTALLABLE("ColorizableIconWidgetPool", Ui::Popup::ColorizableIconWidgetPool);
VARNHOLT_INSTALLABLE("ColorizableIconWidgetFactory", Ui::Popup::ColorizableIconWidgetFactory);
VARNHOLT_INSTALLABLE("CloseButtonWidgetPool", Ui::Popup::CloseButtonWidgetPool);
VARNHOLT_INSTALLABLE("CloseButtonWidgetFactory", Ui::Popup::CloseButtonWidgetFactory);
VARNHOLT_INSTALLABLE("CloseBackgroundWidgetPool", Ui::Popup::CloseBackgroundWidgetPool);
VARNHOLT_INSTALLABLE("CloseBackgroundWidgetFactory", Ui::Popup::CloseBackgroundWidgetFactory);
VARNHOLT_INSTALLABLE("CountItemWidgetPool", Ui::Popup::CountItemWidgetPool);
VARNHOLT_INSTALLABLE("CountItemWidgetFactory", Ui::Popup::CountItemWidgetFactory);
VARNHOLT_INSTALLABLE("IconBackgroundWidgetPool", Ui::Popup::IconBackgroundWidgetPool);
VARNHOLT_INSTALLABLE("IconBackgroundWidgetFactory", Ui::Popup::IconBackgroundWidgetFactory);
// Photo icons have a pool and factory apart from those of the plain icon, just as they have their
// own block kind and place on the panel.
VARNHOLT_INSTALLABLE("IconPhotoWidgetPool", Ui::Popup::IconPhotoWidgetPool);
VARNHOLT_INSTALLABLE("IconPhotoWidgetFactory", Ui::Popup::IconPhotoWidgetFactory);
VARNHOLT_INSTALLABLE("ImageBackgroundWidgetPool", Ui::Popup::ImageBackgroundWidgetPool);
VARNHOLT_INSTALLABLE("ImageBackgroundWidgetFactory", Ui::Popup::ImageBackgroundWidgetFactory);
VARNHOLT_INSTALLABLE("ItemWidgetPool", Ui::Popup::ItemWidgetPool);
VARNHOLT_INSTALLABLE("ItemWidgetFactory", Ui::Popup::ItemWidgetFactory);
VARNHOLT_INSTALLABLE("LimitedItemWidgetPool", Ui::Popup::LimitedItemWidgetPool);
VARNHOLT_INSTALLABLE("LimitedItemWidgetFactory", Ui::Popup::LimitedItemWidgetFactory);
VARNHOLT_INSTALLABLE("RadioCardWidgetPool", Ui::Popup::RadioCardWidgetPool);
VARNHOLT_INSTALLABLE("RadioCardWidgetFactory", Ui::Popup::RadioCardWidgetFactory);
VARNHOLT_INSTALLABLE("NamedCaptionWidgetPool", Ui::Popup::NamedCaptionWidgetPool);
VARNHOLT_INSTALLABLE("NamedCaptionWidgetFactory", Ui::Popup::NamedCaptionWidgetFactory);
VARNHOLT_INSTALLABLE("StarsWidgetPool", Ui::Popup::StarsWidgetPool);
VARNHOLT_INSTALLABLE("StarsWidgetFactory", Ui::Popup::StarsWidgetFactory);
VARNHOLT_INSTALLABLE("IconUpgradeWidgetPool", Ui::Popup::IconUpgradeWidgetPool);
VARNHOLT_INSTALLABLE("IconUpgradeWidgetFactory", Ui::Popup::IconUpgradeWidgetFactory);
// Each button kind has its own pair, in line with the panel, which keeps a separate row for each
// kind.
VARNHOLT_INSTALLABLE("ButtonWidgetPool", Ui::Popup::ButtonWidgetPool);
VARNHOLT_INSTALLABLE("ButtonWidgetFactory", Ui::Popup::ButtonWidgetFactory);
VARNHOLT_INSTALLABLE("PriceButtonWidgetPool", Ui::Popup::PriceButtonWidgetPool);
VARNHOLT_INSTALLABLE("PriceButtonWidgetFactory", Ui::Popup::PriceButtonWidgetFactory);
VARNHOLT_INSTALLABLE("IconButtonWidgetPool", Ui::Popup::IconButtonWidgetPool);
VARNHOLT_INSTALLABLE("IconButtonWidgetFactory", Ui::Popup::IconButtonWidgetFactory);
VARNHOLT_INSTALLABLE("DiscountButtonWidgetPool", Ui::Popup::DiscountButtonWidgetPool);
VARNHOLT_INSTALLABLE("DiscountButtonWidgetFactory", Ui::Popup::DiscountButtonWidgetFactory);
// The word order differs between places: the pool says BigLastButton, while the block kind is
// EPopupBlock::LastBigButton. Search for both when changing this button.
VARNHOLT_INSTALLABLE("BigLastButtonWidgetPool", Ui::Popup::BigLastButtonWidgetPool);
VARNHOLT_INSTALLABLE("BigLastButtonWidgetFactory", Ui::Popup::BigLastButtonWidgetFactory);
VARNHOLT_INSTALLABLE("AdvertiseButtonWithIconWidgetPool", Ui::Popup::AdvertiseButtonWithIconWidgetPool);
VARNHOLT_INSTALLABLE("AdvertiseButtonWithIconWidgetFactory", Ui::Popup::AdvertiseButtonWithIconWidgetFactory);
// The pairs above match the block kinds that have a place on the popup panel. The help message,
// and the reward item, colorizable text and ingredient cost pools below, have no such place there.
VARNHOLT_INSTALLABLE("HelpMessageWidgetPool", Ui::Popup::HelpMessageWidgetPool);
VARNHOLT_INSTALLABLE("HelpMessageWidgetFactory", Ui::Popup::HelpMessageWidgetFactory);
VARNHOLT_INSTALLABLE("RewardItemWidgetPool", Ui::Popup::RewardItemWidgetPool);
// This factory is nested in its pool class, and the string shows it with a dot:
// "RewardItemWidgetPool.RewardItemWidgetFactory". The earlier factories stand directly in the
// namespace and are named without a prefix.
VARNHOLT_INSTALLABLE("RewardItemWidgetPool.RewardItemWidgetFactory",
                     Ui::Popup::RewardItemWidgetPool::RewardItemWidgetFactory);
VARNHOLT_INSTALLABLE("ColorizableTextWidgetPool", Ui::Popup::ColorizableTextWidgetPool);
// Nested like the reward item's factory, so the pool's name has to come first in the string.
VARNHOLT_INSTALLABLE("ColorizableTextWidgetPool.ColorizableTextWidgetFactory",
                     Ui::Popup::ColorizableTextWidgetPool::ColorizableTextWidgetFactory);
VARNHOLT_INSTALLABLE("BlueprintIngredientCostWidgetPool", Ui::Popup::BlueprintIngredientCostWidgetPool);
// The string follows the same pool-dot-factory form; if the pool is renamed, both this entry and
// the one above it are affected.
VARNHOLT_INSTALLABLE("BlueprintIngredientCostWidgetPool.BlueprintIngredientCostWidgetFactory",
                     Ui::Popup::BlueprintIngredientCostWidgetPool::BlueprintIngredientCostWidgetFactory);
