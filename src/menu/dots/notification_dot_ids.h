/*
 * Builds the text ids under which dot triggers are kept, as constants or by joining a parent's id
 * and a name with a dot. The dot is only text: a child is linked to its parent where a
 * `NotificationDotHandler` is given both ids.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/game/challenges.h"

namespace tavrin {

/// The names of the nodes in the tree of notification dots.
namespace NotificationDotIDs {

inline constexpr std::string_view AwardsMenu = "AwardsMenu";
inline constexpr std::string_view StoreMenu = "StoreMenu";
inline constexpr std::string_view CollectibleMenu = "CollectibleMenu";
inline constexpr std::string_view SettingMenu = "SettingsMenu";
inline constexpr std::string_view Gameplay = "Gameplay";
inline constexpr std::string_view MilestoneCategory = "Challenges.MS";
inline constexpr std::string_view GiftTab = "CollectibleMenu.GB";
inline constexpr std::string_view CollectionTab = "CollectibleMenu.CO";

inline std::string Under(std::string_view parent, std::string_view name) {
  // `Under(GiftTab, "Red")` gives "CollectibleMenu.GB.Red". An empty name would leave the trailing
  // dot.
  return std::string(parent).append(".").append(name);
}

inline std::string TimeChallenges(ChallengeDifficulty difficulty) {
  return Under("Challenges.TC", ToString(difficulty));
}
inline std::string Milestone(std::string_view milestoneName) { return Under(MilestoneCategory, milestoneName); }
inline std::string GiftBoxes(std::string_view giftBox) { return Under(GiftTab, giftBox); }
inline std::string ThemeButton(std::string_view themeName) { return Under(CollectionTab, themeName); }

}  // namespace NotificationDotIDs

}  // namespace tavrin
