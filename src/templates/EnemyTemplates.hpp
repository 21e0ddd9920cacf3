#pragma once

/// Registers a template for every enemy kind and the eight bosses.
void defineEnemyTemplates();
