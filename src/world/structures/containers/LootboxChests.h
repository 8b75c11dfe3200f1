#pragma once

// Loot chests: a structure with a grade and a taken state, saved with its location, and the system
// that asks the crate filler for a loot-crate slot each time the slot becomes empty.

#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/math/Vector3.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <vector>

namespace Ecs::Lootbox {

// Puts a loot crate the player holds into an empty slot (the crate rules implement it).
class ILootboxFiller {
public:
    virtual ~ILootboxFiller() = default;
    virtual void FillLootbox(LootboxEntity& slot) = 0;
};

// What LootboxCreatedSystem keeps.
struct LootboxCreatedSystemNeeds {
    ILootboxFiller& _filler;
};

// A slot whose state is set to Empty (a replacement counts) asks the filler for a crate.
class LootboxCreatedSystem final : public Ecs::AReactiveSystem<LootboxEntity>,
                                   private Platform::Di::Keeps<LootboxCreatedSystemNeeds> {
public:
    // Over the project's Lootbox context, which holds the player's crate slots.
    LootboxCreatedSystem(const LootboxCreatedSystemNeeds& needs, ::Shared::LootboxContextProvider& context);

protected:
    bool Filter(LootboxEntity* entity) override;
    void React(std::vector<LootboxEntity*>& entities) override;
};

} // namespace Ecs::Lootbox

namespace Ecs::Structures {

// A loot chest: an action target with a grade and the Locked flag for "taken". Its grade and flag
// are drawn by the actions builder after the link; the chest only keeps them across saves.
class LootboxChestBehaviour final : public AEcsBehaviour, public IStructureBehaviour, public IPersistentStructure {
public:
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::LootboxChest; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    // The structure's record into Structures and the chest's into Lootboxes, both by its name.
    void Save(Saves::LocationSave& save) override;
    // Whichever records exist; a chest with any operate bit set loses its grade.
    void Load(const Saves::LocationSave& save) override;

    StructureEntity* Entity() const { return _entity.Get(); }

    std::vector<StructureChildRef> _children;
    ActionId _actionId;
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
    Radar::RadarIconId _radarIcon;

protected:
    void Unlink() override;

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"LootboxChestBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Structures
