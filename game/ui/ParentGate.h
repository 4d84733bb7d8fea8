#pragma once
// The grown-ups' question that stands before buying, before every link that leaves the game
// and before the grown-ups' corner: three numbers written as words ("seven, two, five") that
// a child who cannot read yet cannot answer, a keypad of the digits 0 to 9 and a close
// button. The three right keys in order pass the gate and run what was asked for, once; a
// wrong key or the close button closes it with nothing done. A wrong key first shows that it
// was wrong: the card shakes and the dots go red for half a second (the keys take nothing
// then), and only then the gate closes. Three wrong answers in a row rest the gate for 60 s
// (ParentGateLock): Ask then asks nothing and runs nothing. Every question takes new
// numbers from the game's shared random source (seeded by --seed; a window run without it
// takes a new seed every launch).
//
// One gate serves the whole run: Ask makes it from assets/prefabs/ParentGate.json the first
// time and keeps it across scene loads. Its canvas is drawn in front of everything else of
// the game (the rating prompt and the network card included) and its dark full-screen backing
// covers the screen, so nothing behind it takes a press while it shows. A scene change
// closes an open question as failed (what it was asked for belongs to the old scene).
// With GameConfig::ParentGate off (the local settings file), Ask runs the action at once.
//
// Traced as {"ev":"gate","op":"shown"|"passed"|"failed"|"locked","for":reason}; failed also
// says "by": "wrong" (a wrong key, traced at the key), "close" or "scene"; locked is an Ask
// refused while the gate rests.
//
// Prefab: { "type": "ParentGate", "panel": "Panel", "question": "Panel/Card/Question",
//           "keys": ["Panel/Card/Keypad/Key0", ... "Key9"], "progress": ["...Dot1", ...],
//           "closeButton": "Panel/Card/CloseButton", "card": "Panel/Card" }  (paths below the
//           gate's object; each key and the close button carry an engine Button, the
//           question an engine Text, the card a RectTransform)

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game::ui {

class ParentGate : public engine::Component {
  public:
    static constexpr const char* PREFAB = "ParentGate";
    static constexpr int DIGITS = 3;
    static constexpr const char* DOT_ON = "gate/dot_on";
    static constexpr const char* DOT_OFF = "gate/dot_off";
    static constexpr const char* DOT_WRONG = "gate/dot_wrong";
    static constexpr double WRONG_SECONDS = 0.5;  // the shake after a wrong key
    static constexpr float SHAKE_PIXELS = 36.0f;

    // Runs onPassed once the grown-up has answered (at once with the gate switched off).
    // Returns false, doing nothing, when a question is already open (or a wrong answer is
    // still shown), the gate rests after wrong answers, or no gate can be made.
    static bool Ask(const std::string& reason, std::function<void()> onPassed);
    // The gate of the run, or null before the first question.
    static ParentGate* instance() { return s_instance.get(); }
    // The number's word ("zero" to "nine"), and the question's words ("seven, two, five").
    static const char* Word(int digit);
    static std::string Words(const std::array<int, DIGITS>& digits);

    // A question is open (false again from the wrong key on, while the shake plays).
    bool isShowing() const { return showing_; }
    // The wrong answer is being shown; the panel closes when it is over.
    bool isShowingWrong() const { return wrongUntilUs_ >= 0; }
    const std::array<int, DIGITS>& digits() const { return digits_; }
    const std::string& reason() const { return reason_; }
    // The keypad's key and the close button (also what their buttons call).
    void Press(int digit);
    void Close();

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Open(const std::string& reason, std::function<void()> onPassed);
    void Fail(const char* by);
    void ShowProgress();
    void ShowWrong();
    void EndWrong();
    static void Trace(const std::string& reason, const char* op, const char* by = nullptr);
    void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);

    static engine::Ref<ParentGate> s_instance;

    std::string panelPath_ = "Panel";
    std::string questionPath_ = "Panel/Card/Question";
    std::vector<std::string> keyPaths_;
    std::vector<std::string> progressPaths_;
    std::string closePath_ = "Panel/Card/CloseButton";
    std::string cardPath_ = "Panel/Card";

    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::RectTransform> card_;
    engine::Vector2 cardHome_{0, 0};
    engine::Ref<engine::Text> question_;
    std::vector<engine::Ref<engine::Button>> buttons_;  // the keys, then the close button
    std::vector<engine::Ref<engine::Image>> progress_;
    bool bound_ = false;

    bool showing_ = false;
    std::array<int, DIGITS> digits_{};
    int right_ = 0;              // right keys pressed so far
    int64_t wrongFromUs_ = -1;   // game time the wrong answer's shake began
    int64_t wrongUntilUs_ = -1;  // and ends; -1 while none shows
    std::string reason_;
    std::function<void()> onPassed_;
};

}  // namespace game::ui
