#pragma once

class StartGame;

/// The menu's canvas: the title screen, the level selection, the cookies notice and the loading
/// overlay, wired to the menu controller `menu`.
class MenuSceneUI {
public:
    /// Horizontal scale of the pages' container: a page 800 units wide fills the 1216-unit canvas.
    static constexpr float PAGE_SCALE = 1.52f;

    static void build(StartGame& menu);
};
