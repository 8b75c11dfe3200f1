// Hand-written members of Ecs.Views.OffsetComponent.
std::string ToString(std::string_view) const override {
    using ::Ecs::Structures::Texts::Fixed1;
    // The axes come out in x, y, z order, split by commas without spaces.
    return "[" + Fixed1(Vector.x) + "," + Fixed1(Vector.y) + "," + Fixed1(Vector.z) + "]";
}
operator const ::Platform::Vector3&() const { return Vector; }
