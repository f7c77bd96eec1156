#pragma once

#include "ui/kit/faces.h"
#include "ui/kit/texts.h"

// Each of these has a `Button` on the object called `name`. Change its colour with `Toned` and its click with `Sound`.

namespace tavrin::kit {

/// Green: the one thing that a screen hopes for. Part "Label".
Piece PrimaryButton(std::string name, const Words& label, Sprite icon = {});
/// Blue, and smaller. Part "Label".
Piece SecondaryButton(std::string name, const Words& label, Sprite icon = {});
/// For the rows of a list. Part "Label".
Piece SmallButton(std::string name, const Words& label, Sprite icon = {});
/// Green: an optional label, the currency and the price. For real money give no currency. Parts "Label" and "Price".
Piece PriceButton(std::string name, const Words& label = {}, Sprite currency = "ui/icon/coin", const Words& price = "");
/// Blue, with the sign of an advertisement. Part "Label".
Piece WatchAdButton(std::string name, const Words& label);
/// Bare quiet words, for the way out that is not encouraged.
Piece LinkButton(std::string name, const Words& label);

/// A blue square with a glyph or an icon. Part "Icon".
Piece IconButton(std::string name, Sprite icon, float size = 136);
/// The same, round: in blue, green, orange or cream.
Piece RoundButton(std::string name, Sprite icon);
Piece CloseButton(std::string name = "Close");

/// Any content on a button of that tone and size. Texts and glyphs in it follow the tone.
Piece ToneButton(std::string name, Tone tone, Vector2 size, const Piece& content);
/// Makes any piece a button, which keeps the piece's look and size.
Piece Tappable(std::string name, const Piece& face);

}  // namespace tavrin::kit
