// Hand-written members of Ecs.Structures.LocalIlluminationComponent.
operator const ::Ecs::Structures::TimesOfDay::LocalIlluminationEntry&() const { return Value; }
