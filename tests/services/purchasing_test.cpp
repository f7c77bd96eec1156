/*
 * Follows purchases from the request through the store's decision to the signal, the saved reward
 * and the confirmation. Begin launches the game with the store in a chosen condition and records
 * the purchase signals, and Buy carries one purchase through to its result. The store keeps its
 * transactions in a file, which lets tests restart the game between payment and delivery or write
 * transactions of their own. A transaction counts as settled once the store no longer lists it as
 * unconfirmed.
 */
#include "service_test.h"
#include "services/purchasing/purchasing_manager.h"
#include "state/shop/shop_settings.h"
#include "state/wallet/wallet_managers.h"
#include "support/unchangeable.h"

namespace tavrin {
namespace {

using enum IAPProduct;
using enum ServiceCondition;

class PurchasingTest : public ServiceTest {
 protected:
  // May be called several times in a test, each call being a new launch. The condition is set
  // before the managers start, so that it already affects the store's initialisation.
  void Begin(ServiceCondition condition = Normal) {
    Relaunch();
    Sdk().store.line.condition = condition;
    Start<CoinManager, PowerupManager, PurchasingManager>();
    // The listeners are added before any frame runs, so purchases left over from an earlier run,
    // which are delivered during the start, are heard too.
    Signal::Get<PurchaseSuccessSignal>().AddListener([this] { heard.push_back("success"); });
    Signal::Get<PurchaseFailedSignal>().AddListener([this] { heard.push_back("failure"); });
    // The list belongs to the fixture and would otherwise still hold the signals of the previous
    // launch.
    heard.clear();
    Frames(3);
  }

  // The first frame brings the request to the store, Decide gives the buyer's answer, and the
  // second frame delivers the outcome. Decide is also called when the request was refused earlier,
  // as for an owned product.
  PurchaseResult Buy(IAPProduct product, bool accept = true) {
    const auto purchase = PurchasingManager::PurchaseProduct(product);
    Frames();
    Sdk().store.Decide(accept);
    Frames();
    return purchase.Result();
  }

