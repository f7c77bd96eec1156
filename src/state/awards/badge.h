#pragma once

#include <string>
#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "engine/render/sprite.h"

namespace tavrin {

class IBadgeData {
 public:
  virtual ~IBadgeData() = default;
  virtual int Level() const = 0;
  virtual float Progress() const = 0;
  /// The progress that the current level asks for.
  virtual float Target() const = 0;
};

class IBadgeVisualData {
 public:
  virtual ~IBadgeVisualData() = default;
  /// These two are keys of texts.
  virtual const std::string& Title() const = 0;
  virtual const std::string& Description() const = 0;
  virtual Sprite Icon() const = 0;
};

/// An award with levels. Its progress may pass the target: the level rises only when the player claims it.
class IBadge : public IBadgeData, public IBadgeVisualData {
 public:
  virtual void Init() = 0;
  /// Drops the progress beyond the target.
  virtual void LevelUp() = 0;

  Event<IBadge&> OnUpdate;
  Event<IBadge&> OnLevelup;
};

/// The badge that the player picked on the awards screen.
using IBadgeGameSetting = BaseGameSetting<IBadge*>;

class BaseBadge : public Tracked, public IBadge, public IReset {
 public:
  struct Config {
    /// Saves know it by this.
    std::string id;
    std::string icon;
    std::string title;
    std::string description;
    /// By level; the last holds from then on. At least one, and all above 0.
    std::vector<int> targets;
  };

  /// Throws for targets that could never be passed, or always are.
  explicit BaseBadge(Config config);

  const std::string& ID() const { return config.id; }
  int Level() const override { return level.GetValue(); }
  float Progress() const override { return progress.GetValue(); }
  float Target() const override;
  const std::string& Title() const override { return config.title; }
  const std::string& Description() const override { return config.description; }
  Sprite Icon() const override { return config.icon; }

  void Init() override;
  void ResetObject() override;
  void LevelUp() override;
  /// Progress never falls: anything below 0 adds 0.
  void AddToProgress(float value) { progress.SetValue(Progress() + (value > 0 ? value : 0)); }

  IntGameSetting level;
  FloatGameSetting progress;

 private:
  Config config;
};

/// A badge that watches a setting. Each change adds the whole difference from what the setting held at `Init`.
template <class T>
class DataBadge final : public BaseBadge {
 public:
  DataBadge(Config config, BaseGameSetting<T>& data) : BaseBadge(std::move(config)), data(data) {}

  void Init() override {
    BaseBadge::Init();
    initialValue = data.GetValue();
    data.OnChange.AddListener(this, &DataBadge::DataChanged);
  }
  void ResetObject() override {
    BaseBadge::ResetObject();
    data.OnChange.RemoveListeners(this);
  }

 private:
  void DataChanged(T newValue) { AddToProgress(static_cast<float>(static_cast<double>(newValue) - initialValue)); }

  BaseGameSetting<T>& data;
  T initialValue{};
};

using IntDataBadge = DataBadge<int>;
using FloatDataBadge = DataBadge<float>;

}  // namespace tavrin
