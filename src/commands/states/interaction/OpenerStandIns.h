#pragma once

// Least stand-ins of the screens a station opens through a service of its own: each records what
// it was asked to open. The stations' sleep panel and the radio replace them. The raid window lives
// above this layer, so a vehicle station opens it through the interface its opener is bound under.

#include "core/ids/InstanceId.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <vector>

namespace Stations {

// Opens the sleep panel for a bed.
class SleepPanelFiller final {
public:
    void OpenPanel(StructureEntity& bed) { Opened.push_back(bed.id().Value); }

    // The beds asked for, in order.
    std::vector<InstanceId> Opened;
};

} // namespace Stations

namespace Map {

// Opens the world map's raid window for a vehicle station (RaidOpener).
class IRaidOpener {
public:
    virtual ~IRaidOpener() = default;
    virtual void Open(StructureEntity& vehicle) = 0;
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
