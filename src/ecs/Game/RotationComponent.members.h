// Hand-written members of Ecs.Views.RotationComponent: a heading about the vertical axis, in degrees.
std::string ToString(std::string_view) const override {
    return "Rotation[" + ::Ecs::Structures::Texts::Fixed1(Angle) + "]";
}
::Platform::Quaternion Quaternion() const {
    return ::Platform::Quaternion::AngleAxis(Angle, ::Platform::Vector3::Up());
}
// The forward axis turned by the heading.
::Platform::Vector3 Direction() const { return Quaternion() * ::Platform::Vector3::Forward(); }
operator float() const { return Angle; }
