/*
 * Replaces whatever store identifier the settings gave with the application's own, which the
 * inherited links then pick up.
 */
#include "game/publisher/AndroidExtra.h"

#include "engine/core/ComponentRegistry.h"

namespace game::publisher {

std::string AndroidExtra::StoreIdentifier() {
    if (m_storeIdentifier != kApplicationIdentifier) m_storeIdentifier = kApplicationIdentifier;
    return m_storeIdentifier;
}

ENGINE_REGISTER_COMPONENT(AndroidExtra);

}  // namespace game::publisher
