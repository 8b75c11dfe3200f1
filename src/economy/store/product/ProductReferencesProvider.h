#pragma once

// The pictures of the offered products: every sprite the offer settings name is loaded once when
// the scene container starts and kept for its life, by product and kind.

#include "economy/store/keys/ProductId.h"
#include "economy/store/product/ProductPanelTypes.h"
#include "platform/core/Hash.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/AsyncHandle.h"

#include <any>
#include <array>
#include <string>
#include <unordered_map>

namespace Platform::Engine {
class AssetSystem;
}
namespace Ui::Offers::Database {
class OfferSettingsDatabase;
}

namespace TradeImplementation::Ui {

using SpriteLoad = Platform::Engine::AsyncHandle<std::any>;

class IProductReferencesProvider {
public:
    virtual ~IProductReferencesProvider() = default;
    // A kind outside the enumeration fails as an argument out of range ("type").
    virtual bool Has(const Trade::ProductId& id, EProductReferenceType type) const = 0;
    // Fails for a product without that kind, and for a kind outside the enumeration.
    virtual const SpriteLoad& GetSprite(const Trade::ProductId& id, EProductReferenceType type) const = 0;
};

// What ProductReferencesProvider keeps.
struct ProductReferencesProviderNeeds {
    const ::Ui::Offers::Database::OfferSettingsDatabase& _settings;
    Platform::Engine::AssetSystem& _assets;
};

class ProductReferencesProvider final : public IProductReferencesProvider,
                                        public Platform::Di::IInitializable,
                                        private Platform::Di::Keeps<ProductReferencesProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IProductReferencesProvider, Platform::Di::IInitializable>;
    using Keeps::Keeps;

    // Starts the loads, in table order; a product listed twice for a kind fails "This key added {0}".
    void Initialize() override;

    bool Has(const Trade::ProductId& id, EProductReferenceType type) const override;
    const SpriteLoad& GetSprite(const Trade::ProductId& id, EProductReferenceType type) const override;

private:
    using Map = std::unordered_map<Trade::ProductId, SpriteLoad, Platform::Hash<Trade::ProductId>>;

    const Map& Of(EProductReferenceType type) const;
    void Add(EProductReferenceType type, const Trade::ProductId& id, const std::string& key);

    std::array<Map, 3> _maps;
};

} // namespace TradeImplementation::Ui
