// Hand-written members of Ecs.DeferredMessage.BackpackOfferComponent.
std::string ToString(std::string_view) const override {
    return "BackpackOffer[" + ::Ui::Offers::ToString(OpenFrom) + "]";
}
