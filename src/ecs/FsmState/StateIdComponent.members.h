// Hand-written members of Ecs.Fsm.StateIdComponent.
// At least three digits, zero-padded ("000").
std::string ToString(std::string_view) const override {
    std::string digits = std::to_string(Value);
    return digits.size() < 3 ? std::string(3 - digits.size(), '0') + digits : digits;
}
operator std::uint32_t() const { return Value; }
