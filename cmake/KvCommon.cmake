# Shared compile settings and the helpers every subsystem folder uses.

set(KV_WARNINGS -Wall -Wextra)
# CI builds with warnings as errors; users on other compilers keep a build that warns.
option(KV_WERROR "Treat compiler warnings as errors" OFF)
if(KV_WERROR)
  list(APPEND KV_WARNINGS -Werror)
endif()

if(KV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# The fuzz targets' build (tests/fuzz): every library gives libFuzzer its coverage.
if(KV_FUZZ_TARGETS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# kv_library(<name> [GUI] [QT <components...>] [DEPS <targets...>] SOURCES <files...>)
# One static library; sources are given explicitly so a new file is a visible change.
# GUI marks a window library: the application object links it. A window library depends
# on cores, platform/gui and localisation/gui only (tests/structure checks this).
function(kv_library name)
  cmake_parse_arguments(KV "GUI" "" "SOURCES;DEPS;QT" ${ARGN})
  add_library(${name} STATIC ${KV_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${KV_WARNINGS})
  foreach(component IN LISTS KV_QT)
    target_link_libraries(${name} PUBLIC Qt6::${component})
  endforeach()
  if(KV_DEPS)
    target_link_libraries(${name} PUBLIC ${KV_DEPS})
  endif()
  if(KV_GUI)
    set_property(GLOBAL APPEND PROPERTY KV_GUI_LIBS ${name})
  endif()
endfunction()

# kv_test(<runner> [WIDGETS] SOURCES <files...> DEPS <targets...>)
# One GoogleTest runner per subsystem; each of its cases is registered with CTest on its
# own (listed when ctest runs), so `ctest -j` spreads the suite over the cores.
# Widget runners use the offscreen platform; their leak reports come from
# Qt's and fontconfig's own caches, so leak detection is off for them only.
function(kv_test name)
  cmake_parse_arguments(KV "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${KV_SOURCES})
  target_compile_options(${name} PRIVATE ${KV_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(KV_WIDGETS)
    set(entry kv_testmain_gui)
  else()
    set(entry kv_testmain_core)
  endif()
  target_link_libraries(${name} PRIVATE ${KV_DEPS} kv_testsupport ${entry} GTest::gtest)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The window runners choose the offscreen platform and switch leak reports off
  # themselves (tests/support/main_gui.cpp); the test data folders are built into the
  # test support library, so the cases need no environment of their own.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 600 LABELS ${name})
endfunction()
