#pragma once

#include "platform/render/Image.hpp"
#include "platform/render/Renderer2D.hpp"
#include "platform/ui/UIGraphic.hpp"

#include <string>

/// A downloaded picture drawn in a UI element, as large as fits without distortion, centred.
class HouseAdPicture : public UIGraphic {
public:
    /// `name` registers the picture with the renderer; one name per picture.
    HouseAdPicture(Image image, std::string name)
        : UIGraphic(false), m_image(std::move(image)), m_name(std::move(name)) {}

    const Image& image() const { return m_image; }
    void draw(Renderer2D& renderer, const Rect& pixels, float unitPixels) override;

private:
    Image m_image;
    std::string m_name;
    Renderer2D* m_renderer = nullptr;
    TextureHandle m_texture;
};
