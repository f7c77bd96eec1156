#include "engine/run/application.h"

#include <algorithm>

#include "engine/run/run.h"

namespace tavrin {

std::string_view Application::Version() { return TAVRIN_VERSION; }

const std::filesystem::path& Application::DataFolder() { return Run::Current().GetOptions().dataFolder; }

void Application::Quit() { PerRun<Application>().quitRequested = true; }

bool Application::IsQuitRequested() { return PerRun<Application>().quitRequested; }

int Application::TargetFrameRate() { return PerRun<Application>().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  PerRun<Application>().targetFrameRate = std::max(1, framesPerSecond);
}

void Application::OpenUrl(const std::string& url) {
  if (!url.empty()) UrlOpened().Dispatch(url);
}

Event<std::string>& Application::UrlOpened() { return PerRun<Application>().urlOpened; }

}  // namespace tavrin
