#pragma once

#include <map>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// How the popup of one identity is made. The canvas names its root after the identity and stretches it over the
/// screen.
struct PopupTemplate {
  PopupScreen id;
  Template<PopupBase> recipe;
};

using PopupsById = std::map<PopupScreen, PopupBase*>;

/// Makes a popup when it is first asked for, and shows it. From then on the popup hears the signals itself.
class LazyPopupSpawner final : public Tracked, public virtual IReset {
 public:
  /// It listens from now on. The templates and the map outlive it.
  LazyPopupSpawner(Object& parent, const std::vector<PopupTemplate>& templates, PopupsById& popupDict);

  void ResetObject() override;
  void HandleShowPopup(PopupScreen id);
  void HandleQuickShowPopup(PopupScreen id);
  /// Makes it, starts it and records it. Logs an error and gives null if it has no template.
  PopupBase* SpawnPopup(PopupScreen id);
  /// The first with that identity, or null.
  const PopupTemplate* FindPopupTemplate(PopupScreen id) const;

 private:
  Object& parent;
  const std::vector<PopupTemplate>& templates;
  PopupsById& popupDict;
};

/// The canvas of every popup of the game. Which of two is in front follows from their layers and identities, except
/// that a popup that opens while one of its layer in front of it closes comes in front of that one: a popup that hands
/// over to another never covers it, nor takes its taps, while it fades out.
class PopupsScreenUI final : public Component, public virtual IReset {
 public:
  PopupsScreenUI(Canvas& canvasScaler, std::vector<PopupTemplate> popupTemplates)
      : canvasScaler(canvasScaler), popupTemplates(std::move(popupTemplates)) {}

  /// Makes those that must hear of something before their first show.
  void Init();
  void ResetObject() override;

  /// Null until it is made.
  PopupBase* Find(PopupScreen id) const;

 private:
  /// What the order of drawing remembers of a popup.
  struct Layering {
    bool showing = false;
    /// Above 0 once it opened behind another of its layer, until it is switched off; the later is in front.
    int stamp = 0;
  };

  void OnLateUpdate() override;
  /// Whether a popup that opens is behind one of its layer that closes, or behind one that came forward although its
  /// identity would put it behind.
  bool OpensBehindAnother(const PopupBase& popup) const;

  Canvas& canvasScaler;
  std::vector<PopupTemplate> popupTemplates;
  PopupsById popupsDict;
  std::map<PopupScreen, Layering> layerings;
  int lastStamp = 0;
  /// From back to front; kept to spare the frame an allocation.
  std::vector<PopupBase*> drawOrder;
  std::optional<LazyPopupSpawner> popupSpawner;
};

PopupsScreenUI& AddPopupCanvas(Object& parent, Camera& camera, std::vector<PopupTemplate> templates);

}  // namespace tavrin
