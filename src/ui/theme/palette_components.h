#pragma once

#include "engine/render/material.h"
#include "engine/time/tween.h"
#include "ui/theme/palette.h"

namespace tavrin {

class Camera;
class Graphic;
class Image;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

/// While it is enabled, keeps something in step with the theme, from the moment that there is one.
class ThemeFollower : public Component {
 protected:
  void OnDisabled() override;

 private:
  void OnEnabled() final;
  virtual void ApplyTheme() = 0;
  virtual void OnThemeChanged() { ApplyTheme(); }
};

/// Keeps a graphic in one slot of the theme's palette, and fades it to the new colour when the theme changes.
class BaseSetColorUsingColorPallet : public ThemeFollower {
 public:
  ColorPallet Slot() const { return color; }
  /// At once, ending any fade.
  void SetColorPallet(ColorPallet colorPallet);
  void AnimateColorPallet(ColorPallet colorPallet);
  /// The colour that it paints.
  Color GetColor() const;

 protected:
  /// With `preserveAlpha` the graphic's alpha is left to others, also during a fade.
  BaseSetColorUsingColorPallet(ColorPallet color, bool preserveAlpha) : color(color), preserveAlpha(preserveAlpha) {}

 private:
  virtual Color Read() const = 0;
  virtual void Write(Color value) = 0;

  void OnDisabled() final;
  void ApplyTheme() final;
  void OnThemeChanged() final;
  Color WithOwnAlpha(Color value) const { return preserveAlpha ? value.WithAlpha(Read().a) : value; }

  ColorPallet color;
  bool preserveAlpha;
  Tween tween;
};

/// `object.Add<SetSpriteColorFromPallet>(sprite, ColorPallet::Wall)`.
template <class Target>
class SetColorFromPallet final : public BaseSetColorUsingColorPallet {
 public:
  SetColorFromPallet(Target& target, ColorPallet color, bool preserveAlpha = false)
      : BaseSetColorUsingColorPallet(color, preserveAlpha), target(target) {}

  Target& GetTarget() const { return target; }
  /// Paints that colour, until the slot or the theme next changes.
  void SetColor(Color value) { Write(value); }

 private:
  Color Read() const override;
  void Write(Color value) override;

  Target& target;
};

/// The camera's background.
using SetCameraColorFromPallet = SetColorFromPallet<Camera>;
/// The colour of the particles still to come.
using SetParticleColorFromPallet = SetColorFromPallet<ParticleSystem>;
using SetSpriteColorFromPallet = SetColorFromPallet<SpriteRenderer>;
/// The whole length of the trail, opaque.
using SetTrailColorFromPallet = SetColorFromPallet<TrailRenderer>;
using SetUIColorFromPallet = SetColorFromPallet<Graphic>;

enum class MaterialType { UI, Ribbon };

/// Keeps a graphic in the theme's pattern. A material is a value, so each graphic has a copy of its own.
class BaseSetMaterialFromPattern : public ThemeFollower {
 public:
  Material GetMaterial() const;

 protected:
  explicit BaseSetMaterialFromPattern(MaterialType type) : type(type) {}

 private:
  virtual void SetMaterial() = 0;
  void ApplyTheme() final { SetMaterial(); }

  MaterialType type;
};

class SetUIMaterialFromPattern final : public BaseSetMaterialFromPattern {
 public:
  explicit SetUIMaterialFromPattern(Image& maskableGraphic, MaterialType type = MaterialType::UI)
      : BaseSetMaterialFromPattern(type), maskableGraphic(maskableGraphic) {}

 private:
  void SetMaterial() override;

  Image& maskableGraphic;
};

}  // namespace tavrin
