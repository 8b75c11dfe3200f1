/*
 * Holds a structure between the opening of a window and the building of its element, then copies
 * the structure's id and name to that element. Keep and LinkTo share the reference and the _kept
 * flag.
 */
#include "ui/stations/StructureLink.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"

#include <string>

namespace Stations::Ui {

StructureLink::StructureLink(const char* owner) : _owner(owner), _structure(owner) {}

StructureLink::~StructureLink() = default;

// A second Keep before the link replaces the first structure.
void StructureLink::Keep(StructureEntity& structure) {
    _structure.Reset(&structure);
    // Lets LinkTo tell a lost structure, which is warned about, from none kept.
    _kept = true;
}

void StructureLink::LinkTo(DuderoEntity* element) {
    if (!_kept || element == nullptr) return;
    StructureEntity* structure = _structure.Get();
    // Forgotten before the checks, so a failed link is not tried again.
    _structure.Reset(nullptr);
    _kept = false;
    // A destroyed structure may still be held, without its components.
    if (structure == nullptr || !structure->isEnabled() || !structure->hasId()) {
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning,
                                            std::string("[") + _owner + "] the structure to link is gone");
        return;
    }
    element->ReplaceLinkStructure(structure->id().Value,
                                  structure->hasName() ? structure->name().Value : std::string());
}

} // namespace Stations::Ui
