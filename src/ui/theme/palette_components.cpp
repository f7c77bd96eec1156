/*
 * Keeps cameras, particles, sprites, trails and UI graphics in step with the theme. A follower
 * listens to the theme signals while it is enabled. Its colour then either jumps through
 * ApplyTheme or fades through OnThemeChanged, and both end in Write, which picks the Paint
 * overload for the target.
 */
#include "ui/theme/palette_components.h"

#include "core/animation/animation_settings.h"
#include "core/geometry/color_extensions.h"
#include "core/signals/interface_signals.h"
#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace tavrin {
namespace {

Color ColorIn(const Camera& camera) { return camera.BackgroundColor(); }
Color ColorIn(const ParticleSystem& particles) { return particles.StartColor(); }
Color ColorIn(const SpriteRenderer& sprite) { return sprite.GetColor(); }
// The first key stands for the whole trail once Paint has given it a gradient made from one
// colour.
Color ColorIn(const TrailRenderer& trail) { return trail.GetGradient().GetKeys().front().value; }
Color ColorIn(const Graphic& graphic) { return graphic.GetColor(); }

void Paint(Camera& camera, Color color) { camera.SetBackgroundColor(color); }
void Paint(ParticleSystem& particles, Color color) { particles.SetStartColor(color); }
void Paint(SpriteRenderer& sprite, Color color) { sprite.SetColor(color); }
void Paint(TrailRenderer& trail, Color color) { trail.SetGradient(ColorExtensions::ToGradient(color)); }
void Paint(Graphic& graphic, Color color) { graphic.SetColor(color); }

}  // namespace

void ThemeFollower::OnEnabled() {
  // The signal may have been sent before this was enabled, so the flag is asked first. Waiting for
  // the signal alone could leave the old look in place.
  if (ThemeInitializedSignal::Triggered()) {
    ApplyTheme();
  } else {
    Signal::Get<ThemeInitializedSignal>().AddListener(this, &ThemeFollower::ApplyTheme);
  }
  Signal::Get<ThemeChangedSignal>().AddListener(this, &ThemeFollower::OnThemeChanged);
}

void ThemeFollower::OnDisabled() {
  // Removed whichever branch OnEnabled took, so this may name a listener that was not added.
  Signal::Get<ThemeInitializedSignal>().RemoveListener(this, &ThemeFollower::ApplyTheme);
  Signal::Get<ThemeChangedSignal>().RemoveListener(this, &ThemeFollower::OnThemeChanged);
}

void BaseSetColorUsingColorPallet::SetColorPallet(ColorPallet colorPallet) {
  color = colorPallet;
  // Before there is a theme only the slot is stored, and ApplyTheme picks it up later.
  if (ThemeInitializedSignal::Triggered()) ApplyTheme();
}

void BaseSetColorUsingColorPallet::AnimateColorPallet(ColorPallet colorPallet) {
  color = colorPallet;
  if (ThemeInitializedSignal::Triggered()) OnThemeChanged();
}

// With `preserveAlpha` and a graphic at alpha 0.4, an opaque palette colour comes back with alpha
// 0.4.
Color BaseSetColorUsingColorPallet::GetColor() const { return WithOwnAlpha(ToColor(color)); }

void BaseSetColorUsingColorPallet::OnDisabled() {
  ThemeFollower::OnDisabled();
  // A fade must not go on painting a disabled object. Enabling it again applies the full colour,
  // so a fade that was cut short still reaches its goal.
  tween.Kill();
}

void BaseSetColorUsingColorPallet::ApplyTheme() {
  tween.Kill();
  Write(GetColor());
}

void BaseSetColorUsingColorPallet::OnThemeChanged() {
  tween.Kill();
  // The fade starts from what is painted now, so one that replaces another goes on from there
  // without a jump.
  tween = Tween::Value(this, Read(), GetColor(), AnimationConstants::COLOR_TRANSITION_TIME,
                       [this](Color value) { Write(WithOwnAlpha(value)); });
}

template <class Target>
Color SetColorFromPallet<Target>::Read() const {
  return ColorIn(target);
}

template <class Target>
void SetColorFromPallet<Target>::Write(Color value) {
  Paint(target, value);
}

// The bodies of Read and Write are visible only here, so a new kind of target needs its own line,
// besides its ColorIn and Paint, or it will not link.
template class SetColorFromPallet<Camera>;
template class SetColorFromPallet<ParticleSystem>;
template class SetColorFromPallet<SpriteRenderer>;
template class SetColorFromPallet<TrailRenderer>;
template class SetColorFromPallet<Graphic>;

Material BaseSetMaterialFromPattern::GetMaterial() const {
  return type == MaterialType::UI ? GetCurrentTheme().GetUIMaterial() : GetCurrentTheme().GetRibbonMaterial();
}

void SetUIMaterialFromPattern::SetMaterial() { maskableGraphic.SetMaterial(GetMaterial()); }

}  // namespace tavrin
