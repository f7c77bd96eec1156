/*
 * Runs one roulette round from the draw to the gift handed over. The system spawns an item for
 * each gift, gives them to the scroller and tells the buttons of each state change; the scroller
 * moves the items every frame and reports the one it stops on. The gift list, the item list and
 * the scroller's children share one order, so an index from the scroller finds the gift. `Init`
 * has to come first, and `ResetObject` has to come between two calls of it.
 */
#include "town/roulette/gift_system.h"

#include "core/pooling/spawn_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/ui_rect.h"
#include "engine/run/random.h"
#include "engine/time/time.h"
#include "town/roulette/roulette_signals.h"
#include "ui/kit/style.h"

namespace tavrin {
namespace {

constexpr AnimatorParameter kExplode{"Explode"};
constexpr AnimatorParameter kIsGold{"IsGold"};

UIRect& RectOf(const BaseGiftItemUI& item) { return item.GetObject().Get<UIRect>(); }
float WidthOf(const BaseGiftItemUI& item) { return RectOf(item).SizeDelta().x; }
float XOf(const BaseGiftItemUI& item) { return RectOf(item).AnchoredPosition().x; }
void SetX(const BaseGiftItemUI& item, float x) { RectOf(item).SetAnchoredPosition({x, 0}); }

}  // namespace

void GiftScroller::PlaceChildren() {
  if (children.empty()) return;
  float total = WidthOf(*children.front()) / 2;
  for (std::size_t i = 1; i < children.size(); ++i) total += WidthOf(*children[i]) + spacing;
  // Five items 220 wide with a spacing of 40 give 110 + 4 * 260 = 1150, so the first stands at
  // -575 and the last at 465. The same point is later the limit at which an item wraps to the far
  // end.
  leftMostPoint = -total / 2;
  float x = leftMostPoint;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i > 0) x += WidthOf(*children[i - 1]) + spacing;
    SetX(*children[i], x);
  }
}

void GiftScroller::StartMoving(float startSpeed) {
  state = GiftUIState::Scrolling;
  isActive = true;
  speed = currentSpeed = startSpeed;
  currentDistance = 0;
}

bool GiftScroller::Stop(int items) {
  BaseGiftItemUI* middle = MiddleChild();
  if (!middle) {
    state = GiftUIState::Stopped;
    return false;
  }
  // With items 220 wide, a spacing of 40, 15 items and the middle one at x 30, this is 260 * 15 +
  // 30 = 3930, which brings the item 15 places further on to x 0. It counts on all items having
  // the width of the middle one.
  stopAtDistance = (WidthOf(*middle) + spacing) * static_cast<float>(items) + XOf(*middle);
  currentDistance = 0;
  state = GiftUIState::Stopping;
  return true;
}

void GiftScroller::Deactivate() {
  isActive = false;
  currentDistance = 0;
}

void GiftScroller::OnUpdate() {
  if (!isActive || (state != GiftUIState::Scrolling && state != GiftUIState::Stopping) || children.empty()) return;
  // The roulette is a popup, and popups run in real time.
  const float step = currentSpeed * Time::RealDelta();
  // Every item moves before any wraps, so the position of the last one is already that of this
  // frame when others are placed behind it.
  for (BaseGiftItemUI* item : children) SetX(*item, XOf(*item) - step);
  // Then those that have left on the left join the far end, in the order in which they stand.
  const Object& reel = GetObject();
  // The order of the child objects is the order from left to right, which `SetAsLastSibling` keeps
  // up, while `children` stays in the order of the gifts. Counting the wraps limits a very long
  // frame to one pass over the reel.
  for (int wrapped = 0; wrapped < reel.ChildCount(); ++wrapped) {
    if (reel.Child(0).Get<UIRect>().AnchoredPosition().x >= leftMostPoint) break;
    const UIRect& lastRect = reel.Child(reel.ChildCount() - 1).Get<UIRect>();
    const float x = lastRect.AnchoredPosition().x + lastRect.SizeDelta().x + spacing;
    Object& moved = reel.Child(0);
    moved.Get<UIRect>().SetAnchoredPosition({x, 0});
    moved.SetAsLastSibling();
    kit::PlayUiSound("ui/wheel_tick");
  }
  if (state != GiftUIState::Stopping) return;
  currentDistance += std::abs(step);
  // A distance of nothing, or one already passed, is there at once.
  const float t = stopAtDistance > 0 ? std::clamp(currentDistance / stopAtDistance, 0.0f, 1.0f) : 1.0f;
  // The speed falls evenly with the distance, not with time: from 500 to 50 it is 275 halfway. A
  // `minSpeed` above 0 lets the reel cover the last part; with 0 it would only creep closer to the
  // end.
  currentSpeed = speed + t * (minSpeed - speed);
  if (t < 1) return;
  currentSpeed = 0;
  state = GiftUIState::Stopped;
  // The stop leaves one item on the marker. With an even number of items the middle one of the row is beside it, so
  // the gift is the one on the marker, as the player sees.
  const auto distanceFromMarker = [](const BaseGiftItemUI* item) { return std::abs(XOf(*item)); };
  // There is at least one item here, as an empty reel returned at the top.
  BaseGiftItemUI& chosen = **std::ranges::min_element(children, {}, distanceFromMarker);
  const auto index = std::ranges::find(children, &chosen) - children.begin();
  OnCompleteStop.Dispatch(chosen, static_cast<int>(index));
}

