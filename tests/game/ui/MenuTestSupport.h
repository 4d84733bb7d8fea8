#pragma once
// Fixtures for the menu scenes: the game's own _0_MAIN_MENU and _1_CHOOSE_LEVEL files run in a
// test world with a fresh registry and in-memory preferences, taps through the pointer, and
// the sounds and scene loads that happen.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Trace.h"

namespace engine {
class GameObject;
}
#include "game/core/CoreTestSupport.h"

namespace menu_test {

class MenuTest : public core_test::CoreTest, public engine::TraceSink {
  protected:
    MenuTest();
    ~MenuTest() override;
    void OnTrace(const engine::TraceEvent& e) override;

    // Boots the game in the main menu (its first frame included).
    void BootMenu();
    // Boots in the main menu, then loads the waiting room as play would.
    void BootRoom();
    // A press and release on the object's scene position in the next frame (then that frame).
    void Tap(const std::string& objectPath);
    void TapAt(engine::Vector2 scenePosition);
    // A press and release on the centre of a UI element, in the next frame (then that frame).
    void TapUi(engine::GameObject* element);
    // Steps until pred holds; the frames stepped, or -1 after maxFrames.
    int StepUntil(const std::function<bool()>& pred, int maxFrames);
    // Steps until the room's intro glide has ended (taps are taken from then on).
    void FinishIntro();
    double Now() const { return static_cast<double>(world.time().timeUs) / 1e6; }

    // Game seconds of each "sound" event of a slot.
    std::vector<double> SoundTimes(int slot) const;
    // Names of the scenes loaded after booting, with their game seconds.
    std::vector<std::string> loadedScenes;
    std::vector<double> loadTimes;
    std::vector<std::pair<int, double>> sounds;
};

}  // namespace menu_test
