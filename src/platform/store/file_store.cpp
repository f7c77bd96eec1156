/*
 * Packs the entries into one run of bytes, seals it under a key derived from the password and
 * writes it as a single file; Load takes the same layout apart. Get and Set touch only the entries
 * in memory, so changes reach the file through Save. Load and Save share `key`, so a store that
 * was loaded is saved with the same salt and without deriving again while the password stays the
 * same.
 */
#include "platform/store/file_store.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>

namespace tavrin {

namespace {

// The first files were sealed alone. Since then each is sealed with its own name as associated data, so that one
// found under another's name does not open.
constexpr std::string_view kUnnamedMagic = "TVS1";
constexpr std::string_view kMagic = "TVS2";
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kSealSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// About a millisecond. The password is a long random text that comes with the game, so a dearer derivation would slow
// start-up and stop nobody. Other costs need another magic.
constexpr unsigned kPasses = 2;
constexpr std::size_t kMemory = 512 * 1024;

}  // namespace

namespace {

std::string PlainName(const std::string& name) {
  if (!IsPlainFileName(name)) throw std::invalid_argument(fmt::format("\"{}\" cannot name a store", name));
  return name;
}

}  // namespace

FileStore::FileStore(const Folder& folder, const std::string& name) : file(folder.File(PlainName(name))), name(name) {
  // A library that is already started gives 1, so only a negative result is a failure and each
  // store can make this call.
  if (sodium_init() < 0) throw std::runtime_error("cannot start the cryptography library");
}

FileStore::Key FileStore::Derive(const std::string& password, const Salt& salt) {
  // The header writes these sizes as plain numbers, 16 and 32; the build stops if the library
  // expects others.
  static_assert(sizeof(Salt) == crypto_pwhash_argon2id_SALTBYTES);
  static_assert(sizeof(Key::secret) == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
  Key derived{password, salt, {}};
  if (crypto_pwhash(derived.secret.data(), derived.secret.size(), password.data(), password.size(), salt.data(),
                    kPasses, kMemory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::bad_alloc();
  }
  return derived;
}

bool FileStore::Load(const std::string& password) {
  // Emptied before anything can throw, so a failed Load leaves no old entries; `key` changes only
  // on success.
  entries.clear();
  const std::optional<Bytes> bytes = file.Read(kLargestFile);
  if (!bytes) return false;

  ByteReader reader(*bytes);
  const std::string_view magic = AsText(reader.Take(kMagic.size()));
  if (magic != kMagic && magic != kUnnamedMagic) throw std::runtime_error("it is not a store");
  // An old file opens only with the empty associated data it was sealed with. The next Save gives
  // it the new form.
  const ByteSpan associated = magic == kMagic ? AsBytes(name) : ByteSpan();
  Salt salt;
  std::ranges::copy(reader.Take(salt.size()), salt.begin());
  const ByteSpan nonce = reader.Take(kNonceSize);
  const ByteSpan sealed = reader.Rest();

  Key fileKey = Derive(password, salt);
  // Room enough, as the plain text is shorter than the sealed bytes by the tag; `size` receives
  // its true length.
  Bytes plain(sealed.size());
  unsigned long long size = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &size, nullptr, sealed.data(), sealed.size(),
                                                 associated.data(), associated.size(), nonce.data(),
                                                 fileKey.secret.data()) != 0) {
    throw std::runtime_error("it is damaged, has another password, or belongs under another name");
  }
  entries = UnpackBlocks(ByteSpan(plain).first(size));
  key = std::move(fileKey);
  return true;
}

void FileStore::Save(const std::string& password, const FileOperations& system) {
  if (!key || key->password != password) {
    Salt salt;
    randombytes_buf(salt.data(), salt.size());
    key = Derive(password, salt);
  }
  // Drawn anew for each save, because the key is reused and a nonce must not repeat under one key.
  // At 24 random bytes a repeat is negligibly unlikely.
  std::array<std::uint8_t, kNonceSize> nonce;
  randombytes_buf(nonce.data(), nonce.size());

  const Bytes plain = PackBlocks(entries);
  // The tag adds 16 bytes: 100 bytes of packed entries become 116 sealed, and the file has 4 + 16
  // + 24 + 116 = 160.
  Bytes sealed(plain.size() + kSealSize);
  const ByteSpan associated = AsBytes(name);
  crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data(), nullptr, plain.data(), plain.size(), associated.data(),
                                             associated.size(), nullptr, nonce.data(), key->secret.data());
  Bytes contents;
  for (const ByteSpan piece : {AsBytes(kMagic), ByteSpan(key->salt), ByteSpan(nonce), ByteSpan(sealed)}) {
    Append(contents, piece);
  }
  // What could not be read back is not written.
  if (const auto size = std::ssize(contents); size > kLargestFile) throw OversizedFile(file.Path(), size);
  file.Write(contents, system);
}

Bytes FileStore::Get(std::string_view entry) const {
  const auto found = entries.find(entry);
  return found == entries.end() ? Bytes() : found->second;
}

std::filesystem::path FileStore::SetAside() {
  const std::string aside = file.SetAside();
  // Cleared after the move, so that a throw from it leaves the entries in memory.
  entries.clear();
  return file.Place().Path() / aside;
}

void FileStore::Delete() {
  entries.clear();
  file.Remove();
}

}  // namespace tavrin
