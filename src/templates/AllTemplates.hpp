#pragma once

/// Registers every object template of the game and its layers; call once before building a scene.
void defineAllTemplates();
