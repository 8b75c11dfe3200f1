// Hand-written members of Ecs.Games.TargetPointTypeComponent.
std::string ToString(std::string_view) const override {
    return "TargetPointType[" + ::Ecs::Games::ToString(Value) + "]";
}
