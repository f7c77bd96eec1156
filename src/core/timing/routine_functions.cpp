/*
 * Runs callbacks later, as coroutines on one shared component whose host object survives scene
 * loads. The single delays all go through `After`, while `WaitWhileUpdate` has a loop of its own.
 */
#include "core/timing/routine_functions.h"

namespace tavrin {
namespace {

struct Host {
  Handle<Object> main;
};

// Both parameters are values, so that they live in the coroutine's frame. References would dangle
// once `After` has returned.
Routine WaitThenAct(Wait wait, RoutineFunctions::Action action) {
  co_await wait;
  if (action) action();
}

Routine ActEachFrameWhile(RoutineFunctions::Check check, RoutineFunctions::Action action) {
  // The check comes before the action, so nothing runs if it is false from the start.
  while (check()) {
    if (action) action();
    co_await EndOfFrame();
  }
}

}  // namespace

Object& VantrelObject::MainObject() {
  Handle<Object>& main = PerRun<Host>().main;
  if (!main) {
    main = Object::Create("VantrelObject");
    Scenes::KeepAcrossLoads(*main);
  }
  return *main;
}

void RoutineFunctions::After(Wait wait, Action action) {
  Instance().StartRoutine(WaitThenAct(std::move(wait), std::move(action)));
}

void RoutineFunctions::WaitFor(float time, Action action) { After(WaitSeconds(time), std::move(action)); }
void RoutineFunctions::WaitForRealtime(float time, Action action) { After(WaitRealSeconds(time), std::move(action)); }
void RoutineFunctions::WaitWhile(Check check, Action action) {
  // The namespace is needed, as the bare name would find this class's own method.
  After(tavrin::WaitWhile(std::move(check)), std::move(action));
}
void RoutineFunctions::WaitUntil(Check check, Action action) {
  After(tavrin::WaitUntil(std::move(check)), std::move(action));
}
void RoutineFunctions::WaitWhileUpdate(Check check, Action action) {
  Instance().StartRoutine(ActEachFrameWhile(std::move(check), std::move(action)));
}
void RoutineFunctions::DoWhile(Check func) { WaitWhile(std::move(func), {}); }
void RoutineFunctions::WaitForUpdate(Action action) { After(EndOfFrame(), std::move(action)); }
void RoutineFunctions::WaitForPhysicsStep(Action action) { After(NextFixedStep(), std::move(action)); }

}  // namespace tavrin
