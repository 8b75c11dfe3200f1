#include "platform/ui/UiSystem.h"

#include "platform/engine/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"

#include <algorithm>
#include <utility>

namespace Platform::Ui {

namespace {

using Engine::SceneObject;

// Where an object stands in the walk over the loaded scenes in load order, then the persistent
// one: its scene's place, then its place among its siblings at each level down from its root.
std::vector<std::size_t> HierarchyKey(Engine::SceneHost& host, const SceneObject& object) {
    std::vector<std::size_t> key;
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) key.push_back(at->SiblingIndex());
    const Engine::Scene* scene = object.GetScene();
    std::size_t place = host.SceneCount() + 1; // in no scene: last
    if (scene == &host.PersistentScene()) place = host.SceneCount();
    for (std::size_t i = 0; i < host.SceneCount(); ++i) {
        if (&host.SceneAt(i) == scene) place = i;
    }
    key.push_back(place);
    std::reverse(key.begin(), key.end());
    return key;
}

// The place of a behaviour among the T behaviours of its object: attachment order breaks ties.
template <typename T>
std::size_t PlaceOnObject(const T& behaviour) {
    std::size_t place = 0;
    std::size_t found = 0;
    behaviour.Owner().template ForEachBehaviour<T>([&](const T& other) {
        if (&other == &behaviour) found = place;
        ++place;
    });
    return found;
}

// The behaviours in hierarchy order, as a walk of the scenes would meet them.
template <typename T>
void SortInHierarchyOrder(Engine::SceneHost& host, std::vector<T*>& behaviours) {
    if (behaviours.size() < 2) return;
    std::vector<std::pair<std::vector<std::size_t>, T*>> keyed;
    keyed.reserve(behaviours.size());
    for (T* behaviour : behaviours) {
        auto key = HierarchyKey(host, behaviour->Owner());
        key.push_back(PlaceOnObject(*behaviour));
        keyed.emplace_back(std::move(key), behaviour);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) behaviours[i] = keyed[i].second;
}

bool IsSelfOrAncestor(const SceneObject& candidate, const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (at == &candidate) return true;
    }
    return false;
}

template <typename Visit>
void EachRoot(Engine::SceneHost& host, Visit&& visit) {
    for (auto* scene : host.Scenes()) {
        for (auto* root : scene->RootObjects()) visit(*root);
    }
    for (auto* root : host.PersistentScene().RootObjects()) visit(*root);
}

} // namespace

UiSystem::UiSystem(Engine::SceneHost& host, const Behaviours::IInput& device, const Engine::ITime& time)
    : _host(host), _device(device), _time(time) {
    // What is already there was never reported: one walk, then only changes.
    std::vector<Engine::ABehaviour*> present;
    EachRoot(_host, [&](SceneObject& root) {
        for (auto* behaviour : root.GetBehavioursInChildren<Engine::ABehaviour>()) {
            if (behaviour->IsActiveAndEnabled()) present.push_back(behaviour);
        }
    });
    for (auto* behaviour : present) Register(*behaviour);
    _host.AddListener(*this);
}

UiSystem::~UiSystem() {
    _host.RemoveListener(*this);
    if (_loop != nullptr) {
        _loop->OnUpdate().Unsubscribe(_update);
        _loop->OnFrameEnd().Unsubscribe(_end);
    }
    for (auto& [object, group] : _groups) {
        group->_ui = nullptr;
        group->_queued = false;
    }
}

void UiSystem::Attach(Engine::FrameLoop& loop) {
    if (_loop != nullptr) return;
    _loop = &loop;
    _update = loop.OnUpdate().Subscribe([this] { Update(); });
    _end = loop.OnFrameEnd().Subscribe([this] { RebuildLayouts(); });
}

void UiSystem::OnBehaviourActivation(Engine::ABehaviour& behaviour, bool active) {
    // A rectangle or a layout element of a child may have joined or left its parent's layout.
    QueueGroupsOn(behaviour.Owner().Parent());
    if (active) {
        Register(behaviour);
    } else {
        Unregister(behaviour);
    }
}

void UiSystem::OnHierarchyChanged(SceneObject& object, SceneObject* formerParent) {
    QueueGroupsOn(object.Parent());
    QueueGroupsOn(formerParent);
    // A move can make a canvas root or nested and reorders the walk.
    if (!object.IsDestroyed() && HoldsCanvasOrSystem(object)) {
        _rootsStale = true;
        _currentStale = true;
    }
}

void UiSystem::Register(Engine::ABehaviour& behaviour) {
    if (auto* canvas = dynamic_cast<Canvas*>(&behaviour)) {
        _canvases.push_back(canvas);
        _rootsStale = true;
    } else if (auto* group = dynamic_cast<ALayoutGroup*>(&behaviour)) {
        group->_ui = this;
        _groups.emplace(&group->Owner(), group);
        QueueLayout(*group); // marked as it came, before it was known here
    } else if (auto* system = dynamic_cast<EventSystem*>(&behaviour)) {
        _systems.push_back(system);
        _currentStale = true;
    }
}

