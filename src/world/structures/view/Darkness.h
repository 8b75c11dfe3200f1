#pragma once

// The darkness over rooms and areas: a structure of its own whose materials fade in while the room
// under it is live and fade out, back to the resting material, when it is not.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "platform/tween/TweenHandle.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Tween {
class TweenManager;
}

namespace Ecs::Structures {

// The fade of the darkness covers. Covers that share the settings share their three materials, so
// a running fade shows on all of them.
//
// Content: "structures/darkness.json"
//   {"In": material name, "Regular": material name, "Out": material name,
//    "Duration"? (0.5, seconds, above 0), "DitherIn"? (15), "DitherOut"? (2.5)}
class DarknessSettings {
public:
    static constexpr std::string_view FileName = "darkness.json";

    std::shared_ptr<Platform::Render::Material> In;
    std::shared_ptr<Platform::Render::Material> Regular;
    std::shared_ptr<Platform::Render::Material> Out;
    float Duration = 0.5f;
    float DitherIn = 15.0f;
    float DitherOut = 2.5f;

    // Throws Platform::DataException naming the file and the field on the first fault.
    static std::shared_ptr<DarknessSettings> Load(const std::filesystem::path& file);
    static std::shared_ptr<DarknessSettings> Parse(std::string_view text, const std::string& fileName);
};

// A darkness cover: the structure behaviour of a Darkness structure.
class ADarknessBehaviour : public AEcsBehaviour, public IStructureBehaviour {
public:
    ADarknessBehaviour(std::shared_ptr<DarknessSettings> settings, Platform::Tween::TweenManager& tweens);

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Darkness; }
    void Link(StructureEntity& entity) override { AEcsBehaviour::Link(entity); }
    using AEcsBehaviour::Link;

    // Called once the renderers are set: the resting material on every one.
    void Awake() { SetMaterial(_settings->Regular); }
    virtual void Activate();
    virtual void Deactivate();
    void SetActive(bool active);

    std::vector<StructureChildRef> _children;
    std::shared_ptr<DarknessSettings> _settings;

protected:
    void Unlink() override { UnlinkChildren(_children); }
    void OnDestroy() override;
    // The animated property of the class's shader.
    virtual std::int32_t PropertyId() const = 0;
    virtual void SetMaterial(const std::shared_ptr<Platform::Render::Material>& material) = 0;

private:
    void Fade(const std::shared_ptr<Platform::Render::Material>& material, float from, float to, bool rest);

    Platform::Tween::TweenManager& _tweens;
    // A new fade stops this one first, so a late end of a fade-out never covers a fade-in.
    Platform::Tween::TweenHandle _fade;
};

// One renderer, the one on its own object, fading "_Scale".
class DarknessBehaviour final : public ADarknessBehaviour {
public:
    static const std::int32_t ScaleId;

    using ADarknessBehaviour::ADarknessBehaviour;

    Platform::Engine::Ref<Platform::Render::MeshRenderer> _mesh;

protected:
    std::int32_t PropertyId() const override { return ScaleId; }
    void SetMaterial(const std::shared_ptr<Platform::Render::Material>& material) override;
};

// Several renderers switched together, fading "Dithering".
class DarknessCompoundBehaviour final : public ADarknessBehaviour {
public:
    static const std::int32_t DitheringId;

    using ADarknessBehaviour::ADarknessBehaviour;

    std::vector<Platform::Engine::Ref<Platform::Render::MeshRenderer>> _meshes;

protected:
    std::int32_t PropertyId() const override { return DitheringId; }
    void SetMaterial(const std::shared_ptr<Platform::Render::Material>& material) override;
};

// A darkness structure that became active or inactive fades its cover accordingly.
class DarknessVisibilitySystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit DarknessVisibilitySystem(StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
