#pragma once

// Child behaviours that only tag a structure with a component, and the meshes of a station's view.

#include "creatures/keys/ViewReferences.h"
#include "progression/quests/keys/QuestId.h"
#include "world/building/keys/EBuildingAtlas.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <cstdint>
#include <vector>

namespace Ecs::Structures {

// The player may give the structure (a station) a name of their own; it starts empty.
class AliasStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

// How often an offer was shown from this structure; it starts at 0.
class OfferShowStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

// The quest whose completion the structure waits for.
class QuestCompleteDependencyStructureBehaviour final : public AStructureChildBehaviour {
public:
    explicit QuestCompleteDependencyStructureBehaviour(::Ecs::Quests::QuestId questId = {})
        : _questId(std::move(questId)) {}
    void Link(StructureEntity& entity, StructureContext& context) override;

private:
    ::Ecs::Quests::QuestId _questId;
};

using EBuildingAtlas = Ecs::Building::EBuildingAtlas;

// The renderers of a station's view, the atlas they draw from and its navigation cut, which the
// station features copy to the station's Building entity once the view is ready.
class BuildingMeshesBehaviour final : public Platform::Engine::ABehaviour {
public:
    std::vector<Games::SceneBehaviourRef> Meshes;
    EBuildingAtlas Atlas = EBuildingAtlas::Default;
    Games::SceneBehaviourRef NavmeshCut; // none by default
};

} // namespace Ecs::Structures
