/*
 * Holds what the game and its host tell each other in one Application for each run, so all but the
 * version need a current run. A quit and a frame rate are only noted here for others to read,
 * while links go on to the opener that was set.
 */
#include "engine/run/application.h"

#include <algorithm>

#include "engine/run/console.h"
#include "engine/run/run.h"

namespace tavrin {

std::string_view Application::Version() { return TAVRIN_VERSION; }

const std::filesystem::path& Application::DataFolder() { return Run::Current().GetOptions().dataFolder; }

const Folder& Application::Data() {
  // Made at the first call and then kept, so the warning callback is set once.
  std::optional<Folder>& data = PerRun<Application>().data;
  if (!data) {
    data.emplace(DataFolder());
    data->TellWith([](const std::string& text) { Console::Warning(text); });
  }
  return *data;
}

void Application::Quit() { PerRun<Application>().quitRequested = true; }

bool Application::IsQuitRequested() { return PerRun<Application>().quitRequested; }

int Application::TargetFrameRate() { return PerRun<Application>().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  PerRun<Application>().targetFrameRate = std::max(1, framesPerSecond);
}

Task<bool> Application::OpenUrl(std::string url) {
  if (url.empty()) co_return false;
  // Listeners hear of the address even without an opener, and before it is moved from.
  UrlOpened().Dispatch(url);
  // Copied, since the host may change it meanwhile.
  const LinkOpener opener = PerRun<Application>().linkOpener;
  co_return opener ? co_await opener(std::move(url)) : false;
}

void Application::SetLinkOpener(LinkOpener opener) { PerRun<Application>().linkOpener = std::move(opener); }

Event<std::string>& Application::UrlOpened() { return PerRun<Application>().urlOpened; }

}  // namespace tavrin
