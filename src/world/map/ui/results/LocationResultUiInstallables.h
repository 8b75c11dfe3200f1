/*
 * Pairs nine names with the result screen's classes, one macro line each. RegisterLocationResultUi
 * lists the same nine names, so adding or renaming an entry here alone makes the two lists differ.
 */
#pragma once

// The location result screen's bindable classes. The composition includes this file into its
// registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/map/ui/results/LocationResultItemsPanelListener.h"
#include "world/map/ui/results/LocationResultPanel.h"
#include "world/map/ui/results/LocationResultSubPanels.h"
#include "world/map/ui/results/LocationResultWindow.h"

VARNHOLT_INSTALLABLE("LocationResultWindow", Ui::LocationResult::LocationResultWindow);
VARNHOLT_INSTALLABLE("LocationResultPanel", Ui::LocationResult::LocationResultPanel);
// RankIconSubPanel and RegularReturnToBaseAnalyticsProcessor both hold a reference to this class,
// so a setup that builds either of them needs this one as well.
VARNHOLT_INSTALLABLE("LocationResultRankSubPanel", Ui::LocationResult::LocationResultRankSubPanel);
VARNHOLT_INSTALLABLE("LocationIconSubPanel", Ui::LocationResult::LocationIconSubPanel);
VARNHOLT_INSTALLABLE("RankIconSubPanel", Ui::LocationResult::RankIconSubPanel);
VARNHOLT_INSTALLABLE("RaidIconSubPanel", Ui::LocationResult::RaidIconSubPanel);
VARNHOLT_INSTALLABLE("LocationResultItemsPanelListener", Ui::LocationResult::LocationResultItemsPanelListener);
VARNHOLT_INSTALLABLE("LocationResultButtonsProvider", Ui::LocationResult::LocationResultButtonsProvider);
VARNHOLT_INSTALLABLE("RegularReturnToBaseAnalyticsProcessor",
                     Ui::LocationResult::RegularReturnToBaseAnalyticsProcessor);
