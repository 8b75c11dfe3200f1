/*
 * Prepares the entity indices of the five contexts and makes structures and actions in them, each
 * with a newly generated instance id. Tests link an action to a structure by passing the
 * structure's id as the target.
 */
#include "ContextsFixture.h"

#include "core/ids/InstanceIdGenerator.h"

namespace StructuresTest {

ContextsFixture::ContextsFixture() {
    structures.InitializeEntityIndices();
    actions.InitializeEntityIndices();
    game.InitializeEntityIndices();
    storekeeper.InitializeEntityIndices();
    radar.InitializeEntityIndices();
}

StructureEntity& ContextsFixture::Structure(const std::string& name, Ecs::Structures::EStructureType type) {
    StructureEntity& entity = *structures.CreateEntity();
    entity.AddName(name);
    entity.AddId(Gaming::InstanceIdGenerator::GetNext());
    entity.AddStructure(type);
    return entity;
}

ActionsEntity& ContextsFixture::ActionOn(const InstanceId& target, Ecs::Structures::EStructureOperate present,
                                         Ecs::Structures::EStructureOperate absent) {
    ActionsEntity& action = *actions.CreateEntity();
    action.AddId(Gaming::InstanceIdGenerator::GetNext());
    action.AddActionTarget(target);
    action.AddOperateAt(present, absent);
    // Actions start out visible as Room, so a later Inactive comes from the system under test.
    action.AddActionVisibility(Ecs::Structures::EActionVisibility::Room);
    return action;
}

bool IsInactive(const ActionsEntity& action) {
    // Tests the single bit, so Inactive combined with other flags still counts.
    return (static_cast<int>(action.actionVisibility().Type) &
            static_cast<int>(Ecs::Structures::EActionVisibility::Inactive)) != 0;
}

} // namespace StructuresTest
