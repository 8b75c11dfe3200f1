/*
 * Turns an entity's appearance records into child objects switched on or off on its model. For a
 * human, a change of skin or of clothes leads to the same step, which merges both records into one
 * SkinData and hands it to the character skin and, if there is one, to the separate backpack. The
 * pet works from a single record and compares part indices itself. Link registers the listeners
 * and Unlink takes them back, so the two calls belong together.
 */
#include "creatures/views/skins/SkinBehaviours.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/ArgumentOutOfRange.h"

#include <string>

namespace Ecs::Games::Behaviours {

using ::Storekeeper::Clothes::EClothParts;

// Backpack -------------------------------------------------------------------------------------

void BackpackBehaviour::OnEnable() {
    // The flag limits the hiding to the first enabling; without it, a later enabling would switch
    // the object straight off again.
    if (_created) return;
    _created = true;
    Owner().SetActive(false);
}

void BackpackBehaviour::ActivateSkin(const ::Storekeeper::Clothes::SkinData& data) {
    // With Bag 2 the bag parts of index 2 are shown and the other bags hidden; with -1 show is
    // false, so no bag stays on, whatever its index.
    SetActivePart(EClothParts::Bag, data.Bag, data.Bag != -1);
    SetActivePart(EClothParts::Straps, data.Straps, false);
}

void BackpackBehaviour::SetActivePart(EClothParts part, std::int32_t index, bool show) {
    for (const auto& cloth : _clothes) {
        if (cloth.Part != part) continue;
        if (Platform::Engine::SceneObject* object = cloth.Link.Get()) object->SetActive(show && cloth.Index == index);
    }
}

// Skin -----------------------------------------------------------------------------------------

void SkinApplyBehaviour::Link(GameEntity& entity) {
    _agent = &entity;
    GameContextExtensions::SubscribeOnSkinChanged(entity, BehaviourListener<IOnSkinChangedListener>(*this));
    entity.ReplaceOnClothesChangedListener(BehaviourListener<IOnClothesChangedListener>(*this));
}

void SkinApplyBehaviour::Unlink() {
    if (_agent != nullptr && _agent->isEnabled()) {
        GameContextExtensions::RemoveOnSkinChanged(*_agent, this);
        // Another behaviour may have replaced the clothes listener since Link, and its
        // registration must survive this one's unlinking.
        if (_agent->hasOnClothesChangedListener() && _agent->onClothesChangedListener().Reference.Is(this)) {
            _agent->RemoveOnClothesChangedListener();
        }
    }
    _agent.Reset();
}

void SkinApplyBehaviour::OnSkinChanged(GameEntity& entity) { Apply(entity); }

void SkinApplyBehaviour::OnClothesChanged(GameEntity& entity) { Apply(entity); }

void SkinApplyBehaviour::Apply(GameEntity& entity) {
    // The look is made of both records: until the second arrives there is nothing to show.
    if (!entity.hasSkin() || !entity.hasClothes()) return;
    const auto& skin = entity.skin();
    const auto& clothes = entity.clothes();
    ::Storekeeper::Clothes::SkinData data;
    data.FacialHair = skin.FacialHair;
    data.Hair = skin.Hair;
    data.SkinColor = skin.SkinColor;
    data.HairColor = skin.HairColor;
    data.BodyMask = clothes.BodyMask;
    data.Hat = clothes.Hat;
    data.Glasses = clothes.Glasses;
    data.Bag = clothes.Bag;
    data.Jacket = clothes.Jacket;
    data.Trousers = clothes.Trousers;
    data.Boots = clothes.Boots;
    data.Straps = clothes.Straps;
    _skin.ActivateSkin(data, skin.IsFemale ? Shared::EGender::Female : Shared::EGender::Male);
    if (BackpackBehaviour* backpack = _backpack.Get()) backpack->ActivateSkin(data);
}

// Pet ------------------------------------------------------------------------------------------

void PetBehaviour::Link(GameEntity& entity) {
    _agent = &entity;
    entity.ReplaceOnPetClothesChangedListener(BehaviourListener<IOnPetClothesChangedListener>(*this));
    // The listener only hears later changes, so the record already present is applied here;
    // without one the call returns at once.
    OnPetClothesChanged(entity);
}

void PetBehaviour::Unlink() {
    if (_agent != nullptr && _agent->isEnabled() && _agent->hasOnPetClothesChangedListener() &&
        _agent->onPetClothesChangedListener().Reference.Is(this)) {
        _agent->RemoveOnPetClothesChangedListener();
    }
    _agent.Reset();
}

void PetBehaviour::OnPetClothesChanged(GameEntity& entity) {
    if (!entity.hasPetClothes()) return;
    const auto& clothes = entity.petClothes();
    for (const PetClothPart& part : Clothes) {
        // With Body 3, the body part of index 3 is shown and one of index 1 hidden. Several parts
        // may share a slot and index and are then shown together.
        std::int32_t selected = 0;
        switch (part.Part) {
        case ::Storekeeper::Clothes::EPetCloth::Head:
            selected = clothes.Head;
            break;
        case ::Storekeeper::Clothes::EPetCloth::Body:
            selected = clothes.Body;
            break;
        case ::Storekeeper::Clothes::EPetCloth::Bag:
            selected = clothes.Bag;
            break;
        default:
            // Thrown before the part's link is looked at; parts earlier in the list have been
            // switched by then, later ones have not.
            throw Platform::ArgumentOutOfRangeException(
                "Part", "[PetBehaviour] No pet slot " + std::to_string(static_cast<std::int32_t>(part.Part)));
        }
        if (Platform::Engine::SceneObject* object = part.Link.Get()) object->SetActive(part.Index == selected);
    }
}

} // namespace Ecs::Games::Behaviours
