#include "engine/text/text_libraries.h"

#include "platform/files/shared_library.h"

namespace tavrin {

#define TAVRIN_FIND(name) library.Find(functions.name, #name);

const FreeTypeLibrary& FreeTypeLibrary::Get() {
  return FunctionsOf<FreeTypeLibrary>("libfreetype.so.6", [](FreeTypeLibrary& functions, const SharedLibrary& library) {
    TAVRIN_FREETYPE_FUNCTIONS(TAVRIN_FIND)
  });
}

const HarfBuzzLibrary& HarfBuzzLibrary::Get() {
  return FunctionsOf<HarfBuzzLibrary>("libharfbuzz.so.0", [](HarfBuzzLibrary& functions, const SharedLibrary& library) {
    TAVRIN_HARFBUZZ_FUNCTIONS(TAVRIN_FIND)
  });
}

const RaqmLibrary& RaqmLibrary::Get() {
  return FunctionsOf<RaqmLibrary>(
      "libraqm.so.0", [](RaqmLibrary& functions, const SharedLibrary& library) { TAVRIN_RAQM_FUNCTIONS(TAVRIN_FIND) });
}

const FriBidiLibrary& FriBidiLibrary::Get() {
  return FunctionsOf<FriBidiLibrary>("libfribidi.so.0", [](FriBidiLibrary& functions, const SharedLibrary& library) {
    TAVRIN_FRIBIDI_FUNCTIONS(TAVRIN_FIND)
  });
}

#undef TAVRIN_FIND

}  // namespace tavrin
