#pragma once

/// Registers the blocks, the trampoline and the moving platforms.
void defineObjectTemplates();
