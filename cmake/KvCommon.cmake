# Shared compile settings and the helpers every subsystem folder uses.

set(KV_WARNINGS -Wall -Wextra)

if(KV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# kv_library(<name> [GUI] [QT <components...>] [DEPS <targets...>] SOURCES <files...>)
# One static library; sources are given explicitly so a new file is a visible change.
# GUI marks a window library: it links the application object and is linked into it.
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
    target_link_libraries(${name} PUBLIC kv_app)
    set_property(GLOBAL APPEND PROPERTY KV_GUI_LIBS ${name})
  endif()
endfunction()

# kv_test(<runner> [WIDGETS] SOURCES <files...> DEPS <targets...>)
# One GoogleTest runner per subsystem, registered with CTest as one test.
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
  add_test(NAME ${name} COMMAND ${name})
  set(env "QT_QPA_PLATFORM=offscreen" "KV_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
          "KV_SHIPPED_DATA=${PROJECT_SOURCE_DIR}/data")
  if(KV_WIDGETS)
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()
