#pragma once
// The Android ad-unit data: its store identifier is always the application's own identifier
// (corrected when the component starts and whenever it is asked for).
//
// Settings as AdUnitData: { "type": "AndroidExtra", ... }

#include <string>

#include "game/publisher/AdUnitData.h"

namespace game::publisher {

class AndroidExtra : public AdUnitData {
  public:
    // The application's identifier on the store.
    static constexpr const char* kApplicationIdentifier = "com.zozirar.dentist";

    void Start() override { StoreIdentifier(); }
    std::string StoreIdentifier() override;
};

}  // namespace game::publisher
