/*
 * Turns a tone into the word used in sprite ids and into text styles, and plays the sounds of the
 * interface. The styles build on one another: `BodyStyle` sets size, colour and the limit for
 * shrinking, `HeadingStyle` adds weight, and `RimmedStyle` adds outline and shadow.
 */
#include "ui/kit/style.h"

#include <array>

#include "core/audio/sounds.h"
#include "engine/run/run.h"

namespace tavrin::kit {
namespace {

struct ToneLook {
  std::string_view name;
  std::uint32_t rim;
};

// The rows must stand in the order of `Tone`, whose value is the index. Cream needs no rim, since
// `LabelStyle` gives it plain ink.
constexpr std::array<ToneLook, 8> kTones{{{"green", 0x1E6533},
                                          {"blue", 0x175F94},
                                          {"orange", 0x96500A},
                                          {"red", 0x7F2414},
                                          {"purple", 0x38236F},
                                          {"yellow", 0x9C6505},
                                          {"cream", 0},
                                          {"grey", 0x6F6479}}};

const ToneLook& LookOf(Tone tone) { return kTones.at(static_cast<std::size_t>(tone)); }

TextStyle RimmedStyle(float size, Color rim) {
  TextStyle style = HeadingStyle(size, Color::White());
  // A size of 64 gets an outline of 4; a size of 40 would get 2.5 and is raised to 3.
  style.outlineWidth = std::max(3.0f, size / 16);
  style.outlineColor = style.shadowColor = rim;
  style.shadowOffset = {0, -style.outlineWidth};
  return style;
}

struct Speaker {
  Handle<AudioSource> source;
};

}  // namespace

std::string_view ToneName(Tone tone) { return LookOf(tone).name; }

TextStyle BodyStyle(float size, Color color) {
  // At size 50 text may shrink to 36 / 50 = 0.72. Text already below 36 gets 1 and does not
  // shrink.
  return {.size = size, .color = color, .minScale = std::min(1.0f, kSmallestText / size)};
}

TextStyle HeadingStyle(float size, Color color) {
  TextStyle style = BodyStyle(size, color);
  style.font = Font::ExtraBold;
  style.lineHeight = 1.1f;
  return style;
}

TextStyle LabelStyle(float size, Tone tone) {
  TextStyle style = tone == Tone::Cream ? HeadingStyle(size) : RimmedStyle(size, Color::Hex(LookOf(tone).rim));
  style.wrap = false;
  return style;
}

TextStyle HeadlineStyle(float size) { return RimmedStyle(size, kInk); }

void PlayUiSound(std::string_view clip) {
  if (clip.empty()) return;
  Handle<AudioSource>& source = PerRun<Speaker>().source;
  // The source is made at the first sound and then reused. It sits on an object of its own, so a
  // closing dialog does not cut the sound off.
  if (!source) source = AddUiSound(Object::Create("Interface sounds"), std::string(clip));
  source->PlayOneShot(clip);
}

}  // namespace tavrin::kit
