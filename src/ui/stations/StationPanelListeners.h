#pragma once

// What the station screens' blueprint list and queue panel call back into.

#include "world/stations/keys/BlueprintId.h"

#include <cstdint>

namespace Stations::Ui {

class IStationPanelListener {
public:
    virtual ~IStationPanelListener() = default;
    virtual void OnCraft() = 0;
    virtual void OnClaim(std::int32_t index) = 0;
    virtual void OnUnlock() = 0;
};

class IStationPanelSelectableListener {
public:
    virtual ~IStationPanelSelectableListener() = default;
    virtual void OnSelect(const ::Blueprints::BlueprintId& blueprint, bool isUpdatePanel) = 0;
};

} // namespace Stations::Ui
