// Hand-written members of Ecs.Structures.ConsumeParametersComponent.
operator const std::shared_ptr<std::vector<::Storekeeper::ConsumableParameter>>&() const { return Array; }

// The first parameter of that type, or none; an array that was let go holds none.
const ::Storekeeper::ConsumableParameter* FindByType(::Storekeeper::EConsumableParameter type) const {
    if (!Array) return nullptr;
    for (const auto& parameter : *Array) {
        if (parameter.Type == type) return &parameter;
    }
    return nullptr;
}
