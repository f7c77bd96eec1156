/*
 * Waits until the cloud is reported ready, fetches and activates the remote values, and then tells
 * the listeners. The typed getters all read through GetString, and the parsing ones share one
 * template that falls back to the default.
 */
#include "services/remote_config/remote_config_service.h"

#include "core/data/json_field.h"
#include "core/log/debug_log.h"
#include "services/sdk/sdk.h"

namespace tavrin {

namespace {

constexpr float kPollSeconds = 0.05f;

Task<> Ask(void (RemoteValues::*request)(RemoteValues::Done)) {
  // The callback holds its own copy of the source, because the answer may come after this function
  // has returned.
  const TaskSource<> source;
  (Sdk().remoteValues.*request)([source](std::exception_ptr error) { source.SetError(error); });
  return source.GetTask();
}

}  // namespace

CloudRemoteConfigService::CloudRemoteConfigService(const BoolGameSetting& cloudInitValue)
    : cloudInitValue(cloudInitValue) {
  FetchAndActivate();
}

Task<> CloudRemoteConfigService::FetchAndActivate() {
  while (!cloudInitValue.GetValue()) co_await WaitRealSeconds(kPollSeconds);
  try {
    co_await Ask(&RemoteValues::Fetch);
    co_await Ask(&RemoteValues::Activate);
  } catch (const std::exception& error) {
    Logs().RemoteConfig.Exception(fmt::format("[Cloud error]:: {})", error.what()));
    co_return;
  }
  // Set before the event, since the listeners read through GetString, which finds no text while
  // this is false.
  isReady = true;
  OnDataFetched.Dispatch();
}

template <class T>
T CloudRemoteConfigService::Get(const std::string& key, T defaultValue) const {
  try {
    // A missing value comes as an empty text, which is not valid JSON, so it ends in the default
    // just as a value of the wrong kind does.
    return JsonField::Parse(GetString(key, ""), key).As<T>();
  } catch (const DataError&) {
    return defaultValue;
  }
}

std::string CloudRemoteConfigService::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::string text = isReady ? Sdk().remoteValues.Text(key) : "";
  return text.empty() ? defaultValue : text;
}

int CloudRemoteConfigService::GetInt(const std::string& key, int defaultValue) const {
  return static_cast<int>(GetLong(key, defaultValue));
}

std::int64_t CloudRemoteConfigService::GetLong(const std::string& key, std::int64_t defaultValue) const {
  return Get(key, defaultValue);
}

double CloudRemoteConfigService::GetDouble(const std::string& key, double defaultValue) const {
  return Get(key, defaultValue);
}

float CloudRemoteConfigService::GetFloat(const std::string& key, float defaultValue) const {
  return Get(key, defaultValue);
}

bool CloudRemoteConfigService::GetBool(const std::string& key, bool defaultValue) const {
  return Get(key, defaultValue);
}

}  // namespace tavrin
