# Every target of ours compiles with these warnings, and any warning fails the build.
add_library(brivant_warnings INTERFACE)
target_compile_options(brivant_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
# The fuzz build's compiler is not the one the warnings are kept clean for: there they only warn.
if(BRIVANT_FUZZ)
    target_compile_options(brivant_warnings INTERFACE -Wno-error)
endif()

# brivant_library(NAME SOURCES... [DEPS ...]) declares one folder's library.
function(brivant_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE brivant_warnings ${ARG_PRIVATE_DEPS})
endfunction()

# brivant_gtest(NAME SOURCES... DEPS ...) declares one GoogleTest program and registers its tests.
function(brivant_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main brivant_warnings)
    # The font library's cache lives as long as the process, which the leak checker would report.
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/ui/lsan.supp")
endfunction()
