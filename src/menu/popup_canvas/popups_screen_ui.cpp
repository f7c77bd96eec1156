/*
 * Makes popups the first time they are asked for and keeps them in drawing order. A show signal
 * reaches LazyPopupSpawner, which builds the popup from its template and enters it in a dictionary
 * it shares with PopupsScreenUI. On late update PopupsScreenUI walks that dictionary, notes which
 * popups have just opened behind another, and reorders the siblings if they are out of order. Init
 * has to run before the signals are heard, since it creates the spawner, whose constructor
 * subscribes to them.
 */
#include "menu/popup_canvas/popups_screen_ui.h"

#include <algorithm>
#include <tuple>

#include "core/collections/list_extensions.h"
#include "core/signals/interface_signals.h"
#include "engine/run/console.h"
#include "menu/screens/main_menu_screen.h"

namespace tavrin {
namespace {

/// These must hear of something before their first show, so they are made with the canvas, in this order.
constexpr std::array kEagerPopups{PopupScreen::TutorialPopup, PopupScreen::AreaGoalGiftPopup, PopupScreen::PelkoDialog,
                                  PopupScreen::FTUE_GameWorld, PopupScreen::ScoreScreen};

/// From back to front, above all the rest: those that open over other popups, and then the covers.
constexpr std::array kRaisedPopups{PopupScreen::CoinPackPopup, PopupScreen::AdError,         PopupScreen::IAPError,
                                   PopupScreen::IAPSuccess,    PopupScreen::LevelTransition, PopupScreen::ActionLoading,
                                   PopupScreen::Block_UI_Input};

/// The greater is in front.
std::pair<int, PopupScreen> RankOf(PopupScreen id) { return {ListExtensions::FindIndex(kRaisedPopups, id), id}; }

}  // namespace

LazyPopupSpawner::LazyPopupSpawner(Object& parent, const std::vector<PopupTemplate>& templates, PopupsById& popupDict)
    : parent(parent), templates(templates), popupDict(popupDict) {
  Signal::Get<ShowPopupSignal>().AddListener(this, &LazyPopupSpawner::HandleShowPopup);
  Signal::Get<QuickShowPopupSignal>().AddListener(this, &LazyPopupSpawner::HandleQuickShowPopup);
}

void LazyPopupSpawner::ResetObject() {
  Signal::Get<ShowPopupSignal>().RemoveListener(this, &LazyPopupSpawner::HandleShowPopup);
  Signal::Get<QuickShowPopupSignal>().RemoveListener(this, &LazyPopupSpawner::HandleQuickShowPopup);
}

void LazyPopupSpawner::HandleShowPopup(PopupScreen id) {
  // Only the first show is dealt with here; once a popup is in the dictionary, the spawner ignores
  // signals for it.
  if (popupDict.contains(id)) return;
  if (PopupBase* popup = SpawnPopup(id)) popup->Show();
}

void LazyPopupSpawner::HandleQuickShowPopup(PopupScreen id) {
  if (popupDict.contains(id)) return;
  if (PopupBase* popup = SpawnPopup(id)) {
    popup->SetQuick();
    popup->Show();
  }
}

PopupBase* LazyPopupSpawner::SpawnPopup(PopupScreen id) {
  const PopupTemplate* found = FindPopupTemplate(id);
  if (!found) {
    Console::Error(fmt::format("The popup {} has no template", id));
    return nullptr;
  }

  PopupBase& popup = found->recipe.Instantiate(&parent);
  Object& root = popup.GetObject();
  if (popup.Type() != id) {
    root.Destroy();
    throw std::logic_error(fmt::format("The template for the popup {} makes {}", id, popup.Type()));
  }
  root.SetName(ToString(id));
  UIRect& rect = UIRect::Of(root);
  rect.SetPlacement(Placement::Stretch());
  rect.RebuildLayout();
  // Counts the popups of lower rank. With CoinPackPopup (0) and IAPError (2) already made, AdError
  // (1) counts only the first of them and lands at index 1, between the two.
  root.SetSiblingIndex(static_cast<int>(
      std::ranges::count_if(popupDict, [id](const auto& other) { return RankOf(other.first) < RankOf(id); })));

  // Entered before Init, so that a show signal for the same id sent from there does not build a
  // second popup.
  popupDict[id] = &popup;
  popup.Init();
  return &popup;
}

const PopupTemplate* LazyPopupSpawner::FindPopupTemplate(PopupScreen id) const {
  const auto found = std::ranges::find(templates, id, &PopupTemplate::id);
  return found == templates.end() ? nullptr : &*found;
}

void PopupsScreenUI::Init() {
  AdaptToTablet(canvasScaler);
  popupSpawner.emplace(GetObject(), popupTemplates, popupsDict);
  for (const PopupScreen id : kEagerPopups) {
    // Eager popups are made and initialised but not shown. One without a template is passed over
    // silently, where SpawnPopup would log an error.
    if (!popupsDict.contains(id) && popupSpawner->FindPopupTemplate(id)) popupSpawner->SpawnPopup(id);
  }
}

void PopupsScreenUI::ResetObject() {
  for (const auto& [id, popup] : std::exchange(popupsDict, {})) popup->ResetObject();
  layerings.clear();
  if (popupSpawner) popupSpawner->ResetObject();
}

void PopupsScreenUI::OnLateUpdate() {
  for (const auto& [id, popup] : popupsDict) {
    Layering& layering = layerings[id];
    const bool showing = popup->Showing();
    if (!popup->GetObject().IsActiveSelf()) {
      layering.stamp = 0;
    } else if (showing && !layering.showing && OpensBehindAnother(*popup)) {
      // Stamps only grow, so the popup raised last outranks those raised before it in its layer.
      // It keeps the stamp until its object goes inactive, even when Showing has already ended.
      layering.stamp = ++lastStamp;
    }
    layering.showing = showing;
  }

  drawOrder.clear();
  for (const auto& [id, popup] : popupsDict) drawOrder.push_back(popup);
  const auto drawRank = [this](const PopupBase* popup) {
    const PopupScreen id = popup->Type();
    // Each raised popup has an index of its own, so the stamp decides only among popups outside
    // kRaisedPopups, and the id only among equal stamps.
    return std::tuple(ListExtensions::FindIndex(kRaisedPopups, id), layerings[id].stamp, id);
  };
  std::ranges::sort(drawOrder, {}, drawRank);
  const auto place = [](const PopupBase* popup) { return popup->GetObject().SiblingIndex(); };
  if (std::ranges::is_sorted(drawOrder, {}, place)) return;
  for (std::size_t index = 0; index < drawOrder.size(); ++index) {
    // Working up from 0, a later move does not disturb the places already set.
    drawOrder[index]->GetObject().SetSiblingIndex(static_cast<int>(index));
  }
}

// A showing popup with a higher id may stay in front. Say ids 3 and 5 share a layer: if 3 opens
// behind a showing 5, it stays there, but if 5 is still active and no longer showing, 3 counts as
// behind. If 5 opens while 3 is in front through an earlier stamp, 5 counts as behind too.
bool PopupsScreenUI::OpensBehindAnother(const PopupBase& popup) const {
  const int layer = ListExtensions::FindIndex(kRaisedPopups, popup.Type());
  const int place = popup.GetObject().SiblingIndex();
  return std::ranges::any_of(popupsDict, [&](const auto& entry) {
    const PopupBase& other = *entry.second;
    return &other != &popup && ListExtensions::FindIndex(kRaisedPopups, other.Type()) == layer &&
           other.GetObject().IsActiveSelf() && (!other.Showing() || other.Type() < popup.Type()) &&
           other.GetObject().SiblingIndex() > place;
  });
}

PopupBase* PopupsScreenUI::Find(PopupScreen id) const {
  const auto found = popupsDict.find(id);
  return found == popupsDict.end() ? nullptr : found->second;
}

PopupsScreenUI& AddPopupCanvas(Object& parent, Camera& camera, std::vector<PopupTemplate> templates) {
  Canvas& canvas = AddMenuCanvas(parent, "Popups", camera, MenuLayer::Popups);
  return canvas.GetObject().Add<PopupsScreenUI>(canvas, std::move(templates));
}

}  // namespace tavrin
