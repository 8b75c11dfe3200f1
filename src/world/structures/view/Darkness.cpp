/*
 * Reads the fade settings from JSON and plays them on darkness covers when their structure's
 * active flag changes. DarknessVisibilitySystem calls SetActive, which leads through Activate or
 * Deactivate to Fade; Fade swaps the material on the cover's renderers and tweens one shader
 * property of it. The subclasses supply the property and the renderers through PropertyId and
 * SetMaterial. The materials belong to the shared settings, so the tween writes to the material
 * itself and not to a renderer.
 */
#include "world/structures/view/Darkness.h"

#include "ecs/Structure/StructureMatcher.h"
#include "platform/tween/TweenManager.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ecs::Structures {

namespace DarknessReader {

using Fields = ::Databases::Content::Fields;

std::shared_ptr<Platform::Render::Material> ReadMaterial(Fields& fields, std::string_view name) {
    std::string material;
    fields.Required(name, material);
    if (material.empty()) fields.Refuse(name, "expected a material name");
    return std::make_shared<Platform::Render::Material>(material);
}

Platform::Result<> Positive(const float& value) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(value > 0.0f)) return Platform::Fail("expected above 0");
    return {};
}

std::shared_ptr<DarknessSettings> Read(const nlohmann::json& document, const std::string& fileName) {
    auto settings = std::make_shared<DarknessSettings>();
    Fields fields(document, fileName);
    settings->In = ReadMaterial(fields, "In");
    settings->Regular = ReadMaterial(fields, "Regular");
    settings->Out = ReadMaterial(fields, "Out");
    // These three are optional: a missing one keeps the default set in DarknessSettings.
    fields.Read("Duration", settings->Duration, Positive);
    fields.Read("DitherIn", settings->DitherIn);
    fields.Read("DitherOut", settings->DitherOut);
    fields.Done();
    return settings;
}

} // namespace DarknessReader

std::shared_ptr<DarknessSettings> DarknessSettings::Load(const std::filesystem::path& file) {
    return DarknessReader::Read(::Databases::Content::ReadFile(file), file.generic_string());
}

std::shared_ptr<DarknessSettings> DarknessSettings::Parse(std::string_view text, const std::string& fileName) {
    return DarknessReader::Read(::Databases::Content::ParseText(text, fileName), fileName);
}

ADarknessBehaviour::ADarknessBehaviour(std::shared_ptr<DarknessSettings> settings,
                                       Platform::Tween::TweenManager& tweens)
    : _settings(std::move(settings)), _tweens(tweens) {}

void ADarknessBehaviour::SetActive(bool active) {
    if (active) {
        Activate();
    } else {
        Deactivate();
    }
}

// With the default settings the property runs from 2.5 up to 15 in half a second. The In material
// then stays on, since only a fade-out asks for the resting one.
void ADarknessBehaviour::Activate() { Fade(_settings->In, _settings->DitherOut, _settings->DitherIn, false); }

void ADarknessBehaviour::Deactivate() { Fade(_settings->Out, _settings->DitherIn, _settings->DitherOut, true); }

// Each fade begins at its given start value, even when it cuts another one short. The old tween
// has to be stopped before the material changes, or its completion could put the resting material
// over the new one.
void ADarknessBehaviour::Fade(const std::shared_ptr<Platform::Render::Material>& material, float from, float to,
                              bool rest) {
    if (_fade) _fade.Kill();
    SetMaterial(material);
    const std::int32_t property = PropertyId();
    Platform::Render::Material* target = material.get();
    _fade = _tweens.To<float>([target, property] { return target->GetFloat(property); },
                              [target, property](const float& value) { target->SetFloat(property, value); }, to,
                              _settings->Duration);
    _fade.From(from);
    // The settings outlive the fade: the tween holds them.
    _fade.SetLink(Owner().GetBehaviourRefTo(*this));
    if (rest) {
        // The callback holds its own reference to the settings, so the Regular material is still
        // there when the fade ends.
        _fade.OnComplete([this, keep = _settings] { SetMaterial(keep->Regular); });
    }
}

void ADarknessBehaviour::OnDestroy() {
    // The fade's completion callback uses this object, so the tween is stopped before the base
    // class tears the behaviour down.
    if (_fade) _fade.Kill();
    AEcsBehaviour::OnDestroy();
}

const std::int32_t DarknessBehaviour::ScaleId = Platform::Render::PropertyToId("_Scale");

void DarknessBehaviour::SetMaterial(const std::shared_ptr<Platform::Render::Material>& material) {
    // The renderer gets the very material that the tween animates; a copy would not show the fade.
    if (Platform::Render::MeshRenderer* mesh = _mesh.Get()) mesh->SharedMaterial(material);
}

const std::int32_t DarknessCompoundBehaviour::DitheringId = Platform::Render::PropertyToId("Dithering");

void DarknessCompoundBehaviour::SetMaterial(const std::shared_ptr<Platform::Render::Material>& material) {
    for (const auto& ref : _meshes) {
        if (Platform::Render::MeshRenderer* mesh = ref.Get()) mesh->SharedMaterial(material);
    }
}

DarknessVisibilitySystem::DarknessVisibilitySystem(StructureContext& structures)
    : AReactiveSystem(
          structures.CreateCollector(StructureMatcher::Active(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

bool DarknessVisibilitySystem::Filter(StructureEntity* entity) {
    // The collector reports active changes of structures of every type, so covers are picked out
    // here. The behaviour must be present because React reads it unchecked.
    return entity->hasStructure() && entity->structure().Type == EStructureType::Darkness && entity->hasBehaviour();
}

void DarknessVisibilitySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        auto* darkness = dynamic_cast<ADarknessBehaviour*>(entity->behaviour().Component.Get());
        if (darkness != nullptr) darkness->SetActive(entity->isActive());
    }
}

} // namespace Ecs::Structures
