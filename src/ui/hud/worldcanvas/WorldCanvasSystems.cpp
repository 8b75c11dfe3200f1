/*
 * Takes an element from its Prefab to a linked object and, on request, destroys both. React opens
 * a Request that retains the element, and the coroutine Fetch waits for the object and the layers,
 * closes the request and passes a still wanted object to Link. Link sets IconBehaviour, which is
 * what InitializeLocalizeBehaviourSystem collects on. Requests live in _requests while Fetch runs
 * and move to _spare afterwards, so a Request must not be used once Finish has taken it.
 */
#include "ui/hud/worldcanvas/WorldCanvasSystems.h"

#include "core/tasks/TaskExtensions.h"
#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/core/LogSink.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"

#include <algorithm>
#include <cstddef>

namespace Ecs::WorldCanvas {

// ---- InstantiateWorldCanvasSystem

InstantiateWorldCanvasSystem::InstantiateWorldCanvasSystem(const InstantiateWorldCanvasSystemNeeds& needs,
                                                           WorldCanvasContext& worldCanvas)
    : AReactiveSystem(worldCanvas.CreateCollector(WorldCanvasMatcher::Prefab())), Keeps(needs) {}

InstantiateWorldCanvasSystem::~InstantiateWorldCanvasSystem() {
    // Cancelled before the requests are freed, because a suspended Fetch holds its Request by
    // reference.
    _lifetime.Cancel();
    _requests.clear();
}

InstantiateWorldCanvasSystem::Request& InstantiateWorldCanvasSystem::NewRequest(WorldCanvasEntity& entity) {
    std::unique_ptr<Request> request;
    if (_spare.empty()) {
        request = std::make_unique<Request>();
    } else {
        request = std::move(_spare.back());
        _spare.pop_back();
    }
    request->entity.Reset(&entity);
    request->name = entity.prefab().Name;
    // Finish leaves this flag as it was, so a reused request could otherwise start out superseded.
    request->superseded = false;
    // The vector holds pointers, so the Request keeps its address when the vector grows or erases,
    // and Fetch can keep the reference across its waits.
    return *_requests.emplace_back(std::move(request));
}

void InstantiateWorldCanvasSystem::React(std::vector<WorldCanvasEntity*>& entities) {
    for (WorldCanvasEntity* entity : entities) {
        for (const auto& earlier : _requests) {
            // Comparing names would not be enough: when a Prefab goes from A to B and back to A,
            // the first request's name matches again and two objects would be linked. This scan
            // ends before Fetch starts, since Fetch may erase from the same list.
            if (earlier->entity.Get() == entity) earlier->superseded = true;
        }
        Request& request = NewRequest(*entity);
        // May finish (and forget the request) before it returns.
        Zelk::Extensions::TaskExtensions::HandleExceptions(Fetch(request)).Own(_lifetime.Token());
    }
}

bool InstantiateWorldCanvasSystem::Wanted(const Request& request) const {
    // Not null here: the request retains its element until Finish resets the reference.
    const WorldCanvasEntity& entity = *request.entity.Get();
    return !request.superseded && entity.isEnabled() && entity.hasPrefab() && entity.prefab().Name == request.name;
}

Platform::Tasks::Task<> InstantiateWorldCanvasSystem::Fetch(Request& request) {
    Platform::Engine::Ref<Platform::Engine::SceneObject> fetched;
    try {
        fetched = co_await _instances.Get(request.name);
        // The layers come with the first panel that activates; until then the object waits.
        while (Wanted(request) && _presenter.Layers.Value().empty()) {
            // The condition is tested again after each frame, so a destroyed element or a replaced
            // Prefab ends the wait even if no panel ever activates.
            co_await _scheduler.WaitForFrames(1, _lifetime.Token());
        }
    } catch (...) {
        // Releases the element before the exception travels on to HandleExceptions; otherwise the
        // request would stay pending and retain it.
        Finish(request);
        throw;
    }
    // Element, verdict and name are all taken before Finish, which resets the reference, clears
    // the name and frees the request for reuse. Afterwards the element is touched only if it was
    // wanted, and so still alive.
    WorldCanvasEntity& entity = *request.entity.Get();
    const bool wanted = Wanted(request);
    const std::string name = std::move(request.name);
    // A destroyed element goes back to its context here; a live one stays with it.
    Finish(request);
    Platform::Engine::SceneObject* object = fetched.Get();
    if (object == nullptr) co_return;
    if (!wanted) {
        _pool.Return(name, *object);
        co_return;
    }
    Link(entity, *object, name);
}

void InstantiateWorldCanvasSystem::Finish(Request& request) {
    const auto found = std::find_if(_requests.begin(), _requests.end(),
                                    [&request](const auto& held) { return held.get() == &request; });
    if (found == _requests.end()) return;
    // Moved out before the erase, which would otherwise delete the Request the caller still refers
    // to.
    std::unique_ptr<Request> finished = std::move(*found);
    _requests.erase(found);
    finished->entity.Reset();
    finished->name.clear();
    _spare.push_back(std::move(finished));
}

void InstantiateWorldCanvasSystem::Link(WorldCanvasEntity& entity, Platform::Engine::SceneObject& object,
                                        const std::string& name) {
    const LayerParents& layers = _presenter.Layers.Value();
    const auto layer = static_cast<std::int32_t>(entity.layer().Value);
    // With 3 layers the values 0 to 2 are valid; -1, 3 or an entry whose object is gone give null
    // and take the error path.
    Platform::Engine::SceneObject* parent = layer >= 0 && static_cast<std::size_t>(layer) < layers.size()
                                                ? layers[static_cast<std::size_t>(layer)].Get()
                                                : nullptr;
    if (parent == nullptr) {
        _pool.Return(name, object);
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Error,
                                            "[InstantiateWorldCanvasSystem] \"" + name + "\" has layer " +
                                                std::to_string(layer) + ", which the panel's " +
                                                std::to_string(layers.size()) +
                                                " layers do not hold; its object went back to the pool");
        return;
    }
    // Done before linking, so the behaviours already find the object under its layer.
    object.SetParent(parent);

