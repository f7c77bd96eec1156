#pragma once

#include <array>
#include <cstddef>

namespace tavrin {

/// How long after its due time the showing of a picture is begun, so that every picture reaches the screen the same
/// time after it is due. A driver may take longer to show a picture in which something was drawn than one in which
/// nothing was, as software GL over X11 does. Begun at its due time, a picture that drew nothing would reach the screen
/// early, and the one after it would seem late by the difference. So the quicker kind is begun later by the difference
/// between the middles of the two kinds' last fifteen showings, which neither a rare slow showing nor a rare quick one
/// moves, and the slower kind at its due time. The picture that drew nothing is the one on the screen already, so
/// nothing that shows comes later for it.
class ShowingPace final {
 public:
  /// Of a picture in which something was drawn, or nothing, in seconds: none until both kinds have been timed, and
  /// at most `most`.
  double Delay(bool drew, double most) const;
  /// How long showing a picture of that kind took, in seconds.
  void Took(bool drew, double seconds);

 private:
  static constexpr std::size_t kKept = 15;
  struct Kind {
    std::array<double, kKept> seconds{};
    std::size_t count = 0;
    std::size_t next = 0;
    double middle = 0;
  };
  std::array<Kind, 2> kinds;
};

}  // namespace tavrin
