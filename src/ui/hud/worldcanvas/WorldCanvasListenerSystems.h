#pragma once

// Tells the views of world-canvas elements that a value of their element changed: one reactive
// system per value calls the listener the view put on its element. Two more turn a colour id into
// a colour and an icon id into an icon, and one finds where a loot icon flies to.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ecs::WorldCanvas {

// The collector gathers the elements whose value was added or replaced (a flag: set or cleared)
// since the last run, an equal replace included; the listener of each that still has one is told,
// in collection order. A view destroyed meanwhile reads as gone and is skipped.
template <class TTraits>
class AWorldCanvasChangeListenerSystem : public ::Ecs::AReactiveSystem<WorldCanvasEntity> {
public:
    explicit AWorldCanvasChangeListenerSystem(WorldCanvasContext& worldCanvas)
        : AReactiveSystem(worldCanvas.CreateCollector(TTraits::Watched(), TTraits::Event)) {}

protected:
    bool Filter(WorldCanvasEntity* entity) override { return TTraits::Has(*entity); }
    void React(std::vector<WorldCanvasEntity*>& entities) override {
        for (WorldCanvasEntity* entity : entities) {
            if (TTraits::Has(*entity)) TTraits::Notify(*entity);
        }
    }
};

// A watched component VALUE, heard by On<NAME>ChangedListener through IOn<NAME>ChangedListener.
#define VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(VALUE, NAME, EVENT)                                                      \
    struct On##NAME##ChangedTraits {                                                                                   \
        static const Platform::Ecs::Matcher& Watched() { return WorldCanvasMatcher::VALUE(); }                         \
        static constexpr Platform::Ecs::GroupEvent Event = Platform::Ecs::GroupEvent::EVENT;                           \
        static bool Has(const WorldCanvasEntity& entity) { return entity.hasOn##NAME##ChangedListener(); }             \
        static void Notify(WorldCanvasEntity& entity) {                                                                \
            if (IOn##NAME##ChangedListener* listener = entity.on##NAME##ChangedListener().Reference.Get()) {           \
                listener->On##NAME##Changed(entity);                                                                   \
            }                                                                                                          \
        }                                                                                                              \
    };                                                                                                                 \
    class On##NAME##ChangedWorldCanvasSystem final                                                                     \
        : public AWorldCanvasChangeListenerSystem<On##NAME##ChangedTraits> {                                           \
    public:                                                                                                            \
        using AWorldCanvasChangeListenerSystem::AWorldCanvasChangeListenerSystem;                                      \
    }

VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(Boolean, Boolean, Added);
VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(Color, Color, Added);
VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(Flags, Flags, Added);
VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(Float, Float, Added);
VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(Icon, Icon, Added);
VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(Label, Label, Added);
VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(Level, Level, Added);
VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(Numbers, Numbers, Added);
VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(Rotation, Rotation, Added);
VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(OnScreen, Screen, AddedOrRemoved);
VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER(Visible, Visible, AddedOrRemoved);

#undef VARNHOLT_WORLD_CANVAS_CHANGE_LISTENER

// What OnDuderoTargetChangedWorldCanvasSystem keeps.
struct OnDuderoTargetChangedWorldCanvasSystemNeeds {
    WorldCanvasContext& _worldCanvas;
    DuderoContext& _dudero;
};

// A loot icon's flight target: "#CanvasTarget" is the canvas target (the listener is told with that
// element, not its own); any other name is the interface element of that dotted name, told with
// the icon's element and that one. A name no element has, or a canvas target the scene lacks,
// tells nothing.
class OnDuderoTargetChangedWorldCanvasSystem final
    : public ::Ecs::AReactiveSystem<WorldCanvasEntity>,
      private Platform::Di::Keeps<OnDuderoTargetChangedWorldCanvasSystemNeeds> {
public:
    static constexpr const char* CanvasTarget = "#CanvasTarget";

    explicit OnDuderoTargetChangedWorldCanvasSystem(const OnDuderoTargetChangedWorldCanvasSystemNeeds& needs);

protected:
    bool Filter(WorldCanvasEntity* entity) override;
    void React(std::vector<WorldCanvasEntity*>& entities) override;
};

// What OnColorIdChangedWorldCanvasSystem keeps.
struct OnColorIdChangedWorldCanvasSystemNeeds {
    const Ui::Styles::StyleConfig& _styles;
};

// ColorId added or replaced on an element with a colour listener: the window style's label colour
// of that text type becomes its Color and the listener is told. The colour listener system hears
// the Color replacement too, so the listener is told twice. An element without a colour listener
// keeps its id unconverted; a text type with no style fails in the style lookup.
class OnColorIdChangedWorldCanvasSystem final : public ::Ecs::AReactiveSystem<WorldCanvasEntity>,
                                                private Platform::Di::Keeps<OnColorIdChangedWorldCanvasSystemNeeds> {
public:
    OnColorIdChangedWorldCanvasSystem(const OnColorIdChangedWorldCanvasSystemNeeds& needs,
                                      WorldCanvasContext& worldCanvas);

protected:
    bool Filter(WorldCanvasEntity* entity) override;
    void React(std::vector<WorldCanvasEntity*>& entities) override;
};

// What OnIconIdChangedWorldCanvasSystem keeps.
struct OnIconIdChangedWorldCanvasSystemNeeds {
    const Ui::IIconDatabase& _icons;
};

// IconId added, replaced or removed, acted on while the element has one: the database's icon of
// that id, or none for an id it lacks. A removed id leaves the icon as it was.
class OnIconIdChangedWorldCanvasSystem final : public ::Ecs::AReactiveSystem<WorldCanvasEntity>,
                                               private Platform::Di::Keeps<OnIconIdChangedWorldCanvasSystemNeeds> {
public:
    OnIconIdChangedWorldCanvasSystem(const OnIconIdChangedWorldCanvasSystemNeeds& needs,
                                     WorldCanvasContext& worldCanvas);

protected:
    bool Filter(WorldCanvasEntity* entity) override { return entity->hasIconId(); }
    void React(std::vector<WorldCanvasEntity*>& entities) override;
};

} // namespace Ecs::WorldCanvas
