/*
 * Fills the composition registry with the analytics, consent and attribution classes, pairing each
 * C++ type with the text name it is registered under. The function only adds entries to the
 * registry it is given and keeps no state of its own.
 */
#include "platform/di/catalog/Registration.h"
#include "services/analytics/AAttributionController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "services/analytics/DebugAnalyticsController.h"
#include "services/analytics/ExceptionAnalytics.h"
#include "services/analytics/InventoryAnalytics.h"
#include "services/analytics/gdpr/GdprProvider.h"
#include "services/analytics/gdpr/GeoServiceSettings.h"
#include "services/analytics/wrappers/ProductAnalyticsSettings.h"
#include "services/analytics/wrappers/ProductAnalyticsWrapper.h"

namespace Registries {

void RegisterAnalytics(Composition::Registry& registry) {
    registry.Add<Zelk::Analytics::Gdpr::GdprProvider>("GdprProvider");
    // The settings classes are registered under a dotted, namespace-qualified name, the services
    // under the bare class name. The string is written separately from the C++ type, so renaming a
    // type does not change the name it is registered under.
    registry.Add<Zelk::Analytics::Gdpr::GeoServiceSettings>("Zelk.Analytics.Gdpr.GeoServiceSettings");
    // The project settings' row names the settings class ProductAnalyticsApiSettings.
    registry.Add<Zelk::Analytics::Wrappers::ProductAnalyticsSettings>(
        "Zelk.Analytics.Wrappers.ProductAnalyticsApiSettings");
    registry.Add<::ProductAnalyticsWrapper>("ProductAnalyticsWrapper");
    registry.Add<Zelk::Analytics::CompoundAnalyticsProvider>("CompoundAnalyticsProvider");
    registry.Add<Ecs::Analytics::AttributionController>("AttributionController");
    registry.Add<Zelk::Analytics::DebugAnalyticsController>("DebugAnalyticsController");
    registry.Add<Zelk::Analytics::AnalyticsController>("AnalyticsController");
    registry.Add<Zelk::Analytics::InventoryAnalytics>("InventoryAnalytics");
    registry.Add<Ecs::Analytics::ExceptionAnalytics>("ExceptionAnalytics");
}

} // namespace Registries
