// The working date and time: oVx:dFecha and the local clock, or the database server's, through the
// installation's scripts VXFECHASRV (which leaves oVx:cFechaDb and oVx:cTimeDb) and VXTIMESRV.
#include "core/core.h"
#include "core/date_arguments.h"
#include "core/settings.h"
#include "core/upcalls.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace core {

using namespace xb;

namespace {

Text localTime() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm now{};
    if (const std::tm* local = std::localtime(&t)) now = *local;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
    return Text(buffer);
}

Date serverDate() {
    Value answer = upcall::runScript("VXFECHASRV");
    if (answer.isDate() && !answer.date().empty()) return answer.date();
    if (answer.isText() && !answer.text().trimmed().empty()) return serverDateText(answer.text());
    Value left = cFechaDb.value();
    if (left.isText() && !left.text().trimmed().empty()) return serverDateText(left.text());
    return Date{};
}

// VXFECHA(askServer): the working date, from the server when oVx:lDateSrv or when asked; today when
// the server gives no date.
Date workingDay(bool askServer) {
    if (!lDateSrv() && !askServer) return workingDate();
    Date d = serverDate();
    return d.empty() ? today() : d;
}

Text workingTime() {
    if (!lDateSrv()) return localTime();
    Value answer = upcall::runScript("VXTIMESRV");
    return answer.isText() && !answer.text().trimmed().empty() ? answer.text() : localTime();
}

Value serverDateTextNow() {
    upcall::runScript("VXFECHASRV");
    return cFechaDb.value();
}

Value serverTimeTextNow() {
    upcall::runScript("VXFECHASRV");
    return cTimeDb.value();
}

} // namespace

void bindWorkingDate(Runtime& rt) {
    rt.function("VXFECHA", &workingDay);
    rt.function("VXHORA", &workingTime);
    rt.function("VXFECHABD", &serverDateTextNow);
    rt.function("VXHORABD", &serverTimeTextNow);
}

} // namespace core
