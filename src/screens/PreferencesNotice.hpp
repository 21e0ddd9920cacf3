#pragma once

class GameObject;

/// Tells the player, once per run, that progress is not being saved: the preference store's
/// problem() in a toast. Levels ask for it when their start banner begins.
class PreferencesNotice {
public:
    /// Shows the store's problem in a toast ("toastPrefab") on `canvas`, unless there is none or it was
    /// shown before in this run. Returns the toast, or nullptr when none was shown.
    static GameObject* showOnce(GameObject& canvas);
    /// Lets the next showOnce() show again, as in a new run.
    static void reset();
};
