# The layers of the tree, each row declared once: its files, the layers it may
# use and, where it has one, its library. The same rows build the libraries
# and, written to <build>/layers.graph, drive tests/layers/check_includes.sh.
#
# qz_layer(NAME FILES pattern... [USES layer...] [LIBRARY target | PROGRAM target] [TARGETS target...])
#   FILES    `dir/` a folder and all below it, `dir/file.h` that one file,
#            `<SDL*>` the system headers whose names begin so. A file belongs
#            to the row that names it most closely.
#   USES     the layers its files may include and its targets may link; `any`
#            is every layer.
#   LIBRARY  a static library of the .cpp files directly in its folders and
#   PROGRAM  those it names, less the files another row names, linking the
#            targets of the layers it uses (an executable for PROGRAM). A
#            library without sources yet is an interface library, which keeps
#            the dependency graph whole while a layer grows.
#   TARGETS  targets made elsewhere (or found) that stand for the layer where
#            one that uses it links.
# The rows are only recorded here; qz_build_layers() makes their targets.
function(qz_layer name)
  cmake_parse_arguments(L "" "LIBRARY;PROGRAM" "FILES;USES;TARGETS" ${ARGN})
  get_property(known GLOBAL PROPERTY QZ_LAYERS)
  if(name IN_LIST known)
    message(FATAL_ERROR "qz_layer: the layer ${name} is declared twice")
  endif()
  if(NOT L_FILES)
    message(FATAL_ERROR "qz_layer: the layer ${name} names no files")
  endif()
  set_property(GLOBAL APPEND PROPERTY QZ_LAYERS ${name})
  foreach(key FILES USES LIBRARY PROGRAM TARGETS)
    set_property(GLOBAL PROPERTY QZ_LAYER_${key}_${name} "${L_${key}}")
  endforeach()
endfunction()

# The targets that a layer that uses NAME links.
function(_qz_layer_targets name out)
  get_property(library GLOBAL PROPERTY QZ_LAYER_LIBRARY_${name})
  get_property(targets GLOBAL PROPERTY QZ_LAYER_TARGETS_${name})
  set(${out} ${library} ${targets} PARENT_SCOPE)
endfunction()

# The .cpp files of a row's library: directly in its folders, or named by it,
# and named by no other row.
function(_qz_layer_sources name out)
  get_property(layers GLOBAL PROPERTY QZ_LAYERS)
  get_property(files GLOBAL PROPERTY QZ_LAYER_FILES_${name})
  set(sources "")
  foreach(pattern IN LISTS files)
    if(pattern MATCHES "^<")
      continue()
    elseif(pattern MATCHES "/$")
      file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${pattern}*.cpp")
      list(APPEND sources ${found})
    elseif(pattern MATCHES "\\.cpp$")
      list(APPEND sources "${PROJECT_SOURCE_DIR}/${pattern}")
    endif()
  endforeach()
  foreach(other IN LISTS layers)
    if(NOT other STREQUAL name)
      get_property(named GLOBAL PROPERTY QZ_LAYER_FILES_${other})
      list(TRANSFORM named PREPEND "${PROJECT_SOURCE_DIR}/")
      list(REMOVE_ITEM sources ${named})
    endif()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(_qz_make_layer_target name)
  get_property(library GLOBAL PROPERTY QZ_LAYER_LIBRARY_${name})
  get_property(program GLOBAL PROPERTY QZ_LAYER_PROGRAM_${name})
  get_property(uses GLOBAL PROPERTY QZ_LAYER_USES_${name})
  if(NOT library AND NOT program)
    return()
  endif()
  set(links "")
  foreach(used IN LISTS uses)
    if(NOT used STREQUAL "any")
      _qz_layer_targets(${used} targets)
      list(APPEND links ${targets})
    endif()
  endforeach()
  _qz_layer_sources(${name} sources)
  if(program)
    add_executable(${program} ${sources})
    target_link_libraries(${program} PRIVATE ${links})
  elseif(sources)
    add_library(${library} STATIC ${sources})
    target_include_directories(${library} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${library} PUBLIC ${links})
  else()
    add_library(${library} INTERFACE)
    target_include_directories(${library} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${library} INTERFACE ${links})
  endif()
