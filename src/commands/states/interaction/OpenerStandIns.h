#pragma once

// Least stand-ins of the screens a station opens through a service of its own: each records what
// it was asked to open. The radio and the world map's raid window replace them.

#include "core/ids/InstanceId.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <vector>

namespace Map {

// Opens the world map's raid window for a vehicle station.
class RaidOpener final {
public:
    void Open(StructureEntity& vehicle) { Opened.push_back(vehicle.id().Value); }

    std::vector<InstanceId> Opened;
};

} // namespace Map

namespace Ui::Guidance {

// Opens the radio station window.
class RadioOpener final {
public:
    void Open() { ++Opened; }

    std::int32_t Opened = 0;
};

} // namespace Ui::Guidance
