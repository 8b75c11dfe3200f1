// Hand-written members of Ecs.Structures.LastSpawnPointComponent.
std::string ToString(std::string_view) const override { return "LastSpawnPoint[" + std::to_string(Value) + "]"; }
// Returns a copy, so later changes to Value do not reach the caller.
operator std::int32_t() const { return Value; }
