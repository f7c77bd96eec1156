/*
 * Builds the tiles that stand for themes and keeps them in step with two masks, one of owned
 * themes and one of new ones. A template builds the tile and its component; Init then binds that
 * component to a theme index and listens to the button, both masks and the theme signal. The index
 * picks the tile's flags, its selection test and its dot, so it has to be the theme's place in the
 * list of its kind. ResetObject takes the listeners off again and drops the dot.
 */
#include "menu/collectibles/theme_buttons.h"

#include "core/signals/interface_signals.h"
#include "engine/canvas/button.h"
#include "menu/dots/notification_dot_ids.h"
#include "state/themes/theme_manager.h"
#include "state/themes/theme_unlocks.h"
#include "ui/controls/toggle.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

/// Shows or hides a group over half a second; it takes touches only while it is shown.
void FadeGroup(CanvasGroup& group, bool shown) {
  // A fade still running from an earlier change would pull the alpha against the new one, so it is
  // stopped first.
  Tween::KillAll(group);
  Tween::Fade(group, shown ? 1.0f : 0.0f, 0.5f);
  // Touches switch at once and not at the end of the fade, so a lock that is still fading out no
  // longer covers the button.
  group.SetBlocksRaycasts(shown);
  group.SetInteractable(shown);
}

}  // namespace

void BaseThemeButton::Init(int themeIndex, Sprite previewSprite) {
  // Comes first because IsSelected, NotificationID and IsUnlocked, used below, read the index.
  index = themeIndex;
  config.previewImage->SetSprite(previewSprite);
  config.toggle->Init(IsSelected());
  dot.emplace(NotificationDotIDs::CollectionTab, NotificationID(), *config.notificationDotSprite);
  UpdateState();
  // The listeners added below hear later changes, so the present state of the mask is put on the
  // dot by hand. The dot has to exist by now, or this call would return early.
  NewThemeUnlocked(config.newUnlockedMask->GetValue());
  config.button->OnClick().AddListener(this, &BaseThemeButton::OnClick);
  config.unlockMask->OnChange.AddListener(this, &BaseThemeButton::UpdateState);
  config.newUnlockedMask->OnChange.AddListener(this, &BaseThemeButton::NewThemeUnlocked);
  // UpdateToggle is virtual, so on a pattern tile this signal also repaints the background.
  Signal::Get<ThemeChangedSignal>().AddListener(this, &BaseThemeButton::UpdateToggle);
}

void BaseThemeButton::ResetObject() {
  config.toggle->ResetObject();
  if (dot) dot->ResetObject();
  // With the dot gone, NewThemeUnlocked does nothing and MyTrigger returns null until the next
  // Init.
  dot.reset();
  config.button->OnClick().RemoveListeners(this);
  config.unlockMask->OnChange.RemoveListeners(this);
  config.newUnlockedMask->OnChange.RemoveListeners(this);
  Signal::RemoveListeners<ThemeChangedSignal>(this);
}

void BaseThemeButton::UpdateToggle() { config.toggle->ChangeToggle(IsSelected()); }

void BaseThemeButton::UpdateState() {
  const bool unlocked = IsUnlocked();
  // The two groups take opposite states, so the lock and the switch trade places in one crossfade.
  FadeGroup(*config.lockIconGroup, !unlocked);
  FadeGroup(*config.toggleGroup, unlocked);
  config.button->SetInteractable(unlocked);
}

bool BaseThemeButton::IsUnlocked() const {
  const BoolMask& mask = config.unlockMask->GetValue();
  // The index is -1 before Init, and the mask may be shorter than the theme list; both count as
  // locked. With a mask of 5 flags, index 5 gives false without a read past the end.
  return index >= 0 && index < mask.Count() && mask[index];
}

void BaseThemeButton::NewThemeUnlocked(const BoolMask& mask) {
  if (!dot || index >= mask.Count()) return;
  // A change to another theme's flag also runs this, so the tile looks at its own flag and not at
  // what changed.
  if (mask[index]) {
    dot->MyTrigger()->Trigger();
  } else {
    dot->MyTrigger()->ResetTrigger();
  }
}

