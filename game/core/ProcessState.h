#pragma once
// The game's process-wide state, put back as a fresh process has it in one call: the
// registry of managers, the singleton accessors' held instances and shutting-down flags, the
// tools' rest positions and the service start-up flags. The game itself never calls Reset;
// test fixtures do, before and after each case, so that no case sees what an earlier one left.
//
// Class-wide state that is made on first use (one per singleton type) adds its own reset with
// Register when it is first touched.

namespace game::core {

class ProcessState {
  public:
    using ResetFn = void (*)();

    // Adds a reset that every later Reset runs (once per function; registering again does
    // nothing). Returns true, so a function-local static can hold the registration.
    static bool Register(ResetFn reset);
    static void Reset();
};

}  // namespace game::core
