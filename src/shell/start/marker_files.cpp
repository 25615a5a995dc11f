// The marker files: NAME.chk in the installation folder once a data source has been checked. Only
// their existence matters; the text says when.
#include "core/date_arguments.h"
#include "core/messages.h"
#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/xbase/calendar_names.h"
#include "shell/start/start_parts.h"

#include <ctime>

namespace shell::start {

using namespace xb;

namespace {

Text markerFile(const Text& dataSource) {
    return dataSource.trimmed() + ".chk";
}

} // namespace

bool markerExists(const Text& dataSource) {
    return !dataSource.trimmed().empty() && host::fileExists(markerFile(dataSource).view());
}

void writeMarker(const Text& dataSource, const Text& text) {
    if (dataSource.trimmed().empty()) return;
    host::replaceFile(markerFile(dataSource).view(), text.str());
}

void eraseMarker(const Text& dataSource) {
    if (!dataSource.trimmed().empty()) host::removeFile(markerFile(dataSource).view());
}

Text checkedText(const char* spanish, int number) {
    std::time_t t = std::time(nullptr);
    std::tm local = *std::localtime(&t);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return message(spanish, number) + dateToText(core::today(), "dd/mm/yyyy") + Text(clock);
}

} // namespace shell::start
