// Hand-written members of TestEcs.PositionComponent.
std::string ToString(std::string_view) const override {
    return "Position(" + std::to_string(X) + ", " + std::to_string(Y) + ")";
}
