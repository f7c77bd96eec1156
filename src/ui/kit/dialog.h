#pragma once

#include "core/settings/game_setting.h"
#include "engine/audio/audio_source.h"
#include "ui/kit/faces.h"
#include "ui/kit/texts.h"
#include "ui/popups/popup_base.h"

namespace tavrin::kit {

/// A popup that is built but for its animator: its objects, and the clips that it may still add to.
struct PopupView {
  /// The standard controller, with `show` and `hide` as they are now. Add the popup's own layers to it.
  AnimatorController Controller() const;
  /// Adds the animator and the shake, and gives what a `PopupBase` is made from. Call one of the two, once.
  PopupParts Parts(PopupScreen id) const { return Parts(id, Controller()); }
  PopupParts Parts(PopupScreen id, AnimatorController controller) const;

  Object* root = nullptr;
  /// Fills the screen, over the dimmer. All that is declared lies in it.
  Object* frame = nullptr;
  /// "Quick" skips these, events and all. The popup keeps the last pose of `show`.
  Clip show;
  Clip hide;

  // These are null unless they were asked for.

  Image* dimmer = nullptr;
  /// Takes every tap that no other button does.
  Button* anywhere = nullptr;
  /// It is silent: a popup plays `closeSound` when it closes.
  Button* close = nullptr;
  AudioSource* closeSound = nullptr;
  /// Give `Repaint` or `SetTone` this to change the banner's colour.
  Paint* banner = nullptr;
  /// For `SetKey`; `title->Label()` takes a plain text.
  LocalizedText* title = nullptr;
  /// The same object, if the title has a placeholder.
  LocalizedFormatText* formatTitle = nullptr;
};

struct DialogConfig {
  /// Without one there is no banner.
  Words title;
  Tone tone = Tone::Blue;
  /// A picture that rises from behind the banner. It needs a height of its own.
  Piece hero;
  /// Rays, sparkles and confetti.
  bool festive = false;
  /// A button called "Close" on the top right corner.
  bool closable = false;
  Piece body;
  /// Under the panel, on the dimmer: an offer, or "Tap to continue".
  Piece footer;
  /// At the top of the screen: the counters of what the dialog spends.
  Piece wallet;
  /// The name of a button that covers the screen.
  std::string tapAnywhere;
  std::string sound = "ui/popup_open";
  /// The body gets 160 less.
  float width = 880;
};

/// Fills `root` with a dimmer and a panel that springs up, and that shrinks where the screen is too short for it.
PopupView Dialog(Object& root, const DialogConfig& config);

/// True while a dialog with counters of its own is showing, from its opening until it begins to close. What the screen
/// behind shows in that place steps aside meanwhile, so that the two do not lie one over the other.
BoolGameSetting& DialogWalletShown();

/// True while a popup in which Pelko speaks without dimming the screen is showing, in the same way. Wherever else he
/// stands, he keeps out of sight meanwhile, so that he is never on the screen twice.
BoolGameSetting& DialogPelkoShown();
/// Makes `figure`, Pelko in the popup of `popup`, count into `DialogPelkoShown`.
void CountAsPelko(Object& figure, Object& popup);

struct OverlayConfig {
  /// Each lies in the middle of the screen or where it places itself.
  Pieces content;
  /// The strength of the dimmer, from 0 to 1.
  float dim = 1;
  /// Whether it keeps touches from what lies below.
  bool blocks = true;
  /// The name of a button that covers the screen.
  std::string tapAnywhere;
  std::string sound;
  /// Seconds.
  float fade = 0.2f;
};

/// Fills `root` with a popup that has no panel and only fades: a notice, a lesson, a cover.
PopupView Overlay(Object& root, const OverlayConfig& config);

}  // namespace tavrin::kit
