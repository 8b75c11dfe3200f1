/*
 * Names the world-canvas element templates and ties each name to its asset address. Registration
 * puts one shared builder, which makes a bare rectangle, at the address of each play-scene name
 * that is not in the viewed list. WithWorldCanvasTemplates extends a scene's prefab records with
 * the names of one scene, and both paths use TemplateAddress, so a record points where its asset
 * is registered.
 */
#include "ui/hud/worldcanvas/WorldCanvasTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/worldcanvas/MessageTemplates.h"

#include <algorithm>
#include <string>

namespace Ecs::WorldCanvas {

namespace {

// The check runs against the growing array, so a name repeated within names is also added only
// once.
template <std::size_t N>
void Append(PrefabRecordArray& records, const std::array<std::string_view, N>& names) {
    for (std::string_view name : names) {
        const bool held = std::any_of(records.begin(), records.end(),
                                      [name](const PrefabRecord& record) { return record.Name == name; });
        if (!held) records.push_back({std::string(name), {TemplateAddress(name)}});
    }
}

} // namespace

std::string TemplateAddress(std::string_view name) { return "Prefabs/WorldCanvas/" + std::string(name); }

void BuildWorldCanvasElement(Platform::Engine::SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
}

void RegisterWorldCanvasTemplates(Platform::Engine::AssetSystem& assets) {
    for (std::string_view name : GameplayElementTemplates) {
        if (std::find(ViewedElementTemplates.begin(), ViewedElementTemplates.end(), name) !=
            ViewedElementTemplates.end())
            continue;
        assets.RegisterTemplate(TemplateAddress(name), &BuildWorldCanvasElement);
    }
}

// The records come by value, so the caller's own array is changed only if it was moved in. With
// map false and a record for "LootMessage" already there, the other four play-scene names are
// appended after it in list order.
PrefabRecordArray WithWorldCanvasTemplates(PrefabRecordArray records, bool map) {
    if (map) {
        Append(records, MapElementTemplates);
    } else {
        Append(records, GameplayElementTemplates);
    }
    return records;
}

} // namespace Ecs::WorldCanvas
