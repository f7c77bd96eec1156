#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/object.h"

namespace tavrin {

class IWait {
 public:
  virtual ~IWait() = default;

  /// Tells the waits of one object apart.
  virtual int Code() const = 0;
  virtual bool ResetOnDisable() const = 0;
  virtual void SetResetOnDisable(bool value) = 0;
  virtual void Begin() = 0;
  virtual void Pause() = 0;
  /// Back to no time elapsed; `Reset` also stops it.
  virtual void Restart() = 0;
  virtual void Reset() = 0;
};

/// A timer in game time that can be paused and restarted. It does nothing until `Begin`.
class WaitForClass final : public Component, public IWait {
 public:
  struct TimedWait {
    float FinishTime = 0;
    std::function<void()> OnFinish;
    bool Done = false;
    float time = 0;

    void Reset() {
      time = 0;
      Done = false;
    }
  };

  explicit WaitForClass(int code = -1) : code(code) {}

  int Code() const override { return code; }
  bool ResetOnDisable() const override { return resetOnDisable; }
  void SetResetOnDisable(bool value) override { resetOnDisable = value; }
  void Begin() override { running = true; }
  void Pause() override { running = false; }
  void Restart() override;
  void Reset() override;
  bool Done() const;

  std::optional<TimedWait> wait;

 private:
  void OnUpdate() override;
  void OnDisabled() override;

  int code;
  bool resetOnDisable = true;
  bool running = false;
};

/// Tests a condition once a frame, until it holds.
class WaitWhileClass final : public Component {
 public:
  struct While {
    explicit While(std::function<bool()> test, std::function<void()> task = {})
        : FinishTest(std::move(test)), OnFinish(std::move(task)) {
      Reset();
    }

    void Stop() { Running = false; }
    void Reset() {
      Finished = false;
      Running = Active && FinishTest;
    }

    std::function<bool()> FinishTest;
    std::function<void()> OnFinish;
    bool Active = true;
    bool Running = false;
    bool Finished = false;
  };

  void Stop();
  void ResetTime();
  bool Done() const;

  std::optional<While> waitWhile;

 private:
  void OnUpdate() override;
};

/// Timers on an object, one to a code: waiting again under the same code replaces the earlier wait and its action.
/// Without a code, the object's id is the code.
namespace WaitForClassExtensionMethod {

int GenerateCode(std::string_view code);
inline int GenerateCode(const Object& obj) { return obj.Id(); }

void WaitFor(Object& obj, int code, float wait, std::function<void()> action);
inline void WaitFor(Object& obj, std::string_view code, float wait, std::function<void()> action) {
  WaitFor(obj, GenerateCode(code), wait, std::move(action));
}
inline void WaitFor(Object& obj, float wait, std::function<void()> action) {
  WaitFor(obj, GenerateCode(obj), wait, std::move(action));
}

WaitForClass* GetWaitClassWithCode(const Object& obj, int code);
inline IWait* GetIWait(const Object& obj, std::string_view code) {
  return GetWaitClassWithCode(obj, GenerateCode(code));
}
inline IWait* GetIWait(const Object& obj) { return GetWaitClassWithCode(obj, GenerateCode(obj)); }

}  // namespace WaitForClassExtensionMethod

namespace WaitForClassExtension {

using WaitForClassExtensionMethod::WaitFor;

inline IWait* GetWaitForClass(const Object& obj, std::string_view code) {
  return WaitForClassExtensionMethod::GetIWait(obj, code);
}
inline IWait* GetWaitForClass(const Object& obj) { return WaitForClassExtensionMethod::GetIWait(obj); }

WaitForClass& AddWaitClass(Object& obj, WaitForClass::TimedWait wait);
WaitWhileClass& AddWaitWhileClass(Object& obj, WaitWhileClass::While waitWhile);

}  // namespace WaitForClassExtension

}  // namespace tavrin
