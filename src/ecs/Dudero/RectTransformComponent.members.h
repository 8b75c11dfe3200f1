// Hand-written members of Ecs.Duderos.RectTransformComponent.
operator const ::Ecs::Duderos::RectTransformRef&() const { return Reference; }
