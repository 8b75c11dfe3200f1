// Hand-written members of Ecs.Shared.PetClothesComponent. Its stored form is empty.
void Serialize(QuorvelLib::Utils::NetDataWriter&) const override {}
void Deserialize(QuorvelLib::Utils::NetDataReader&) override {}

// A new object, not from a pool, sharing nothing with this one.
std::unique_ptr<PetClothesComponent> Copy() const {
    auto copy = std::make_unique<PetClothesComponent>();
    copy->BodyMask = BodyMask;
    copy->Head = Head;
    copy->Body = Body;
    copy->Bag = Bag;
    return copy;
}

// Puts a model into a pet's slot; a person's slot is refused and nothing changes.
void SetCloth(::Ecs::Shared::ECloth type, std::int32_t model) {
    switch (type) {
    case ::Ecs::Shared::ECloth::PetBag: Bag = model; return;
    case ::Ecs::Shared::ECloth::PetBody: Body = model; return;
    case ::Ecs::Shared::ECloth::PetMask: Head = model; return;
    default:
        throw ::Platform::Exception("[PetClothesComponent] Cloth type " +
                                    std::to_string(static_cast<std::int32_t>(type)) + " is out of range");
    }
}
