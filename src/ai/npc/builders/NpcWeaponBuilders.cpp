/*
 * Arms creatures along two paths that meet in NpcWeaponEquip::Equip. The chain step serves walking
 * creatures and skips structures; the first-run processor collects the structures, adds a missing
 * container and equips the first listed weapon. Both paths need the container linked to the
 * agent's id before Equip looks for it, because Equip never creates one.
 */
#include "ai/npc/builders/NpcWeaponBuilders.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "services/logging/D.h"

namespace Ecs::Npc {

using ::Ecs::Storekeeper::EContainerType;
using ::Ecs::Storekeeper::StorekeeperContextExtension;

namespace {

const Platform::Ecs::Matcher& StructureCreatures() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({GameComponentsLookup::Structure, GameComponentsLookup::Npc, GameComponentsLookup::Weapons})
            .WithComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}

} // namespace

void NpcWeaponEquip::Equip(GameEntity& agent, const Zelk::Storekeeper::ItemId& weapon) {
    const ::Ecs::Shared::EWeaponType type = _weapons.Get(weapon)->TypeId;
    StorekeeperEntity& container = StorekeeperContextExtension::GetContainer(
        _storekeeper, agent.id().Value, StorekeeperContextExtension::GetContainerType(type));
    const auto& cells = *container.cells().Array;
    if (cells.empty())
        throw Platform::Exception("[NpcWeaponEquip] The container " + container.name().Value + " has no cells");
    Zelk::Storekeeper::ICell& cell = *cells.front();
    // Leaving before the item is made keeps the factory from creating an instance that has no cell
    // to lie in, and the active weapon stays as it was.
    if (!cell.IsEmpty()) return;
    const Zelk::Storekeeper::ItemInstanceId item = _items.Create(weapon);
    cell.Set(item, 1);
    agent.ReplaceActivateWeapon(item.Id, item.Target, type);
}

void NpcAddDefaultWeaponsNpcBuilder::Build(const NpcEntry&, const NpcParameters&, GameEntity& agent, UmpireEntity&) {
    if (agent.isStructure()) return;
    // The fists go first so that a listed weapon can take over as the active one. With two weapons
    // A and B for the same empty one-cell container, A fills the cell, B finds it occupied and
    // changes nothing, so A stays active.
    _equip.Equip(agent, Zelk::Storekeeper::ItemId(Fists));
    // A copy: equipping may reach listeners that touch the creature's components.
    const std::vector<Zelk::Storekeeper::ItemId> weapons = agent.npcDefaultWeapons().List;
    for (const Zelk::Storekeeper::ItemId& weapon : weapons) _equip.Equip(agent, weapon);
}

NpcCreateDefaultWeaponByStructureProcessor::NpcCreateDefaultWeaponByStructureProcessor(
    const NpcCreateDefaultWeaponByStructureProcessorNeeds& needs)
    : Keeps(needs), _group(needs._game.GetGroup(StructureCreatures())),
      _equip(needs._storekeeper, needs._weapons, needs._items) {}

void NpcCreateDefaultWeaponByStructureProcessor::GiveWeaponContainer(GameEntity& structure,
                                                                     const Zelk::Storekeeper::ItemId& weapon) {
    const EContainerType type = StorekeeperContextExtension::GetContainerType(_weapons.Get(weapon)->TypeId);
    const InstanceId owner = structure.id().Value;
    // An existing container is kept, so one owner does not get a second of the same type here.
    if (StorekeeperContextExtension::FindContainer(_storekeeper, owner, type) != nullptr) return;
    StorekeeperContextExtension::LinkTo(*_containers.Create(1, type), owner);
}

void NpcCreateDefaultWeaponByStructureProcessor::Build() {
    // The members are copied into the buffer first, so the loop does not walk the group itself
    // while equipping replaces components.
    _group.GetEntities(_buffer);
    try {
        for (GameEntity* structure : _buffer) {
            const auto& weapons = structure->npcDefaultWeapons().List;
            if (weapons.empty()) {
                // Nothing to equip: the structure stands unarmed rather than reading past its list.
                D::Error("[NpcCreateDefaultWeaponByStructureProcessor]",
                         "Structure " + ::Ecs::Games::GameContextExtensions::GetAgentId(structure) +
                             " has no default weapons");
                continue;
            }
            GiveWeaponContainer(*structure, weapons.front());
            _equip.Equip(*structure, weapons.front());
        }
    } catch (...) {
        // Cleared on failure as well, so no entity pointers stay behind after the call; the vector
        // keeps its capacity for the next run.
        _buffer.clear();
        throw;
    }
    _buffer.clear();
}

} // namespace Ecs::Npc
