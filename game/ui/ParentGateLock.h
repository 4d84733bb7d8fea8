#pragma once
// The parent gate's rest after wrong answers: three wrong answers in a row lock the gate for
// 60 s of wall clock, during which no question is asked (so a child who taps keys at random
// cannot keep trying), and the lock and every gated button show a small clock. A right answer
// clears the count; so does the end of a rest.
//
// Kept as stored preferences, so a restart neither clears the count nor ends the rest:
// "gate_wrong" (wrong answers in a row) and the end of the rest, "gate_rest_until" (whole
// wall-clock seconds since Clock::kStartDateUs, which an integer holds for decades) and
// "gate_rest_until_ms" (its milliseconds), so the rest lasts 60 s to the millisecond. A rest
// that seems to end more than 60 s from now (the clock was set back, or a headless run,
// whose wall clock starts at the same date every time, restarted) is cut to 60 s from now.
// A rest that is over is deleted when it is first noticed (the gate looks every frame
// once it exists). Nothing is written while nothing changes.

namespace game::ui {

class ParentGateLock {
  public:
    static constexpr const char* WRONG_KEY = "gate_wrong";
    static constexpr const char* UNTIL_KEY = "gate_rest_until";
    static constexpr const char* UNTIL_MS_KEY = "gate_rest_until_ms";
    static constexpr int WRONG_ANSWERS = 3;
    static constexpr double REST_SECONDS = 60.0;

    // The gate rests now (reads the current world's wall clock).
    static bool IsLocked();
    // Whole seconds of rest left (rounded up), 0 when the gate is open.
    static int SecondsLeft();
    // A wrong answer; returns whether it began a rest.
    static bool WrongAnswer();
    // A right answer clears the count.
    static void RightAnswer();

  private:
    static double Now();
    static double Left();  // seconds of rest left; an ended rest is forgotten
    static double Until();
    static void StoreUntil(double until);
};

}  // namespace game::ui
