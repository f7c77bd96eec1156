#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/run/event.h"

namespace tavrin {

class ILeaderboardItem {
 public:
  virtual ~ILeaderboardItem() = default;

  virtual std::string Name() const = 0;
  virtual int Score() const = 0;
  /// 1 is the top; 0 before the first sort.
  virtual int Rank() const = 0;
  virtual void SetRank(int value) = 0;
  virtual void SetScore(int value) = 0;
  /// Stops at the ends of the range.
  void AddScore(int value);
};

/// The player's entry. Its name is empty until one is typed.
class PlayerLeaderboardItem final : public ILeaderboardItem {
 public:
  PlayerLeaderboardItem() = default;
  PlayerLeaderboardItem(std::string name, int score) : name(std::move(name)), score(score) {}

  std::string Name() const override { return name; }
  int Score() const override { return score; }
  int Rank() const override { return rank; }
  void SetName(std::string value) { Change(name, std::move(value)); }
  void SetRank(int value) override { Change(rank, value); }
  void SetScore(int value) override { Change(score, value); }

  Event<> OnChange;

  static constexpr std::string_view kTypeTag = "PlayerLeaderboardItem";
  void Fields(auto& field) {
    field("name", name);
    field("score", score);
    field("rank", rank);
  }

 private:
  template <class T>
  void Change(T& member, T value) {
    member = std::move(value);
    OnChange.Dispatch();
  }

  std::string name;
  int score = 0;
  int rank = 0;
};

/// One simulated player.
class AILeadboardItem final : public ILeaderboardItem {
 public:
  AILeadboardItem() = default;
  AILeadboardItem(int nameIndex, int score) : nameIndex(nameIndex), score(score) {}

  /// An index outside the list of names wraps around.
  std::string Name() const override;
  int Score() const override { return score; }
  int Rank() const override { return rank; }
  void SetRank(int value) override { rank = value; }
  void SetScore(int value) override { score = value; }

  static constexpr std::string_view kTypeTag = "AILeadboardItem";
  void Fields(auto& field) {
    field("nameIndex", nameIndex);
    field("score", score);
    field("rank", rank);
  }

 private:
  int nameIndex = 0;
  int score = 0;
  int rank = 0;
};

/// The names of the simulated players.
class AINameList final {
 public:
  static const std::vector<std::string>& Names();
  /// One to a line; empty lines are dropped.
  static void SetNames(std::string_view text);

 private:
  std::vector<std::string> names;
};

}  // namespace tavrin
