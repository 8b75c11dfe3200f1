#pragma once

// Muzzle flashes and ejected shells are particles of two shared particle systems, made once at
// scene start, rather than scene objects of their own.

#include "combat/keys/IVisualEffectsSettings.h"
#include "combat/scene/CombatEffectTemplates.h"
#include "combat/scene/CombatFrameBehaviour.h"
#include "core/views/ParentProvider.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SeededRandom.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "startup/pools/IInstancePool.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Render {
class ParticleSystem;
}

namespace Ecs::Combat {

// What ParticleInitializeCombatSystem keeps.
struct ParticleInitializeCombatSystemNeeds {
    CombatContext& _combat;
    Views::IParentProvider& _parents;
    IInstanceProvider& _instances;
    IInstancePoolContainer& _pool;
};

// At scene start the shell particles, then the flash particles, each a Combat holder under the
// scene's parent. An instance that arrives once the scene is over goes back to the pool unused.
class ParticleInitializeCombatSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Di::IDisposable>,
      private Platform::Di::Keeps<ParticleInitializeCombatSystemNeeds> {
public:
    static constexpr std::string_view Shells = CombatEffectTemplates::FirearmShell;
    static constexpr std::string_view Flash = CombatEffectTemplates::FirearmFlash;

    using Keeps::Keeps;

    void Initialize() override;
    void Dispose() override { _disposed = true; }

private:
    Platform::Tasks::Task<> Create();
    // The particle system of a fetched instance, under the parent; null when it came too late.
    Platform::Engine::Ref<Platform::Engine::ABehaviour>
    Take(std::string_view name, Platform::Engine::Ref<Platform::Engine::SceneObject> fetched);

    bool _disposed = false;
    Platform::Tasks::Task<> _task;
    Platform::Tasks::CancellationSource _lifetime;
};

// What the emitters keep.
struct FlashEmitterCombatSystemNeeds {
    CombatContext& _combat;
    const IVisualEffectsSettings& _settings;
    Platform::Di::From<Platform::Engine::CosmeticRandom, Platform::IRandom> _random;
};

// Each muzzle flash: 3 to 5 particles at its position, the emission shape on top.
class FlashEmitterCombatSystem final : public ::Ecs::AReactiveSystem<CombatEntity>,
                                       private Platform::Di::Keeps<FlashEmitterCombatSystemNeeds> {
public:
    explicit FlashEmitterCombatSystem(const FlashEmitterCombatSystemNeeds& needs);

protected:
    bool Filter(CombatEntity* entity) override;
    void React(std::vector<CombatEntity*>& entities) override;
};

struct ShellsEmitterCombatSystemNeeds {
    CombatContext& _combat;
    ItemsContext& _items;
    const IVisualEffectsSettings& _settings;
    Platform::Di::From<Platform::Engine::CosmeticRandom, Platform::IRandom> _random;
};

// Each shell ejection: one particle on the row of the weapon's ammunition, thrown along the normal.
// Ammunition without a row (arrows, say) throws none.
class ShellsEmitterCombatSystem final : public ::Ecs::AReactiveSystem<CombatEntity>,
                                        private Platform::Di::Keeps<ShellsEmitterCombatSystemNeeds> {
public:
    explicit ShellsEmitterCombatSystem(const ShellsEmitterCombatSystemNeeds& needs);

    // The texture-sheet row of the ammunition's shell; -1 for none.
    std::int32_t RowOf(std::string_view ammo) const;

protected:
    bool Filter(CombatEntity* entity) override;
    void React(std::vector<CombatEntity*>& entities) override;

private:
    std::vector<std::pair<std::string, std::int32_t>> _particlesIndexes{
        {"Ammo.9mm", 0}, {"Ammo.12", 1}, {"Ammo.45 ACP", 2}, {"Ammo.5.56mm", 3}};
};

// Shells thrown every frame at a point: a count in [minimum, maximum) each frame, turned as the
// point, drawn from the services' (cosmetic) random source.
class ShellsBehaviour final : public ACombatFrameBehaviour {
public:
    using ACombatFrameBehaviour::ACombatFrameBehaviour;

    Platform::Engine::Ref<Platform::Engine::SceneObject> _target;
    Platform::Engine::Ref<Platform::Render::ParticleSystem> _particles;
    std::int32_t _minimum = 1;
    std::int32_t _maximum = 5;
    std::int32_t _index = 0;

    // Without a point, particles or a random source, nothing is emitted.
    void Update() override;
};

} // namespace Ecs::Combat
