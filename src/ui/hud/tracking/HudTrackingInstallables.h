/*
 * Ties twelve classes of the quest column to text names, one macro line per class: the column's
 * presenter, model, listener and panel, then what the single cards need. RegisterHudTracking adds
 * the same classes under the same strings, so a renamed, added or removed class has to be changed
 * in both lists.
 */
#pragma once

// The quest cards' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/hud/tracking/HudTrackingModel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/tracking/HudTrackingPresenter.h"
#include "ui/hud/tracking/TrackedQuestConditionDrawers.h"
#include "ui/hud/tracking/TrackedQuestFactory.h"
#include "ui/hud/tracking/TrackedQuestOnClickListener.h"
#include "ui/hud/tracking/TrackedQuestPanel.h"

VARNHOLT_INSTALLABLE("HudTrackingPresenter", Ui::Hud::Tracking::HudTrackingPresenter);
VARNHOLT_INSTALLABLE("HudTrackingModel", Ui::Hud::Tracking::HudTrackingModel);
VARNHOLT_INSTALLABLE("HudTrackingListener", Ui::Hud::Tracking::HudTrackingListener);
// Listed like its neighbours here, while RegisterHudTracking adds it through AddPanel.
VARNHOLT_INSTALLABLE("HudTrackingPanel", Ui::Hud::Tracking::HudTrackingPanel);
VARNHOLT_INSTALLABLE("TrackedQuestFactory", Ui::Hud::Tracking::TrackedQuestFactory);
VARNHOLT_INSTALLABLE("TrackedQuestPanelFactory", Ui::Hud::Tracking::TrackedQuestPanelFactory);
VARNHOLT_INSTALLABLE("TrackedQuestOnClickListener", Ui::Hud::Tracking::TrackedQuestOnClickListener);
VARNHOLT_INSTALLABLE("TrackedQuestOnClickListenerStub", Ui::Hud::Tracking::TrackedQuestOnClickListenerStub);
// The demand drawer builds on the default one, yet each of the four drawers has an entry and a
// name of its own.
VARNHOLT_INSTALLABLE("DefaultTrackedQuestConditionDrawer", Ui::Hud::Tracking::DefaultTrackedQuestConditionDrawer);
VARNHOLT_INSTALLABLE("DemandTrackedQuestConditionDrawer", Ui::Hud::Tracking::DemandTrackedQuestConditionDrawer);
VARNHOLT_INSTALLABLE("ResourceTrackedQuestConditionDrawer", Ui::Hud::Tracking::ResourceTrackedQuestConditionDrawer);
VARNHOLT_INSTALLABLE("DeadlineTrackedQuestConditionDrawer", Ui::Hud::Tracking::DeadlineTrackedQuestConditionDrawer);
