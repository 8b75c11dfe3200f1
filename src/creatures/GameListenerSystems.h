#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameListeners.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Games {

// Tells a creature's views of a change of their Game entity: one reactive system per watched
// component calls the listener its entity registered, in collection order. A listener whose view
// was destroyed reads as gone and is skipped; one that unlinked during the run is not called.
template <class TTraits>
class AGameChangeListenerSystem : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit AGameChangeListenerSystem(GameContext& game)
        : AReactiveSystem(game.CreateCollector(TTraits::Watched(), TTraits::Event)) {}

protected:
    bool Filter(GameEntity* entity) override { return TTraits::Has(*entity); }
    void React(std::vector<GameEntity*>& entities) override {
        for (GameEntity* entity : entities) {
            if (TTraits::Has(*entity)) TTraits::Notify(*entity);
        }
    }
};

// One watched component X: its listener component On<X>ChangedListener and interface
// IOn<X>ChangedListener, triggered on the given group event.
#define VARNHOLT_GAME_CHANGE_LISTENER(X, EVENT)                                                                        \
    struct On##X##ChangedTraits {                                                                                      \
        static const Platform::Ecs::Matcher& Watched() { return GameMatcher::X(); }                                    \
        static constexpr Platform::Ecs::GroupEvent Event = Platform::Ecs::GroupEvent::EVENT;                           \
        static bool Has(const GameEntity& entity) { return entity.hasOn##X##ChangedListener(); }                       \
        static void Notify(GameEntity& entity) {                                                                       \
            if (IOn##X##ChangedListener* listener = entity.on##X##ChangedListener().Reference.Get()) {                 \
                listener->On##X##Changed(entity);                                                                      \
            }                                                                                                          \
        }                                                                                                              \
    };                                                                                                                 \
    class On##X##ChangedGameSystem final : public AGameChangeListenerSystem<On##X##ChangedTraits> {                    \
    public:                                                                                                            \
        using AGameChangeListenerSystem::AGameChangeListenerSystem;                                                    \
    }

VARNHOLT_GAME_CHANGE_LISTENER(AnimationClip, Added);
VARNHOLT_GAME_CHANGE_LISTENER(AnimationClipLoop, Added);
VARNHOLT_GAME_CHANGE_LISTENER(AnimationClipWithDuration, Added);
VARNHOLT_GAME_CHANGE_LISTENER(AttackMomentum, Added);
VARNHOLT_GAME_CHANGE_LISTENER(CharacterStance, Added);
VARNHOLT_GAME_CHANGE_LISTENER(Clothes, AddedOrRemoved);
VARNHOLT_GAME_CHANGE_LISTENER(Crouch, AddedOrRemoved);
VARNHOLT_GAME_CHANGE_LISTENER(Dead, AddedOrRemoved);
VARNHOLT_GAME_CHANGE_LISTENER(Float, Added);
VARNHOLT_GAME_CHANGE_LISTENER(Index, Added);
VARNHOLT_GAME_CHANGE_LISTENER(MovementTangentSpeed, Added);
VARNHOLT_GAME_CHANGE_LISTENER(PetClothes, Added);
VARNHOLT_GAME_CHANGE_LISTENER(Ragdoll, Added);
VARNHOLT_GAME_CHANGE_LISTENER(Rotation, AddedOrRemoved);
VARNHOLT_GAME_CHANGE_LISTENER(Visible, AddedOrRemoved);

#undef VARNHOLT_GAME_CHANGE_LISTENER

// The skin has a list of listeners, called in the order they subscribed. The list is walked as a
// copy, so a listener may subscribe or unsubscribe while it is told.
struct OnSkinChangedTraits {
    static const Platform::Ecs::Matcher& Watched() { return GameMatcher::Skin(); }
    static constexpr Platform::Ecs::GroupEvent Event = Platform::Ecs::GroupEvent::AddedOrRemoved;
    static bool Has(const GameEntity& entity) { return entity.hasOnSkinChangedListeners(); }
    static void Notify(GameEntity& entity) {
        const std::vector<ListenerRef<IOnSkinChangedListener>> listeners = entity.onSkinChangedListeners().List;
        for (const ListenerRef<IOnSkinChangedListener>& listener : listeners) {
            if (IOnSkinChangedListener* alive = listener.Get()) alive->OnSkinChanged(entity);
        }
    }
};

class OnSkinChangedGameSystem final : public AGameChangeListenerSystem<OnSkinChangedTraits> {
public:
    using AGameChangeListenerSystem::AGameChangeListenerSystem;
};

} // namespace Ecs::Games
