// Hand-written members of Ecs.Games.SpawnRadiusComponent.
std::string ToString(std::string_view) const override {
    // The text gives IgnoreRadius first and Radius second, parted by a comma and a space.
    return "SpawnRadius[" + ::Ecs::Games::Texts::Number(IgnoreRadius) + ", " + ::Ecs::Games::Texts::Number(Radius) +
           "]";
}