BaseGiftItemUI* GiftScroller::MiddleChild() const {
  const Object& reel = GetObject();
  if (children.empty() || reel.ChildCount() == 0) return nullptr;
  // Taken from the child order as it stands now, not from `children`, whose middle may have
  // wrapped elsewhere. Of four items it is the third.
  return reel.Child(reel.ChildCount() / 2).Find<BaseGiftItemUI>();
}

void GiftButton::Init(GiftSystem& owner, std::function<void()> onClick) {
  system = &owner;
  OnClick.AddListener(this, std::move(onClick));
  button.OnClick().AddListener(this, [this] { OnClick.Dispatch(); });
  system->OnStateChanged.AddListener(this, &GiftButton::StateChanged);
}

void GiftButton::ResetObject() {
  OnClick.RemoveAllListeners();
  button.OnClick().RemoveListeners(this);
  if (system) system->OnStateChanged.RemoveListeners(this);
  system = nullptr;
}

void GiftButton::StateChanged(GiftUIState state) {
  // Both other buttons appear only once the reel has stopped, so while it slows down no button is
  // shown.
  if (kind == Kind::Stop) return GetObject().SetActive(state == GiftUIState::Scrolling);
  // `Finished` changes nothing for Reroll and Done, so they stay visible while the popup hides.
  if (state != GiftUIState::Finished) GetObject().SetActive(state == GiftUIState::Stopped);
}

void GiftSelectedEffect::Init(GiftScroller& owner) {
  scroller = &owner;
  scroller->OnCompleteStop.AddListener(this, &GiftSelectedEffect::GiftSelected);
}

void GiftSelectedEffect::ResetObject() {
  if (scroller) scroller->OnCompleteStop.RemoveListeners(this);
  scroller = nullptr;
}

void GiftSelectedEffect::GiftSelected(BaseGiftItemUI& item, int) {
  uiExplosion.SetTrigger(kExplode);
  uiExplosion.SetBool(kIsGold, item.IsGold());
  Signal::Get<HapticSignal>().Dispatch(selectedHaptic);
}

void GiftSystem::Init() {
  selectedGift = nullptr;
  giftList.clear();
  const IGift* gold = nullptr;
  giftPack.SelectGifts(giftList, gold);
  giftUIList.clear();
  for (const IGift* gift : giftList) {
    BaseGiftItemUI& item = SpawnManager::Spawn(gift->UI(), &config.scroller->GetObject());
    // Gold is told by the gift's address, so the shuffle of the list does not matter.
    item.Init(*gift, gift == gold);
    giftUIList.push_back(&item);
  }
  config.scroller->SetChildren(giftUIList);
  config.scroller->PlaceChildren();
  StartMoving();
  config.scroller->OnCompleteStop.AddListener(this, &GiftSystem::OnScrollerStop);
  config.stopButton->Init(*this, [this] { Stop(); });
  config.rerollButton->Init(*this, [this] { Reroll(); });
  config.doneButton->Init(*this, [this] { Done(); });
  config.selectedEffect->Init(*config.scroller);
  // Comes after the buttons have subscribed, as this first change is what shows Stop and hides the
  // other two.
  SetState(GiftUIState::Scrolling);
}

void GiftSystem::ResetObject() {
  config.scroller->Deactivate();
  // The list is emptied before the items are despawned, so it holds no pointers to returned items.
  for (BaseGiftItemUI* item : std::exchange(giftUIList, {})) SpawnManager::Despawn(*item);
  giftList.clear();
  config.scroller->SetChildren({});
  for (GiftButton* button : {config.stopButton, config.rerollButton, config.doneButton}) button->ResetObject();
  config.selectedEffect->ResetObject();
  config.scroller->OnCompleteStop.RemoveListeners(this);
}

void GiftSystem::Stop() {
  // The upper bound is exclusive, hence the + 1: the defaults give 14, 15 or 16 items.
  const int items = config.stopAfterItems + Random::Range(-config.randomRangeForStop, config.randomRangeForStop + 1);
  // With no gift to land on, it stops at once, and Done hands over nothing.
  SetState(config.scroller->Stop(items) ? GiftUIState::Stopping : GiftUIState::Stopped);
}

void GiftSystem::OnScrollerStop(BaseGiftItemUI& item, int index) {
  selectedGift = giftList.at(static_cast<std::size_t>(index));
  item.Selected();
  SetState(GiftUIState::Stopped);
}

void GiftSystem::Reroll() {
  selectedGift = nullptr;
  // The same gifts go on from where they stand; there is no new draw.
  StartMoving();
  SetState(GiftUIState::Scrolling);
  for (BaseGiftItemUI* item : giftUIList) item->Deselected();
}

void GiftSystem::Done() {
  if (selectedGift) selectedGift->GiveGift();
  // The gift is given before this, since `Finished` starts closing the popup. `HideGiftScreen`
  // follows while the hide animation has yet to play out.
  SetState(GiftUIState::Finished);
  Signal::Get<HideGiftScreen>().Dispatch();
}

void GiftSystem::StartMoving() { config.scroller->StartMoving(config.scrollSpeed * 100); }

void GiftSystem::SetState(GiftUIState value) {
  // Stored before the dispatch, so a listener that asks for `State()` gets the new value.
  state = value;
  OnStateChanged.Dispatch(value);
}

}  // namespace tavrin
