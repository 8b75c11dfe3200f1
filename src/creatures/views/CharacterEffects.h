#pragma once

#include "ecs/Game/GameViewBehaviours.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace Ecs::Games::Behaviours {

// The particle effects of a creature's spawn, revive, damage and death; each is optional and
// restarts from its beginning, children included.
class CharacterEffectsBehaviour : public Platform::Engine::ABehaviour, public ICharacterEffectsBehaviour {
public:
    void OnSpawn() override { Restart(_spawnEffect); }
    void OnRevive() override { Restart(_reviveEffect); }
    void OnTakeDamage() override { Restart(_takeDamageEffect); }
    void OnDeath() override { Restart(_deathEffect); }

    using Effect = Platform::Engine::Ref<Platform::Render::ParticleSystem>;
    Effect _spawnEffect;
    Effect _reviveEffect;
    Effect _takeDamageEffect;
    Effect _deathEffect;

private:
    static void Restart(const Effect& effect) {
        if (Platform::Render::ParticleSystem* particles = effect.Get()) {
            particles->Stop(true);
            particles->Play(true);
        }
    }
};

// A nest's effects, with its living and dead looks.
class NestEffectsBehaviour final : public CharacterEffectsBehaviour {
public:
    void SetAliveState(bool alive) {
        if (Platform::Engine::SceneObject* live = _liveState.Get()) live->SetActive(alive);
        if (Platform::Engine::SceneObject* dead = _deathState.Get()) dead->SetActive(!alive);
    }

    Platform::Engine::Ref<Platform::Engine::SceneObject> _liveState;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _deathState;
};

} // namespace Ecs::Games::Behaviours
