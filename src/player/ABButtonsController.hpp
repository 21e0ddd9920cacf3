#pragma once

#include "platform/core/Behaviour.hpp"

#include <vector>

class GameObject;
class UIImage;
struct Sprite;

/// The pair of on-screen buttons: A fires and runs (the run lasts 0.4 s after A is let go), B jumps
/// once per press or per slide onto it, and the jump is extended while B is held.
class ABButtonsController : public Behaviour {
public:
    /// Seconds the run lasts after A is let go.
    static constexpr float RUN_RELEASE = 0.4f;

    ABButtonsController();

    GameObject* A_Button = nullptr;
    GameObject* B_Button = nullptr;
    /// Index 0 at rest, 1 pressed.
    std::vector<const Sprite*> A_Sprites;
    std::vector<const Sprite*> B_Sprites;
    UIImage* A_Image = nullptr;
    UIImage* B_Image = nullptr;
    bool A_Clicked = false;
    bool B_Clicked = false;
    bool Clicked = false;
    bool B_FirstClick = false;

    void start() override;
    void update() override;

    void setAClicked();
    void setBClicked();
    void setClicked();
    void cancelClicked();
    void A_ButtonCancel();
    void A_ButtonCancelInvoke();

private:
    static void showLook(UIImage* image, const std::vector<const Sprite*>& sprites, int index);
};
