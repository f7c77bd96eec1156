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

/// The canvas of every popup of the game. Which of two is in front follows from their identities alone.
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
  Canvas& canvasScaler;
  std::vector<PopupTemplate> popupTemplates;
  PopupsById popupsDict;
  std::optional<LazyPopupSpawner> popupSpawner;
};

PopupsScreenUI& AddPopupCanvas(Object& parent, Camera& camera, std::vector<PopupTemplate> templates);

}  // namespace tavrin
