/*
 * Writes a content folder and reads its manifest back, with SHA-256 sums tying the two together.
 * PublishContent packs each group and records the size and sum of the packed bytes. Parse turns
 * such entries back into groups, and one bad entry refuses the whole manifest. Matches then holds
 * a bundle's bytes against its entry.
 */
#include "platform/content/content_manifest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sodium.h>

#include <nlohmann/json.hpp>

#include "platform/files/whole_file.h"

namespace tavrin {

std::string Sha256(ByteSpan contents) {
  std::array<std::uint8_t, crypto_hash_sha256_BYTES> sum;
  crypto_hash_sha256(sum.data(), contents.data(), contents.size());
  // Two digits a byte, so 10 gives "0a" and a sum is 64 characters long.
  return fmt::format("{:02x}", fmt::join(sum, ""));
}

bool ContentManifest::Group::Matches(ByteSpan contents) const {
  // The cheap size test comes first, so contents of the wrong length are not summed.
  return std::ssize(contents) == size && Sha256(contents) == sha256;
}

ContentManifest ContentManifest::Parse(std::string_view text) {
  const auto json = nlohmann::json::parse(text);
  ContentManifest manifest;
  for (const auto& [name, entry] : json.at("groups").items()) {
    Group group{entry.at("file"), entry.at("size"), entry.at("sha256")};
    if (!IsPlainFileName(name) || !IsPlainFileName(group.file)) {
      throw std::runtime_error("the manifest holds a name that is not a plain file name");
    }
    if (group.size < 0 || group.size > kLargestGroup) {
      throw std::runtime_error(fmt::format("the manifest gives {} a size of {} bytes", name, group.size));
    }
    manifest.groups[name] = std::move(group);
  }
  return manifest;
}

void PublishContent(const std::filesystem::path& folder, const std::map<std::string, NamedBlocks>& groups) {
  nlohmann::json manifest;
  for (const auto& [name, assets] : groups) {
    const std::string file = name + ".bundle";
    const Bytes bundle = PackBlocks(assets);
    WriteWholeFile(folder / file, bundle);
    manifest["groups"][name] = {{"file", file}, {"size", bundle.size()}, {"sha256", Sha256(bundle)}};
  }
  // Written last, after the bundles that it names.
  WriteWholeFile(folder / ContentManifest::kFileName, AsBytes(manifest.dump(2) + '\n'));
}

}  // namespace tavrin
