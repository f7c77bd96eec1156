#pragma once

#include "platform/files/folder.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/clock/wall_clock.h"
#include "platform/services/service_line.h"

namespace tavrin {

enum class StoreProductType { Consumable, NonConsumable };

/// What the store knows of a product.
struct StoreListing {
  std::string id;
  std::string title;
  /// In US cents.
  int cents = 0;

  std::string Currency() const { return "USD"; }
  double Price() const { return cents / 100.0; }
  std::string PriceText() const;
};

struct StoreTransaction {
  std::string id;
  std::string productId;

  std::string Receipt() const { return "receipt:" + id; }
};

/// Stands in for a platform's store, and charges nothing. Whoever draws its confirm sheet finds the product in
/// `Asking`. A transaction is kept in its file, and delivered again at every start, until it is confirmed.
class AppStore final {
 public:
  /// Far more than its file is meant to hold; a larger one is refused unread.
  static constexpr std::int64_t kLargestFile = 1 << 20;

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed() = 0;
    virtual void ProcessPurchase(const StoreTransaction& transaction) = 0;
    virtual void OnPurchaseFailed(const std::string& productId) = 0;
  };
  struct Declaration {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
  };

  AppStore(FileAt file, const WallClock& clock, std::vector<StoreListing> catalogue)
      : file(std::move(file)), clock(clock), catalogue(std::move(catalogue)) {}

  ServiceLine line;
  Listener* listener = nullptr;

  /// Throws if the store's file cannot be read. A damaged one is set aside first, so that the next try succeeds.
  void Initialize(std::vector<Declaration> products);
  /// Null for a product that is not both declared and in the catalogue.
  const StoreListing* Find(std::string_view id) const;
  /// Whether this non-consumable was ever bought.
  bool IsOwned(const std::string& id) const { return ledger.owned.contains(id); }

  /// Fails for an unknown or owned product, and while another purchase is being asked about.
  void InitiatePurchase(std::string id);
  /// Throws if the store's file cannot be written.
  void Confirm(const std::string& transactionId);
  const std::vector<StoreTransaction>& Unconfirmed() const { return ledger.unconfirmed; }

  const StoreListing* Asking() const { return asking; }
  /// The player's answer to the confirm sheet.
  void Decide(bool buy);

 private:
  struct Ledger {
    std::vector<StoreTransaction> unconfirmed;
    std::set<std::string> owned;
    long sold = 0;
  };

  void ReadLedger();
  /// Takes effect only if it could be written.
  void Commit(Ledger changed);
  void Deliver(StoreTransaction transaction);
  void Refuse(std::string id);

  FileAt file;
  const WallClock& clock;
  std::vector<StoreListing> catalogue;
  std::vector<Declaration> declared;
  Ledger ledger;
  const StoreListing* asking = nullptr;
};

}  // namespace tavrin
