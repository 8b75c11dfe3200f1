// Hand-written members of Ecs.Duderos.SceneArrowListComponent.

// Drops the first request of that priority; the others keep their order. False when none has it.
bool Remove(std::int32_t priority) {
    for (auto it = List.begin(); it != List.end(); ++it) {
        if (it->first == priority) {
            List.erase(it);
            return true;
        }
    }
    return false;
}
