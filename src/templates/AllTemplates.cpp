/*
 * Runs the groups of template definitions in one fixed order, with the layers first so that they
 * are defined before the templates that use them.
 */
#include "templates/AllTemplates.hpp"

#include "templates/EnemyTemplates.hpp"
#include "templates/GameLayers.hpp"
#include "templates/LevelTemplates.hpp"
#include "templates/MenuTemplates.hpp"
#include "templates/ObjectTemplates.hpp"
#include "templates/PlayerTemplates.hpp"
#include "templates/ScreenTemplates.hpp"

void defineAllTemplates() {
    defineGameLayers();
    definePlayerTemplates();
    defineLevelTemplates();
    defineEnemyTemplates();
    defineObjectTemplates();
    defineScreenTemplates();
    defineMenuTemplates();
}
