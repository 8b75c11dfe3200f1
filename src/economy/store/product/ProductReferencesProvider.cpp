/*
 * Starts a load for every background, character and icon key in the offer settings and files the
 * handle by product id in one of three maps. Initialize fills the maps through Add; Has and
 * GetSprite read them through Of, so until it has run Has answers false and GetSprite throws.
 */
#include "economy/store/product/ProductReferencesProvider.h"

#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"

namespace TradeImplementation::Ui {

void ProductReferencesProvider::Initialize() {
    for (const auto& entry : _settings.All) {
        Add(EProductReferenceType::Background, entry.Id, entry.BackgroundReference.Key);
        Add(EProductReferenceType::Character, entry.Id, entry.CharacterReference.Key);
        Add(EProductReferenceType::Icon, entry.Id, entry.IconReference.Key);
    }
}

void ProductReferencesProvider::Add(EProductReferenceType type, const Trade::ProductId& id, const std::string& key) {
    // An offer without this picture gets no entry, so Has answers false for it.
    if (key.empty()) return;
    Map& map = _maps[static_cast<std::size_t>(type)];
    // Checked before the load starts; emplace alone would quietly keep the first handle.
    if (map.contains(id)) throw Platform::Exception("This key added " + id.Value());
    map.emplace(id, _assets.LoadAssetAsync(key));
}

const ProductReferencesProvider::Map& ProductReferencesProvider::Of(EProductReferenceType type) const {
    switch (type) {
    case EProductReferenceType::Character:
    case EProductReferenceType::Background:
    case EProductReferenceType::Icon:
        return _maps[static_cast<std::size_t>(type)];
    }
    // Reached by a value cast from outside the enumeration, before it can index past the three
    // maps.
    throw Platform::ArgumentOutOfRangeException("type", "Specified argument was out of the range of valid values.");
}

bool ProductReferencesProvider::Has(const Trade::ProductId& id, EProductReferenceType type) const {
    return Of(type).contains(id);
}

const SpriteLoad& ProductReferencesProvider::GetSprite(const Trade::ProductId& id, EProductReferenceType type) const {
    const Map& map = Of(type);
    const auto found = map.find(id);
    if (found == map.end())
        throw Platform::Exception("The given key '" + id.Value() + "' was not present in the dictionary.");
    return found->second;
}

} // namespace TradeImplementation::Ui
