/*
 * Declares the scene components that make a structure entity a station. StationBehaviour is a
 * complete structure with its own placement, action and children; the other four are child
 * behaviours that add a station, its level models, its effects or its visibility to a structure
 * defined elsewhere. The public fields are the authored values, which Link reads to fill the
 * entity, so changing one afterwards does not by itself update an entity already linked. Level
 * models live in a StationLevelModels member, reached through SetLevel and Upgrade.
 */
#pragma once

#include "ecs/Structure/StructureListeners.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/math/Vector3.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/stations/behaviours/IStationBehaviours.h"
#include "world/stations/behaviours/StationLevelModels.h"
#include "world/stations/keys/StationEffectElement.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <cstdint>
#include <vector>

namespace Stations {

// A station that is a structure of its own, as the scene authored it. Linking gives its entity the
// action, placement, slots and station id (which starts the station factory); the level model
// follows the station's level.
class StationBehaviour final : public ::Ecs::AEcsBehaviour,
                               public ::Ecs::Structures::IStructureBehaviour,
                               public IUpgradeBehaviour,
                               public ::Ecs::Structures::IPersistentStructure,
                               public IStructureLevelBehaviour,
                               public IStationBehaviour {
public:
    // Hands its arguments straight to the level models. Navigation is optional and null by
    // default.
    StationBehaviour(Platform::Engine::AssetSystem& assets, Platform::Tasks::MainThreadScheduler& scheduler,
                     Platform::Nav::NavigationService* navigation = nullptr)
        : _models(assets, scheduler, navigation) {}

    // Given out by Children() and unlinked together with this behaviour.
    std::vector<::Ecs::Structures::StructureChildRef> _children;
    ::Ecs::Structures::ActionId _actionId;
    // When false, the entity gets no point of interest and the position below is ignored.
    bool _hasPointOfInterest = true;
    Platform::Vector3 _pointOfInterest{0.0f, 1.0f, 0.0f}; // local
    ::Stations::StationId _station;
    // Goes to the entity as the offset just as authored, without the transform the point of
    // interest gets.
    Platform::Vector3 _position{1.0f, 0.0f, 0.0f};
    // Kept apart from the object's own yaw: an object turned to 90 with 15 here gives the entity a
    // rotation of 90 and a rotation offset of 15.
    float _rotation = 0.0f;
    float _radius = 0.0f;
    // At 0 the entity has no action radius component at all, so readers must check for it and not
    // expect a zero.
    float _actionRadius = 0.0f; // used only above 0
    ::Ecs::Structures::EPointOfView _pointOfView = ::Ecs::Structures::EPointOfView::Any;
    // When false, the entity has no icon offset and _iconPosition is ignored.
    bool _hasIconPosition = false;
    Platform::Vector3 _iconPosition{0.0f, 1.75f, 0.0f};
    ::Ecs::Radar::RadarIconId _radarIcon;
    std::int32_t _slots = 4;
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset{0.0f, 0.0f, 0.0f};
    // The object passed to the level models as parent with each SetLevel and Upgrade.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _levelsParent;
    // The built state the entity starts with at Link; a loaded record is applied after that.
    bool _isReadyToUse = false;
    std::vector<StationEffectElement> _stationEffectElements;

    // The level models and the renderers shown while one loads.
    StationLevelModels& Levels() { return _models; }

    const std::vector<::Ecs::Structures::StructureChildRef>& Children() const override { return _children; }
    ::Ecs::Structures::EStructureType Structure() const override { return ::Ecs::Structures::EStructureType::Station; }
    void Upgrade(StructureEntity& station, BuildingEntity* building) override;
    void Save(Saves::LocationSave& save) override;
    void Load(const Saves::LocationSave& save) override;
    Platform::Tasks::Task<StationLevelModels::ModelRef> SetLevel(std::int32_t level) override;
    const ::Stations::StationId& StationId() const override { return _station; }
    // Answers with the authored value, not the entity's flag, so it does not change when the
    // station is built during play.
    bool IsBuilt() const override { return _isReadyToUse; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;

    // Null before Link and after Unlink, so callers must check it.
    StructureEntity* Entity() const { return _entity.Get(); }

protected:
    void Unlink() override;
    void OnDestroy() override;

private:
    StationLevelModels _models;
    // Set by Link and cleared by Unlink; Save and Load test it before each use.
    Platform::Ecs::EntityRef<StructureEntity> _entity{"StationBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// A station that is part of another structure: the structure saves its own record, this one the
// station's.
class StationStructureBehaviour final : public ::Ecs::Structures::AStructureChildBehaviour,
                                        public ::Ecs::Structures::IPersistentStructure,
                                        public IStationBehaviour {
public:
    ::Stations::StationId _station;
    // Read by Link for the entity's built flag and by IsBuilt(), which reports this authored value
    // and not the entity's current state.
    bool _isReadyToUse = false;
    std::int32_t _slots = 4;

    void Link(StructureEntity& entity, StructureContext& context) override;
    // From here on Save and Load do nothing until the next Link.
    void Unlink() override { _entity = nullptr; }
    void Save(Saves::LocationSave& save) override;
    void Load(const Saves::LocationSave& save) override;
    const ::Stations::StationId& StationId() const override { return _station; }
    bool IsBuilt() const override { return _isReadyToUse; }

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"StationStructureBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// The level models of a station that has them on a child object; it follows every level change.
class StationLevelStructureBehaviour final : public ::Ecs::Structures::AStructureChildBehaviour,
                                             public ::Ecs::Structures::IOnStationLevelChangedListener,
                                             public IStructureLevelBehaviour,
                                             public IUpgradeBehaviour {
public:
    // The same arguments as StationBehaviour takes, since both drive a StationLevelModels of their
    // own.
    StationLevelStructureBehaviour(Platform::Engine::AssetSystem& assets,
                                   Platform::Tasks::MainThreadScheduler& scheduler,
                                   Platform::Nav::NavigationService* navigation = nullptr)
        : _models(assets, scheduler, navigation) {}

    // Parent of the level models, in the role _levelsParent has in StationBehaviour.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _parent;

    StationLevelModels& Levels() { return _models; }

    void Link(StructureEntity& entity, StructureContext& context) override;
    void Unlink() override;
    // Forwards to Upgrade without a building, so a level change and a direct Upgrade call take the
    // same path through the models.
    void OnStationLevelChanged(StructureEntity& entity) override;
    Platform::Tasks::Task<StationLevelModels::ModelRef> SetLevel(std::int32_t level) override;
    void Upgrade(StructureEntity& station, BuildingEntity* building) override;

protected:
    // Takes this view off the entity's level listener before disposing of the models, so that no
    // later level change calls a destroyed object.
    void OnDestroy() override;

private:
    StationLevelModels _models;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"StationLevelStructureBehaviour",
                                                      Platform::Ecs::EOnDestroyed::LetGo};
};

// The station's effect objects, shown by its craft state and level.
class StationEffectStructureBehaviour final : public ::Ecs::Structures::AStructureChildBehaviour {
public:
    // Copied to the entity at Link; the entity does not share this vector.
    std::vector<StationEffectElement> _stationEffectElements;

    // Keeps no reference to the entity, unlike the station behaviours above, as it has nothing to
    // save or update later.
    void Link(StructureEntity& entity, StructureContext& context) override;
};

// A station that stays visible whatever hides the structures around it.
class StationAlwaysVisibleStructureBehaviour final : public ::Ecs::Structures::AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
};

} // namespace Stations
