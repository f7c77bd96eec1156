/*
 * Runs the gift page: a strip of boxes that open for coins, with a title and a preview of the
 * chosen box. GiftSectionUI turns the list of boxes into data for GiftBoxScroll, which takes a
 * button for each from the pool. As the strip moves, the selection handler reports an index, and
 * the scroll passes it on as a button to the title, the preview and the boxes. A click on a box
 * plays its opening, and a delayed call then takes the coins and gives the theme. The scroll has
 * to start before the title and the preview, which ask it for the selected box.
 */
#include "menu/collectibles/gift_boxes.h"

#include "core/pooling/spawn_manager.h"
#include "core/popups/popup_screen.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_system.h"
#include "menu/popups/offers/purchase_flow.h"
#include "state/application/input_manager.h"
#include "state/themes/theme_manager.h"
#include "state/wallet/wallet_managers.h"
#include "ui/kit/kit.h"
#include "ui/localization/localization_manager.h"

namespace tavrin {

using namespace kit;

void GiftBoxButton::Init(GiftBoxScroll& scroll, const GiftBoxData& value) {
  parent = &scroll;
  data = value;
  if (data.box) GetObject().SetName(data.box->Title());
  UpdateGraphic();
  config.button->OnClick().AddListener(this, &GiftBoxButton::OnClicked);
  parent->OnSelectedChanged.AddListener(this, &GiftBoxButton::OnSelectionChanged);
}

void GiftBoxButton::ResetObject() {
  // A box taken away while it opens gives nothing, and must not leave the menu blocked.
  if (openWaitTween.IsActive()) Hide(PopupScreen::Block_UI_Input);
  // Killed only after the check above, which has to see whether the call is still waiting. Once
  // killed, it cannot run on the emptied data.
  openWaitTween.Kill();
  config.button->OnClick().RemoveListeners(this);
  // The parent is null if Init has not run or a reset came before.
  if (parent) parent->OnSelectedChanged.RemoveListeners(this);
  data = {};
  parent = nullptr;
}

void GiftBoxButton::SetData(const GiftBoxData& value) {
  data = value;
  UpdateGraphic();
}

void GiftBoxButton::UpdateGraphic() {
  if (!data.box) return;
  config.costLabel->SetText(std::to_string(data.box->Cost()));
  config.baseImage->SetSprite(data.box->BaseSprite());
  for (Image* bow : config.bowImages) bow->SetSprite(data.box->BowSprite());
}

void GiftBoxButton::OnSelectionChanged(GiftBoxButton&) { SetTrigger(ANIM_WIGGLE); }

void GiftBoxButton::SetTrigger(AnimatorParameter name) {
  // A trigger still waiting from before could play after the new one, so all three are cleared and
  // one is set.
  for (const AnimatorParameter trigger : {ANIM_OPEN, ANIM_WIGGLE, ANIM_CANNOT_OPEN})
    config.animator->ResetTrigger(trigger);
  config.animator->SetTrigger(name);
}

bool GiftBoxButton::CanPay() const {
  // Having exactly the cost is enough: 100 coins pay for a box of 100. The test for null comes
  // first because the others read the box. OnClicked asks twice, at the click and again when the
  // wait ends.
  return data.box && CoinManager::Coins() >= data.box->Cost() && GiftBoxManager::CanOpen(*data.box);
}

void GiftBoxButton::OnClicked() {
  if (!data.box) return;
  // A box that the player cannot pay for, or that has nothing left to give, shakes and stays shut.
  if (!CanPay()) {
    SetTrigger(ANIM_CANNOT_OPEN);
    PlayUiSound("ui/denied");
    return;
  }
  SetTrigger(ANIM_OPEN);
  PlayUiSound("ui/gift_open");
  // Blocks input while the box opens, so no second click can start another wait. Each Show is
  // matched by one Hide, in the delayed call or in ResetObject.
  Show(PopupScreen::Block_UI_Input);
  openWaitTween.Kill();
  // The frame is counted at 60 a second, so frame 90 would mean 1.5 s. The cast keeps the fraction
  // that a division of integers would drop.
  const float wait = static_cast<float>(config.showGiftPopupAtFrame) / 60;
  openWaitTween = Tween::DelayedCall(this, wait, [this] {
                    // Paid for as it gives its theme, so that a box taken away while it opens costs nothing.
                    if (CanPay()) {
                      SpendCoins("GiftBox", data.box->Cost());
                      GiftBoxManager::OpenBox(*data.box);
                    }
                    Hide(PopupScreen::Block_UI_Input);
                  }).SetRealTime();
}

Template<GiftBoxButton> GiftBoxButtonTemplate() {
  return {"GiftBox", [](Object& root) -> GiftBoxButton& {
            GiftBoxButton::Config config;
            Object *box = nullptr, *lid = nullptr, *sparkles = nullptr;
            const Piece price = Surface("ui/counter", {20, 4, 36, 8},
                                        Row({Icon("ui/icon/coin", 64), Number("", 52).Into(config.costLabel)}, 8));
            // The box stands on its shadow, and its lid sits a little down over its top.
            const Piece picture = Layers(
                {360, 400},
                {Picture("ui/shape/shadow", 40).Width(300).At(Anchor::Bottom, {0, 52}),
                 Picture("story/gift/red_box", 250).At(Anchor::Bottom, {0, 165}).Into(config.baseImage).Into(box),
                 Picture("story/gift/red_lid", 120).At(Anchor::Bottom, {0, 326}).Into(config.bowImages).Into(lid),
                 Sparkles({360, 400}).Hidden().Into(sparkles)});
            // It sounds as it opens, or as it refuses to.
            Tappable("Box", Column({picture, price}, 4)).Silent().Into(config.button).BuildOn(root);

            // The pointers are set while the pieces are built, so this must stay below BuildOn.
            UIRect &boxRect = UIRect::Of(*box), &lidRect = UIRect::Of(*lid);
            // The box rocks for half a second, then the lid lifts until 0.8 s, stays up until 1.4
            // s and is back at 1.8 s, with the sparkles on from 0.8 s to 1.8 s. All ends as it
            // began, ready for another opening.
            const Clip open = Clip()
                                  .Rotate(*box, {{0, 0}, {0.1f, -6}, {0.2f, 6}, {0.3f, -6}, {0.4f, 6}, {0.5f, 0}})
                                  .MoveY(lidRect, {{0.5f, 0}, {0.8f, 150, Ease::OutBack}, {1.4f, 150}, {1.8f, 0}})
                                  .Rotate(*lid, {{0.5f, 0}, {0.8f, -18}, {1.4f, -18}, {1.8f, 0}})
                                  .Active(*sparkles, {{0, false}, {0.8f, true}, {1.8f, false}});
            const Clip wiggle = Clip().Scale(boxRect.GetObject(), {{0, 1}, {0.12f, 1.08f}, {0.3f, 0.96f}, {0.45f, 1}});
            config.animator = &root.Add<Animator>(AnimatorController()
                                                      .OneShot(GiftBoxButton::ANIM_OPEN, open)
                                                      .OneShot(GiftBoxButton::ANIM_WIGGLE, wiggle)
                                                      .OneShot(GiftBoxButton::ANIM_CANNOT_OPEN, Wiggle(*box)));
            // Real time, like the delayed call in OnClicked, so that the picture and the giving of
            // the theme stay in step.
            config.animator->SetRealTime(true);
            return root.Add<GiftBoxButton>(std::move(config));
          }};
}

GiftScrollSnapHandler::GiftScrollSnapHandler(Object& parent, UIRect& itemsParent, UIRect& snapPoint, float snapForce)
    : parent(parent), itemsParent(itemsParent), snapPoint(snapPoint), snapForce(snapForce) {
  // The closest box is found by position, so the layout has to be right first. That box becomes
  // the first target, and UpdateSnap draws it to the snap point.
  itemsParent.RebuildLayout();
  selectChild = GetClosestChild();
}

void GiftScrollSnapHandler::FingerDown(Finger finger) {
  if (!finger.StartedOverUI()) return;
  // The strip need only be among the hits, not the topmost, so a swipe may begin on a box. Touches
  // elsewhere are not followed.
  const auto hits = CanvasSystem::Raycast(finger.ScreenPosition());
  if (std::ranges::count(hits, &parent) > 0) draggingFinger = finger;
}

Object* GiftScrollSnapHandler::GetClosestChild() {
  Object* closest = ClosestChild(itemsParent, snapPoint);
  // This changes state as well as answering. Once the target is the closest box it is let go, and
  // the closest is returned; until then the target itself is returned, which tells SelectNextChild
  // that the strip is still on its way.
  if (selectChild && selectChild.Get() == closest) selectChild = nullptr;
  return selectChild ? selectChild.Get() : closest;
}

void GiftScrollSnapHandler::SelectNextChild(ScrollableDirection direction) {
  if (!draggingFinger || !draggingFinger.IsSwipe()) return;
  const Vector2 delta = draggingFinger.SwipeScaledDelta();
  const float along = direction == ScrollableDirection::Horizontal ? delta.x : delta.y;
  // A swipe to the right brings the box before, one to the left the box after. From box 2, a delta
  // of -40 gives a step of -1 and so box 3. At either end the clamp keeps the strip on its last
  // box.
  const int step = along >= 0 ? 1 : -1;
  Object* target = GetClosestChild();
  // While the strip is still on its way to a box, the swipe waits.
  if (!target || target == selectChild.Get()) return;
  const int last = itemsParent.GetObject().ChildCount() - 1;
  selectChild = &itemsParent.GetObject().Child(std::clamp(target->SiblingIndex() - step, 0, last));
  // Letting go of the finger makes one swipe move one box, however long it goes on.
  draggingFinger = {};
}

Vector2 GiftScrollSnapHandler::UpdateSnap(ScrollableDirection direction) {
  // Runs first, so that a swipe seen in this update already steers the step returned below. With
  // no target the step is zero.
  SelectNextChild(direction);
  if (!selectChild) return {};
  return SnapStep(*selectChild, snapPoint, snapForce);
}

void GiftScrollSnapHandler::Select(int index, const IScrollSelection&) {
  const Object& items = itemsParent.GetObject();
  if (index >= 0 && index < items.ChildCount()) selectChild = &items.Child(index);
}

void GiftBoxScroll::Init(std::vector<GiftBoxData> childrenData) {
  // The base comes first, because the snap handler looks for the closest box as it is constructed
  // and needs the boxes in place.
  UIScroll::Init(std::move(childrenData));
  snapHandler = std::make_unique<GiftScrollSnapHandler>(GetObject(), childParent, *config.snapPoint, config.snapForce);
  selectionHandler = std::make_unique<DistanceBasedSelectionHandler>(*config.snapPoint, childParent);
  selectionHandler->OnSelectedChanged.AddListener(this, &GiftBoxScroll::SelectionChanged);
  // The listener is the snap handler, not the scroll, so ResetObject must remove it by that same
  // pointer.
  InputManager::Instance()->OnFingerDown.AddListener(snapHandler.get(), &GiftScrollSnapHandler::FingerDown);
}

void GiftBoxScroll::ResetObject() {
  // The boxes came from the pool, so they go back to it rather than being destroyed.
  for (const Handle<GiftBoxButton>& child : std::exchange(childrenGraphicArray, {})) {
    // The exchange has already emptied the array, so from the first despawn on Selected() returns
    // null rather than a box on its way to the pool.
    if (child) SpawnManager::Despawn(*child);
  }
  UIScroll::ResetObject();
  if (selectionHandler) selectionHandler->OnSelectedChanged.RemoveListeners(this);
  if (snapHandler && InputManager::Instance())
    InputManager::Instance()->OnFingerDown.RemoveListeners(snapHandler.get());
}

GiftBoxButton* GiftBoxScroll::Selected() const {
  // Null before Init, when the index fits no box, or when the box's handle is empty. Callers have
  // to allow for it.
  if (!selectionHandler) return nullptr;
  const int index = selectionHandler->Selected();
  return index >= 0 && index < std::ssize(childrenGraphicArray) ? childrenGraphicArray[index].Get() : nullptr;
}

void GiftBoxScroll::CreateChildren() {
  childrenGraphicArray.clear();
  // Buttons are stored in the order of the data, so the index from the selection handler finds the
  // right one.
  for (const GiftBoxData& data : ChildrenData()) {
    GiftBoxButton& button = SpawnManager::Spawn(childTemplate, &childParent.GetObject());
    button.Init(*this, data);
    childrenGraphicArray.emplace_back(&button);
  }
}

void GiftBoxScroll::SelectionChanged(int index) {
  if (index >= 0 && index < std::ssize(childrenGraphicArray) && childrenGraphicArray[index]) {
    OnSelectedChanged.Dispatch(*childrenGraphicArray[index]);
  }
}

void GiftBoxTitle::Init() {
  // The event tells only of later changes, so the box already selected is shown by hand.
  if (GiftBoxButton* selected = giftScroll.Selected()) {
    Show(*selected);
  } else {
    label.Label().SetText("");
  }
  giftScroll.OnSelectedChanged.AddListener(this, &GiftBoxTitle::Show);
}

void GiftBoxTitle::ResetObject() { giftScroll.OnSelectedChanged.RemoveListeners(this); }

void GiftBoxTitle::Show(GiftBoxButton& selected) {
  // The title of a box is a localization key, which the label turns into text.
  if (selected.Data().box) label.SetKey(selected.Data().box->Title());
}

void GiftBoxPreviewUI::Init() {
  OnSelectedBoxChanged(config.giftBoxScroller->Selected());
  // The event hands over a reference, while OnSelectedBoxChanged takes a pointer so that Init can
  // pass null for an empty strip.
  config.giftBoxScroller->OnSelectedChanged.AddListener(
      this, [this](GiftBoxButton& button) { OnSelectedBoxChanged(&button); });
}

void GiftBoxPreviewUI::ResetObject() {
  ClearPreviewGiftBoxes();
  config.giftBoxScroller->OnSelectedChanged.RemoveListeners(this);
}

void GiftBoxPreviewUI::OnSelectedBoxChanged(GiftBoxButton* button) {
  ClearPreviewGiftBoxes();
  // With no box in the strip there is nothing to preview.
  const GiftBox* box = button ? button->Data().box : nullptr;
  if (!box) {
    config.titleLabel->Label().SetText("");
    return;
  }
  // The name is translated first and then set into the heading, which is itself a localized
  // format.
  config.titleLabel->SetArgs({LocalizationManager::GetText(box->Title())});
  PreviewGiftBox(*box);
}

void GiftBoxPreviewUI::ClearPreviewGiftBoxes() {
  // The list is emptied before the buttons go back to the pool, so a second call finds nothing to
  // return twice.
  for (BaseThemeButton* button : std::exchange(previewList, {})) SpawnManager::Despawn(*button);
}

void GiftBoxPreviewUI::PreviewGiftBox(const GiftBox& box) {
  Object& container = config.previewContainer->GetObject();
  for (const ColorThemeConfig* theme : box.ColorThemes()) {
    ColorThemeButton& button = SpawnManager::Spawn(config.colorThemeButtonTemplate, &container);
    // The button gets the theme's index in the manager's whole list, not its place in this box.
    button.Init(ThemeManager::ColorTheme().FindIndex(*theme), *theme);
    previewList.push_back(&button);
  }
  for (const PatternThemeConfig* theme : box.PatternThemes()) {
    PatternThemeButton& button = SpawnManager::Spawn(config.patternThemeButtonTemplate, &container);
    button.Init(ThemeManager::PatternTheme().FindIndex(*theme), *theme);
    previewList.push_back(&button);
  }
  // The grid is laid out before the panel around it, whose size depends on the grid's.
  config.previewContainer->RebuildLayout();
  UIRect::Of(GetObject()).RebuildLayout();
}

void GiftSectionUI::Init() {
  std::vector<GiftBoxData> data;
  // The data keeps pointers to the boxes, so the loop must go by reference: a copy would be gone
  // after its turn. The list itself has to outlive the buttons.
  for (const GiftBox& box : config.giftBoxes()) data.push_back({&box});
  // The scroll goes first, since the preview and the title both call Selected() in their Init.
  config.giftBoxScroll->Init(std::move(data));
  config.previewUI->Init();
  config.giftBoxTitle->Init();
}

void GiftSectionUI::ResetObject() {
  config.giftBoxScroll->ResetObject();
  config.previewUI->ResetObject();
  config.giftBoxTitle->ResetObject();
}

// The boxes come as a function, which Init calls, so each start reads the list as it is then.
GiftSectionUI& AddGiftSection(Object& parent, std::function<const std::vector<GiftBox>&()> boxes) {
  Object *strip = nullptr, *items = nullptr, *middle = nullptr, *previewPanel = nullptr, *previewGrid = nullptr;
  LocalizedText* title = nullptr;
  LocalizedFormatText* previewTitle = nullptr;
  const Piece stripPiece = Layers({1080, 470}, {Row({}, 60).Into(items).At(Anchor::Center),
                                                Layers({10, 10}).Named("Middle").At(Anchor::Center).Into(middle)})
                               .Named("Strip")
                               .Into(strip);
  const Piece preview = Panel(Column({Heading(Keys::MainMenu_Collectibles_Rewards, 56).Into(previewTitle),
                                      Tiles(3, {300, 280}, {}, 24).Into(previewGrid)},
                                     24),
                              {50, 40, 50, 64})
                            .Wide()
                            .Into(previewPanel);
  Column({Plate(Headline("", 64).Into(title)), stripPiece, Caption(Keys::MainMenu_Collectibles_SwipeHint),
          Padded(Padding::Sides(50, 0), preview)},
         20)
      .Wide()
      .AddTo(parent);
  // FingerDown looks for the strip among the objects under the touch, so the strip itself must
  // catch touches or swipes would be ignored.
  UIRect::Of(*strip).SetCatchesTouches();

  // The small object in the middle serves as snap point for both handlers, so the box that comes
  // to rest there is also the selected one.
  auto& scroll = strip->Add<GiftBoxScroll>(
      GiftBoxScroll::Config{.childParent = &UIRect::Of(*items), .snapPoint = &UIRect::Of(*middle)});
  auto& previewUI = previewPanel->Add<GiftBoxPreviewUI>(GiftBoxPreviewUI::Config{
      .previewContainer = &UIRect::Of(*previewGrid), .giftBoxScroller = &scroll, .titleLabel = previewTitle});
  auto& boxTitle = parent.Add<GiftBoxTitle>(*title, scroll);
  return parent.Add<GiftSectionUI>(GiftSectionUI::Config{
      .giftBoxScroll = &scroll, .previewUI = &previewUI, .giftBoxTitle = &boxTitle, .giftBoxes = std::move(boxes)});
}

}  // namespace tavrin
