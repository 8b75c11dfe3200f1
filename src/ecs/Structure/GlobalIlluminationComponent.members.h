// Hand-written members of Ecs.Structures.GlobalIlluminationComponent.
operator const ::Ecs::Structures::TimesOfDay::GlobalIlluminationEntry&() const { return Value; }
