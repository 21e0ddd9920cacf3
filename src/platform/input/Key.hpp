#pragma once

/// Keys the game polls: each is an action, given by the keyboard keys and pad buttons bound to it
/// (`KeyBindings`). By default the arrows, Space (jump), Z (run and shoot), Escape (pause, and back
/// in the menus) and Return (confirm); on a pad the d-pad and the stick, south (jump), west and east
/// (run), start (pause) and east again (`Back`), so that screens go back on it while it stays a game
/// control in play.
enum class Key { Left, Right, Up, Down, Space, Z, X, Escape, Return, F11, F3, Back, Count };

/// Buttons of a game controller, named by their place (south is A on an Xbox pad, cross on a PlayStation
/// one).
enum class PadButton { DPadLeft, DPadRight, DPadUp, DPadDown, South, East, West, North, Start, Other };