void UiSystem::Unregister(Engine::ABehaviour& behaviour) {
    if (auto* canvas = dynamic_cast<Canvas*>(&behaviour)) {
        std::erase(_canvases, canvas);
        std::erase(_roots, canvas);
        std::erase(_sorted, canvas);
        _rootsStale = true;
    } else if (auto* group = dynamic_cast<ALayoutGroup*>(&behaviour)) {
        auto [first, last] = _groups.equal_range(&group->Owner());
        for (auto it = first; it != last; ++it) {
            if (it->second == group) {
                _groups.erase(it);
                break;
            }
        }
        std::erase(_queued, group);
        std::erase(_waiting, group);
        group->_ui = nullptr;
        group->_queued = false;
    } else if (auto* system = dynamic_cast<EventSystem*>(&behaviour)) {
        std::erase(_systems, system);
        if (_current == system) _current = nullptr;
        _currentStale = true;
    }
}

void UiSystem::QueueLayout(ALayoutGroup& group) {
    if (group._queued) return;
    group._queued = true;
    _queued.push_back(&group);
}

void UiSystem::QueueGroupsOn(const SceneObject* object) {
    if (object == nullptr || _groups.empty()) return;
    auto [first, last] = _groups.equal_range(object);
    for (auto it = first; it != last; ++it) QueueLayout(*it->second);
}

bool UiSystem::HoldsCanvasOrSystem(const SceneObject& object) const {
    for (const Canvas* canvas : _canvases) {
        if (IsSelfOrAncestor(object, canvas->Owner())) return true;
    }
    for (const EventSystem* system : _systems) {
        if (IsSelfOrAncestor(object, system->Owner())) return true;
    }
    return false;
}

void UiSystem::RefreshRoots() const {
    _roots.clear();
    for (Canvas* canvas : _canvases) {
        if (canvas->IsRootCanvas()) _roots.push_back(canvas);
    }
    SortInHierarchyOrder(_host, _roots);
    _rootsStale = false;
}

const std::vector<Canvas*>& UiSystem::RootCanvases() const {
    if (_rootsStale) RefreshRoots();
    _sorted.assign(_roots.begin(), _roots.end());
    // Orders may change any time, so the short list is sorted on each ask: an insertion sort is
    // stable and makes nothing. A root canvas's order is its own.
    for (std::size_t i = 1; i < _sorted.size(); ++i) {
        Canvas* canvas = _sorted[i];
        std::size_t at = i;
        for (; at > 0 && _sorted[at - 1]->_sortingOrder > canvas->_sortingOrder; --at) _sorted[at] = _sorted[at - 1];
        _sorted[at] = canvas;
    }
    return _sorted;
}

EventSystem* UiSystem::Current() const {
    if (_currentStale) {
        std::vector<EventSystem*> ordered = _systems;
        SortInHierarchyOrder(_host, ordered);
        _current = ordered.empty() ? nullptr : ordered.front();
        _currentStale = false;
    }
    return _current;
}

Canvas* UiSystem::RootOf(const SceneObject& object) const {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        for (Canvas* root : _roots) {
            if (&root->Owner() == at) return root;
        }
    }
    return nullptr;
}

void UiSystem::RefreshCanvases() {
    const auto& roots = RootCanvases();
    // By index: a canvas that gains its rectangle here is reported while the list is read.
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->RefreshAsRoot(_device);
}

void UiSystem::Update() {
    RefreshCanvases();
    if (auto* system = Current()) system->Update();
}

void UiSystem::RebuildLayouts() {
    if (_queued.empty()) return;
    RootCanvases();
    _waiting.swap(_queued);
    _layoutRoots.clear();
    for (std::size_t i = 0; i < _waiting.size(); ++i) {
        ALayoutGroup* group = _waiting[i];
        group->_queued = false;
        if (!group->NeedsRebuild()) continue;
        Canvas* canvas = RootOf(group->Owner());
        if (canvas == nullptr) {
            QueueLayout(*group); // under no root canvas yet: it waits, marked, until it is
            continue;
        }
        // Sizes travel up only through groups: the layout to redo starts at the highest object
        // whose parents up to it all hold one, and the rest of the canvas stays as it is.
        SceneObject* top = &group->Owner();
        while (top != &canvas->Owner() && top->Parent() != nullptr && _groups.contains(top->Parent())) {
            top = top->Parent();
        }
        _layoutRoots.push_back(top);
    }
    _waiting.clear();
    for (std::size_t i = 0; i < _layoutRoots.size(); ++i) {
        SceneObject* top = _layoutRoots[i];
        // Each tree once; one inside another's is laid out with it.
        bool done = false;
        for (std::size_t j = 0; j < _layoutRoots.size() && !done; ++j) {
            const SceneObject* other = _layoutRoots[j];
            done = other == top ? j < i : IsSelfOrAncestor(*other, *top);
        }
        if (!done) LayoutRebuilder::Rebuild(*top);
    }
    _layoutRoots.clear();
}

void SetMultiTouchEnabled(Engine::SceneHost& host, bool enabled) {
    EachRoot(host, [enabled](SceneObject& root) {
        for (auto* module : root.GetBehavioursInChildren<PointerInputModule>(true)) module->MultiTouchEnabled(enabled);
    });
}

} // namespace Platform::Ui
