/*
 * Leaves Base64 to libsodium and the mending of text to the JSON library.
 */
#include "state/serialization/converter_helper.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

namespace tavrin {

std::string ConverterHelper::BytesToString(ByteSpan bytes) {
  // The JSON writer is the one UTF-8 mender at hand.
  using Json = nlohmann::json;
  // Writing replaces the bad bytes, and parsing undoes the quotes and escapes that writing added.
  return Json::parse(Json(AsText(bytes)).dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string ConverterHelper::ToBase64(ByteSpan bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  // The encoded length counts a closing zero: 3 bytes give 5, of which 4 are text.
  text.pop_back();
  return text;
}

Bytes ConverterHelper::FromBase64(std::string_view text) {
  Bytes bytes(text.size() + 1);
  std::size_t size = 0;
  // With no characters to ignore and no end pointer, a space or leftover text makes the call fail.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    throw std::runtime_error("The text is not Base64");
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace tavrin
