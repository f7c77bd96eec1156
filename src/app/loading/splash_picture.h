#pragma once

#include "engine/animation/clip.h"

namespace tavrin::LoadingScene {

/// The movements of the splash's picture: the title over a viaduct, with Pelko's train on it.
struct SplashPicture {
  /// Loops that play all the time, each on a layer of its own.
  std::vector<Clip> ambience;
  /// The land rises, the title drops and the train pulls in.
  Clip arrive;
  /// A loop: the engine shudders.
  Clip warmUp;
  /// The engine and its wagons hop, one after the other.
  Clip ready;
  /// The train leaves to the right.
  Clip depart;
};

/// Draws it on `sheet`, which fills the canvas.
SplashPicture AddSplashPicture(Object& sheet);

}  // namespace tavrin::LoadingScene
