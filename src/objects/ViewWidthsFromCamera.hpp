#pragma once

class GameObject;

/// How far the object stands from the camera's centre along x, in view widths; infinite without a
/// camera. Platforms wait until the camera comes this near.
float viewWidthsFromCamera(const GameObject& object);
