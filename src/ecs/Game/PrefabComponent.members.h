// Hand-written members of Ecs.Games.PrefabComponent.
std::string ToString(std::string_view) const override { return "Prefab[" + Name + "]"; }
operator const std::string&() const { return Name; }
