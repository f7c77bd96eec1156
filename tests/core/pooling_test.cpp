/*
 * Spawns pieces from templates, gives them back through SpawnManager::Despawn and spawns again,
 * comparing addresses to tell reuse from a fresh build. The resets counter in Piece shows how
 * often a return reached a component. The later tests drive returns by signal and fill the pool
 * ahead of need with Reserve, stepping frames so that the deferred work can happen.
 */
#include "core/pooling/spawn_manager.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using Pooling = RunTest;

struct Piece final : PooledComponent<> {
  void ResetObject() override {
    // A reset piece stops listening, so the second dispatch of the despawn signal below finds
    // nobody and resets stays at 1.
    UnregisterFromDespawn();
    ++resets;
    // load is emptied before the nested despawn, so a reset that came round to this piece again
    // would find null and stop.
    if (Object* owned = std::exchange(load, nullptr)) SpawnManager::Despawn(*owned);
  }
  int resets = 0;
  Object* load = nullptr;
};

// Each call builds a new Template, so reuse across calls rests on equal names: "Other" yields a
// different piece although its builder is the same.
Template<Piece> PieceTemplate(std::string name = "Piece") {
  return {std::move(name), [](Object& root) -> Piece& { return root.Add<Piece>(); }};
}

TEST_F(Pooling, APoolPlacesRelativeToTheParentAndThePlainServiceInTheWorld) {
  Object& parent = Object::Create("Board");
  parent.SetPosition({10, 0});
  Piece& piece = SpawnManager::Spawn(PieceTemplate(), {1, 2}, &parent);
  EXPECT_EQ(piece.GetObject().Position(), Vector2(11, 2));
  // The plain service keeps (1, 2) as a world position, while the pool added the parent's (10, 0)
  // and got (11, 2).
  EXPECT_EQ(SpawnManager::EngineSpawner().Spawn(PieceTemplate(), {1, 2}, &parent).GetObject().Position(),
            Vector2(1, 2));

  SpawnManager::Despawn(piece);
  EXPECT_NE(&SpawnManager::Spawn(PieceTemplate("Other")), &piece);
  EXPECT_EQ(&SpawnManager::Spawn(PieceTemplate(), {3, 4}), &piece);
  EXPECT_TRUE(piece.IsActiveAndEnabled());
  EXPECT_EQ(piece.GetObject().Position(), Vector2(3, 4));
}

TEST_F(Pooling, AnObjectLeavesItsParentAtOnceAndIsKeptOnlyOnce) {
  Object& list = Object::Create("List");
  Piece& first = SpawnManager::Spawn(PieceTemplate(), &list);
  SpawnManager::Spawn(PieceTemplate(), &list).GetObject().SetActive(false);
  // Index 0 works twice because the first despawn detaches its object at once, which moves the
  // second child down.
  for (int i = 0; i < 2; ++i) SpawnManager::Despawn(list.Child(0));
  EXPECT_EQ(list.ChildCount(), 0);

  // Reactivating a piece that is already kept makes the next despawn count, hence the second
  // reset.
  first.GetObject().SetActive(true);
  SpawnManager::Despawn(first);
  EXPECT_EQ(first.resets, 2);
  std::set<Piece*> handedOut;
  for (int i = 0; i < 3; ++i) handedOut.insert(&SpawnManager::Spawn(PieceTemplate()));
  // Two kept pieces and one new build make three addresses. Had first been stored twice, the set
  // would hold fewer.
  EXPECT_EQ(handedOut.size(), 3u);
}

TEST_F(Pooling, AResetMayGiveBackAnotherObject) {
  Piece& engine = SpawnManager::Spawn(PieceTemplate());
  Piece& sibling = engine.GetObject().Add<Piece>();
  Piece& carriage = SpawnManager::Spawn(PieceTemplate());
  engine.load = &carriage.GetObject();
  SpawnManager::Despawn(engine.GetObject());
  EXPECT_THAT((std::array{engine.resets, sibling.resets, carriage.resets}), testing::Each(1));

  // The object is already inactive, so this despawn must not reset its components again.
  SpawnManager::Despawn(engine);
  EXPECT_EQ(sibling.resets, 1);
}

TEST_F(Pooling, OneSignalGivesALevelBackAndADestroyedObjectLeavesThePool) {
  std::vector<Handle<Piece>> pieces;
  for (int i = 0; i < 3; ++i) pieces.emplace_back(SpawnManager::Spawn(PieceTemplate()))->RegisterForDespawn();
  for (int i = 0; i < 2; ++i) Signal::Get<DespawnGameplayPooledObjects>().Dispatch();
  for (const auto& piece : pieces) EXPECT_EQ(piece->resets, 1);

  pieces[2]->GetObject().Destroy();
  Frames();
  // With piece 2 destroyed, the spawn must yield piece 1 rather than piece 0.
  EXPECT_EQ(&SpawnManager::Spawn(PieceTemplate()), pieces[1].Get());
}

/// Counts how often it has been enabled.
struct Tally final : Component {
  void OnEnabled() override { ++enabled; }
  int enabled = 0;
};

TEST_F(Pooling, AReserveIsBuiltOverFramesAndHandedOutAsIfGivenBack) {
  int built = 0;
  const Template<Tally> recipe("Tally", [&built](Object& root) -> Tally& {
    ++built;
    return root.Add<Tally>();
  });
  SpawnManager::Reserve(recipe, 5);
  // A smaller reserve for the same recipe adds nothing: five are built, not seven.
  SpawnManager::Reserve(recipe, 2);
  Frames(1);
  EXPECT_GT(built, 0);
  EXPECT_LT(built, 5);
  Frames(10);
  EXPECT_EQ(built, 5);

  Object& board = Object::Create("Board");
  std::set<Tally*> handedOut;
  for (int i = 0; i < 5; ++i) {
    Tally& tally = SpawnManager::Spawn(recipe, {1, 0}, &board);
    // A count of 1 at handover means that building the reserve did not itself enable the
    // component.
    EXPECT_EQ(tally.enabled, 1);
    EXPECT_EQ(tally.GetObject().Parent(), &board);
    handedOut.insert(&tally);
  }
  EXPECT_EQ(handedOut.size(), 5u);
  EXPECT_EQ(built, 5);
  SpawnManager::Spawn(recipe);
  EXPECT_EQ(built, 6);
}

TEST_F(Pooling, AReserveThatCannotBeBuiltIsDroppedAndTheRestGoOn) {
  const Template<Tally> broken("Broken", [](Object&) -> Tally& { throw std::runtime_error("No such picture"); });
  int built = 0;
  const Template<Tally> sound("Tally", [&built](Object& root) -> Tally& {
    ++built;
    return root.Add<Tally>();
  });
  SpawnManager::Reserve(broken, 4);
  SpawnManager::Reserve(sound, 2);
  Frames(5);
  // Four were asked for but one error is logged, so the first failure ends that reserve.
  EXPECT_THAT(Console::TakeErrors(), testing::ElementsAre(testing::HasSubstr("No such picture")));
  EXPECT_EQ(built, 2);
}

}  // namespace

}  // namespace tavrin
