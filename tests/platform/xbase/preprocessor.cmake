# The preprocessor's tests read their cases from preprocessor/.
target_compile_definitions(xbase_tests PRIVATE BRIVANT_PP_CASES="${CMAKE_CURRENT_SOURCE_DIR}/preprocessor")
