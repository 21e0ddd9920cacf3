#include "templates/AllTemplates.hpp"

#include "templates/GameLayers.hpp"

void defineAllTemplates() {
    defineGameLayers();
}
