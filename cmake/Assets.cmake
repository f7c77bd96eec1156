# The target `assets` fills this folder with all that the programs read. Tools that bake something add to it.
set(TAVRIN_ASSETS ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

file(MAKE_DIRECTORY ${TAVRIN_ASSETS})
foreach(folder audio text tuning)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${TAVRIN_ASSETS}/${folder} SYMBOLIC)
endforeach()
