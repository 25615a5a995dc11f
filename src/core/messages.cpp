// The error and information boxes of the system and the small wrappers around the kit's boxes.
// MENSAJEERR leaves a log file of each message under TEMP and keeps the timers paused while its
// box is open; the boxes themselves are the kit's (upcalls.h).
#include "core/messages.h"

#include "core/call_stack.h"
#include "core/settings.h"
#include "core/upcalls.h"
#include "core/value_text.h"
#include "platform/xbase/block.h"
#include "platform/xbase/macro.h"
#include "platform/xbase/setting.h"

namespace core {

using namespace xb;

namespace {

Setting<Value> cTitleMsg{"cTitleMsg"};
Setting<Value> lMsgSayProce{"lMsgSayProce"};
Setting<Value> lMsgErrGetProce{"lMsgErrGetProce"};

bool isTrue(const Value& v) {
    return v.isLogical() && v.logical();
}

Text titleOr(const Value& title, const Text& fallback) {
    if (!title.isNil()) return valueText(title);
    Value t = cTitleMsg.value();
    return t.isText() ? t.text() : fallback;
}

// The value of a condition argument: a logical as it is, NIL true, a text compiled into a block,
// a block evaluated.
Value conditionValue(const Value& condition) {
    const Value& c = condition.deref();
    if (c.isNil()) return Value(true);
    if (c.isText()) return macroBlock(c.text())();
    if (c.isBlock()) return c.block()();
    return c;
}

// What MENSAJEERR changes while its box is open, put back on every way out.
struct MessageState {
    bool windowKnown = upcall::defined("GETWNDDEFAULT") && upcall::defined("SETWNDDEFAULT");
    Value window = windowKnown ? upcall::defaultWindow() : Value();
    Value running = lRunTimer.value();
    ~MessageState() {
        lRunTimer.setValue(running);
        if (windowKnown) upcall::setDefaultWindow(window);
    }
};

struct MsgOffRun {
    bool running = false;
};

Text logFileName() {
    return "TEMP\\MensajeErr" + numberText(secondsSinceMidnight(), 2) + ".txt";
}

} // namespace

std::optional<Value> handToMsgOff(const Text& message, const Text& caption) {
    bool& running = runtimeState<MsgOffRun>().running;
    if (running) return std::nullopt;
    running = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running};
    return upcall::runScript("MSGOFF", {Value(message), Value(caption)});
}

namespace {

Value mensajeErr(const Value& text, const Value& title, const Value& condition) {
    MessageState state;
    const bool conditionPassed = !condition.isNil();
    Text message = valueText(text);
    Text caption = titleOr(title, "Advertencia");
    if (isTrue(lMsgSayProce.value())) message += "\r\n" + callStackText();

    Value result = conditionValue(condition);
    if (isEmpty(Value(message)) || (conditionPassed && isTrue(result))) return Value(true);
    const bool off = isTrue(lMsgOff.value());
    if (off)
        if (std::optional<Value> answer = handToMsgOff(message, caption)) return *answer;

    Text stack = callStackText();
    writeWholeFile(logFileName().view(),
                   (message + "\r\n" + stack + "\r\n" + valueText(cVxXbaseLine.value())).view());
    if (off) return result; // raised while MSGOFF itself runs: its log file only
    lRunTimer.setValue(Value(false));
    Value showStack = lMsgErrGetProce.value();
    upcall::messageBox("MSGINFO", showStack.isNil() || isTrue(showStack) ? message + "\r\n" + stack : message,
                       caption);
    return result;
}

Value mensajeInfo(const Value& text, const Value& title, const Value& condition) {
    Value result = conditionValue(condition.isNil() ? Value(false) : condition);
    if (!isTrue(result)) upcall::messageBox("MSGINFO", valueText(text), titleOr(title, "Advertencia"));
    return result;
}

Value yesNo(std::string_view box, const Value& text, const Value& title) {
    return upcall::messageBox(box, valueText(text), titleOr(title, "Advertencia"));
}

bool vacio(const Value& value, const Value& message) {
    if (!isEmpty(value)) return true;
    upcall::messageBox("MSGINFO", "Advertencia",
                       message.isNil() ? titleOr(Value(), "Advertencia") : valueText(message));
    return false;
}

Array elementsOf(const Value& v) {
    return v.deref().isArray() ? v.deref().array() : Array{v.deref()};
}

Text aprint(const Value& values, const Value& title, const Value& show) {
    Text joined;
    for (const Value& e : elementsOf(values))
        joined += valueText(e) + " ";
    if (show.isNil() || isTrue(show))
        upcall::messageBox("MSGINFO", joined,
                           title.isNil() ? Text("Modo Debug (Activado)") : valueText(title));
    return joined;
}

void muestra(const Value& values, const Value& title) {
    Text lines;
    for (const Value& e : elementsOf(values))
        lines += "\r\n" + valueText(e);
    upcall::messageBox("MSGINFO", lines, titleOr(title, "Advertencia"));
}

Value msgMeter(const Value& action, const Value& text, const Value& title) {
    Text caption = text.isNil() ? translate("Procesando", 127) : valueText(text);
    Text heading = title.isNil() ? translate("Espera...", 136) : valueText(title);
    MessageState state;
    Value cancelled = upcall::meterDialog(action, caption, heading, translate(" &Cancelar ", 128));
    return Value(isTrue(cancelled));
}

} // namespace

Value showErrorMessage(const Value& text, const Value& title, const Value& condition) {
    return mensajeErr(text, title, condition);
}

void bindMessages(Runtime& rt) {
    rt.function("MENSAJEERR", &mensajeErr);
    rt.function("MENSAJEINFO", &mensajeInfo);
    rt.function("MENSAJESN",
                [](const Value& text, const Value& title) { return yesNo("MSGYESNO", text, title); });
    rt.function("MENSAJENS",
                [](const Value& text, const Value& title) { return yesNo("MSGNOYES", text, title); });
    rt.function("VXMSGALERT",
                [](const Value& text, const Value& title) { return yesNo("MSGALERT", text, title); });
    rt.function("VACIO", &vacio);
    rt.function("APRINT", &aprint);
    rt.function("MUESTRA", &muestra);
    rt.function("MSGMETER", &msgMeter);
    rt.function("VXWAIT", [] {
        upcall::waitForPendingMessages();
        return true;
    });
}

} // namespace core
