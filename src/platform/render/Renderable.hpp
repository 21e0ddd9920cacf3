#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

#include <string>
#include <string_view>
#include <vector>

class RenderView;

/// Base of everything drawn in the world through the main camera: sprites, tile layers, lines,
/// particles and world texts. Each frame they are drawn back to front by sorting layer (see
/// `SortingLayers`), then by `sortingOrder`, then by z (larger z, farther from the viewer, first), then in
/// creation order. Only enabled renderables of active objects that overlap the view are drawn.
class Renderable : public Component {
public:
    ~Renderable() override;

    /// A disabled renderable is neither drawn nor visible.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Name of the sorting layer ("Default" until set).
    const std::string& sortingLayerName() const { return m_layerName; }
    void setSortingLayerName(std::string name);
    /// Order within the layer; higher is drawn later, over lower.
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }
    /// True when the last frame showed it: enabled, its object active and overlapping the camera's view.
    /// Worked out every frame, also in headless runs that draw nothing.
    bool isVisible() const { return m_visible; }

    // Used by the scene renderer -----------------------------------------------------------------------
    /// Every renderable attached to an object, in no particular order.
    static const std::vector<Renderable*>& all();
    /// Position of the layer in the sorting order (cached until the order changes).
    int sortingLayerIndex() const;
    /// Increases with every renderable made: the last tie-break of the drawing order.
    unsigned long long creationIndex() const { return m_creationIndex; }
    /// The world rectangle it covers (x, y its bottom-left), for culling; layers that scroll with
    /// parallax place themselves by the view.
    virtual Rect worldBounds(const RenderView& view) const = 0;
    /// Draws through the view's renderer; only called when it is drawn at all.
    virtual void draw(const RenderView& view) = 0;
    /// Names the one texture everything it draws uses, so that it can join a batch of others that use
    /// it ("#solid" for untextured shapes); empty when it uses several or its own.
    virtual std::string_view textureKey() const { return {}; }
    void setVisible(bool visible) { m_visible = visible; }

protected:
    Renderable();
    void onAttached() override;
    void onDetached() override;

private:
    std::string m_layerName = "Default";
    mutable int m_layerIndex = 0;
    mutable unsigned m_layerGeneration = 0;
    int m_sortingOrder = 0;
    unsigned long long m_creationIndex;
    bool m_enabled = true;
    bool m_visible = false;
    bool m_registered = false;
};
