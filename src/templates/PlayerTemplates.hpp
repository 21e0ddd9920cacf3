#pragma once

/// Registers the hero ("playerPrefab"), his shot ("BulletPrefab"), the left-edge barrier
/// ("cameraColliderPrefab") and the swim bubble ("bubble").
void definePlayerTemplates();
