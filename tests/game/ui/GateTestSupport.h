#pragma once
// Answering the parent gate in a test as a grown-up does: the keys of the three numbers the
// question shows, pressed through their buttons, or a wrong key, or the close button.

#include <string>

namespace game::ui {
class ParentGate;
}

namespace gate_test {

// Frames (of 1/60 s or longer) after a wrong key until the gate has shown it and closed.
constexpr int kWrongFrames = 32;

// The gate of the run when a question is open, else null.
game::ui::ParentGate* OpenGate();
// What the open question is asked for ("" when none is open).
std::string AskedFor();
// Presses the key of digit d through its button; false when the key could not be pressed.
bool PressKey(int digit);
// The three right keys in order.
void AnswerRight();
// A key that is not the next right one, after `rightFirst` right ones.
void AnswerWrong(int rightFirst = 0);
// The close button.
void CloseGate();

}  // namespace gate_test
