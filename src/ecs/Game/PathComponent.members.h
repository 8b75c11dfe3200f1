// Hand-written members of Ecs.Games.PathComponent.
// Lets go of the points: afterwards the component holds no list. The list itself goes back to
// whoever owns it once its last holder lets go.
void Release() { Points.reset(); }
