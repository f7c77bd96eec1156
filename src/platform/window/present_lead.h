#pragma once

#include <array>
#include <cstddef>

namespace tavrin {

/// How long before a picture is due its showing is begun, so that pictures reach the screen at even intervals. Showing
/// one takes its own time after the wait for the frame cap, and not always the same: a driver may hand the window's
/// pixels on only for a picture in which something was drawn, which then takes longer to show than one in which nothing
/// was. Begun at the due time, a drawn picture after an undrawn one would be shown late by the difference, and the one
/// after it early. Each kind is timed apart, by the fourth quickest of its last fifteen showings, which neither a rare
/// slow one nor a rare quick one moves.
class PresentLead final {
 public:
  /// Of the kind of the picture about to be shown, in seconds: how long a showing of its kind has lately taken, and
  /// none before any has been timed.
  double Seconds(bool drew) const { return kinds[drew].quick; }
  /// How long showing a picture of that kind took.
  void Took(bool drew, double seconds);

 private:
  static constexpr std::size_t kKept = 15;
  struct Kind {
    std::array<double, kKept> seconds{};
    std::size_t count = 0;
    std::size_t next = 0;
    double quick = 0;
  };
  std::array<Kind, 2> kinds;
};

}  // namespace tavrin
