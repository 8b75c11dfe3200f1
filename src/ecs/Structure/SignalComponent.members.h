// Hand-written members of Ecs.Structures.SignalComponent.
operator double() const { return Value; }
operator float() const { return static_cast<float>(Value); }

// On means 1, within a rounding error; values between 0 and 1 are progress.
bool IsActive() const { return std::fabs(Value - 1.0) < 1e-7; }
