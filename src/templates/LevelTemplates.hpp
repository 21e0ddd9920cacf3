#pragma once

/// Registers the level's own templates: solid boxes with their turn markers, turn markers, coins,
/// traps, the checkpoint, the bonus-area markers and the finish.
void defineLevelTemplates();
