#pragma once

#include "core/collections/performant_list.h"
#include "gameplay/train/train_parts.h"

namespace tavrin {

/// An engine, with a carriage and a connector for each passenger of its ribbon. It drives them in every fixed step.
class Train final : public PooledComponent<>, public ITrain {
 public:
  static constexpr int kMostCarriages = 4;

  explicit Train(TrainEngine& engine) : engine(engine) {}

  /// Before `Init`. They go back to their pools when the train does.
  void AddCarriage(TrainCarriage& carriage);
  void AddConnector(TrainConnector& connector) { connectors.Add(&connector); }

  void Init(IRibbon& owner);
  void ResetObject() override;

  bool Active() const { return ribbon != nullptr; }
  IRibbon* GetRibbon() const override { return ribbon; }
  IEngine& Engine() const override { return engine; }
  std::span<ICarriage* const> Carriages() const override { return carriageView; }

 private:
  void OnFixedStep() override;

  TrainEngine& engine;
  IRibbon* ribbon = nullptr;
  PerformantList<TrainCarriage*> carriages{kMostCarriages};
  std::vector<ICarriage*> carriageView;
  PerformantList<TrainConnector*> connectors{kMostCarriages};
};

Template<Train> TrainTemplate();

}  // namespace tavrin
