#pragma once

#include "platform/engine/SceneObject.h"

#include <string>

// The cover's widgets that are the game's own rather than the interface toolkit's, as state on
// scene objects until their subsystems build them: what they show is all the game sets or reads.
namespace Zelk::Widgets {

class LevelMeter final : public Platform::Engine::ABehaviour {
public:
    int Level() const { return _level; }
    void Level(int value) { _level = value; }

private:
    int _level = 0;
};

} // namespace Zelk::Widgets
