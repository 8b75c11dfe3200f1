#pragma once

class StructureEntity;

namespace Ecs::Structures {

// A behaviour on a structure's scene object that gives the structure's entity settings of its
// own when the structure is linked.
class IStructureAdditionalSettings {
public:
    virtual ~IStructureAdditionalSettings() = default;
    virtual void AcceptSettings(StructureEntity& entity) = 0;
};

} // namespace Ecs::Structures