endfunction()

# qz_build_layers(): the targets of the rows declared so far, once every row
# has been read (a library leaves out the files a later row names); when the
# whole tree has been configured, the graph goes to <build>/layers.graph.
function(qz_build_layers)
  get_property(layers GLOBAL PROPERTY QZ_LAYERS)
  foreach(name IN LISTS layers)
    get_property(uses GLOBAL PROPERTY QZ_LAYER_USES_${name})
    foreach(used IN LISTS uses)
      if(NOT used STREQUAL "any" AND NOT used IN_LIST layers)
        message(FATAL_ERROR "qz_layer: the layer ${name} uses ${used}, which no row declares")
      endif()
    endforeach()
  endforeach()
  foreach(name IN LISTS layers)
    _qz_make_layer_target(${name})
  endforeach()
  cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL _qz_write_layer_graph)
endfunction()

# Every target defined in DIR and below it.
function(_qz_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _qz_targets_below("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A target's sources in the source tree, named from its root. What the build
# generates lies in no row's folder, so it is no layer's.
function(_qz_tree_sources target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(tree "")
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" NORMALIZE)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source}" NORMALIZE inside)
    if(inside)
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
      list(APPEND tree "${source}")
    endif()
  endforeach()
  set(${out} ${tree} PARENT_SCOPE)
endfunction()

# The graph, one line a row or a target, fields apart by tabs, items by spaces:
#   layer NAME FILES USES TARGETS
#   target NAME SOURCES LINKS
function(_qz_write_layer_graph)
  set(graph "# The layers of ${PROJECT_NAME}, written by cmake/layers.cmake.\n")
  get_property(layers GLOBAL PROPERTY QZ_LAYERS)
  foreach(name IN LISTS layers)
    get_property(files GLOBAL PROPERTY QZ_LAYER_FILES_${name})
    get_property(uses GLOBAL PROPERTY QZ_LAYER_USES_${name})
    get_property(program GLOBAL PROPERTY QZ_LAYER_PROGRAM_${name})
    _qz_layer_targets(${name} targets)
    list(APPEND targets ${program})
    list(JOIN files " " files)
    list(JOIN uses " " uses)
    list(JOIN targets " " targets)
    string(APPEND graph "layer\t${name}\t${files}\t${uses}\t${targets}\n")
  endforeach()
  _qz_targets_below("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY" OR type STREQUAL "GLOBAL_TARGET")
      continue()
    elseif(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(NOT links)
      set(links "")
    endif()
    _qz_tree_sources(${target} sources)
    list(JOIN sources " " sources)
    list(JOIN links " " links)
    string(APPEND graph "target\t${target}\t${sources}\t${links}\n")
  endforeach()
  file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/layers.graph" CONTENT "${graph}" @ONLY)
endfunction()

# qz_test(NAME DIR dir LINKS target... [SERIAL]): one GoogleTest executable per
# test folder. SERIAL runs its tests alone: they drive real device threads
# against the wall clock, which a machine busy with other tests can starve.
function(qz_test name)
  cmake_parse_arguments(T "SERIAL" "DIR" "LINKS" ${ARGN})
  file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${T_DIR}/*.cpp")
  if(NOT found)
    return()
  endif()
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${T_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Data is found through the source tree's path, never through __FILE__, which
  # packagers' -ffile-prefix-map rewrites.
  target_compile_definitions(${name} PRIVATE QZ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(serial "")
  if(T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  # One value each: test discovery splits a list into words, which turned a
  # second variable into a property name and dropped RUN_SERIAL behind it.
  # The tests that start SDL's audio choose its driver themselves.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=dummy ${serial})
endfunction()
