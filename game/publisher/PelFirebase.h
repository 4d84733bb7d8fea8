#pragma once
// The plug-in layer's analytics hook; the game's analytics go through FirebaseManager, so
// there is nothing to start here.

namespace game::publisher {

class PelFirebase {
  public:
    static void Init() {}
};

}  // namespace game::publisher
