#pragma once

#include <span>

namespace tavrin {

class IRibbon;
class ITrain;

class ITrainPart {
 public:
  virtual ~ITrainPart() = default;
  /// Null while the part is in its pool.
  virtual ITrain* GetTrain() const = 0;
};

class IEngine : public ITrainPart {
 public:
  /// Cells a second.
  virtual float CurrentSpeed() const = 0;
};

class ICarriage : public ITrainPart {
 public:
  /// Its place in the train, 0 right behind the engine.
  virtual int Index() const = 0;
};

/// The train of one ribbon. It is only a reward: no rule reads where it is.
class ITrain {
 public:
  virtual ~ITrain() = default;
  /// Null until it is bound, and while it is in its pool.
  virtual IRibbon* GetRibbon() const = 0;
  virtual IEngine& Engine() const = 0;
  virtual std::span<ICarriage* const> Carriages() const = 0;
};

}  // namespace tavrin
