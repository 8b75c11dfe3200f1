/*
 * Turns each collected Prefab into a request and a coroutine that waits for its object. React
 * records the request, Fetch awaits the instance, Finish forgets the request and Bind attaches the
 * object to the entity. Each request sits in its own heap block, so the reference a waiting
 * coroutine holds stays valid while the list grows or shrinks around it.
 */
#include "startup/views/InstantiateGameSystem.h"

#include "core/tasks/TaskExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/core/Exception.h"

#include <algorithm>

namespace Ecs::Views {

InstantiateGameSystem::InstantiateGameSystem(const InstantiateGameSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Prefab())), Keeps(needs) {}

InstantiateGameSystem::~InstantiateGameSystem() { Dispose(); }

void InstantiateGameSystem::Dispose() {
    // Cancelled before the list is cleared, because the waiting coroutines refer to the requests
    // that are freed next.
    _lifetime.Cancel();
    _requests.clear();
}

void InstantiateGameSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        for (const auto& earlier : _requests) {
            // The name check in Fetch is not enough: after Prefab A, then B, then A again, both
            // requests for A would match. The flag leaves only the latest one in force.
            if (earlier->entity == entity) earlier->superseded = true;
        }
        Request& request = *_requests.emplace_back(std::make_unique<Request>(entity, entity->prefab().Name));
        // May finish (and forget the request) before it returns.
        Zelk::Extensions::TaskExtensions::HandleExceptions(Fetch(request)).Own(_lifetime.Token());
    }
}

Platform::Tasks::Task<> InstantiateGameSystem::Fetch(Request& request) {
    Platform::Engine::Ref<Platform::Engine::SceneObject> fetched;
    try {
        fetched = co_await _instances.Get(request.name);
    } catch (...) {
        // A failed fetch must let its entity go as well; the exception then travels on to
        // HandleExceptions.
        Finish(request);
        throw;
    }
    GameEntity& entity = *request.entity;
    const bool wanted =
        !request.superseded && entity.isEnabled() && entity.hasPrefab() && entity.prefab().Name == request.name;
    // Taken out after the comparison above and before Finish, which frees the request and its
    // name.
    const std::string name = std::move(request.name);
    // A destroyed entity goes back to its context here; a live one stays with it.
    Finish(request);
    Platform::Engine::SceneObject* object = fetched.Get();
    if (object == nullptr) co_return;
    if (!wanted) {
        _pool.Return(name, *object);
        co_return;
    }
    Bind(entity, *object, name);
}

void InstantiateGameSystem::Finish(Request& request) {
    const auto found = std::find_if(_requests.begin(), _requests.end(),
                                    [&request](const auto& held) { return held.get() == &request; });
    // The request must still be listed, as erasing the end iterator is undefined. Fetch calls this
    // once on either of its paths.
    _requests.erase(found);
}

void InstantiateGameSystem::Bind(GameEntity& entity, Platform::Engine::SceneObject& object, const std::string& name) {
    _parents.SetParent(object);
    auto* view = object.GetBehaviour<IGameBehaviour>();
    if (view == nullptr) return;
    if (entity.hasBehaviour()) {
        // The entity was given its view meanwhile; a second one would be refused and its object lost.
        _pool.Return(name, object);
        throw Platform::Exception("[InstantiateGameSystem] " + entity.ToString() + " has a view already; \"" + name +
                                  "\" went back to the pool");
    }
    entity.AddBehaviour(view->Handle());
    view->Link(entity);
    for (const auto& child : view->Children()) {
        if (Games::AGameChildBehaviour* part = child.Get()) part->Link(entity);
    }
}

} // namespace Ecs::Views
