#pragma once

// Small behaviours a plan attaches to structures: the radar icon, NPCs spawned always visible, an
// effect restarted by any signal, and the editor's line aid.

#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/SignalReceivers.h"

#include <string>
#include <utility>

namespace Ecs::Structures {

// The structure shows this icon on the radar; the action made for it copies it.
class RadarIconStructureBehaviour final : public AStructureChildBehaviour {
public:
    explicit RadarIconStructureBehaviour(Radar::RadarIconId radarIcon = Radar::RadarIconId(std::string()))
        : _radarIcon(std::move(radarIcon)) {}

    void Link(StructureEntity& entity, StructureContext&) override { entity.ReplaceRadarIcon(_radarIcon); }
    const Radar::RadarIconId& RadarIcon() const { return _radarIcon; }

private:
    Radar::RadarIconId _radarIcon;
};

// NPCs spawned at this structure are built always visible.
class AlwaysVisibleStructureChildBehaviour final : public AStructureChildBehaviour {
public:
    void Link(StructureEntity& entity, StructureContext&) override { entity.isSpawnNpcAlwaysVisible(true); }
};

// A particle effect that starts over on every signal, whatever its value.
class StructureEffectBehaviour final : public AStructureChildBehaviour, public ISignalReceiver {
public:
    explicit StructureEffectBehaviour(Platform::Engine::Ref<Platform::Render::ParticleSystem> useEffect = {})
        : _useEffect(std::move(useEffect)) {}

    void Link(StructureEntity&, StructureContext&) override {}
    void OnSignal(double, bool) override { Restart(); }
    void OnUse() { Restart(); }

private:
    void Restart() {
        Platform::Render::ParticleSystem* effect = _useEffect.Get();
        if (effect == nullptr) return;
        effect->Stop();
        effect->Play();
    }

    Platform::Engine::Ref<Platform::Render::ParticleSystem> _useEffect;
};

// An authoring aid drawn by the scene editor only: nothing at run time.
class LineRendererBehaviour final : public Platform::Engine::ABehaviour {};

} // namespace Ecs::Structures
