#include "state/shop/shop_settings.h"

#include <algorithm>

namespace tavrin {

namespace {

/// An id matters only until the store has been told, which is nearly always at once.
constexpr std::size_t kRememberedTransactions = 64;

}  // namespace

bool ShopSettings::WasGranted(const std::string& transactionId) const {
  return std::ranges::count(grantedTransactions.GetValue(), transactionId) > 0;
}

void ShopSettings::RecordGranted(std::string transactionId) {
  std::vector<std::string>& ids = grantedTransactions.GetValue();
  if (ids.size() >= kRememberedTransactions) ids.erase(ids.begin());
  ids.push_back(std::move(transactionId));
  grantedTransactions.SetValue(ids);
}

}  // namespace tavrin
