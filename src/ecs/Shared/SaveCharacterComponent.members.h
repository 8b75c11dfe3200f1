// Hand-written members of Ecs.Shared.SaveCharacterComponent: its stored form (26 bytes). The level
// keeps its low 16 bits; the mutations are not part of it (they are stored by MutationsComponent).
void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
    writer.Put(static_cast<std::uint16_t>(static_cast<std::uint32_t>(Level)));
    for (float value : {Health, Experience, Hunger, Psyche, Stamina, Thirst}) writer.Put(value);
}
void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
    Level = reader.GetUShort();
    for (float* value : {&Health, &Experience, &Hunger, &Psyche, &Stamina, &Thirst}) *value = reader.GetFloat();
}
