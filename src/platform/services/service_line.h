#pragma once

#include <deque>
#include <functional>

namespace tavrin {

/// How a stand-in behaves. Tests and the driver change it; a player's are always normal.
enum class ServiceCondition { Normal, Slow, Failing, Offline };

/// The way back from a stand-in to the game. Answers arrive in order, and never in the frame of the question.
class ServiceLine final {
 public:
  static constexpr double kSlowSeconds = 5;

  ServiceCondition condition = ServiceCondition::Normal;

  /// Whether a request made now would succeed.
  bool Works() const { return condition == ServiceCondition::Normal || condition == ServiceCondition::Slow; }
  bool IsOnline() const { return condition != ServiceCondition::Offline; }

  void Answer(std::function<void()> answer);
  /// Delivers the answers that are due, `seconds` after the last call.
  void Pump(double seconds);

 private:
  struct Pending {
    double due = 0;
    long pump = 0;
    std::function<void()> answer;
  };

  std::deque<Pending> pending;
  double now = 0;
  long pumps = 0;
};

}  // namespace tavrin
