// Hand-written members of Ecs.Structures.OfferShowComponent.
std::string ToString(std::string_view) const override { return "OfferShow[" + std::to_string(Count) + "]"; }
operator std::int32_t() const { return Count; }