    IWorldCanvasBehaviour* main = object.GetBehaviour<IWorldCanvasBehaviour>();
    if (main != nullptr) main->Link(entity);
    object.ForEachBehaviour<IWorldCanvasChildBehaviour>(
        [&entity](IWorldCanvasChildBehaviour& child) { child.Link(entity); });
    // The element is checked again because the Link calls above run other code that may have
    // destroyed it. Child behaviours are linked even when there is no main one.
    if (main == nullptr || !entity.isEnabled()) return;
    // A cast across from the interface, null when the implementation is not an engine behaviour;
    // the element then gets no IconBehaviour.
    auto* behaviour = dynamic_cast<Platform::Engine::ABehaviour*>(main);
    if (behaviour == nullptr) return;
    // An element given a new template while it had a view now follows the new one.
    entity.ReplaceIconBehaviour(object.GetBehaviourRef(*behaviour),
                                object.GetBehaviourRef<Platform::Ui::RectTransform>());
}

// ---- InitializeLocalizeBehaviourSystem

InitializeLocalizeBehaviourSystem::InitializeLocalizeBehaviourSystem(
    const InitializeLocalizeBehaviourSystemNeeds& needs, WorldCanvasContext& worldCanvas)
    : AReactiveSystem(worldCanvas.CreateCollector(WorldCanvasMatcher::IconBehaviour())), Keeps(needs) {}

bool InitializeLocalizeBehaviourSystem::Filter(WorldCanvasEntity* entity) {
    // React reads IconBehaviour without asking for it again, so it relies on this test.
    return entity->hasIconBehaviour() && entity->hasElementType() &&
           entity->elementType().Value == EWorldCanvasUiType::SpeakMessage;
}

void InitializeLocalizeBehaviourSystem::React(std::vector<WorldCanvasEntity*>& entities) {
    for (WorldCanvasEntity* entity : entities) {
        Platform::Engine::ABehaviour* view = entity->iconBehaviour().Component.Get();
        // The component can outlive its object, in which case there is nothing to localize.
        if (view == nullptr) continue;
        for (auto* text : view->Owner().GetBehavioursInChildren<Zelk::Localization::LocalizationBehaviour>(true)) {
            text->Construct(_factory); // only the first call has an effect
        }
    }
}

// ---- CreateCanvasTargetSystem

void CreateCanvasTargetSystem::Initialize() {
    WorldCanvasEntity& target = *_worldCanvas.CreateEntity();
    target.isCanvasTarget(true);
    // Set in advance because SynchronizePositionSystem skips an element without Context: a feature
    // then only has to set Owner, with an id from the game context.
    target.AddContext(EEcsContext::Game);
    // Together with the visible flag this puts the target into ApplyPositionSystem's group, so it
    // is projected even before it has an owner.
    target.AddWorldPosition(Platform::Vector3());
    target.AddPosition(Platform::Vector3());
    target.isVisible(true);
}

// ---- WorldCanvasDestroySystem

WorldCanvasDestroySystem::WorldCanvasDestroySystem(WorldCanvasContext& worldCanvas)
    : AReactiveSystem(worldCanvas.CreateCollector(WorldCanvasMatcher::Destroyed())) {}

void WorldCanvasDestroySystem::React(std::vector<WorldCanvasEntity*>& entities) {
    for (WorldCanvasEntity* entity : entities) {
        // An element may be destroyed before its object arrives. Fetch then finds it disabled and
        // returns the object to the pool.
        if (entity->hasIconBehaviour()) {
            if (Platform::Engine::ABehaviour* view = entity->iconBehaviour().Component.Get()) view->Owner().Destroy();
        }
        // Comes last, because the linked object is reached through the element's component.
        entity->Destroy();
    }
}

} // namespace Ecs::WorldCanvas
