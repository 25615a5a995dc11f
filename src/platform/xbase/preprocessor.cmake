# Builds preprocessor/standard_commands.ch into the library as bytes, so that the program needs no
# file beside it to know the standard commands. Editing the file reconfigures.
set(BRIVANT_STANDARD_CH ${CMAKE_CURRENT_SOURCE_DIR}/preprocessor/standard_commands.ch)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRIVANT_STANDARD_CH})
file(READ ${BRIVANT_STANDARD_CH} BRIVANT_STANDARD_CH_HEX HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," BRIVANT_STANDARD_CH_BYTES "${BRIVANT_STANDARD_CH_HEX}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/standard_commands_text.cpp CONTENT [[
// Generated from standard_commands.ch when configuring; do not edit.
#include <string_view>

namespace xb::pp::detail {

namespace {
constexpr unsigned char bytes[] = {@BRIVANT_STANDARD_CH_BYTES@};
}

std::string_view builtInStandardCommands() { return {reinterpret_cast<const char*>(bytes), sizeof bytes}; }

} // namespace xb::pp::detail
]] @ONLY)
target_sources(brivant_xbase PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/standard_commands_text.cpp)
