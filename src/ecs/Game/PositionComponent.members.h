// Hand-written members of Ecs.Views.PositionComponent.
std::string ToString(std::string_view) const override {
    using ::Ecs::Structures::Texts::Fixed1;
    // Each axis goes through Fixed1 in x, y, z order, joined by commas without spaces.
    return "P[" + Fixed1(Vector.x) + "," + Fixed1(Vector.y) + "," + Fixed1(Vector.z) + "]";
}
operator const ::Platform::Vector3&() const { return Vector; }
