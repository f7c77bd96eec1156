#pragma once

#include <string>

#include "core/settings/game_setting.h"
#include "engine/time/task.h"

namespace tavrin {

enum class ServiceType { None, Cloud };

/// Each getter gives its default until the fetch has completed, and for a value that is missing or of another kind.
class IRemoteConfigService : public Tracked {
 public:
  virtual bool FetchCompleted() const = 0;
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const = 0;
  virtual double GetDouble(const std::string& key, double defaultValue) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;

  Event<> OnDataFetched;
};

/// Fetches once, when the cloud is ready. A failure is logged, and the run goes on with the built-in values.
class CloudRemoteConfigService final : public IRemoteConfigService {
 public:
  explicit CloudRemoteConfigService(const BoolGameSetting& cloudInitValue);

  bool IsReady() const { return isReady; }
  bool FetchCompleted() const override { return isReady; }
  int GetInt(const std::string& key, int defaultValue) const override;
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override;
  double GetDouble(const std::string& key, double defaultValue) const override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  bool GetBool(const std::string& key, bool defaultValue) const override;

 private:
  Task<> FetchAndActivate();
  template <class T>
  T Get(const std::string& key, T defaultValue) const;

  const BoolGameSetting& cloudInitValue;
  bool isReady = false;
};

}  // namespace tavrin
