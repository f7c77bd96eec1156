# Compiles `headers` once, for every target that names `name` in tavrin_reuse_headers().
function(tavrin_precompile name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json ${ARG_LIBRARIES})
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp> ${ARG_HEADERS})
endfunction()
tavrin_precompile(library_headers)
# The same, for the layers whose code is made small rather than fast.
tavrin_precompile(small_library_headers)
target_compile_options(small_library_headers PRIVATE $<$<CONFIG:Release>:-Os>)

# Every source file under `folder`, the program's entry point aside.
function(tavrin_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library `tavrin_<name>` of the sources in `folder`, included as "<name>/...".
# Its include path holds a link to that one folder, so an include that crosses the layers does not compile.
# With SMALL its code is optimised for size: for layers whose code runs now and then (a menu opening, a game saved)
# rather than in every frame, where a smaller program keeps fewer of its pages in memory.
function(tavrin_library name folder)
  cmake_parse_arguments(ARG "SMALL" "" "USES;LIBRARIES" ${ARGN})
  set(headers library_headers)
  if(ARG_SMALL)
    set(headers small_library_headers)
  endif()
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)
  tavrin_sources(sources ${folder})
  list(TRANSFORM ARG_USES PREPEND tavrin_)

  add_library(tavrin_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/${headers}.cpp)
  target_include_directories(tavrin_${name} PUBLIC ${view})
  target_link_libraries(tavrin_${name} PUBLIC ${ARG_USES} fmt::fmt glm::glm nlohmann_json::nlohmann_json
                                       PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(tavrin_${name} REUSE_FROM ${headers})
  if(ARG_SMALL)
    target_compile_options(tavrin_${name} PRIVATE $<$<CONFIG:Release>:-Os>)
  endif()
endfunction()

function(tavrin_layer name)
  tavrin_library(${name} ${PROJECT_SOURCE_DIR}/src/${name} ${ARGN})
endfunction()

# The functions that run as a player plays, in the order that scripts/order-functions found. The release build lays
# them out first, together, so that they share as few pages as they can: the kernel reads the code in and maps it a
# block of pages at a time, and the rest of the program then stays on disk. A name that is gone is passed over and one
# missing is laid out after those listed, so the list is only ever out of date, never wrong.
set(TAVRIN_FUNCTION_ORDER ${PROJECT_SOURCE_DIR}/cmake/function-order.txt)

# A program that reads the game's assets.
function(tavrin_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  if(EXISTS ${TAVRIN_FUNCTION_ORDER})
    target_link_options(${name} PRIVATE $<$<CONFIG:Release>:LINKER:--symbol-ordering-file=${TAVRIN_FUNCTION_ORDER}>
                        $<$<CONFIG:Release>:LINKER:--no-warn-symbol-ordering>)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${TAVRIN_FUNCTION_ORDER})
  endif()
  target_precompile_headers(${name} REUSE_FROM library_headers)
  add_dependencies(${name} assets)
endfunction()
