/*
 * Runs a purchase from request to confirmation and keeps a ledger of it in a JSON file.
 * `InitiatePurchase` sets `asking`, `Decide` records the sale and delivers it, and `Confirm`
 * strikes it from the unconfirmed ones. Changes are made to a copy of the ledger and go through
 * `Commit`. The listener hears of outcomes through `line`.
 */
#include "platform/services/app_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/files/whole_file.h"

namespace tavrin {

// 1999 cents give "$19.99", and 5 give "$0.05".
std::string StoreListing::PriceText() const { return fmt::format("${}.{:02}", cents / 100, cents % 100); }

void AppStore::Initialize(std::vector<Declaration> products) {
  // Read first: if it throws, neither the declarations nor the listener have been touched.
  ReadLedger();
  declared = std::move(products);
  line.Answer([this] {
    if (!listener) return;
    if (!line.Works()) return listener->OnInitializeFailed();
    for (const StoreTransaction& transaction : ledger.unconfirmed) Deliver(transaction);
    listener->OnInitialized();
  });
}

const StoreListing* AppStore::Find(std::string_view id) const {
  const auto listing = std::ranges::find(catalogue, id, &StoreListing::id);
  return listing != catalogue.end() && std::ranges::count(declared, id, &Declaration::id) > 0 ? &*listing : nullptr;
}

void AppStore::InitiatePurchase(std::string id) {
  line.Answer([this, id = std::move(id)] {
    // Checked when the answer runs, so of two requests made together the second finds `asking` set
    // and fails.
    if (line.IsOnline() && !asking && Find(id) && !IsOwned(id)) {
      asking = Find(id);
    } else if (listener) {
      listener->OnPurchaseFailed(id);
    }
  });
}

void AppStore::Decide(bool buy) {
  if (!asking) return;
  // Cleared first, so that a second answer to the same sheet does nothing. The id is the
  // catalogue's own and outlasts the clearing.
  const std::string& id = std::exchange(asking, nullptr)->id;
  if (!buy || !line.Works()) return Refuse(id);

  Ledger changed = ledger;
  // The time keeps ids apart even if the file, and the count with it, was lost.
  const StoreTransaction transaction{fmt::format("{}-{}", clock.Now().time_since_epoch().count(), ++changed.sold), id};
  changed.unconfirmed.push_back(transaction);
  // A consumable stays out of `owned`, and so can be bought again.
  if (std::ranges::find(declared, id, &Declaration::id)->type == StoreProductType::NonConsumable) {
    changed.owned.insert(id);
  }
  try {
    Commit(std::move(changed));
  } catch (const std::exception&) {
    return Refuse(id);
  }
  // Delivered after it is written: if the game ends in between, the next start finds it
  // unconfirmed and delivers it.
  Deliver(transaction);
}

void AppStore::Confirm(const std::string& transactionId) {
  Ledger changed = ledger;
  // An unknown id, or one confirmed before, removes nothing and writes nothing.
  if (std::erase_if(changed.unconfirmed, [&](const auto& open) { return open.id == transactionId; }) > 0) {
    Commit(std::move(changed));
  }
}

void AppStore::Deliver(StoreTransaction transaction) {
  line.Answer([this, transaction = std::move(transaction)] {
    if (listener) listener->ProcessPurchase(transaction);
  });
}

void AppStore::Refuse(std::string id) {
  line.Answer([this, id = std::move(id)] {
    if (listener) listener->OnPurchaseFailed(id);
  });
}

void AppStore::ReadLedger() {
  std::optional<Bytes> bytes;
  try {
    bytes = file.Read(kLargestFile);
  } catch (const std::exception& refused) {
    // A pipe, a link or a giant in the ledger's place: kept for whoever wants to see it, and a new ledger begun.
    if (!dynamic_cast<const NotAPlainFile*>(&refused) && !dynamic_cast<const OversizedFile*>(&refused)) throw;
    const std::string aside = file.SetAside();
    throw std::runtime_error(fmt::format("{}; it was set aside as {}", refused.what(), aside));
  }
  // No file means no sales yet, and the ledger stays as it is.
  if (!bytes) return;
  try {
    const auto json = nlohmann::json::parse(AsText(*bytes));
    Ledger read{.owned = json.at("owned").get<std::set<std::string>>(), .sold = json.at("sold").get<int>()};
    for (const auto& open : json.at("unconfirmed")) {
      read.unconfirmed.push_back({open.at("id").get<std::string>(), open.at("product").get<std::string>()});
    }
    // Replaced once everything has been read, so a missing or mistyped field leaves no half-filled
    // ledger.
    ledger = std::move(read);
  } catch (const nlohmann::json::exception& error) {
    const std::string aside = file.SetAside();
    throw std::runtime_error(
        fmt::format("{} is damaged and was set aside as {}: {}", file.Path().string(), aside, error.what()));
  }
}

void AppStore::Commit(Ledger changed) {
  nlohmann::json json{{"owned", changed.owned}, {"sold", changed.sold}, {"unconfirmed", nlohmann::json::array()}};
  for (const StoreTransaction& open : changed.unconfirmed) {
    json["unconfirmed"].push_back({{"id", open.id}, {"product", open.productId}});
  }
  // A failed write throws here, before the ledger in memory changes, so `Decide` can refuse the
  // sale with nothing to undo.
  file.Write(AsBytes(json.dump(2)));
  ledger = std::move(changed);
}

}  // namespace tavrin
