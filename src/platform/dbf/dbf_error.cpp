/*
 * Fills in an xb::ErrorInfo for the table layer and raises it through xb::fail, so control does
 * not come back to the caller.
 */
#include "platform/dbf/dbf_error.h"

namespace dbf {

using xb::operator""_t;

void corrupt(std::string_view file, std::string_view what) {
    xb::ErrorInfo info;
    info.genCode = xb::EG_CORRUPTION;
    info.subCode = 1012;
    info.subsystem = "DBFCDX";
    info.operation = "OPEN";
    info.fileName = xb::Text(file);
    info.description = "Archivo dañado: "_t + xb::Text(file) + ": " + xb::Text::fromUtf8(what);
    xb::fail(info);
}

void tableError(int genCode, std::string_view operation, std::string_view file, std::string_view description,
                int osCode) {
    xb::ErrorInfo info;
    info.genCode = genCode;
    // The subcode follows from the general code: 5 would give 1005.
    info.subCode = 1000 + genCode;
    info.subsystem = "DBFCDX";
    info.operation = xb::Text(operation);
    info.fileName = xb::Text(file);
    info.osCode = osCode;
    // With no description given, the field keeps the default of ErrorInfo.
    if (!description.empty()) info.description = xb::Text::fromUtf8(description);
    xb::fail(info);
}

} // namespace dbf
