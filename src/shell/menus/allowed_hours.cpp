// REV_HORA: the hours in which the user may work, oVx:aHorario {morning from, morning to,
// afternoon from, afternoon to, day allowed}, times as "hh:mm". The time of day is taken in its
// twelve-hour form (HORA_AP: 12:30 is still morning) and compared as text with the range of its
// half of the day.
#include "core/conversions.h"
#include "core/messages.h"
#include "core/upcalls.h"
#include "platform/xbase/convert.h"
#include "shell/menus/menu_parts.h"
#include "shell/menus/table_menus.h"
#include "shell/start_up.h"

namespace shell {

using namespace xb;

namespace {

using namespace menus;

// Element n of the hours, as text.
Text hourAt(const Array& hours, std::size_t n) {
    return n <= hours.size() ? core::asText(hours[n - 1]).trimmed() : Text();
}

// The day element: a logical for every day, or seven logicals from Sunday.
bool dayAllowed(const Array& hours) {
    if (hours.size() < 5) return true;
    const Value& day = hours[4];
    if (day.isLogical()) return day.logical();
    if (day.isArray()) {
        Value weekday = call("DOW", {call("DATE")});
        std::size_t n = weekday.isNumber() ? static_cast<std::size_t>(weekday.integer()) : 0;
        if (n >= 1 && n <= day.array().size() && day.array()[n - 1].isLogical())
            return day.array()[n - 1].logical();
    }
    return true;
}

// The text between the two times: the morning's (message 664), whose "am" the afternoon reads as
// "pm", so that a translation of that one message serves both halves of the day.
Text untilText(bool afternoon) {
    Text text = message("am. Hasta: ", 664);
    if (!afternoon) return text;
    if (std::size_t at = text.find("am"); at != Text::npos)
        return text.substr(0, at) + "pm" + text.substr(at + 2);
    return text;
}

void refuse(bool showMessages, const Text& text, const Text& title) {
    assign("lHorario", Value(false));
    if (showMessages) core::showErrorMessage(Value(text), Value(title));
}

} // namespace

bool checkAllowedHours(bool showMessages, const Text& key) {
    assign("lHorario", Value(true));
    core::upcall::runScript("AUDITARMNU", {Value(key)});
    return withinAllowedHours(showMessages);
}

bool withinAllowedHours(bool showMessages) {
    assign("lHorario", Value(true));
    Value given = setting("aHorario");
    if (!given.isArray() || given.array().empty()) return true;
    Array hours = given.array();
    const Text title = textSetting("cVxSys");
    if (!dayAllowed(hours)) {
        Text weekday = core::asText(call("CDOW", {call("DATE")})).upper();
        refuse(showMessages, weekday + message(" no Permitido el Uso del Sistema : ", 662) + title, title);
        return false;
    }
    const Text now = core::asText(call("HORA_AP", {}));
    const bool afternoon = now.endsWith("P");
    const Text clock = now.substr(0, 5);
    const Text from = hourAt(hours, afternoon ? 3 : 1), to = hourAt(hours, afternoon ? 4 : 2);
    if (clock >= from && clock <= to) return true;
    const char* half = afternoon ? "pm" : "am";
    refuse(showMessages,
           message("Horario Permitido : Desde :", 663) + from + untilText(afternoon) + to + Text(half) +
               "\r\n" + message("Todas las Opciones están Bloquadas, Excepto: Salir", 665),
           message("Horario No Permitido ", 666) + now);
    return false;
}

namespace menus {

void bindAllowedHours(Runtime& rt) {
    rt.function("REV_HORA", [](const Value& show, const Value& key) {
        return checkAllowedHours(show.isLogical() && show.logical(), textOf(key));
    });
}

} // namespace menus

} // namespace shell
