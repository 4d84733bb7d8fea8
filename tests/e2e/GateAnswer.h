#pragma once
// Answering the parent gate through the driver as a tester does: the question's words read
// with "find", each key found and tapped in screen space.

#include <vector>

#include "e2e/DriverSession.h"

namespace testing_support {

// The open question's numbers, read from its words ("seven, two, five"); empty when the
// question is not up or says something else.
std::vector<int> GateDigits(DriverSession& s);
// A press and release on the key of that digit, at its centre on screen; steps a few frames.
void TapGateKey(DriverSession& s, int digit);
// The three right keys in order.
void AnswerGate(DriverSession& s);

}  // namespace testing_support
