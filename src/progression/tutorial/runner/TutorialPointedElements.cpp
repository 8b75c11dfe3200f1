#include "progression/tutorial/runner/TutorialPointedElements.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "progression/tutorial/ITutorialStep.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <algorithm>

namespace Ecs::Duderos::Tutorial {

namespace {

// A pooled list hands its rows on through a junction whose joint begins the row's name: such a
// name is built by the list, not by an element of its own.
bool ReachedByJoint(DuderoContext& dudero, const std::string& path) {
    for (DuderoEntity* junction : dudero.GetGroup(DuderoMatcher::Joint()))
        if (junction->hasJoint() && path.starts_with(junction->joint().Value)) return true;
    return false;
}

} // namespace

void TutorialPointedElements::Watch(const ITutorialStep& step) {
    _entries.clear();
    for (std::string& path : step.PointsAt()) {
        Entry entry;
        // "Root.Window.Panel.Button": above it "Root.Window.Panel", then "Root.Window".
        for (std::size_t dot = path.rfind('.'); dot != std::string::npos && dot > 0; dot = path.rfind('.', dot - 1)) {
            std::string above = path.substr(0, dot);
            if (above.find('.') == std::string::npos) break; // the root stands above everything
            entry.Above.push_back(std::move(above));
        }
        entry.Path = std::move(path);
        _entries.push_back(std::move(entry));
    }
}

void TutorialPointedElements::Check(DuderoContext& dudero, const ITutorialStep& step) {
    for (Entry& entry : _entries) {
        if (entry.Done) continue;
        if (DuderoContextExtensions::Find(dudero, entry.Path) != nullptr || ReachedByJoint(dudero, entry.Path)) {
            entry.Done = true;
            continue;
        }
        const DuderoEntity* nearest = nullptr;
        for (const std::string& above : entry.Above)
            if ((nearest = DuderoContextExtensions::Find(dudero, above)) != nullptr) break;
        // Nothing above it built or shown yet: the step waits for its window, as it may.
        if (nearest == nullptr || !nearest->isActive()) {
            entry.Frames = 0;
            continue;
        }
        if (++entry.Frames < GraceFrames) continue;
        entry.Done = true;
        D::Error("[TutorialArraySystem]", "the step " + std::to_string(step.Index()) + " \"" + step.Id() +
                                              "\" points at \"" + entry.Path + "\", which \"" + nearest->name().Value +
                                              "\" does not build");
    }
}

std::size_t TutorialPointedElements::Watched() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return !entry.Done; }));
}

} // namespace Ecs::Duderos::Tutorial
