#pragma once

namespace tavrin {

/// How the picture that a frame drew is still there for the next frame to draw over, decided in one place.
class KeptPicture final {
 public:
  enum class Way {
    /// Every frame is drawn whole.
    None,
    /// The window is never shown, and so never swapped, and its framebuffer keeps what was drawn on it.
    Unshown,
    /// The driver answered that showing the window leaves its colour buffer as it was.
    ByDriver,
    /// On a target texture of the window's own, copied onto the screen once a frame.
    OnCanvas,
  };

  /// `wanted` is false where keeping is switched off, `preserved` what the driver answered, `targets` whether the
  /// renderer can draw into textures.
  static Way Decide(bool wanted, bool offscreen, bool preserved, bool targets);

  /// Asks the driver to leave the colour buffer of the current GL context's window as it was when it is shown, and
  /// reads back what the driver then promises. False where the window is not drawn through EGL, where the driver
  /// refuses, or where it answers anything else: no answer is taken for a yes.
  static bool AskDriverToPreserve();
};

}  // namespace tavrin
