#pragma once

#include "engine/render/sprite.h"
#include "ui/kit/texts.h"
#include "ui/labels/currency_label.h"

namespace tavrin::kit {

/// The ribbon over a dialog or a section, in any tone but cream and grey. Part "Title".
Piece Banner(const Words& title, Tone tone = Tone::Blue, float width = 1040);
/// A small ribbon in red, yellow, green or purple: "Hard", "Best value".
Piece Tag(const Words& label, Tone tone = Tone::Red);
/// A count for the corner of a button; give it to `With`.
Piece CountBadge(const Words& count, bool green = false);
/// The same without a number.
Piece AlertDot();

/// An icon with a number beside it. Parts "Icon" and "Amount".
Piece Amount(Sprite icon, const Words& amount, float size = 64);
/// A large icon over its number, for a row in a `Well`. Parts "Icon" and "Amount".
Piece RewardTile(Sprite icon, const Words& amount, float size = 168);

Sprite IconOf(CurrencyLabelType type);
/// A pill with an icon on its left end, and a button called `plus` on its right if that is given. Parts "Icon" and
/// "Amount".
Piece Counter(Sprite icon, const Words& amount = "0", std::string plus = {});
/// A counter with a `PopupCurrencyLabel`, which the owner starts.
Piece CurrencyCounter(CurrencyLabelType type, IGameSetting<int>& amount, std::string plus = {});
/// A dark chip with a clock. Part "Amount".
Piece TimerChip(const Words& time = "");

/// Wide and empty, in green, yellow, blue, red or purple. Parts "Fill" (an `Image`) and "Label".
Piece ProgressMeter(Tone tone = Tone::Green, const Words& label = {});

enum class Tail { None, Left, Right, Up, Down };
/// Part "Tail" may be moved along its edge.
Piece SpeechBubble(const Piece& content, Tail tail = Tail::Left);

}  // namespace tavrin::kit
