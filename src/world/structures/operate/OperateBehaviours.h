#pragma once

#include "core/strategies/OperateFlags.h"
#include "world/structures/plan/StructureBehaviours.h"

namespace Ecs::Structures {

// Sets its bits on the structure when it links (a closed door, say).
class OperateBehaviour final : public AStructureChildBehaviour {
public:
    explicit OperateBehaviour(EStructureOperate operate = EStructureOperate::None) : _operate(operate) {}
    void Link(StructureEntity& entity, StructureContext& context) override;

private:
    EStructureOperate _operate;
};

// Starts the structure locked; the Locked bit follows from the flag.
class LockedByDefaultAdditionalBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

} // namespace Ecs::Structures
