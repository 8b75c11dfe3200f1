// Hand-written members of Ecs.Views.SmoothSpeedComponent.
// The mean of the samples; a component not given its buffer yet reads as standing still.
operator float() const { return Speed ? static_cast<float>(*Speed) : 0.0f; }
