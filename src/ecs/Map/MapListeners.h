#pragma once

// What the map scene's behaviours implement to hear of changes of their Map entity: the location
// marker's behaviour and its point selector put themselves into the entity's listener components
// when they link; the components point at them and never own them.

class MapEntity;

namespace Map {

class IOnColorMapChangedListener {
public:
    virtual void OnColorChanged(MapEntity& entity) = 0;

protected:
    ~IOnColorMapChangedListener() = default;
};

class IOnPositionChangedListener {
public:
    virtual void OnPositionChanged(MapEntity& entity) = 0;

protected:
    ~IOnPositionChangedListener() = default;
};

class IOnQuestLocationMapChangedListener {
public:
    virtual void OnQuestLocationChanged(MapEntity& entity) = 0;

protected:
    ~IOnQuestLocationMapChangedListener() = default;
};

class IOnSelectedMapChangedListener {
public:
    virtual void OnSelectedChanged(MapEntity& entity) = 0;

protected:
    ~IOnSelectedMapChangedListener() = default;
};

// Not the Game context's listener of the same name: this one hears of a map marker's Visible.
class IOnVisibleChangedListener {
public:
    virtual void OnVisibleChanged(MapEntity& entity) = 0;

protected:
    ~IOnVisibleChangedListener() = default;
};

} // namespace Map
