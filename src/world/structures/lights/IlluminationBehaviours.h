#pragma once

// The lights of a location plan: the main light (sun or moon) and the lamps. Each is a structure
// whose entity carries its row's id; the row comes from the table when the id is set, and the
// light follows the fraction of the day (Float) and, for a lamp, its working periods (Boolean).

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderers.h"
#include "world/structures/keys/TimesOfDay/GlobalIlluminationId.h"
#include "world/structures/keys/TimesOfDay/LocalIlluminationId.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <vector>

namespace Ecs::Structures::TimesOfDay {

// The spherical interpolation of two vectors: the direction turns evenly from one to the other and
// the length goes linearly; t is clamped to 0..1. A zero vector has no direction, so the pair is
// then interpolated straight.
Platform::Vector3 SlerpVector(const Platform::Vector3& from, const Platform::Vector3& to, float t);

// What both lights share: the link with its listeners and the switch of the lamp.
class AIlluminationBehaviour : public AEcsBehaviour,
                               public IStructureBehaviour,
                               public IOnFloatChangedListener,
                               public IOnBooleanChangedListener {
public:
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void OnBooleanChanged(StructureEntity& entity) override;

    std::vector<StructureChildRef> _children;
    Platform::Engine::Ref<Platform::Render::Light> _light;

protected:
    void Unlink() override;
    virtual void SetId(StructureEntity& entity) = 0;
    // The light while it is on; null while off or gone.
    Platform::Render::Light* EnabledLight() const;

    Platform::Ecs::EntityRef<StructureEntity> _structure{"AIlluminationBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

class GlobalIlluminationBehaviour final : public AIlluminationBehaviour {
public:
    EStructureType Structure() const override { return EStructureType::GlobalIllumination; }
    void OnFloatChanged(StructureEntity& entity) override;

    GlobalIlluminationId _id;

protected:
    void SetId(StructureEntity& entity) override { entity.ReplaceGlobalIlluminationId(_id); }
};

class LocalIlluminationBehaviour final : public AIlluminationBehaviour {
public:
    EStructureType Structure() const override { return EStructureType::LocalIllumination; }
    void OnFloatChanged(StructureEntity& entity) override;

    LocalIlluminationId _id;

protected:
    void SetId(StructureEntity& entity) override { entity.ReplaceLocalIlluminationId(_id); }
};

} // namespace Ecs::Structures::TimesOfDay
