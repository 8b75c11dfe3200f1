// Hand-written members of Ecs.Shared.OfferShowComponent.
std::string ToString(std::string_view) const override { return "OfferShow[" + OfferId.ToString() + "]"; }
