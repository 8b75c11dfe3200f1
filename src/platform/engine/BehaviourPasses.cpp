/*
 * Keeps two lists, of GUI and of gizmo behaviours, and calls their members at each frame's end.
 * The host's activation changes reach Track, which edits the lists; Run then walks the GUI list
 * before the gizmo list. Both hookups are made in the constructor and undone in the destructor, as
 * each holds this object's address.
 */
#include "platform/engine/BehaviourPasses.h"

#include <algorithm>

namespace Platform::Engine {

BehaviourPasses::BehaviourPasses(FrameLoop& loop, SceneHost& host) : _loop(loop), _host(host) {
    _host.AddListener(*this);
    _token = _loop.OnFrameEnd().Subscribe([this] { Run(); });
}

BehaviourPasses::~BehaviourPasses() {
    _loop.OnFrameEnd().Unsubscribe(_token);
    _host.RemoveListener(*this);
}

void BehaviourPasses::Run() {
    GuiPass();
    GizmoPass();
}

void BehaviourPasses::GuiPass() {
    Walk(_gui, "OnGui", [](IGuiBehaviour& behaviour) { behaviour.OnGui(); });
}

void BehaviourPasses::GizmoPass() {
    Walk(_gizmos, "OnDrawGizmos", [](IGizmoBehaviour& behaviour) { behaviour.OnDrawGizmos(); });
}

void BehaviourPasses::OnBehaviourActivation(ABehaviour& behaviour, bool active) {
    if (auto* gui = dynamic_cast<IGuiBehaviour*>(&behaviour)) Track(_gui, gui, active);
    if (auto* gizmo = dynamic_cast<IGizmoBehaviour*>(&behaviour)) Track(_gizmos, gizmo, active);
}

template <typename T>
void BehaviourPasses::Track(Members<T>& members, T* item, bool active) {
    if (active) {
        if (std::find(members.items.begin(), members.items.end(), item) == members.items.end())
            members.items.push_back(item);
        return;
    }
    const auto found = std::find(members.items.begin(), members.items.end(), item);
    if (found == members.items.end()) return;
    // Erasing now would shift later items under Walk's index and skip one, so the slot is only
    // emptied.
    if (members.walking) {
        // A behaviour that goes during the pass (its object destroyed by another's call) is skipped.
        *found = nullptr;
        members.dirty = true;
    } else {
        members.items.erase(found);
    }
}

template <typename T, typename Call>
void BehaviourPasses::Walk(Members<T>& members, std::string_view call, Call body) {
    // The cleanup sits in a destructor so that it also runs if an exception leaves the loop.
    struct Scope {
        Members<T>& members;
        ~Scope() {
            members.walking = false;
            if (members.dirty) std::erase(members.items, nullptr);
            members.dirty = false;
        }
    } scope{members};
    members.walking = true;
    // Behaviours that come alive during the pass are first called in the next one.
    const std::size_t count = members.items.size();
    // Goes by index because a call may activate a behaviour, and that push_back can move the
    // storage.
    for (std::size_t i = 0; i < count; ++i) {
        if (T* item = members.items[i]) _loop.RunGuarded("a drawing behaviour", call, [&] { body(*item); });
    }
}

} // namespace Platform::Engine
