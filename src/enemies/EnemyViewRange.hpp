#pragma once

class GameObject;

/// True when `object` is strictly within view range: less than 0.55 view widths from the camera's
/// centre, sideways. The sounds of hazards that start off screen are heard only then.
bool strictlyInViewRange(const GameObject& object);
