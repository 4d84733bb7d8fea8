#pragma once
// Runs the routines of one World. A routine's coroutine frame and its state are allocated
// when it is started, from what finished routines left (RoutineFramePool, the spare states):
// once as many routines have run at a time as ever will, starting one allocates nothing;
// resuming, waiting and finishing never do.

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class World;

struct RoutineState {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    RoutineWait wait;
    bool running = false;
    bool finished = false;
    bool cancelled = false;
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine r);
    void Stop(uint64_t id);
    void StopAllOf(const Component* owner);
    bool IsRunning(uint64_t id) const;
    size_t count() const;

    // Frame phases (see World::Frame).
    void ResumeFixed();
    void ResumeFrame();
    void ResumeEndOfFrame();

    // The routine being resumed right now (awaiters write its wait).
    static RoutineState* current();

  private:
    void Resume(RoutineState& s);
    bool Due(const RoutineState& s, WaitKind phase) const;
    void Pass(WaitKind phase);
    void Compact();
    RoutineState* FindState(uint64_t id) const;

    World& world_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::vector<std::unique_ptr<RoutineState>> spare_;  // finished, kept for reuse
    uint64_t nextId_ = 1;
    int passDepth_ = 0;
    bool anyFinished_ = false;  // a state finished since the last Compact
};

}  // namespace engine
