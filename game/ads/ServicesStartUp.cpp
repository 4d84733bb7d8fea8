#include "game/ads/ServicesStartUp.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ads/SDKManager.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(ServicesStartUp);

void ServicesStartUp::Awake() {
    // The start-up object is made once per run; a second menu visit finds it running.
    if (SDKManager* startUp = SDKManager::Instance()) startUp->Init();
}

}  // namespace game::ads
