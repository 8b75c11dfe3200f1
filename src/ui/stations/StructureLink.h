#pragma once

#include "platform/ecs/EntityRef.h"

class DuderoEntity;
class StructureEntity;

namespace Stations::Ui {

// Puts the structure's id and name on a window's element once it exists, then forgets it: a window
// opened on a structure keeps it here until its element is built.
class StructureLink {
public:
    // owner: the window's name, for the reference and the warning.
    explicit StructureLink(const char* owner);
    ~StructureLink();
    StructureLink(const StructureLink&) = delete;
    StructureLink& operator=(const StructureLink&) = delete;

    void Keep(StructureEntity& structure);
    // Links and forgets when a structure is kept and the element exists; warns once when the kept
    // structure is gone by then, and forgets it.
    void LinkTo(DuderoEntity* element);

private:
    const char* _owner;
    Platform::Ecs::EntityRef<StructureEntity> _structure;
    bool _kept = false;
};

} // namespace Stations::Ui
