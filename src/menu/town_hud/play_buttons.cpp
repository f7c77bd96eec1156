/*
 * Runs the two buttons that share the play slot: one is active while the player has hearts, the
 * other while there are none. `HeartGatedButton` listens for taps, game states and heart changes,
 * and hands the result to the `Refresh` of the derived class. `PlayButton` also follows the menu
 * screen and the pack index, so that its number and difficulty stay current.
 */
#include "menu/town_hud/play_buttons.h"

#include <array>

#include "core/signals/application_signals.h"
#include "core/signals/wallet_signals.h"
#include "menu/popups/start_pack/difficulty_look.h"
#include "menu/town_hud/hud_settings.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_pack_manager.h"
#include "state/progress/progress_settings.h"
#include "state/wallet/hearts_manager.h"
#include "ui/illustrations/transition_picture.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

/// A little beyond the play button's slot on each side, so that a sparkle may peek out anywhere around it.
constexpr Vector2 kSparkleArea{700, 210};

}  // namespace

void HeartGatedButton::Init() {
  button.OnClick().AddListener(this, &HeartGatedButton::Clicked);
  Signal::Get<GameStateSignal>().AddListener(this, &HeartGatedButton::GameStateChanged);
  Signal::Get<HeartValueChangedSignal>().AddListener(this, &HeartGatedButton::HeartValueChanged);
  // `Refresh` may switch this very object off. The listeners stay registered until `ResetObject`,
  // which is how an inactive button can bring itself back.
  Refresh(HeartsManager::Hearts() > 0);
}

void HeartGatedButton::ResetObject() {
  button.OnClick().RemoveListeners(this);
  Signal::RemoveListeners<GameStateSignal, HeartValueChangedSignal>(this);
}

void HeartGatedButton::GameStateChanged(GameState state) {
  // Changes during a level are not stored: the hearts are read again on the return to the menu.
  if (state == GameState::InMenu) Refresh(HeartsManager::Hearts() > 0);
}

void HeartGatedButton::HeartValueChanged() { GameStateChanged(GameStateManager::CurrentState()); }

void PlayButton::Init() {
  TownHud().playButton.SetValue(GetObject());
  HeartGatedButton::Init();
  Signal::Get<MenuScreenSignal>().AddListener(this, &PlayButton::GameScreenChanged);
  // A new pack index takes the same path as a change of state, so it has no effect on the button
  // during a level. The lambda is registered under `this`, and `RemoveListeners(this)` takes it
  // off again.
  Progress().packIndex.OnChange.AddListener(this, [this] { GameStateChanged(GameStateManager::CurrentState()); });
}

void PlayButton::ResetObject() {
  HeartGatedButton::ResetObject();
  Signal::RemoveListeners<MenuScreenSignal>(this);
  Progress().packIndex.OnChange.RemoveListeners(this);
}

void PlayButton::Clicked() { Show(PopupScreen::StartLevelPack); }

void PlayButton::UpdateLevelLabel() {
  // The index counts from zero, so index 0 is shown as 1.
  const int number = LevelPackManager::GetLatestLevelPackInfo().packIndex + 1;
  for (LocalizedFormatText* label : config.levelNumber) label->SetArgs({number});
}

void PlayButton::UpdateVisuals() {
  const PackDifficulty difficulty = LevelPackManager::GetLatestLevelPackInfo().packDifficulty;
  // The last difficulty is not remembered, so every visual goes off before one comes on. The enum
  // value is the index, and `at` throws if the list has no entry for it.
  for (Object* visual : config.difficultyVisuals) visual->SetActive(false);
  config.difficultyVisuals.at(static_cast<std::size_t>(difficulty))->SetActive(true);
  config.paint->SetTone(ButtonToneOf(difficulty));
}

void PlayButton::GameScreenChanged(MenuScreen, MenuScreen to) {
  if (to != MenuScreen::GameWorld) return;
  UpdateVisuals();
  UpdateLevelLabel();
}

void PlayButton::Refresh(bool hasHearts) {
  GetObject().SetActive(hasHearts);
  // An inactive button keeps its old look, and the next refresh with hearts brings it up to date.
  if (!hasHearts) return;
  UpdateVisuals();
  UpdateLevelLabel();
  // Its popup's play goes behind the level's cover, whose train would otherwise come in while the cover slides in.
  PreloadTransitionPicture();
}

void NoHeartsButton::Clicked() { Show(PopupScreen::OutOfHearts); }

PlayButton& AddPlayButton(Object& parent) {
  PlayButton::Config config;
  const Piece button = PrimaryButton("Play", Keys::MainMenu_Gameplay_Mission).Stretched();
  // The sparkles of a normal pack lie under the button and twinkle out around its edge, clear of its words.
  std::array<Object*, kPackDifficulties.size()> visuals{};
  // The order in this list is the order of the layers: the sparkles come before the button, and
  // the tags pushed below come after it and lie on top.
  Pieces parts{Sparkles(kSparkleArea).Hidden().Into(visuals[static_cast<std::size_t>(PackDifficulty::Normal)]),
               button.Into(config.button).Into(config.paint).Into(config.levelNumber)};
  for (const PackDifficulty difficulty : kPackDifficulties) {
    // Normal has no tag, and its place in `visuals` already belongs to the sparkles.
    if (difficulty == PackDifficulty::Normal) continue;
    const Piece tag = DifficultyTag(difficulty).At(Anchor::Top, {0, 12});
    parts.push_back(tag.Hidden().Into(visuals[static_cast<std::size_t>(difficulty)]));
  }
  Object& object = Layers({}, parts).Named("PlayButton").Stretched().Animated(Pulse).AddTo(parent);
  // The pointers given to `Into` are filled as `AddTo` builds the objects, so they can be copied
  // only after it.
  config.difficultyVisuals.assign(visuals.begin(), visuals.end());
  return object.Add<PlayButton>(std::move(config));
}

NoHeartsButton& AddNoHeartsButton(Object& parent) {
  // Starts hidden, so that the two buttons do not lie over each other before the first `Refresh`.
  Object& object = PrimaryButton("NoHearts", Keys::Popup_OutOfHearts_OutOfHearts, "ui/icon/heart_empty")
                       .Toned(Tone::Blue)
                       .Stretched()
                       .Hidden()
                       .AddTo(parent);
  return object.Add<NoHeartsButton>(object.Get<Button>());
}

}  // namespace tavrin
