#pragma once

// The elements the current tutorial step points the player at, watched while the step runs: a
// finger that points at an element no window builds points at nothing, so once the part of the
// interface that would hold it has shown for a while without it, the step and the name are logged
// as an error, once per entry of the step.

#include <cstdint>
#include <string>
#include <vector>

class DuderoContext;

namespace Ecs::Duderos::Tutorial {

class ITutorialStep;

class TutorialPointedElements {
public:
    // Frames the nearest built part above a missing element may show before it counts as missing
    // for good: a window builds its panels over a few frames.
    static constexpr std::int32_t GraceFrames = 3;

    // Watches the step's elements from now on, forgetting those of the step before.
    void Watch(const ITutorialStep& step);
    // One frame: an element found is done with; one missing while the nearest element above it that
    // exists is active counts the frame, and is logged once it reaches GraceFrames in a row.
    void Check(DuderoContext& dudero, const ITutorialStep& step);
    // The names still watched, for tests.
    std::size_t Watched() const;

private:
    struct Entry {
        std::string Path;
        // Its ancestors, nearest first, down to the window ("Root.X").
        std::vector<std::string> Above;
        std::int32_t Frames = 0;
        bool Done = false;
    };
    std::vector<Entry> _entries;
};

} // namespace Ecs::Duderos::Tutorial
