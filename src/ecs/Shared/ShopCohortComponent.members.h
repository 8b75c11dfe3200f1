// Hand-written members of Ecs.Shared.ShopCohortComponent.
// The cohort type's header carries no names, so they are spelled here.
std::string ToString(std::string_view) const override {
    switch (Type) {
    case ::TradeImplementation::EShopCohortType::All: return "ShopCohort[All]";
    case ::TradeImplementation::EShopCohortType::Default: return "ShopCohort[Default]";
    case ::TradeImplementation::EShopCohortType::Lootbox: return "ShopCohort[Lootbox]";
    }
    return "ShopCohort[" + std::to_string(static_cast<int>(Type)) + "]";
}
