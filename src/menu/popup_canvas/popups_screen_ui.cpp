#include "menu/popup_canvas/popups_screen_ui.h"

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
  root.SetSiblingIndex(static_cast<int>(
      std::ranges::count_if(popupDict, [id](const auto& other) { return RankOf(other.first) < RankOf(id); })));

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
    if (!popupsDict.contains(id) && popupSpawner->FindPopupTemplate(id)) popupSpawner->SpawnPopup(id);
  }
}

void PopupsScreenUI::ResetObject() {
  for (const auto& [id, popup] : std::exchange(popupsDict, {})) popup->ResetObject();
  if (popupSpawner) popupSpawner->ResetObject();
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
