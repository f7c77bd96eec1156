#include "app/loading/error_popup.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text_label.h"
#include "engine/run/application.h"

namespace tavrin::LoadingScene {

void ErrorPopup::Init() {
  config.exitButton->OnClick().AddListener(this, &ErrorPopup::ClickedExit);
  config.retryButton->OnClick().AddListener(this, &ErrorPopup::ClickedRetry);
  config.updateGameButton->OnClick().AddListener(this, &ErrorPopup::ClickedUpdateGame);
}

void ErrorPopup::Show_InternetError(std::function<void()> clickedRetryCallback) {
  Show(*config.internetError);
  clickedRetry = std::move(clickedRetryCallback);
}

void ErrorPopup::Show_UpdateGame() { Show(*config.updateGame); }

void ErrorPopup::Show(const Object& panel) {
  config.animator->SetBool(AnimatorConstants::Shown, true);
  for (Object* each : {config.internetError, config.updateGame}) each->SetActive(each == &panel);
}

void ErrorPopup::Hide() { config.animator->SetBool(AnimatorConstants::Shown, false); }

void ErrorPopup::ClickedRetry() {
  Hide();
  if (clickedRetry) clickedRetry();
}

void ErrorPopup::ClickedExit() { Application::Quit(); }

void ErrorPopup::ClickedUpdateGame() {
  Hide();
  Application::OpenUrl("market://details?id=" + std::string(Application::kIdentifier));
}

namespace {

TextStyle Lettering(float size, Color edge) {
  return {.font = Font::ExtraBold,
          .size = size,
          .outlineWidth = 4,
          .outlineColor = edge,
          .shadowOffset = {0, -4},
          .shadowColor = edge};
}

Object& AddPanel(Object& parent, std::string name, std::string_view title, Sprite picture, std::string_view text) {
  Object& panel = AddRect(parent, std::move(name), Placement::Centered({880, 1100})).GetObject();
  AddImage(panel, "ui/panel", Placement::Stretch());
  Object& banner = AddImage(panel, "ui/banner/red", Placement::At(Anchor::Top, {0, -30}, {1040, 188})).GetObject();
  AddText(banner, title, Lettering(80, Color::Hex(0x7F2414)), Placement::Centered({760, 110}, {0, 20}));
  AddPicture(panel, picture, {0, 200});
  AddText(panel, text, {.size = 48, .color = Color::Hex(0x3A2E45)}, Placement::Centered({720, 220}, {0, -130}));
  return panel;
}

Button& AddPanelButton(Object& panel, std::string name, std::string_view label, Sprite face, Color edge, float x,
                       float width) {
  Object& root = AddRect(panel, std::move(name), Placement::At(Anchor::Bottom, {x, 180}, {width, 168})).GetObject();
  Object& body = AddImage(root, face, Placement::Stretch()).GetObject();
  AddText(body, label, Lettering(68, edge), Placement::Stretch({30, 20, 30, 44}));
  return root.Add<Button>();
}

}  // namespace

ErrorPopup& AddErrorPopup(Object& canvas) {
  constexpr Color kGreenEdge = Color::Hex(0x1E6533);
  Object& root = AddRect(canvas, "ErrorPopup", Placement::Stretch()).GetObject();
  Object& content = AddRect(root, "Content", Placement::Stretch()).SetCatchesTouches().GetObject();
  auto& group = content.Add<CanvasGroup>();
  AddImage(content, "ui/dimmer", Placement::Stretch());
  Object& panels = AddRect(content, "Panels", Placement::Stretch()).GetObject();

  Object& internetError = AddPanel(panels, "InternetError", "Trouble on the line", "loading/no_connection",
                                   "The game's data could not be loaded. Check your connection and try again.");
  Button& exit = AddPanelButton(internetError, "Exit", "Exit", "ui/button/blue", Color::Hex(0x175F94), -230, 260);
  Button& retry = AddPanelButton(internetError, "Retry", "Retry", "ui/button/green", kGreenEdge, 145, 430);
  Object& updateGame = AddPanel(panels, "UpdateGame", "Update needed", "loading/update",
                                "This version has reached the end of the line. Update the game to travel on.");
  Button& update = AddPanelButton(updateGame, "Update", "Update", "ui/button/green", kGreenEdge, 0, 520);

  AudioSource& sound = AddUiSound(root, "ui/error");
  auto& animator = root.Add<Animator>(AnimatorController().Switch(
      AnimatorConstants::Shown,
      {.off = Clip().Active(content, false),
       .turnOn = Clip()
                     .Alpha(group, {{0, 0}, {0.15f, 1}})
                     .Scale(panels, {{0, 0.7f}, {0.25f, 1, Ease::OutBack}})
                     .At(0, [&sound] { sound.Play(); }),
       .turnOff = Clip().Alpha(group, {{0, 1}, {0.15f, 0}}).Scale(panels, {{0, 1}, {0.15f, 0.8f, Ease::InQuad}})}));
  return root.Add<ErrorPopup>({&animator, &internetError, &updateGame, &retry, &exit, &update});
}

}  // namespace tavrin::LoadingScene
