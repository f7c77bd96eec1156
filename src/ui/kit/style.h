#pragma once

#include <string_view>

#include "engine/text/text_style.h"

namespace tavrin::kit {

/// The colours in which buttons, banners, tags and bars are drawn. Not every one of them comes in every tone.
enum class Tone { Green, Blue, Orange, Red, Purple, Yellow, Cream, Grey };

/// As in the ids of the sprites.
std::string_view ToneName(Tone tone);

inline constexpr Color kInk = Color::Hex(0x3A2E45);
inline constexpr Color kQuietInk = Color::Hex(0x7C7189);
/// Quiet, yet dark enough to read on the darker face of a tab that is not chosen.
inline constexpr Color kOffTabInk = Color::Hex(0x5A4C66);

/// No text shrinks below this, and nothing that is touched is smaller than that.
inline constexpr float kSmallestText = 36;
inline constexpr float kSmallestTarget = 112;

/// For sentences on cream.
TextStyle BodyStyle(float size = 50, Color color = kInk);
/// For headings and numbers on cream.
TextStyle HeadingStyle(float size = 64, Color color = kInk);
/// One line on a surface of that tone: white with a dark rim, or ink on cream.
TextStyle LabelStyle(float size, Tone tone);
/// White with an ink rim, for text on the dimmer, the board or the town.
TextStyle HeadlineStyle(float size = 72);

/// Plays a sound of the interface to its end, whatever becomes of the object that asked for it.
void PlayUiSound(std::string_view clip);

}  // namespace tavrin::kit
