/*
 * Hands five analytics classes to the VARNHOLT_INSTALLABLE macro, each under a text name equal to
 * its unqualified class name. RegisterAnalytics uses the same five names, so a renamed entry has
 * to change in both places to stay equal.
 */
#pragma once

// The statistics and analytics services' bindable classes. The composition includes this file into
// its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "services/analytics/DebugAnalyticsController.h"
#include "services/analytics/InventoryAnalytics.h"
#include "services/analytics/wrappers/ProductAnalyticsWrapper.h"

VARNHOLT_INSTALLABLE("ProductAnalyticsWrapper", Zelk::Analytics::Wrappers::ProductAnalyticsWrapper);
VARNHOLT_INSTALLABLE("CompoundAnalyticsProvider", Zelk::Analytics::CompoundAnalyticsProvider);
// This class and AnalyticsController both list IAnalytics in their Injection alias.
VARNHOLT_INSTALLABLE("DebugAnalyticsController", Zelk::Analytics::DebugAnalyticsController);
VARNHOLT_INSTALLABLE("AnalyticsController", Zelk::Analytics::AnalyticsController);
VARNHOLT_INSTALLABLE("InventoryAnalytics", Zelk::Analytics::InventoryAnalytics);
