#pragma once

// The look of a human and of the pet on their models: skin, hair and clothes from the entity's
// records, switched on the model's child objects.

#include "creatures/views/skins/CharacterSkin.h"
#include "ecs/Game/GameListeners.h"
#include "ecs/views/IGameBehaviour.h"
#include "items/storekeeper/Clothes/EPetCloth.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Ecs::Games::Behaviours {

// The bag and straps of a model whose backpack is an object of its own. Its own object is hidden
// when it is made.
class BackpackBehaviour final : public Platform::Engine::ABehaviour {
public:
    // The bag of the look's index, none for -1; straps are never shown.
    void ActivateSkin(const ::Storekeeper::Clothes::SkinData& data);
    // Shows exactly the parts of that kind whose index is given, when show is set.
    void SetActivePart(::Storekeeper::Clothes::EClothParts part, std::int32_t index, bool show);

    std::vector<::Storekeeper::Clothes::CharacterSkin::ClothPart> _clothes;

protected:
    void OnEnable() override;

private:
    bool _created = false;
};

// Shows the entity's Skin and Clothes on the model once both are there, and again on every change
// of either.
class SkinApplyBehaviour final : public AGameChildBehaviour,
                                 public IOnSkinChangedListener,
                                 public IOnClothesChangedListener {
public:
    void Link(GameEntity& entity) override;
    void Unlink() override;
    void OnSkinChanged(GameEntity& entity) override;
    void OnClothesChanged(GameEntity& entity) override;

    ::Storekeeper::Clothes::CharacterSkin _skin;
    Platform::Engine::Ref<BackpackBehaviour> _backpack;

private:
    void Apply(GameEntity& entity);

    Platform::Ecs::EntityRef<GameEntity> _agent{"SkinApplyBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// One piece of the pet's clothes: shown when its slot's index is its own.
struct PetClothPart {
    PetClothPart() = default;
    PetClothPart(::Storekeeper::Clothes::EPetCloth part, std::int32_t index,
                 Platform::Engine::Ref<Platform::Engine::SceneObject> link)
        : Part(part), Index(index), Link(std::move(link)) {}

    ::Storekeeper::Clothes::EPetCloth Part = ::Storekeeper::Clothes::EPetCloth::Head;
    std::int32_t Index = 0;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Link;
};

// Dresses the pet from its PetClothes at link and on every change. A part of a kind outside the
// three slots throws Platform::ArgumentOutOfRangeException.
class PetBehaviour final : public AGameChildBehaviour, public IOnPetClothesChangedListener {
public:
    void Link(GameEntity& entity) override;
    void Unlink() override;
    void OnPetClothesChanged(GameEntity& entity) override;

    std::vector<PetClothPart> Clothes;

private:
    Platform::Ecs::EntityRef<GameEntity> _agent{"PetBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Games::Behaviours
