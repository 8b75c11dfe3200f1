#pragma once

// Highlights on the ground under usable objects: one Game entity per flagged action, whose pooled
// scene object fades in while the object is in the camera's view and its action visible, grows
// while the action is the one the player would use, and fades out in building mode.

#include "core/pools/APrefabPool.h"
#include "core/views/ParentProvider.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "platform/render/Renderers.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Gradient.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenManager.h"
#include "world/structures/keys/IHighlightBehaviour.h"

#include <span>
#include <vector>

namespace Ecs::Views::Backlights {

class BacklightBehaviour final : public AEcsBehaviour,
                                 public IGameBehaviour,
                                 public Structures::IHighlightBehaviour,
                                 public Zelk::IPoolablePrefab {
public:
    static constexpr float FadeSeconds = 0.4f;
    static constexpr float HighlightSeconds = 0.25f;

    // Without tweens (a bare template) every change shows its end at once.
    explicit BacklightBehaviour(Platform::Tween::TweenManager* tweens = nullptr) : _tweens(tweens) {}

    ChildList _children;
    Platform::Engine::Ref<Platform::Render::SpriteRenderer> _backlight;
    Platform::Engine::Ref<Platform::Render::Disc> _shape;
    Platform::Tween::Gradient _gradient;
    Platform::Tween::AnimationCurve _curve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    using AEcsBehaviour::Link;
    const ChildList& Children() const override { return _children; }
    void Link(GameEntity& entity) override;
    void SetHighlight(bool value) override;
    // The pool parents the object itself; here it only sits at its parent's origin, unturned.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void Clear() override;

    void Initialize(const Platform::Vector3& position, float radius);
    void Show();
    void Hide();
    bool IsHidden() const { return _isHidden; }

protected:
    void Unlink() override {}

private:
    void KillTweens();
    void Scale(const Platform::Vector3& end, float seconds, bool eased);
    // Runs a value from..to over the seconds, handing each step to apply.
    void Run(float from, float to, float seconds, std::function<void(float)> apply);
    void Colour(const Platform::Color& colour);

    Platform::Tween::TweenManager* _tweens;
    Platform::Vector3 _radius{1.0f, 1.0f, 1.0f};
    bool _isHidden = false;
    Platform::Tween::TweenHandle _tweener;
};

// What BacklightFactory keeps.
struct BacklightFactoryNeeds {
    Platform::Di::Container& _container;
};

// A new copy of the highlight template, from the container.
class BacklightFactory final : public Zelk::IPrefabFactory<BacklightBehaviour>,
                               private Platform::Di::Keeps<BacklightFactoryNeeds> {
public:
    using Keeps::Keeps;
    BacklightBehaviour& Create(Platform::Engine::SceneObject* parent) override;
};

// What BacklightPool keeps.
struct BacklightPoolNeeds {
    Views::IParentProvider& _parentProvider;
};

// A highlight given back goes off and under the parent provider before it waits.
class BacklightPool final : public Zelk::APrefabPool<BacklightBehaviour>,
                            private Platform::Di::Keeps<BacklightPoolNeeds> {
public:
    BacklightPool(const BacklightPoolNeeds& needs, BacklightFactory& factory) : APrefabPool(factory), Keeps(needs) {}

    void Return(BacklightBehaviour& item);
};

// What BacklightsActivateHelper keeps.
struct BacklightsActivateHelperNeeds {
    GameContext& _game;
    BacklightPool& _pool;
    Views::IParentProvider& _parentProvider;
};

class BacklightsActivateHelper : private Platform::Di::Keeps<BacklightsActivateHelperNeeds> {
public:
    using Keeps::Keeps;

    // Each flagged action's highlights get their object while the target is in view, and give it
    // back when it leaves.
    void SwitchActionBacklightsActive(std::span<ActionsEntity* const> actions, bool inView);
    void InitializeAndShow(GameEntity& backlight);
    void ReturnToPool(GameEntity& backlight);
};

// Where a structure's highlight stands: its matrix applied to its offset plus its highlight
// offset, each zero when absent (both are local).
Platform::Vector3 StructureBacklightPosition(const StructureEntity& structure);

// What BacklightFactorySystem keeps.
struct BacklightFactorySystemNeeds {
    GameContext& _game;
    StructureContext& _structures;
};

// A highlight entity for each action flagged for one; its object comes later, with the view.
class BacklightFactorySystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                     private Platform::Di::Keeps<BacklightFactorySystemNeeds> {
public:
    BacklightFactorySystem(const BacklightFactorySystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// What BacklightUpdatePositionSystem keeps.
struct BacklightUpdatePositionSystemNeeds {
    GameContext& _game;
    ActionsContext& _actions;
};

// A moved or turned structure takes the highlights of its actions along.
class BacklightUpdatePositionSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                            private Platform::Di::Keeps<BacklightUpdatePositionSystemNeeds> {
public:
    BacklightUpdatePositionSystem(const BacklightUpdatePositionSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What the two view-change systems keep.
struct InCameraFrustumChangedBacklightsSystemNeeds {
    ActionsContext& _actions;
    BacklightsActivateHelper& _helper;
};

class InCameraFrustumChangedBacklightsStructureSystem final
    : public Ecs::AReactiveSystem<StructureEntity>,
      private Platform::Di::Keeps<InCameraFrustumChangedBacklightsSystemNeeds> {
public:
    InCameraFrustumChangedBacklightsStructureSystem(const InCameraFrustumChangedBacklightsSystemNeeds& needs,
                                                    StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    std::vector<ActionsEntity*> _buffer;
};

class InCameraFrustumChangedBacklightsGameSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<InCameraFrustumChangedBacklightsSystemNeeds> {
public:
    InCameraFrustumChangedBacklightsGameSystem(const InCameraFrustumChangedBacklightsSystemNeeds& needs,
                                               GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    std::vector<ActionsEntity*> _buffer;
};

// What StartActiveBacklightSystem keeps.
struct StartActiveBacklightSystemNeeds {
    GameContext& _game;
    ActionsContext& _actions;
    BuildingContext& _building;
    BacklightPool& _pool;
};

// Every frame a shown highlight follows its action's visibility and building mode. One whose
// action is gone gives its object back and goes, so it is never left drawn.
class StartActiveBacklightSystem final : public Ecs::AExecuteSystem,
                                         private Platform::Di::Keeps<StartActiveBacklightSystemNeeds> {
public:
    explicit StartActiveBacklightSystem(const StartActiveBacklightSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _shown;
    std::vector<GameEntity*> _buffer;
};

// What PoolBacklightsInitializeSystem keeps.
struct PoolBacklightsInitializeSystemNeeds {
    BacklightPool& _pool;
};

// At start five highlights are made and pooled.
class PoolBacklightsInitializeSystem final : public Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
                                             private Platform::Di::Keeps<PoolBacklightsInitializeSystemNeeds> {
public:
    static constexpr int PooledCount = 5;

    using Keeps::Keeps;
    void Initialize() override;
};

} // namespace Ecs::Views::Backlights
