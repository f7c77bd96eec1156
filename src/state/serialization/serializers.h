#pragma once

#include "engine/run/console.h"
#include "state/serialization/converter_helper.h"
#include "state/serialization/object_tree.h"

namespace tavrin {

/// Turns a `T` into its stored form and back. A failure is logged and gives nothing.
template <class T, class Stored>
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  virtual std::optional<Stored> Serializer(const T& data) const = 0;
  virtual std::optional<T> Deserialize(const Stored& data) const = 0;
};

/// The stored forms. Each has its `Stored` type, `Write` and `Read`, and throws on failure.
namespace forms {

/// CBOR that begins with the type's tag.
struct TaggedBinary {
  using Stored = Bytes;
  template <class T>
  static Stored Write(const T& data) {
    return tree::ToCbor(tree::WriteTagged(data));
  }
  template <class T>
  static T Read(const Stored& data) {
    return tree::ReadTagged<T>(tree::FromCbor(data));
  }
};

struct TaggedBase64 {
  using Stored = std::string;
  template <class T>
  static Stored Write(const T& data) {
    return ConverterHelper::ToBase64(TaggedBinary::Write(data));
  }
  template <class T>
  static T Read(const Stored& data) {
    return TaggedBinary::Read<T>(ConverterHelper::FromBase64(data));
  }
};

struct TaggedJson {
  using Stored = std::string;
  template <class T>
  static Stored Write(const T& data) {
    return tree::ToJsonText(tree::WriteTagged(data));
  }
  template <class T>
  static T Read(const Stored& data) {
    return tree::ReadTagged<T>(tree::FromJsonText(data));
  }
};

/// The fields alone.
struct PlainJson {
  using Stored = std::string;
  template <class T>
  static Stored Write(const T& data) {
    return tree::ToJsonText(tree::Write(data));
  }
  template <class T>
  static T Read(const Stored& data) {
    T value{};
    tree::Read(tree::FromJsonText(data), value);
    return value;
  }
};

}  // namespace forms

/// What a write that failed gives.
enum class FailedWrite { Nothing, Empty };

template <class T, class Form, FailedWrite kFailed = FailedWrite::Nothing>
class FormSerializer final : public ISerializer<T, typename Form::Stored> {
 public:
  using Stored = typename Form::Stored;

  std::optional<Stored> Serializer(const T& data) const override {
    std::optional<Stored> stored;
    if constexpr (kFailed == FailedWrite::Empty) stored.emplace();
    Guarded([&] { stored = Form::Write(data); });
    return stored;
  }

  std::optional<T> Deserialize(const Stored& data) const override {
    std::optional<T> value;
    Guarded([&] { value.emplace(Form::template Read<T>(data)); });
    return value;
  }
};

template <class T>
using BinaryByteSerializer = FormSerializer<T, forms::TaggedBinary>;
template <class T>
using BinaryStringSerializer = FormSerializer<T, forms::TaggedBase64>;
template <class T>
using ObjectJsonSerializer = FormSerializer<T, forms::TaggedJson>;
template <class T>
using NativeByteSerializer = FormSerializer<T, forms::TaggedBinary, FailedWrite::Empty>;
template <class T>
using NativeStringSerializer = FormSerializer<T, forms::TaggedBase64, FailedWrite::Empty>;
template <class T>
using EngineJsonSerializer = FormSerializer<T, forms::PlainJson>;

/// Pairs a type with its stored form, so that the code that stores it need not know the serializer.
template <class T, class Stored>
class IConverter {
 public:
  virtual ~IConverter() = default;

  virtual const ISerializer<T, Stored>& Serializer() const = 0;

  std::optional<Stored> Convert(const T& object) const { return Serializer().Serializer(object); }
  std::optional<T> Convert(const Stored& data) const { return Serializer().Deserialize(data); }
};

/// A converter to bytes, by the binary serializer until it is given another.
template <class T>
class Converter final : public IConverter<T, Bytes> {
 public:
  const ISerializer<T, Bytes>& Serializer() const override { return *serializer; }
  void SetSerializer(std::unique_ptr<ISerializer<T, Bytes>> value) { serializer = std::move(value); }

 private:
  std::unique_ptr<ISerializer<T, Bytes>> serializer = std::make_unique<BinaryByteSerializer<T>>();
};

}  // namespace tavrin
