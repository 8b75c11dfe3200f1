/*
 * Resolves a product alias to ids for the current player, then to products of the catalogue.
 * GetProductIds does the choosing, from the alias's feature and row and the player's customer and
 * cohort components; GetProduct and GetProducts both build on it and differ in how strictly they
 * treat an empty list or a missing product. Nothing is cached, so a changed cohort or customer
 * type counts from the next call.
 */
#include "economy/store/cohorts/ProductAliasController.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"

#include <string>

namespace TradeImplementation {

namespace {

[[noreturn]] void Refuse(const Trade::ProductAliasId& alias, const std::string& why) {
    throw Platform::Exception("[ProductAliasController] The alias \"" + alias.Value() + "\" " + why);
}

} // namespace

const std::vector<ProductIdElement>& ProductAliasController::GetProductIds(const Trade::ProductAliasId& alias) const {
    // Both look-ups log what they miss.
    const CohortFeatureAliasEntry* feature = _features.Find(alias);
    const ProductAliasEntry* row = _aliases.Get(alias);
    // Checked only after both look-ups have run, so an alias missing from both tables has both
    // misses logged before the throw.
    if (feature == nullptr) Refuse(alias, "belongs to no feature");
    if (row == nullptr) Refuse(alias, "has no row");

    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr || !player->hasCohort()) Refuse(alias, "can't be resolved while the player has no cohort");

    const Ecs::Shared::ECustomerType customer =
        player->hasCustomer() ? player->customer().Type : Ecs::Shared::ECustomerType::None;
    for (const Ecs::Shared::ECustomerType type : Ecs::Shared::SharedContextExtensions::GetUniqueFlags(customer)) {
        if (type == Ecs::Shared::ECustomerType::None) continue;
        // A customer type without a row overrides nothing.
        const CustomerSettingsEntry* settings = nullptr;
        if (!_customers.TryGet(type, settings) || settings == nullptr) continue;
        const CohortFeature* sold = settings->GetFeature(feature->Id.Value());
        if (sold == nullptr) continue;
        const std::vector<ProductIdElement>& products = row->GetProducts(sold->Type);
        // An empty list does not end the search. With two customer bits set, if the first yields
        // no ids and the second yields one, the second's list is returned; if both are empty, the
        // cohort decides.
        if (!products.empty()) return products;
    }

    // Looked up again by type: the component may hold an older copy of the row.
    const CohortSettingsEntry* cohort = _cohorts.Get(player->cohort().SettingsEntry.Type);
    if (cohort == nullptr) Refuse(alias, "can't be resolved: the player's cohort has no settings row");
    // This list may be empty: GetProduct refuses that, while GetProducts returns an empty vector.
    return row->GetProducts(cohort->GetFeature(feature->Id.Value()).Type);
}

const Trade::IProduct& ProductAliasController::GetProduct(const Trade::ProductAliasId& alias) const {
    const std::vector<ProductIdElement>& ids = GetProductIds(alias);
    if (ids.empty()) Refuse(alias, "names no product for the player");
    const ProductPtr product = _products.Get(ids.front().Id);
    if (product == nullptr)
        Refuse(alias, "names the product \"" + ids.front().Id.Value() + "\", which is not in the catalogue");
    // The reference outlives the local ProductPtr, so it holds only as long as the catalogue keeps
    // the product.
    return *product;
}

std::vector<const Trade::IProduct*> ProductAliasController::GetProducts(const Trade::ProductAliasId& alias) const {
    std::vector<const Trade::IProduct*> products;
    for (const ProductIdElement& id : GetProductIds(alias)) {
        if (const ProductPtr product = _products.Get(id.Id)) products.push_back(product.get());
    }
    return products;
}

} // namespace TradeImplementation
