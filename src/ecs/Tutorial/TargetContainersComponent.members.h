// Hand-written members of Ecs.Tutorial.TargetContainersComponent.
std::string ToString(std::string_view) const override {
    return "TargetContainers:[" + std::to_string(Containers.size()) + "]";
}
