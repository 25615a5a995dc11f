// The code page a table's header marks (byte 29): text fields of tables marked for the DOS code
// pages 437 and 850 are turned into Windows-1252 when read and back when written. Other marks,
// and tables with none, keep their bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dbf {

enum class TableCodePage : std::uint8_t { Ansi, Oem437, Oem850 };

TableCodePage codePageOfMark(std::uint8_t mark);
std::string tableTextToAnsi(TableCodePage page, std::string_view text);
// Characters that the table's code page lacks become '?'.
std::string ansiToTableText(TableCodePage page, std::string_view text);

} // namespace dbf
