/*
 * Holds each loot making at a suspension point so that a test decides when, and how, it ends.
 * Instantiate records the request and suspends, leaving its handle in the builder; Resume sets the
 * outcome and wakes it, and the destructor destroys a making still held.
 */
#include "SpareStepsWorld.h"

#include "platform/core/Exception.h"
#include "world/structures/keys/EStructureType.h"

#include <utility>

namespace Tests::TutorialBase {

HeldLootBuilder::~HeldLootBuilder() {
    // A making still waiting goes with the builder, as the scene's does, and with it what awaits it.
    if (_waiting) std::exchange(_waiting, {}).destroy();
}

StructureEntity& HeldLootBuilder::Initialize(InstanceId, Ecs::Structures::IStructureBehaviour&, const std::string&) {
    throw Platform::Exception("[HeldLootBuilder] Initialize is not used here");
}

Platform::Tasks::Task<StructureEntity*> HeldLootBuilder::Instantiate(InstanceId parentId, std::string name,
                                                                     std::string templateKey, Vector3 localPosition) {
    requests.push_back({parentId, name, templateKey, localPosition});
    co_await Hold{*this};
    if (_fail) throw Platform::Exception("[HeldLootBuilder] the template did not load");
    StructureEntity& made = _world.Structure(name + "." + templateKey, localPosition);
    made.AddParent(parentId);
    co_return &made;
}

void HeldLootBuilder::Resume(bool fail) {
    _fail = fail;
    // The handle is emptied before the making runs on, so IsWaiting is already false inside it and
    // a handle stored meanwhile is kept. The outcome is set first because Instantiate reads it
    // right after waking.
    if (_waiting) std::exchange(_waiting, {}).resume();
}

SpareStepsWorld::SpareStepsWorld() {
    outdoor = &Structure("Outdoor", {}, Ecs::Structures::EStructureType::Outdoor);
    Named("Outdoor.FreeLoot_resource_branch_Tutorial_01", LootAt);
}

} // namespace Tests::TutorialBase
