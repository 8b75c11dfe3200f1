// Hand-written members of Ecs.DeferredMessage.HelpMessageComponent.
std::string ToString(std::string_view) const override {
    static constexpr ::Ecs::Keys::EnumMember members[] = {
        {0, "Raids"}, {1, "Radio"}, {2, "Burglar"}, {3, "Nests"}, {4, "Convoy"}, {5, "Pet"}, {6, "StealthAttack"}};
    // Type 4 matches the row for Convoy and gives HelpMessage[Convoy]; the unnamed string_view
    // argument does not affect the text.
    return "HelpMessage[" + ::Ecs::Keys::EnumText(static_cast<std::int64_t>(Type), members) + "]";
}
