/*
 * Fills the table of behaviour trees from the content folder and binds folder and table for
 * injection.
 */
#include "ai/npc/trees/TreeTable.h"

#include "ai/arbolet/StandardKinds.h"
#include "ai/npc/trees/NpcTreeKinds.h"

namespace Ecs::Npc::Ai::BehaviourTrees {

TreeTable::TreeTable(const TreeTableNeeds& needs) : Keeps(needs), _assets(_kinds, needs._time, needs._random) {
    // Both groups of kinds go in before LoadFolder, so the tree files can use them.
    Arbolet::Standard::RegisterStandardKinds(_kinds, _assets);
    RegisterNpcTreeKinds(_kinds, needs._scene);
    _assets.LoadFolder(needs._folder.Path);
}

void TreeTableInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInstance(_folder);
    container.Bind<TreeTable>().NonLazy();
}

} // namespace Ecs::Npc::Ai::BehaviourTrees
