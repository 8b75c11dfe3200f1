#pragma once

class WorldCanvasEntity;

namespace Ecs::WorldCanvas {

// The main behaviour of a world-canvas element's object: told its element once the object stands in
// its layer, it adds the listeners it needs. One per object is used.
class IWorldCanvasBehaviour {
public:
    virtual void Link(WorldCanvasEntity& entity) = 0;

protected:
    ~IWorldCanvasBehaviour() = default;
};

// A further behaviour on the same object (the part that turns a border mark), told after the main one.
class IWorldCanvasChildBehaviour {
public:
    virtual void Link(WorldCanvasEntity& entity) = 0;

protected:
    ~IWorldCanvasChildBehaviour() = default;
};

} // namespace Ecs::WorldCanvas
