#pragma once

// Structures that act on creatures: traps that spring on whoever walks in, repellers that keep the
// player out of a circle, and damageable structures, which get a creature body (a Game entity and
// an Umpire entity with the structure's own id) so that they can be hit and can hit.

#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/math/Vector3.h"
#include "startup/SystemPhases.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/keys/ERepplerForm.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/SignalAnimations.h"
#include "world/structures/signals/SignalReceivers.h"
#include "world/structures/signals/Triggers.h"

#include <utility>
#include <vector>

namespace Ecs::Npc {
class NpcDatabase;
}

namespace Ecs::Structures {

// A trap: an action target (the player may disarm it) whose trigger volume hurts the creature that
// walks in. The hurting is the shared trap handler's; the trap itself only follows its signal.
class TrapBehaviour final : public AEcsBehaviour,
                            public ISignalReceiver,
                            public IStructureBehaviour,
                            public IPersistentStructure,
                            public ITriggerBehaviour {
public:
    // The animation gets 1 or 0; an active signal clears the Blocked bit.
    void OnSignal(double value, bool isActive) override;
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Trap; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void Save(Saves::LocationSave& save) override;
    void Load(const Saves::LocationSave& save) override;
    void OnEnter(GameEntity& /*creature*/) override {}
    void OnExit(GameEntity& /*creature*/) override {}
    const Npc::NpcId& TrapId() const { return _trapId; }

    StructureEntity* Entity() const { return _entity.Get(); }

    std::vector<StructureChildRef> _children;
    ActionId _actionId;
    Npc::NpcId _trapId;
    Platform::Vector3 _position{1.0f, 0.0f, 0.0f};
    bool _ignoreRotation = false;
    float _rotation = 0.0f;
    float _radius = 1.0f;
    float _actionRadius = 0.0f;
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset;
    EPointOfView _pointOfView = EPointOfView::Any;
    bool _hasIconPosition = false;
    Platform::Vector3 _iconPosition{0.0f, 1.75f, 0.0f};
    Platform::Engine::Ref<SignalAnimationBehaviour> _animationBehaviour;
    Radar::RadarIconId _radarIcon;

protected:
    void Unlink() override;

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"TrapBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// Keeps the player out of a circle around the structure.
class RepellerStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;

    ERepplerForm _form = ERepplerForm::Line;
    bool _playerOnly = true;
    float _radius = 0.0f;
};

// Marks its structure damageable: it gets a creature body once linked.
class DamagableStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

// Its structure's creature body pushes others away.
class PushForceStructureBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

// Makes a structure's creature body: a Game entity and an Umpire entity sharing its id.
class IDamageableStructureBuilder {
public:
    virtual std::pair<GameEntity*, UmpireEntity*> Create(StructureEntity& structure) = 0;

protected:
    ~IDamageableStructureBuilder() = default;
};

// What DamageableStructureBuilder keeps.
struct DamageableStructureBuilderNeeds {
    UmpireContext& _umpire;
    GameContext& _game;
    const Npc::NpcDatabase& _database;
};

class DamageableStructureBuilder final : public IDamageableStructureBuilder,
                                         private Platform::Di::Keeps<DamageableStructureBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDamageableStructureBuilder>;
    using Keeps::Keeps;

    static constexpr float PushRadius = 0.6f;

    // Throws "Character for id ..." for an NPC id the table does not have, before making anything.
    std::pair<GameEntity*, UmpireEntity*> Create(StructureEntity& structure) override;
};

// What InitializeUmpireSystem keeps.
struct InitializeUmpireSystemNeeds {
    IDamageableStructureBuilder& _builder;
};

// A structure marked damageable gets its creature body, flagged as a structure.
class InitializeUmpireSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                     private Platform::Di::Keeps<InitializeUmpireSystemNeeds> {
public:
    InitializeUmpireSystem(const InitializeUmpireSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What ReppelSystem keeps.
struct ReppelSystemNeeds {
    GameContext& _game;
    StructureContext& _structures;
};

// Late in the frame, the player inside a repeller's circle is put back on its edge.
class ReppelSystem final : public ::Ecs::ASystem<Bootstrap::ILateSystem>,
                           private Platform::Di::Keeps<ReppelSystemNeeds> {
public:
    explicit ReppelSystem(const ReppelSystemNeeds& needs);

    void Late() override;
    // Only circles: any other form throws. A player exactly on the centre goes out along +x.
    static void Reppel(GameEntity& creature, const StructureEntity& repeller);

private:
    Platform::Ecs::Group<StructureEntity>& _repellers;
};

} // namespace Ecs::Structures
