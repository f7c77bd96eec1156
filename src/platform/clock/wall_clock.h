#pragma once

#include <chrono>

namespace tavrin {

/// A moment of calendar time, in UTC. Microseconds leave room for any date that a save file may hold.
using WallTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The date and time of day. It may jump either way, as a device's clock does.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual WallTime Now() const = 0;
  /// Local time minus UTC at that moment.
  virtual std::chrono::seconds LocalOffset(WallTime moment) const = 0;
};

class SystemWallClock final : public WallClock {
 public:
  WallTime Now() const override;
  std::chrono::seconds LocalOffset(WallTime moment) const override;
};

/// A clock in the UTC zone that moves only when it is told to, for the driver and for tests.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(WallTime start) : now(start) {}

  WallTime Now() const override { return now; }
  std::chrono::seconds LocalOffset(WallTime) const override { return {}; }
  void Advance(double seconds);

 private:
  WallTime now;
};

}  // namespace tavrin
