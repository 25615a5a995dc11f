# The preprocessor's tests read their cases from preprocessor/*.txt.
target_compile_definitions(xbase_tests PRIVATE BRIVANT_PP_CASES="${CMAKE_CURRENT_SOURCE_DIR}/preprocessor")

# The preprocessor stands on nothing else of the runtime, so while the host layer has no library
# yet its tests are also built alone, to run now.
if(NOT TARGET brivant_host)
    file(GLOB BRIVANT_PP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/xbase/preprocessor/*.cpp)
    file(GLOB BRIVANT_PP_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/preprocessor*_test.cpp)
    add_executable(preprocessor_tests ${BRIVANT_PP_TESTS} ${BRIVANT_PP_SOURCES}
                   ${PROJECT_BINARY_DIR}/src/platform/xbase/standard_commands_text.cpp)
    target_include_directories(preprocessor_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(preprocessor_tests PRIVATE BRIVANT_PP_CASES="${CMAKE_CURRENT_SOURCE_DIR}/preprocessor")
    target_link_libraries(preprocessor_tests PRIVATE GTest::gtest GTest::gtest_main brivant_warnings)
    gtest_discover_tests(preprocessor_tests WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endif()
