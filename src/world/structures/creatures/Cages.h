#pragma once

// Cages: the structures of the convoy's location that hold a caught creature. A cage links hidden
// and is shown by the convoy's task or by its saved state; what it takes and when it shuts is the
// convoy's business (progression/incidents). Made from a plan's "Cage" objects (CagePlanKinds).

#include "creatures/keys/ViewReferences.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <vector>

namespace Ecs::Structures {

class CageBehaviour final : public AEcsBehaviour,
                            public IStructureBehaviour,
                            public IPersistentStructure,
                            public IOnVisibleChangedListener {
protected:
    // The visibility listener goes if it is still this cage, the entity is forgotten and every
    // child lets it go.
    void Unlink() override;

public:
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Cage; }
    // The capture radius, a shut-off signal, the icon, the held creature's place and the collider;
    // then the cage hides and becomes persistent, listening to its own visibility.
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    // The structure's record into Structures and its cage record into Cages, both by its name.
    void Save(Saves::LocationSave& save) override;
    // Whichever of the two records exists, then the scene object follows the restored visibility.
    void Load(const Saves::LocationSave& save) override;
    // The scene object is active exactly while the entity is visible.
    void OnVisibleChanged(StructureEntity& entity) override;

    StructureEntity* Entity() const { return _structure.Get(); }

    std::vector<StructureChildRef> _children;
    float _radius = 0.0f;
    Ecs::Games::TransformRef _caughtNpcPosition;
    Radar::RadarIconId _radarIcon;
    Ecs::Games::ColliderRef _collider;

private:
    Platform::Ecs::EntityRef<StructureEntity> _structure{"CageBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Structures
