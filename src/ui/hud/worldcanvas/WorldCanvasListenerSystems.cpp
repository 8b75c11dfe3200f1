/*
 * Turns names and ids held by world-canvas elements into what the views need: a target element, a
 * colour or an icon. The target and colour systems call the view's listener themselves. The icon
 * system only replaces the Icon component, and the icon change listener system passes that on.
 * Each React tests the components again, because a listener called earlier in the same pass may
 * have changed an element that is still to come.
 */
#include "ui/hud/worldcanvas/WorldCanvasListenerSystems.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/icons/IIconDatabase.h"

namespace Ecs::WorldCanvas {

// ---- OnDuderoTargetChangedWorldCanvasSystem

OnDuderoTargetChangedWorldCanvasSystem::OnDuderoTargetChangedWorldCanvasSystem(
    const OnDuderoTargetChangedWorldCanvasSystemNeeds& needs)
    : AReactiveSystem(needs._worldCanvas.CreateCollector(WorldCanvasMatcher::DuderoTarget())), Keeps(needs) {}

// An element whose target is set before its view listens is passed over here; a later replacement
// of the target collects it again.
bool OnDuderoTargetChangedWorldCanvasSystem::Filter(WorldCanvasEntity* entity) {
    return entity->hasOnDuderoTargetChangedListener();
}

void OnDuderoTargetChangedWorldCanvasSystem::React(std::vector<WorldCanvasEntity*>& entities) {
    for (WorldCanvasEntity* element : entities) {
        if (!element->hasOnDuderoTargetChangedListener() || !element->hasDuderoTarget()) continue;
        IOnDuderoTargetChangedListener* listener = element->onDuderoTargetChangedListener().Reference.Get();
        if (listener == nullptr) continue;
        // This refers into the element's component. It is last read before the listener is called,
        // so the listener may replace the target.
        const std::string& name = element->duderoTarget().Dudero;
        if (name == CanvasTarget) {
            if (WorldCanvasEntity* target = _worldCanvas.canvasTargetEntity()) listener->OnDuderoTargetChanged(*target);
            // The canvas name stops here even when there is no canvas target, so it is never
            // looked up among the interface elements. A name such as
            // "Root.Hud.OrganizersPanel.Inventory" goes on to the lookup below.
            continue;
        }
        if (DuderoEntity* target = GetEntityWithName(_dudero, name)) listener->OnDuderoTargetChanged(*element, *target);
    }
}

// ---- OnColorIdChangedWorldCanvasSystem

OnColorIdChangedWorldCanvasSystem::OnColorIdChangedWorldCanvasSystem(
    const OnColorIdChangedWorldCanvasSystemNeeds& needs, WorldCanvasContext& worldCanvas)
    : AReactiveSystem(worldCanvas.CreateCollector(WorldCanvasMatcher::ColorId())), Keeps(needs) {}

bool OnColorIdChangedWorldCanvasSystem::Filter(WorldCanvasEntity* entity) {
    return entity->hasOnColorChangedListener();
}

void OnColorIdChangedWorldCanvasSystem::React(std::vector<WorldCanvasEntity*>& entities) {
    for (WorldCanvasEntity* element : entities) {
        if (!element->hasColorId() || !element->hasOnColorChangedListener()) continue;
        // The colour is stored before the listener is called, so a listener that reads the
        // element's Color finds the new value.
        element->ReplaceColor(_styles.WindowStyle.GetLabelStyle(element->colorId().Value).Color);
        // The replacement may have taken the listener away.
        if (!element->hasOnColorChangedListener()) continue;
        if (IOnColorChangedListener* listener = element->onColorChangedListener().Reference.Get()) {
            listener->OnColorChanged(*element);
        }
    }
}

// ---- OnIconIdChangedWorldCanvasSystem

OnIconIdChangedWorldCanvasSystem::OnIconIdChangedWorldCanvasSystem(const OnIconIdChangedWorldCanvasSystemNeeds& needs,
                                                                   WorldCanvasContext& worldCanvas)
    : AReactiveSystem(
          worldCanvas.CreateCollector(WorldCanvasMatcher::IconId(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

void OnIconIdChangedWorldCanvasSystem::React(std::vector<WorldCanvasEntity*>& entities) {
    for (WorldCanvasEntity* element : entities) {
        // Removals are collected too, and the id may also have gone since the filter ran, so it is
        // tested before it is read.
        if (!element->hasIconId()) continue;
        const std::string& id = element->iconId().Value;
        if (_icons.Has(id)) {
            element->ReplaceIcon(_icons.Find(id));
        } else {
            // An unknown id clears the icon; otherwise the element would go on showing the picture
            // of its previous id.
            element->ReplaceIcon(::Ecs::Duderos::SpriteRef());
        }
    }
}

} // namespace Ecs::WorldCanvas
