#pragma once

#include "ecs/Map/MapFwd.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ui/hud/keys/WorldCanvas/EAliasVisibleFlag.h"
#include "ui/hud/keys/WorldCanvas/EHealthBarFlag.h"
#include "ui/hud/keys/WorldCanvas/EWorldCanvasUiType.h"

namespace Ecs::WorldCanvas {

// Operations over world-space interface elements (health bars, labels, map points).
struct WorldCanvasExtensions {
    // The first of the owner's elements whose type is `type`; none when it has no such element.
    static WorldCanvasEntity* FindWithOwner(WorldCanvasContext& context, const InstanceId& owner,
                                            EWorldCanvasUiType type);

    // Writes the bit into the element's flag array in place, then replaces Flags with that same array
    // so its listeners hear of it. An element without flags, or with fewer, gets them (clear).
    static void SetFlags(WorldCanvasEntity& element, int flag, bool value);
    static void SetFlags(WorldCanvasEntity& element, EHealthBarFlag flag, bool value) {
        SetFlags(element, static_cast<int>(flag), value);
    }
    static void SetFlags(WorldCanvasEntity& element, EAliasVisibleFlag flag, bool value) {
        SetFlags(element, static_cast<int>(flag), value);
    }

    // Sets or clears a bit of the owner's health bar; nothing when the owner has none.
    static void SetHealthBar(WorldCanvasContext& context, const InstanceId& owner, EHealthBarFlag flag, bool value);

    // Shows or hides the owner's health bar outright (the element's Visible flag, which the bar's
    // floor and visibility updates never rewrite); nothing when the owner has none.
    static void ChangeHealthBarVisibility(WorldCanvasContext& context, const InstanceId& owner, bool visible);

    // A free speak message for the developer tools: the first recycled element of that kind among
    // those with a template, taken out of the recycled ones; else a new one on the first layer.
    static constexpr const char* SpeakMessage = "SpeakMessage";
    static WorldCanvasEntity& GetSpeakMessage(WorldCanvasContext& context);

    // A visible "MapHomePoint" element on the first layer, anchored at the owner's position and
    // owned by it in the Map context, labelled with its location id. The creating system sets the
    // rest (border mark, icon, colour). An owner without Id, Position or Location is refused.
    static constexpr const char* MapHomePoint = "MapHomePoint";
    static WorldCanvasEntity& CreateMapHomePoint(WorldCanvasContext& worldCanvas, const MapEntity& owner);
};

} // namespace Ecs::WorldCanvas
