// Hand-written members of Ecs.Games.ExitDestinationComponent.
// Reads as the text of the location it leads to.
operator std::string() const { return Destination.ToString(); }