void BaseThemeButton::ResetNotificationTrigger() {
  if (index >= config.newUnlockedMask->GetValue().Count() || !config.newUnlockedMask->GetValue()[index]) return;
  // The silent write does not run NewThemeUnlocked, so the dot has to be lowered by hand on the
  // next line.
  config.newUnlockedMask->SetSilently(index, false);
  if (dot) dot->MyTrigger()->ResetTrigger();
}

void ColorThemeButton::Init(int themeIndex, const ColorThemeConfig& theme) {
  // Kept as a pointer for OnClick, so the theme has to outlive its use by this tile.
  colorTheme = &theme;
  BaseThemeButton::Init(themeIndex, theme.GetPreviewSprite());
  GetObject().SetName(theme.name);
  const auto colors = theme.GetGameplayColors();
  const auto color = [&colors](ColorPallet slot) { return colors[static_cast<std::size_t>(slot)]; };
  Parts().previewImage->SetColor(color(ColorPallet::EmptyBlock));
  swatches.ground->SetColor(color(ColorPallet::Background));
  // Relies on four consecutive palette slots from Ribbon1Light on: i = 2 takes the slot two after
  // it. With fewer than four images the loop ends early, and images past the fourth keep their
  // colour.
  for (std::size_t i = 0; i < swatches.ribbons.size() && i < 4; ++i) {
    swatches.ribbons[i]->SetColor(color(static_cast<ColorPallet>(static_cast<int>(ColorPallet::Ribbon1Light) + i)));
  }
}

bool ColorThemeButton::IsSelected() const { return ThemeManager::ColorTheme().IsSelected(Index()); }

std::string ColorThemeButton::NotificationID() const {
  // The prefix keeps the two kinds apart: colour theme 3 gets "CT-3", pattern theme 3 gets "PT-3".
  return NotificationDotIDs::ThemeButton(fmt::format("CT-{}", Index()));
}

void ColorThemeButton::OnClick() {
  // A tap on the theme already worn selects nothing, but still clears its mark of being new.
  if (IsUnlocked() && !IsSelected()) ThemeManager::ColorTheme().Select(*colorTheme);
  ResetNotificationTrigger();
}

void PatternThemeButton::Init(int themeIndex, const PatternThemeConfig& theme) {
  patternTheme = &theme;
  BaseThemeButton::Init(themeIndex, theme.GetPreviewSprite());
  GetObject().SetName(theme.name);
  // The base Init sets the switch without calling UpdateToggle, so the first background colour is
  // painted here, once the index is known.
  PaintBackground();
}

bool PatternThemeButton::IsSelected() const { return ThemeManager::PatternTheme().IsSelected(Index()); }

std::string PatternThemeButton::NotificationID() const {
  return NotificationDotIDs::ThemeButton(fmt::format("PT-{}", Index()));
}

void PatternThemeButton::OnClick() {
  if (IsUnlocked() && !IsSelected()) ThemeManager::PatternTheme().Select(*patternTheme);
  ResetNotificationTrigger();
}

void PatternThemeButton::UpdateToggle() {
  BaseThemeButton::UpdateToggle();
  PaintBackground();
}

void PatternThemeButton::PaintBackground() const {
  background.backgroundColorSetter->AnimateColorPallet(IsSelected() ? background.selectedColor
                                                                    : background.unselectedColor);
}

