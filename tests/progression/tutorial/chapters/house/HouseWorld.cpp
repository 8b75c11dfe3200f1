/*
 * Sets up the scene the House steps run in and the services that answer them by hand. The
 * constructor lays out the dog, the centre room and the placeholder, and links the signal bus to
 * wentTo. A step's request goes through Instantiate, which records it and suspends; Finish later
 * resumes it, the structure is made in the world, and the awaiting step carries on from there.
 */
#include "HouseWorld.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <utility>

namespace Tests::TutorialHouse {

Ecs::Storekeeper::AddResult CountedInventory::Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) {
    counts[item.Value()] += quantity;
    return {item, 0};
}

void CountedInventory::Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) {
    std::int32_t& count = counts[item.Value()];
    // Stops at zero: with 3 held, removing 5 leaves 0 and not -2.
    count = count > quantity ? count - quantity : 0;
}

std::int32_t CountedInventory::Count(const Zelk::Storekeeper::ItemId& item) {
    const auto found = counts.find(item.Value());
    return found != counts.end() ? found->second : 0;
}

HeldBuilder::~HeldBuilder() {
    // A build still waiting goes with the builder, as the scene's does, and with it what awaits it.
    if (_waiting) std::exchange(_waiting, {}).destroy();
}

StructureEntity& HeldBuilder::Initialize(InstanceId, Ecs::Structures::IStructureBehaviour&, const std::string&) {
    throw Platform::Exception("[HeldBuilder] Initialize is not used here");
}

Platform::Tasks::Task<StructureEntity*> HeldBuilder::Instantiate(InstanceId parentId, std::string name,
                                                                 std::string templateKey, Vector3 localPosition) {
    // Recorded before the suspension, so a test can read the request while the build is still
    // held.
    requests.push_back({parentId, name, templateKey, localPosition});
    co_await Hold{*this};
    StructureEntity& made = _world.Structure(name + "." + templateKey, localPosition);
    made.AddParent(parentId);
    made.isPersistent(true);
    co_return &made;
}

void HeldBuilder::Finish() {
    // The handle is cleared before resuming, so a build started by the resumed code can store its
    // own, and a second Finish does nothing.
    if (_waiting) std::exchange(_waiting, {}).resume();
}

HouseWorld::HouseWorld() {
    time.SetRealtimeSinceStartup(100.0);
    dog = &Creature(DogId, DogAt);
    dog->AddName("Dog");
    centre = &Named("HouseOne.GroundFloor.Center");
    placeholder = &Named(ShovelPlaceholderName, ShovelAt);
    placeholder->AddPlaceholder("Tutorial.Shovel");
    placeholder->AddParent(centre->id().Value);
    signals.DeclareSignal<Ui::Hud::OnGotoLocation>();
    signals.Subscribe<Ui::Hud::OnGotoLocation>(
        [this](const Ui::Hud::OnGotoLocation& signal) { wentTo.push_back(signal.Location.Value()); });
}

StructureEntity& HouseWorld::Named(const std::string& name, const Vector3& position) {
    // A structure already there keeps its place; the position counts only when it is made.
    if (StructureEntity* found = GetEntityWithName(structures, name)) return *found;
    return Structure(name, position);
}

DeferredMessageContext& HouseWorld::Deferred() { return contexts.deferredMessage(); }

} // namespace Tests::TutorialHouse
