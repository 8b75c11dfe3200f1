// Hand-written members of Gen.IdComponent.
std::string ToString(std::string_view) const override { return "Id[" + Value.ToString() + "]"; }
operator Gen::TestId() const { return Value; }
