#pragma once

#include <vector>

namespace tavrin {

/// On the system's steady clock, which every process shares, in milliseconds.
double NowMs();

/// The peak of the process's resident memory so far, in MiB.
double PeakResidentMb();
/// The process's resident memory now, in MiB.
double ResidentMb();

/// The gaps between one picture shown and the next, from the first `Presented` after a `Restart`.
class PresentTimes final {
 public:
  struct Summary {
    double medianMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    /// Of the gaps, the share longer than two frames at 60 a second.
    double longShare = 0;
    int count = 0;
  };

  /// Call it just after each picture is shown.
  void Presented();
  /// Takes so long, spent by the benchmark itself between two pictures, out of the gap between them, as far as it
  /// stretched the gap beyond a frame of the game's rate: within that, the wait for the frame's time took it up.
  void Exclude(double ms) { excluded += ms; }
  /// Forgets the gaps so far, and waits for the next picture.
  void Restart();
  Summary Summarise() const;
  /// Of the pictures shown since the restart.
  int Count() const { return last < 0 ? 0 : static_cast<int>(gaps.size()) + 1; }

 private:
  std::vector<double> gaps;
  double last = -1;
  double excluded = 0;
};

}  // namespace tavrin
