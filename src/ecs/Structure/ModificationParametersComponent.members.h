// Hand-written members of Ecs.Structures.ModificationParametersComponent.
operator const std::shared_ptr<std::vector<::Storekeeper::ModificationKits::ModificationKitParameter>>&() const {
    return Array;
}

// The first parameter of that type, or none; an array that was let go holds none.
const ::Storekeeper::ModificationKits::ModificationKitParameter*
FindByType(::Storekeeper::ModificationKits::EModificationParameter type) const {
    if (!Array) return nullptr;
    for (const auto& parameter : *Array) {
        if (parameter.Type == type) return &parameter;
    }
    return nullptr;
}

bool IsRepairKit() const {
    return FindByType(::Storekeeper::ModificationKits::EModificationParameter::Durability) != nullptr;
}
