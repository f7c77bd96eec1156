/*
 * Gives the loading scene's components static access to each other through a single instance. The
 * getters dereference both that instance and the stored pointer unchecked, so the manager must
 * exist, with the pointer filled, before a getter is called.
 */
#pragma once

#include "core/scenes/singleton.h"

namespace tavrin {
class Canvas;
}

namespace tavrin::LoadingScene {

class ContentDownloader;
class ErrorPopup;
class Logos;
class ProgressBar;
class SplashScreen;

/// How the loading scene's components find each other. A second one destroys itself.
class ReferenceManager final : public tavrin::ReferenceManager<ReferenceManager> {
 public:
  // Plain pointers that this class does not delete. A field left out stays null, and its getter
  // must then not be used.
  struct Config {
    Canvas* canvas = nullptr;
    Logos* logos = nullptr;
    ProgressBar* progressBar = nullptr;
    SplashScreen* splashScreen = nullptr;
    ContentDownloader* contentDownloader = nullptr;
    ErrorPopup* errorPopup = nullptr;
  };
  // DestroyNew keeps the first manager, so the getters go on answering with its components.
  explicit ReferenceManager(Config config)
      : tavrin::ReferenceManager<ReferenceManager>(DuplicateResolveMethod::DestroyNew), config(config) {}

  static Canvas& GetCanvas() { return *Instance()->config.canvas; }
  static Logos& GetLogos() { return *Instance()->config.logos; }
  static ProgressBar& GetProgressBar() { return *Instance()->config.progressBar; }
  static SplashScreen& GetSplashScreen() { return *Instance()->config.splashScreen; }
  static ContentDownloader& GetContentDownloader() { return *Instance()->config.contentDownloader; }
  static ErrorPopup& GetErrorPopup() { return *Instance()->config.errorPopup; }

 private:
  Config config;
};

}  // namespace tavrin::LoadingScene
