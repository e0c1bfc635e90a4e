# Helpers that give every library, test binary and benchmark the same shape.
#
# tc_core_library(<target> ALIAS <Ns::Name> [EXCLUDE <subdir>...] [LINKS <libs>...])
#   A Qt-free static library of every .cpp below the current folder. It never links Qt, so
#   a stray Qt include fails to compile; the qt_free_core test also greps for it.
# tc_qt_library(<target> ALIAS <Ns::Name> [DIR <folder>] [EXCLUDE <subdir>...] [QT_FREE <subdir>...] [LINKS <libs>...])
#   The same for a library of views and controls, linked with Qt 6 Widgets. The QT_FREE
#   subfolders are held to the core's rule: the qt_free_core test greps them too.
# tc_device_module(<Name> ...): see below.
# tc_test(<target> [QT] [EXCLUDE <subdir>...] [LINKS <libs>...])
#   One GoogleTest binary of every .cpp below the current folder (less the excluded
#   subfolders, which have test binaries of their own), registered with CTest.
#   QT tests run with a QApplication on the offscreen platform.
# tc_benchmark(<target> SOURCES <files>... LINKS <libs>...)
# tc_qt_target(<target>)
#   Marks a target that links Qt. Under TC_TSAN it is left out of the build: Qt itself is not
#   built with ThreadSanitizer, so its threads and atomics would give reports nobody can act on.

set(TC_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/src)
set_property(GLOBAL PROPERTY TC_CORE_DIRS "")

function(_tc_collect out_var)
  cmake_parse_arguments(C "" "DIR" "EXCLUDE" ${ARGN})
  if(NOT C_DIR)
    set(C_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${C_DIR}/*.cpp ${C_DIR}/*.h)
  foreach(ex IN LISTS C_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "^${C_DIR}/${ex}/")
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

function(tc_qt_target target)
  if(TC_TSAN)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

function(_tc_library target kind)
  cmake_parse_arguments(L "" "ALIAS;DIR" "EXCLUDE;QT_FREE;LINKS" ${ARGN})
  if(NOT L_DIR)
    set(L_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  _tc_collect(files DIR ${L_DIR} EXCLUDE ${L_EXCLUDE})
  add_library(${target} STATIC ${files})
  if(L_ALIAS)
    add_library(${L_ALIAS} ALIAS ${target})
  endif()
  target_include_directories(${target} PUBLIC ${TC_SOURCE_ROOT} ${TC_GENERATED_DIR})
  target_link_libraries(${target} PUBLIC ${L_LINKS} Threads::Threads)
  if(kind STREQUAL "QT")
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    tc_qt_target(${target})
    foreach(sub IN LISTS L_QT_FREE)
      set_property(GLOBAL APPEND PROPERTY TC_CORE_DIRS "${L_DIR}/${sub}|")
    endforeach()
  else()
    set(excludes "")
    foreach(ex IN LISTS L_EXCLUDE)
      list(APPEND excludes "${L_DIR}/${ex}")
    endforeach()
    list(JOIN excludes "|" excludes)
    set_property(GLOBAL APPEND PROPERTY TC_CORE_DIRS "${L_DIR}|${excludes}")
  endif()
endfunction()

function(tc_core_library target)
  _tc_library(${target} CORE ${ARGN})
endfunction()

function(tc_qt_library target)
  _tc_library(${target} QT ${ARGN})
endfunction()

# tc_device_module(<Name> [CORE_LINKS <libs>...] [LINKS <libs>...])
#   The two libraries of a device module folder (src/devices/<folder>), a model, a design or a
#   family's shared part alike: devices_<folder>_core (Devices::<Name>Core), Qt-free, of every
#   file of the folder but views/, and devices_<folder> (Devices::<Name>), the Qt library of
#   views/ over the core, with the module's views, view factory and the one file that
#   instantiates its controller. CORE_LINKS go to the core, LINKS (Qt libraries) to the views.
function(tc_device_module name)
  cmake_parse_arguments(M "" "" "CORE_LINKS;LINKS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  tc_core_library(devices_${folder}_core ALIAS Devices::${name}Core EXCLUDE views LINKS ${M_CORE_LINKS})
  tc_qt_library(devices_${folder} ALIAS Devices::${name} DIR ${CMAKE_CURRENT_SOURCE_DIR}/views
                LINKS devices_${folder}_core ${M_LINKS})
endfunction()

function(tc_test target)
  cmake_parse_arguments(T "QT" "TIMEOUT" "LINKS;EXCLUDE" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  if(T_QT AND TC_TSAN)
    return() # see tc_qt_target
  endif()
  _tc_collect(files EXCLUDE ${T_EXCLUDE})
  add_executable(${target} ${files})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # An empty ENVIRONMENT would swallow the next property name: it is added only when set.
  # The binary's name is its tests' label, so a test preset can pick whole binaries.
  set(properties TIMEOUT ${T_TIMEOUT} LABELS ${target})
  if(T_QT)
    target_link_libraries(${target} PRIVATE ${T_LINKS} tc_test_main_qt GTest::gmock)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${target} PRIVATE ${T_LINKS} GTest::gtest_main GTest::gmock)
  endif()
  # Every test process gets a network namespace of its own (tests/run-isolated).
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/run-isolated)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

function(tc_benchmark target)
  cmake_parse_arguments(B "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${target} ${B_SOURCES})
  target_link_libraries(${target} PRIVATE ${B_LINKS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# tc_fuzz(<name> SOURCES <files>... LINKS <libs>... [ROUNDS <n>])
#   A fuzz program over one family of outside formats: SOURCES define LLVMFuzzerTestOneInput,
#   its kept seed corpus is tests/fuzz/corpus/<name>/. Every build has the test <name>_replay,
#   which runs each corpus file and then ROUNDS (default 20000) deterministic mutations of them
#   through the entry. With TC_FUZZ (preset fuzz) also the libFuzzer program <name>, built by
#   the target tc_fuzzers, and a test labelled "fuzz" that runs it from its corpus for
#   TC_FUZZ_SECONDS; what it finds goes to a scratch folder of the build, never into the corpus.
set(TC_FUZZ_SECONDS 15 CACHE STRING "How long each libFuzzer program runs in its test")
if(TC_FUZZ AND NOT TARGET tc_fuzzers)
  add_custom_target(tc_fuzzers)
endif()

function(tc_fuzz name)
  cmake_parse_arguments(F "" "ROUNDS" "SOURCES;LINKS" ${ARGN})
  if(NOT F_ROUNDS)
    set(F_ROUNDS 20000)
  endif()
  set(corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  add_executable(${name}_replay ${F_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzReplayMain.cpp)
  target_include_directories(${name}_replay PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name}_replay PRIVATE ${F_LINKS})
  add_test(NAME ${name}_replay COMMAND ${name}_replay --rounds ${F_ROUNDS} ${corpus})
  set_tests_properties(${name}_replay PROPERTIES TIMEOUT 300)
  if(TC_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${F_LINKS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(tc_fuzzers ${name})
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.work)
    add_test(NAME ${name}
             COMMAND bash -c "rm -rf '${work}' && mkdir -p '${work}/new' && exec \"$0\" \"$@\""
                     $<TARGET_FILE:${name}> -max_total_time=${TC_FUZZ_SECONDS} -seed=1
                     -artifact_prefix=${work}/ ${work}/new ${corpus})
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300)
  endif()
endfunction()
