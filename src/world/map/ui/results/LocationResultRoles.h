#pragma once

// The roles the location result screen is assembled from: its sub-panels, what a return to the
// base reports, and what a raid camp tells of itself.

#include "platform/di/Injection.h"
#include "world/results/LocationResult.h"

#include <optional>
#include <string>

namespace Ui::LocationResult {

class LocationResultPanelView;

using ELocationResultType = ::Saves::ELocationResultType;

namespace EResultTypeExtensions {

// True when the mask and the flag share a bit.
constexpr bool Has(ELocationResultType value, ELocationResultType flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace EResultTypeExtensions

// One part of the result screen, asked in binding order when it is built, shown and hidden.
class ILocationResultSubPanel {
public:
    virtual ~ILocationResultSubPanel() = default;
    virtual void Initialize(LocationResultPanelView& view) = 0;
    virtual void OnShow(LocationResultPanelView& view) = 0;
    virtual void OnHide() = 0;
};

// Told each time the player leaves the result screen for the base or the map.
class IReturnToBaseAnalytics {
public:
    virtual ~IReturnToBaseAnalytics() = default;
    virtual void OnReturn() = 0;
};

} // namespace Ui::LocationResult
