# qz_layer(NAME DIRS dir... [EXCLUDE file...] [SOURCES file...] [LINKS target...])
# One library per layer, made of every .cpp in its folders, so that adding a
# source file needs no edit here; a layer that is only part of a folder names
# its files instead. A folder without sources yet gives an interface library,
# which keeps the dependency graph whole while a layer grows.
function(qz_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;SOURCES;LINKS" ${ARGN})
  list(TRANSFORM L_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/${ex}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${L_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${L_LINKS})
  endif()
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
  target_compile_definitions(${name} PRIVATE QZ_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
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
