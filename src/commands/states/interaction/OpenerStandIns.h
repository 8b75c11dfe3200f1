#pragma once

// The screens a station opens through a service of its own. The raid window lives above this layer,
// so a vehicle station opens it through the interface its opener is bound under (the radio station's
// opener likewise, through Ui::Radio::IRadioOpener).

#include "core/ids/InstanceId.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <vector>

namespace Map {

// Opens the world map's raid window for a vehicle station (RaidOpener).
class IRaidOpener {
public:
    virtual ~IRaidOpener() = default;
    virtual void Open(StructureEntity& vehicle) = 0;
};

} // namespace Map
