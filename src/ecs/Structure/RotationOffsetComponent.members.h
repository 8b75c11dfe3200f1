// Hand-written members of Ecs.Views.RotationOffsetComponent: extra heading in degrees.
::Platform::Quaternion Quaternion() const {
    return ::Platform::Quaternion::AngleAxis(Angle, ::Platform::Vector3::Up());
}
operator float() const { return Angle; }
