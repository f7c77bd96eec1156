#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator_parameter.h"
#include "engine/input/finger.h"
#include "engine/time/tween.h"
#include "menu/collectibles/theme_buttons.h"
#include "state/themes/gift_box_manager.h"
#include "ui/scroll/snap_handlers.h"
#include "ui/scroll/ui_scroll.h"

namespace tavrin {

class Animator;
class Button;
class Image;
class LocalizedFormatText;
class LocalizedText;
class TextLabel;

/// One box of the strip.
struct GiftBoxData {
  const GiftBox* box = nullptr;
};

class GiftBoxScroll;

/// A box that opens at a tap and gives one theme of its own that the player lacks, for the coins on its button.
class GiftBoxButton final : public Component, public IScrollChildGraphic<GiftBoxData> {
 public:
  static constexpr AnimatorParameter ANIM_OPEN{"Open"};
  static constexpr AnimatorParameter ANIM_WIGGLE{"Wiggle"};
  static constexpr AnimatorParameter ANIM_CANNOT_OPEN{"CannotOpen"};

  struct Config {
    /// Has the triggers above.
    Animator* animator = nullptr;
    Button* button = nullptr;
    TextLabel* costLabel = nullptr;
    Image* baseImage = nullptr;
    std::vector<Image*> bowImages;
    /// Of the opening, at 60 a second: when the box gives its theme.
    int showGiftPopupAtFrame = 65;
  };

  explicit GiftBoxButton(Config config) : config(std::move(config)) {}

  void Init(GiftBoxScroll& parent, const GiftBoxData& data);
  void ResetObject() override;
  const GiftBoxData& Data() const override { return data; }
  void SetData(const GiftBoxData& value) override;
  void UpdateGraphic() override;
  void OnSelectionChanged(GiftBoxButton& selected);
  void SetTrigger(AnimatorParameter name);
  void OnClicked();

 private:
  /// The player has the price, and the box still holds a theme that they lack.
  bool CanPay() const;

  Config config;
  GiftBoxScroll* parent = nullptr;
  GiftBoxData data;
  Tween openWaitTween;
};

Template<GiftBoxButton> GiftBoxButtonTemplate();

/// The strip never follows the finger: a swipe moves it by one box.
class GiftScrollDragHandler final : public IScrollDragHandler {
 public:
  Vector2 UpdateMovement(ScrollableDirection, bool& shouldSnap) override {
    shouldSnap = true;
    return {};
  }
  void Select(int, const IScrollSelection&) override {}
};

/// Moves the strip to the box that the last swipe on it asked for, or else to the nearest one.
class GiftScrollSnapHandler final : public Tracked, public IScrollSnapHandler {
 public:
  GiftScrollSnapHandler(Object& parent, UIRect& itemsParent, UIRect& snapPoint, float snapForce);

  /// For the menu's input.
  void FingerDown(Finger finger);
  Vector2 UpdateSnap(ScrollableDirection direction) override;
  void Select(int index, const IScrollSelection& selection) override;
  /// Where the strip is going; null once it is there.
  Object* GetClosestChild();
  void SetSnapForce(float value) { snapForce = value; }

  const Finger& DraggingFinger() const { return draggingFinger; }
  Object* SelectChild() const { return selectChild.Get(); }

 private:
  void SelectNextChild(ScrollableDirection direction);

  Object& parent;
  UIRect& itemsParent;
  UIRect& snapPoint;
  float snapForce;
  Finger draggingFinger;
  Handle<Object> selectChild;
};

/// The strip of gift boxes, the middle one selected.
class GiftBoxScroll final : public UIScroll<GiftBoxData, GiftBoxButton> {
 public:
  struct Config {
    UIRect* childParent = nullptr;
    /// The middle of the strip.
    UIRect* snapPoint = nullptr;
    /// Pixels of the strip a second.
    float snapForce = 2400;
  };

  explicit GiftBoxScroll(const Config& config)
      : UIScroll(ScrollableDirection::Horizontal, *config.childParent, GiftBoxButtonTemplate()), config(config) {}

  void Init(std::vector<GiftBoxData> childrenData) override;
  void ResetObject() override;
  /// Null while there is no box.
  GiftBoxButton* Selected() const;
  const GiftScrollSnapHandler* Snap() const { return snapHandler.get(); }

  Event<GiftBoxButton&> OnSelectedChanged;

 protected:
  IScrollDragHandler& DragHandler() override { return dragHandler; }
  IScrollLayoutHandler& LayoutHandler() override { return scrollHandler; }
  IScrollSnapHandler& SnapHandler() override { return *snapHandler; }
  IScrollSelection& SelectionHandler() override { return *selectionHandler; }
  void CreateChildren() override;

 private:
  void SelectionChanged(int index);

  Config config;
  GiftScrollDragHandler dragHandler;
  NullScrollLayoutHandler scrollHandler;
  std::unique_ptr<GiftScrollSnapHandler> snapHandler;
  std::unique_ptr<DistanceBasedSelectionHandler> selectionHandler;
};

/// The name of the box in the middle.
class GiftBoxTitle final : public Component, public virtual IReset {
 public:
  GiftBoxTitle(LocalizedText& label, GiftBoxScroll& giftScroll) : label(label), giftScroll(giftScroll) {}

  void Init();
  void ResetObject() override;

 private:
  void Show(GiftBoxButton& selected);

  LocalizedText& label;
  GiftBoxScroll& giftScroll;
};

/// What the box in the middle can give, with a lock on each theme that the player still lacks.
class GiftBoxPreviewUI final : public Component, public virtual IReset {
 public:
  struct Config {
    UIRect* previewContainer = nullptr;
    Template<ColorThemeButton> colorThemeButtonTemplate = ColorThemeButtonTemplate();
    Template<PatternThemeButton> patternThemeButtonTemplate = PatternThemeButtonTemplate();
    GiftBoxScroll* giftBoxScroller = nullptr;
    /// "{0} Rewards".
    LocalizedFormatText* titleLabel = nullptr;
  };

  explicit GiftBoxPreviewUI(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;
  void OnSelectedBoxChanged(GiftBoxButton* button);
  void ClearPreviewGiftBoxes();
  void PreviewGiftBox(const GiftBox& box);

  const std::vector<BaseThemeButton*>& PreviewList() const { return previewList; }

 private:
  Config config;
  std::vector<BaseThemeButton*> previewList;
};

/// The gift tab: the strip, its title and its preview, started together.
class GiftSectionUI final : public Component, public virtual IReset {
 public:
  struct Config {
    GiftBoxScroll* giftBoxScroll = nullptr;
    GiftBoxPreviewUI* previewUI = nullptr;
    GiftBoxTitle* giftBoxTitle = nullptr;
    /// The boxes, in the strip's order. They are asked for at `Init`, since the menu is built before the game's
    /// managers have read their tuning.
    std::function<const std::vector<GiftBox>&()> giftBoxes;
  };

  explicit GiftSectionUI(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;

 private:
  Config config;
};

/// The page of gift boxes, for the boxes that `boxes` gives at `Init`, built on `parent`.
GiftSectionUI& AddGiftSection(Object& parent, std::function<const std::vector<GiftBox>&()> boxes);

}  // namespace tavrin
