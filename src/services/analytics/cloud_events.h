#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The events of the cloud analytics service. All but ad impressions are dropped until the cloud is ready.

namespace tavrin {

struct CloudParameter;

class IParameter {
 public:
  virtual ~IParameter() = default;
  virtual const std::string& Name() const = 0;
  virtual std::any RawValue() const = 0;
};

template <class T>
class BaseParameterGeneric : public IParameter {
 public:
  BaseParameterGeneric(std::string name, T value) : name(std::move(name)), value(std::move(value)) {}

  const std::string& Name() const override { return name; }
  std::any RawValue() const override { return value; }
  const T& Value() const { return value; }
  void SetValue(T newValue) { value = std::move(newValue); }

 private:
  std::string name;
  T value;
};

using IntParameter = BaseParameterGeneric<int>;
using LongParameter = BaseParameterGeneric<std::int64_t>;
using DoubleParameter = BaseParameterGeneric<double>;
using StringParameter = BaseParameterGeneric<std::string>;

struct CloudParameterConverter {
  /// Nothing for null, and for any class but exactly the four above.
  static std::optional<CloudParameter> ToCloudParameter(const IParameter* parameter);
};

class SimpleCloudEvent final {
 public:
  explicit SimpleCloudEvent(std::string eventName) : eventName(std::move(eventName)) {}

  const std::string& EventName() const { return eventName; }
  /// A parameter that cannot be converted keeps its place as a 0 named "Invalid_0", "Invalid_1" and so on.
  void Send(const std::vector<const IParameter*>& parameters = {}) const;

 private:
  std::string eventName;
};

struct IAPCloudEvent {
  std::string eventName;
  std::string productID;
  double price = 0;
  std::string currencyCode;

  const std::string& EventName() const { return eventName; }
  void Send() const;
};

struct AdImpressionCloudEvent {
  std::string adPlatform;
  std::string adSource;
  std::string adUnitName;
  std::string adFormat;
  double revenue = 0;
  std::string currency;

  void Send() const;
};

}  // namespace tavrin
