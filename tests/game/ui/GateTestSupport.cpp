/*
 * Works the gate's keypad for tests: each helper reaches the one ParentGate instance, and the
 * presses go through the buttons found below it, so the gate's own handling decides what a key
 * does. The answering helpers read the right digits from the gate and need an open question.
 */
#include "GateTestSupport.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/ui/ParentGate.h"

namespace gate_test {

using game::ui::ParentGate;

namespace {
// False when there is no gate, no object at the path, no button on it, or the button refuses the
// click.
bool Click(const std::string& path) {
    ParentGate* gate = ParentGate::instance();
    if (!gate) return false;
    engine::Transform* t = gate->transform()->Find(path);
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    return button && button->Click();
}
}  // namespace

ParentGate* OpenGate() {
    ParentGate* gate = ParentGate::instance();
    return gate && gate->isShowing() ? gate : nullptr;
}

std::string AskedFor() {
    ParentGate* gate = OpenGate();
    return gate ? gate->reason() : "";
}

bool PressKey(int digit) {
    return Click("Panel/Card/Keypad/Key" + std::to_string(digit));
}

void AnswerRight() {
    ParentGate* gate = OpenGate();
    ASSERT_NE(gate, nullptr) << "no question is open";
    const auto digits = gate->digits();
    for (int d : digits) ASSERT_TRUE(PressKey(d)) << "key " << d;
}

void AnswerWrong(int rightFirst) {
    ParentGate* gate = OpenGate();
    ASSERT_NE(gate, nullptr) << "no question is open";
    const auto digits = gate->digits();
    for (int i = 0; i < rightFirst; ++i) ASSERT_TRUE(PressKey(digits[i]));
    // One more than the right digit, modulo ten, is surely wrong and still a key: 4 gives 5, 9
    // gives 0.
    ASSERT_TRUE(PressKey((digits[rightFirst] + 1) % 10));
}

void CloseGate() {
    ASSERT_TRUE(Click("Panel/Card/CloseButton"));
}

}  // namespace gate_test
