/*
 * Runs callbacks from component updates, after a span of game time or once a polled condition
 * holds. Each component holds its wait as an optional value and does nothing without one. The
 * callback may replace or clear that value, so state is settled before the call and looked up
 * afresh after it.
 */
#include "core/timing/wait_components.h"

#include "engine/run/console.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

constexpr std::string_view kCannotReset = "Wait Is Null. Can Not Reset";
constexpr std::string_view kCannotAnswer = "Wait Is Null. Returning false";

/// By value: the callback may replace the wait that holds it.
void Finish(std::function<void()> onFinish) {
  if (onFinish) onFinish();
}

}  // namespace

void WaitForClass::Restart() {
  if (!wait) return Console::Error(kCannotReset);
  wait->Reset();
}

void WaitForClass::Reset() {
  Restart();
  Pause();
}

bool WaitForClass::Done() const {
  if (!wait) Console::Error(kCannotAnswer);
  return wait && wait->Done;
}

void WaitForClass::OnUpdate() {
  if (!running || !wait || wait->Done) return;
  // Tested before this frame's time is added: with a wait of 0.25 and frames of 0.1, the fourth
  // update finishes it, at 0.3.
  if (wait->time >= wait->FinishTime) {
    wait->Done = true;
    Finish(wait->OnFinish);
  }
  // The callback may have cleared the wait. One that it put in place or restarted already gets
  // this frame's time.
  if (wait) wait->time += Time::Delta();
}

void WaitForClass::OnDisabled() {
  if (resetOnDisable) Reset();
}

void WaitWhileClass::Stop() {
  if (waitWhile) waitWhile->Stop();
}

void WaitWhileClass::ResetTime() {
  if (!waitWhile) return Console::Warning(kCannotReset);
  waitWhile->Reset();
}

bool WaitWhileClass::Done() const {
  if (!waitWhile) Console::Warning(kCannotAnswer);
  return waitWhile && waitWhile->Finished;
}

void WaitWhileClass::OnUpdate() {
  if (!waitWhile || waitWhile->Finished || !waitWhile->Active || !waitWhile->Running) return;
  if (!waitWhile->FinishTest || !waitWhile->FinishTest()) return;
  // Set before the callback, so that a `Reset` from within it arms the test again and is not
  // overwritten.
  waitWhile->Running = false;
  waitWhile->Finished = true;
  Finish(waitWhile->OnFinish);
}

int WaitForClassExtensionMethod::GenerateCode(std::string_view code) {
  std::uint32_t hash = 0x811C9DC5;
  // FNV-1a; the unsigned arithmetic wraps by design. Two texts with the same hash would share one
  // timer on an object.
  for (const char letter : code) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x01000193;
  return static_cast<int>(hash);
}

void WaitForClassExtensionMethod::WaitFor(Object& obj, int code, float wait, std::function<void()> action) {
  WaitForClass* timer = GetWaitClassWithCode(obj, code);
  if (!timer) timer = &obj.Add<WaitForClass>(code);
  // A fresh value starts at no time elapsed, and drops the earlier action without running it.
  timer->wait = WaitForClass::TimedWait{wait, std::move(action)};
  timer->Begin();
}

WaitForClass* WaitForClassExtensionMethod::GetWaitClassWithCode(const Object& obj, int code) {
  WaitForClass* found = nullptr;
  obj.ForEach<WaitForClass>([&](WaitForClass& timer) {
    if (!found && timer.Code() == code) found = &timer;
  });
  return found;
}

WaitForClass& WaitForClassExtension::AddWaitClass(Object& obj, WaitForClass::TimedWait wait) {
  auto& timer = obj.Add<WaitForClass>();
  // The timer stands still until the caller calls `Begin`, whereas a `While` is running from its
  // construction.
  timer.wait = std::move(wait);
  return timer;
}

WaitWhileClass& WaitForClassExtension::AddWaitWhileClass(Object& obj, WaitWhileClass::While waitWhile) {
  auto& watcher = obj.Add<WaitWhileClass>();
  watcher.waitWhile = std::move(waitWhile);
  return watcher;
}

}  // namespace tavrin
