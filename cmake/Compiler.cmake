set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs find their assets next to themselves, so they all go in one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No fused multiply-add: the same seed and input must give the same run on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pthread)
add_link_options(-pthread LINKER:--as-needed)
# Relative relocations packed into a bitmap: the table that loading reads, and keeps, is a sixtieth of the size.
add_link_options(LINKER:-z,pack-relative-relocs)
# As players get it: each function and datum in a section of its own, so that the linker leaves out what nothing uses
# and folds together copies of the same code whose addresses nobody compares.
add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<$<CONFIG:Release>:LINKER:--gc-sections> $<$<CONFIG:Release>:LINKER:--icf=safe>)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_EXPLICIT_CTOR)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(TAVRIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_library(sanitizer_hooks INTERFACE)
  target_sources(sanitizer_hooks INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/sanitizer_hooks.cpp>)
  link_libraries(sanitizer_hooks)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# For scripts/order-functions: each program notes which of its functions run.
if(TAVRIN_TRACE_FUNCTIONS)
  add_compile_options(-finstrument-functions-after-inlining)
  add_library(function_trace INTERFACE)
  target_sources(function_trace INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/function_trace.cpp>)
  link_libraries(function_trace)
endif()

if(TAVRIN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
endif()