namespace {

constexpr Vector2 kTileSize{300, 280};

struct TileParts {
  BaseThemeButton::Config config;
  Image* backdrop = nullptr;
};

/// The tile around a preview: the switch below it, the lock over it, and the dot on its corner.
TileParts BuildTile(Object& root, const Piece& preview, BoolMaskGameSetting& unlocked, BoolMaskGameSetting& fresh) {
  TileParts parts;
  // A reference into parts, so that the pointers the pieces store through Into end up in the
  // returned value.
  BaseThemeButton::Config& config = parts.config;
  config.unlockMask = &unlocked;
  config.newUnlockedMask = &fresh;
  const Piece lock =
      Layers(kTileSize, {Backdrop("ui/shape/round_rect", Color::Hex(0x3A2E45).WithAlpha(0.45f)).Stretched(),
                         Icon("ui/icon/lock", 110)})
          .Stretched()
          .Into(config.lockIconGroup);
  const Piece face =
      Layers(kTileSize, {Backdrop("ui/shape/round_rect").Stretched().Into(parts.backdrop),
                         Column({preview, SwitchPicture().Scaled(0.8f).Into(config.toggle).Into(config.toggleGroup)}, 6)
                             .Stretched({0, 14, 0, 18}),
                         lock, NotificationDot().Into(config.notificationDotSprite)});
  Tappable("Theme", face).Sound("ui/toggle_on").Into(config.button).BuildOn(root);
  // The preview is part of the caller's picture, so the caller has to fill this in before it makes
  // the button; Init dereferences it.
  config.previewImage = nullptr;
  return parts;
}

}  // namespace

Template<ColorThemeButton> ColorThemeButtonTemplate() {
  return {"ColorTheme", [](Object& root) -> ColorThemeButton& {
            ColorThemeButton::Swatches swatches;
            Image* preview = nullptr;
            Pieces ribbons;
            // Four circles match the cap of four in ColorThemeButton::Init, which colours them in
            // the order of this vector.
            for (int i = 0; i < 4; ++i) ribbons.push_back(Icon("ui/shape/circle", 40).Into(swatches.ribbons));
            const Piece picture =
                Layers({250, 150}, {Backdrop("ui/shape/round_rect_small").Stretched().Into(swatches.ground),
                                    Icon("ui/theme/swatch", 120).At(Anchor::Center, {0, 16}).Into(preview),
                                    Row(ribbons, 10).At(Anchor::Bottom, {0, 30})});
            ThemeUnlockSettings& masks = ThemeUnlocks();
            TileParts parts = BuildTile(root, picture, masks.colorThemeUnlocked, masks.newColorThemeUnlocked);
            // Read after BuildTile, which builds the picture; before that, preview is still null.
            parts.config.previewImage = preview;
            parts.backdrop->SetColor(Color::Hex(0xF6E8C8));
            return root.Add<ColorThemeButton>(parts.config, std::move(swatches));
          }};
}

Template<PatternThemeButton> PatternThemeButtonTemplate() {
  return {"PatternTheme", [](Object& root) -> PatternThemeButton& {
            Image* preview = nullptr;
            const Piece picture = Icon("ui/theme/sleepers", 150).Size(250, 150).Into(preview);
            ThemeUnlockSettings& masks = ThemeUnlocks();
            TileParts parts = BuildTile(root, picture, masks.patternThemeUnlocked, masks.newPatternThemeUnlocked);
            parts.config.previewImage = preview;
            auto& setter =
                parts.backdrop->GetObject().Add<SetUIColorFromPallet>(*parts.backdrop, ColorPallet::UI_LightestGrey);
            // The two background colours keep their defaults, gold when selected and lightest grey
            // otherwise, which is also the colour the setter starts with.
            return root.Add<PatternThemeButton>(parts.config, PatternThemeButton::Background{&setter});
          }};
}

Template<EmptyThemeCell> EmptyThemeCellTemplate() {
  return {"EmptyTheme", [](Object& root) -> EmptyThemeCell& {
            // Has the size of a theme tile, so it fills one cell of the same grid, but it carries
            // no button and no mask.
            Layers(kTileSize, {Backdrop("ui/shape/round_rect", Color::Hex(0x3A2E45).WithAlpha(0.12f)).Stretched(),
                               Icon("ui/glyph/question", 96).Tinted(Color::Hex(0xFFFFFF).WithAlpha(0.6f))})
                .BuildOn(root);
            return root.Add<EmptyThemeCell>();
          }};
}

}  // namespace tavrin
