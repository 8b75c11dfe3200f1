/*
 * Writes the hide states and the flag given at construction to a structure entity, and can log the
 * states.
 */
#include "ui/services/VisualHideBehaviour.h"

#include "ecs/Structure/StructureEntity.h"
#include "services/logging/D.h"

namespace Ui {

void VisualHideBehaviour::AcceptSettings(StructureEntity& entity) {
    entity.ReplaceVisualHide(_hideStates, _needAllToHide);
}

void VisualHideBehaviour::PrintValues() const { D::Log("[VisualHideBehaviour]", _hideStates); }

} // namespace Ui
