/*
 * Hands a network's request back to the controller that owns the order.
 */
#include "ads/adNetwork.hpp"

#include "ads/AdsController.hpp"

void adNetwork::loadNextNetwork() {
    m_controller.loadNextNetwork();
}
