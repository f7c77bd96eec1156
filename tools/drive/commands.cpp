/*
 * Turns one line of text into calls on the driver and a JSON answer. The first word picks a
 * handler from a table, and the handler takes its arguments from the rest of the line, left to
 * right, through a shared reader that throws when one is missing or malformed. The handler adds
 * its results to an answer that already says ok. An exception on the way replaces that answer with
 * one that holds the error text.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/popups/popup_screen.h"
#include "core/settings/setting_registry.h"
#include "drive/board_commands.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/run/application.h"
#include "engine/run/console.h"
#include "engine/scene/scenes.h"
#include "services/sdk/sdk.h"

namespace tavrin {
namespace {

using Answer = nlohmann::ordered_json;

// A day of waiting is 86400 seconds, which at 60 frames a second makes 5184000 frames to run.
constexpr double kLongestWait = 24 * 3600;
// The 365.0 makes the whole product a double: 3153600000 seconds would not fit in a 32-bit int.
constexpr double kLongestSkip = 100 * 365.0 * 24 * 3600;
constexpr double kFarthestPixel = 1e6;

/// The words of a line, taken from the left.
class Words final {
 public:
  // This keeps a view, not a copy, so the line must outlive the object and the words taken from
  // it.
  explicit Words(std::string_view line) : rest(line) {}

  // Rest trims and uses up the whole remainder, then what follows the word is put back. From
  // "press 10 20" it returns "press" and leaves " 10 20".
  std::string_view Word(std::string_view meaning) {
    const std::string_view text = Rest(meaning);
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    rest = text.substr(word.size());
    return word;
  }

  // The whole word must be a number: "5s" is refused because the parse stops before the end of the
  // word.
  double Number(std::string_view meaning, double min, double max) {
    const std::string_view word = Word(meaning);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The range test is negated as a whole so that it also refuses "nan", for which both
    // comparisons are false.
    if (error != std::errc() || end != word.data() + word.size() || !(number >= min && number <= max)) {
      throw std::invalid_argument(fmt::format("{} must be a number from {} to {}, not {}", meaning, min, max, word));
    }
    return number;
  }

  /// These two must be the last thing on the line.
  double LastNumber(std::string_view meaning, double min, double max) {
    const double number = Number(meaning, min, max);
    // Stray text throws here, before the caller has acted on the number.
    End();
    return number;
  }
  Vector2 Point() {
    // X is read in a statement of its own because the order in which function arguments are
    // evaluated is not fixed.
    const double x = Number("X", -kFarthestPixel, kFarthestPixel);
    return Vector2(x, LastNumber("Y", -kFarthestPixel, kFarthestPixel));
  }

  // Takes all that is left, without the blanks at its ends but with those inside, so names and
  // texts may hold spaces. Throws if nothing but blanks is left.
  std::string_view Rest(std::string_view meaning) {
    const std::size_t first = rest.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) throw std::invalid_argument(fmt::format("{} is missing", meaning));
    // For " a b " the first non-blank is at 1 and the last at 3, which gives 3 characters.
    const std::string_view text = rest.substr(first, rest.find_last_not_of(kBlanks) + 1 - first);
    rest = {};
    return text;
  }

  void End() {
    if (rest.find_first_not_of(kBlanks) == std::string_view::npos) return;
    // Rest cannot find the text missing here, since the line above has just seen a character that
    // is not blank.
    throw std::invalid_argument(fmt::format("unexpected {}", Rest("")));
  }

 private:
  // The carriage return counts as a blank so that lines ending in CR LF work too.
  static constexpr std::string_view kBlanks = " \t\r";
  std::string_view rest;
};

void Focus(Driver& driver, Words& words, Answer&) {
  const std::string_view state = words.Rest("on or off");
  if (state != "on" && state != "off") throw std::invalid_argument(fmt::format("expected on or off, not {}", state));
  driver.SetFocus(state == "on");
}

void Service(Driver&, Words& words, Answer&) {
  static constexpr std::string_view kConditions[] = {"normal", "slow", "fail", "offline"};
  const std::string_view name = words.Word("NAME");
  const std::string_view word = words.Rest("CONDITION");
  const auto* condition = std::ranges::find(kConditions, word);
  if (condition == std::end(kConditions)) {
    throw std::invalid_argument(fmt::format("expected normal, slow, fail or offline, not {}", word));
  }
  // The position in kConditions becomes the enum value, so the two must keep the same order.
  Sdk().SetCondition(name, static_cast<ServiceCondition>(condition - kConditions));
}

void Release(Driver& driver, Words& words, Answer&) {
  // Extra words are refused before the finger is lifted.
  words.End();
  driver.Release();
}

void Get(Driver&, Words& words, Answer& answer) { answer["value"] = SettingRegistry::Get(words.Rest("NAME")); }

void Set(Driver&, Words& words, Answer& answer) {
  const std::string_view name = words.Word("NAME");
  SettingRegistry::Set(name, JsonField::Parse(words.Rest("JSON"), std::string(name)).Raw());
  // The value is read back from the registry, so the answer shows what it now holds, not the text
  // that was sent.
  answer["value"] = SettingRegistry::Get(name);
}

void Click(Driver& driver, Words& words, Answer&) {
  const std::string_view name = words.Rest("BUTTON");
  const auto buttons = driver.Buttons();
  // The name must match exactly. The buttons come back to front, so of several with one name the
  // hindmost is clicked.
  const auto button = std::ranges::find(buttons, name, &Driver::ButtonPlace::name);
  if (button == buttons.end()) throw std::invalid_argument(fmt::format("no button {} can be clicked now", name));
  // Press and Release run a frame each, so a click takes two. Press throws if the finger is
  // already down.
  driver.Press(Vector2(button->point));
  driver.Release();
}

void PressKey(Driver& driver, Words& words, Answer&) {
  static constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"escape", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace}};
  const std::string_view name = words.Rest("KEY");
  const auto* key = std::ranges::find(kKeys, name, &std::pair<std::string_view, Key>::first);
  if (key == std::end(kKeys))
    throw std::invalid_argument(fmt::format("expected escape, enter or backspace, not {}", name));
  // The key is queued first so that the frame run next can take it.
  Input::Queue(key->second);
  driver.Frame();
}

void Type(Driver& driver, Words& words, Answer&) {
  // The text and the Enter key go into the queue in this order before a single frame runs.
  Input::Queue(TextEvent{std::string(words.Rest("TEXT"))});
  Input::Queue(Key::Enter);
  driver.Frame();
}

void State(Driver& driver, Words& words, Answer& answer) {
  words.End();
  answer["scenes"] = Scenes::LoadedNames();
  answer["gameState"] = ToString(driver.CurrentGameState());
  answer["popups"] = Answer::array();
  for (const PopupScreen popup : ActivePopups()) answer["popups"].push_back(static_cast<int>(popup));
  answer["buttons"] = Answer::array();
  for (const auto& [name, point] : driver.Buttons()) {
    answer["buttons"].push_back({{"name", name}, {"x", point.x}, {"y", point.y}});
  }
  answer["texts"] = CanvasSystem::VisibleTexts();
  // This is null when no level is running.
  answer["board"] = DescribeBoard(driver);
  answer["errors"] = Console::Errors();
}

void Quit(Driver&, Words& words, Answer&) {
  words.End();
  // This is a request: the command still returns its answer, and the loop that reads lines stops
  // afterwards.
  Application::Quit();
}

struct Command {
  std::string_view name;
  // A plain function pointer is enough for the lambdas in the table because they capture nothing.
  void (*run)(Driver&, Words&, Answer&);
};

constexpr Command kCommands[] = {
    {"wait", [](Driver& driver, Words& words, Answer&) { driver.Wait(words.LastNumber("SECONDS", 0, kLongestWait)); }},
    {"skip", [](Driver& driver, Words& words,
                Answer&) { driver.Skip(words.LastNumber("SECONDS", -kLongestSkip, kLongestSkip)); }},
    {"press", [](Driver& driver, Words& words, Answer&) { driver.Press(words.Point()); }},
    {"move", [](Driver& driver, Words& words, Answer&) { driver.Move(words.Point()); }},
    {"release", Release},
    {"click", Click},
    {"type", Type},
    {"key", PressKey},
    {"focus", Focus},
    {"service", Service},
    {"get", Get},
    {"set", Set},
    {"level", [](Driver& driver, Words& words, Answer&) { StartLevelFromJson(driver, words.Rest("JSON")); }},
    {"shot", [](Driver& driver, Words& words, Answer&) { driver.Capture().SavePng(words.Rest("FILE")); }},
    {"state", State},
    {"quit", Quit},
};

}  // namespace

Answer Execute(Driver& driver, std::string_view line) {
  try {
    Words words(line);
    const std::string_view name = words.Word("the command");
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("there is no command {}", name));
    Answer answer = {{"ok", true}};
    command->run(driver, words, answer);
    return answer;
  } catch (const std::exception& error) {
    // Fields that the handler had already filled in are dropped, but what it did to the game
    // stays.
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace tavrin
