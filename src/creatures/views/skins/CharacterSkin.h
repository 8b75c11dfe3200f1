#pragma once

#include "creatures/keys/EGender.h"
#include "creatures/views/skins/SkinData.h"
#include "items/storekeeper/Clothes/EBodyMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Storekeeper::Clothes {

// A character model's look: every body piece and clothing variant is a child object of the model,
// switched on or off, and three shared materials are tinted through this character's own copies.
// The lists and shared materials come with the model; ActivateSkin is what the game calls.
class CharacterSkin {
public:
    // The tint of a material.
    static constexpr std::string_view ColorProperty = "_Color";

    struct BodyPart {
        EBodyParts Part = EBodyParts::None;
        Platform::Engine::Ref<Platform::Engine::SceneObject> Link;
        EAvailableGender Gender = EAvailableGender::Both;
    };
    struct ClothPart {
        EClothParts Part = EClothParts::Hat;
        std::int32_t Index = 0;
        Platform::Engine::Ref<Platform::Engine::SceneObject> Link;
        EAvailableGender Gender = EAvailableGender::Both;
    };

    Platform::Engine::Ref<Platform::Engine::SceneObject> Root;
    std::vector<BodyPart> Body;
    std::vector<ClothPart> Clothes;
    std::shared_ptr<Platform::Render::Material> _skinMaterial;
    std::shared_ptr<Platform::Render::Material> _headMaterial;
    std::shared_ptr<Platform::Render::Material> _hairMaterial;

    // The body pieces a body mask leaves visible; elbows and knees are never among them.
    static EBodyParts GetParts(::Ecs::Shared::EBodyMask mask);

    // Shows the uncovered body pieces and the worn variants of that gender and tints the copies,
    // made on the first call. Glass and glove variants keep whatever they show.
    void ActivateSkin(const SkinData& data, ::Ecs::Shared::EGender gender);
    // Shows the variant of that kind whose index is given (when active and of the gender) and hides
    // every other variant of the kind.
    void SetActive(EClothParts part, std::int32_t index, bool isActive, ::Ecs::Shared::EGender gender);

    // Authoring: fill the lists from the names of Root's children of that gender ("_M", "_F"),
    // looking into children whose names end in "_Root". A variant name ends in its two-digit index;
    // one that does not is logged and throws Platform::DataException, and the lists stay as they were.
    void CreateSkin(::Ecs::Shared::EGender gender);
    void CreateSkinForBothGenders();
    // Authoring: switches every child of that gender on or off.
    void SetActiveParts(::Ecs::Shared::EGender gender, bool isActive);

    static EBodyParts Disable(EBodyParts parts, EBodyParts remove);
    static EBodyParts Enable(EBodyParts parts, EBodyParts add);
    // Clears remove from parts when every bit of value is set in mask.
    static EBodyParts Test(EBodyParts parts, ::Ecs::Shared::EBodyMask mask, ::Ecs::Shared::EBodyMask value,
                           EBodyParts remove);

    // This character's copies: empty until the first ActivateSkin.
    const std::shared_ptr<Platform::Render::Material>& SkinMaterialCopy() const { return _skinMaterialCopy; }
    const std::shared_ptr<Platform::Render::Material>& HeadMaterialCopy() const { return _headMaterialCopy; }
    const std::shared_ptr<Platform::Render::Material>& HairMaterialCopy() const { return _hairMaterialCopy; }

private:
    void MakeCopies();
    void Build(std::span<const std::string_view> suffixes);

    std::shared_ptr<Platform::Render::Material> _skinMaterialCopy;
    std::shared_ptr<Platform::Render::Material> _headMaterialCopy;
    std::shared_ptr<Platform::Render::Material> _hairMaterialCopy;
    bool _copiesMade = false;
};

} // namespace Storekeeper::Clothes