  Texts heard;
};

TEST_F(PurchasingTest, APurchaseSaysWhatCameOfIt) {
  struct Case {
    ServiceCondition atStart;
    ServiceCondition later;
    bool accept;
    Texts signals;
    bool available;
  };
  // The last two rows never get a working store, so the purchase fails without a signal; the
  // returned result is then the sole sign of failure. If the store breaks after a good start, the
  // failure signal is sent. Offline makes purchasing unavailable, whereas Failing does not show
  // before a purchase is tried.
  for (const Case& row : std::vector<Case>{{Normal, Normal, true, {"success"}, true},
                                           {Normal, Normal, false, {"failure"}, true},
                                           {Normal, Failing, true, {"failure"}, true},
                                           {Normal, Offline, true, {"failure"}, false},
                                           {Failing, Normal, true, {}, false},
                                           {Slow, Slow, true, {}, false}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", int(row.atStart), int(row.later), row.accept));
    Begin(row.atStart);
    Sdk().store.line.condition = row.later;
    const int coins = CoinManager::Coins();

    EXPECT_EQ(PurchasingManager::IsPurchasingAvailable(), row.available);
    // Prices are loaded during the start, so a later change of condition does not take them away.
    EXPECT_EQ(PurchasingManager::GetLocalizedPrice(CoinPack_1), row.atStart == Normal ? "$0.99" : "");
    EXPECT_EQ(Buy(CoinPack_1, row.accept).IsError(), row.signals != Texts{"success"});
    EXPECT_EQ(heard, row.signals);
    EXPECT_EQ(CoinManager::Coins(), coins) << "the caller grants";
    // Also holds for the successful row: a sale is confirmed although the coins are left to the
    // caller.
    EXPECT_THAT(Sdk().store.Unconfirmed(), IsEmpty());
  }
}

TEST_F(PurchasingTest, EveryProductHasAPriceAndContents) {
  Begin();
  // Goes through the enum's own table of names, so a product added without a price or contents
  // fails here under its name.
  for (const auto& [product, name] : kEnumNames<IAPProduct>) {
    EXPECT_GT(PurchasingManager::GetPrice(product), 0) << name;
    EXPECT_THAT(ContentsOf(product).Rewards(), testing::Not(IsEmpty())) << name;
  }
}

TEST_F(PurchasingTest, OtherPurchasesFailWithoutDisturbingThePendingOne) {
  Begin();
  const auto pending = PurchasingManager::PurchaseProduct(CoinPack_2);
  const auto same = PurchasingManager::PurchaseProduct(CoinPack_2);
  const auto other = PurchasingManager::PurchaseProduct(CoinPack_1);
  // One frame is enough to refuse the two later requests, while the first still waits for the
  // store's decision.
  Frames();
  EXPECT_TRUE(same.Result().IsError());
  // The error names the product that was asked for, not the one that is pending.
  EXPECT_EQ(other.Result().ErrorValue().product, CoinPack_1);
  Sdk().store.Decide(true);
  Frames();
  EXPECT_EQ(pending.Result().Value().price.localizedPrice, 2.99);
}

TEST_F(PurchasingTest, TheStarterPackStaysOwned) {
  Begin();
  EXPECT_FALSE(Buy(StarterBundle_1).IsError());
  EXPECT_FALSE(Buy(CoinPack_1).IsError());
  // The new launch must learn of the ownership from what was stored. Coin packs, in contrast, can
  // be bought again and again.
  Begin();
  EXPECT_TRUE(PurchasingManager::IsOwned(StarterBundle_1));
  EXPECT_TRUE(Buy(StarterBundle_1).IsError());
  EXPECT_FALSE(Buy(CoinPack_1).IsError());
}

TEST_F(PurchasingTest, APurchaseThatOutlivesTheRunIsGrantedOnce) {
  Begin();
  // Both totals are worked out before the purchase, as the balance plus one reward. A second grant
  // in the loop below would exceed them.
  const int coins = CoinManager::Coins() + Shop().starterPack1CoinReward.GetValue();
  const int hints = Wallet().hints.GetValue() + Shop().starterPack1HintReward.GetValue();
  PurchasingManager::PurchaseProduct(StarterBundle_1);
  Frames();
  Sdk().store.Decide(true);
  // No frame follows the decision, so this copy of the file holds a purchase that is paid for but
  // not yet delivered to the game.
  const Bytes unconfirmed = *ReadWholeFile(FileNamed("store.json"));

  // On the first pass the purchase is granted during the start, as no caller is waiting for it any
  // more. On the second the same transaction turns up again and is confirmed without a signal or
  // another reward.
  for (const Texts& signals : {Texts{"success"}, Texts{}}) {
    // The second time round, as if the game had stopped between its save and the confirmation.
    Write("store.json", AsText(unconfirmed));
    Begin();
    EXPECT_EQ(heard, signals);
    EXPECT_EQ(CoinManager::Coins(), coins);
    EXPECT_EQ(Wallet().hints.GetValue(), hints);
    EXPECT_THAT(Sdk().store.Unconfirmed(), IsEmpty());
  }
}

TEST_F(PurchasingTest, APurchaseThatCannotBeSavedStaysWithTheStore) {
  Begin();
  // The folder must exist before it can be made read-only.
  std::filesystem::create_directories(data.Path() / "saves");
  const Unchangeable readOnly(data.Path() / "saves");
  if (!readOnly.Made()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  EXPECT_FALSE(Buy(CoinPack_1).IsError());
  // The buyer gets a success, but the transaction is not confirmed while its record cannot be
  // saved. The store thus still has it for a later start.
  EXPECT_THAT(Sdk().store.Unconfirmed(), testing::SizeIs(1));
  EXPECT_THAT(Console::TakeErrors(), testing::Not(IsEmpty()));
}

TEST_F(PurchasingTest, AnUnknownProductIsLoggedAndLeftUnconfirmed) {
  Write("store.json", R"({"owned": [], "sold": 2, "unconfirmed": [{"id": "1", "product": "com.brisvane.gems"},
                                                                  {"id": "2", "product": "com.brisvane.hintpack_banner"}]})");
  Begin();
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("Unknown product ID: com.brisvane.gems")));
  // The known product is second in the list: an unknown one before it must not hold it up.
  EXPECT_THAT(heard, ElementsAre("success"));
  EXPECT_THAT(Sdk().store.Unconfirmed(), ElementsAre(testing::Field(&StoreTransaction::id, "1")));
}

TEST_F(PurchasingTest, AnErrorEndsTheInitialisationWhichCanBeTriedAgain) {
  Write("store.json", "garbage");
  const auto service = PurchasingServiceFactory::Create();
  // The result is read without a frame in between, so the failure is known at once. The unreadable
  // file is moved out of the way, which lets the next attempt succeed.
  EXPECT_FALSE(service->Init().Result());
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("set aside")));

  const auto second = service->Init();
  // A call during a running initialisation is refused at once and does not disturb the one under
  // way.
  EXPECT_FALSE(service->Init().Result()) << "one is under way";
  Frames();
  EXPECT_TRUE(second.Result());
}

}  // namespace
}  // namespace tavrin
