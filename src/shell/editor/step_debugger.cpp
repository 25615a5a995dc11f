// The step debugger (DEBUGDLG): installed as a script's bRun, it stops before every statement,
// shows the statement, the function's variables and the watched expressions in a dialog that
// stays beside the other windows, moves the editor to the statement's line, and waits, with every
// window still working, until "Seguir " runs the statement or "Cerrar " stops the function.
#include "data/values.h"
#include "forms/kept_block.h"
#include "forms/objects.h"
#include "platform/kit/message_loop.h"
#include "platform/xbase/convert.h"
#include "script/script.h"
#include "shell/editor/editor_parts.h"
#include "shell/editor/settings.h"
#include "ui/message_boxes.h"
#include "ui/multi_get.h"

#include <cstdio>
#include <memory>

namespace shell::editor {

namespace {

// The statement the dialog's box shows, kept between the steps of a run. The dialog's controls
// are found through oVx (the grid and the place) and the dialog's Cargo (the box).
struct Shown {
    std::shared_ptr<Value> statement = std::make_shared<Value>(Value(Text()));
    // The script being stepped now: the dialog outlives one script when a caller steps several.
    std::shared_ptr<Value> script = std::make_shared<Value>();
};
Shown& shown() {
    static Shown s;
    return s;
}

Text asText(const Value& v) {
    if (v.isNil()) return Text("NIL");
    if (v.isArray()) return "{...} ("_t + Text(std::to_string(v.array().size())) + ")";
    if (v.isObject()) return "Object "_t + Text(v.object()->className());
    if (v.isBlock()) return Text("{|| ... }");
    return textOf(call("CTOO", {v, Value("C"_t)}));
}

// The function's variables, then one row per watched expression: {name, expression, value}.
Array variableRows(script::TScrFun* function, const Value& watch) {
    Array rows = function ? function->getVars() : Array{};
    if (watch.isArray())
        for (const Value& w : watch.array()) {
            // An entry is {name, expression}, or the expression alone.
            const bool pair = w.isArray() && w.array().size() >= 2;
            const Text expression = textOf(pair ? w.array()[1] : w).trimmed();
            const Text name = pair ? textOf(w.array()[0]) : expression;
            if (expression.empty()) continue;
            // Evaluated apart from the stepped function: a failure there is no error of its own.
            Value value("NIL"_t);
            const Text type = textOf(call("TYPE", {Value(expression)}));
            if (!(type == "U" || type == "UE" || type == "UI")) {
                Value result;
                Value caught;
                if (xb::quietly([&] { result = call("MACROEJE", {Value(expression)}); }, &caught))
                    value = Value(asText(result));
            }
            rows.append(Value(Array{Value(name), Value(expression), value}));
        }
    return rows;
}

// The rows as the grid shows them: every value as text.
Array shownRows(const Array& rows) {
    Array out;
    for (const Value& r : rows) {
        if (!r.isArray() || r.array().size() < 3) continue;
        const Array row = r.array();
        out.append(Value(Array{Value(textOf(row[0])), Value(textOf(row[1])), Value(asText(row[2]))}));
    }
    if (out.empty()) out.append(Value(Array{Value(Text()), Value(Text()), Value(Text())}));
    return out;
}

// The rows in the grid, under its three columns.
void showRows(const Value& grid, const Array& rows) {
    send(grid, "SetArray", {Value(shownRows(rows)), Value(false)});
    const Value columns = memberOf(grid, "aCols");
    const struct {
        const char* header;
        long long width;
    } shape[] = {{"Type", 50}, {"Name", 80}, {"Value", 200}};
    for (std::size_t i = 0; i < 3 && columns.isArray() && i < columns.array().size(); ++i) {
        setMemberOf(columns.array()[i], "cHeader", Value(Text(shape[i].header)));
        setMemberOf(columns.array()[i], "nWidth", Value(shape[i].width));
    }
}

Text placeText(const Text& program, long long line) {
    return "["_t + program + "]:" + textOf(call("STRZERO", {Value(line), Value(4LL)}));
}

Value label(const Value& dialog, long long top, long long left, long long width, const Text& text) {
    return ui::newObject("TSAY", {Value(top), Value(left), Value(width), Value(18LL), Value(text), dialog});
}

Value button(const Value& dialog, long long top, long long left, const Text& caption, Value block) {
    return ui::newObject("TBUTTON", {Value(top), Value(left), Value(90LL), Value(26LL), Value(caption),
                                     dialog, std::move(block), Value(false), Value(false)});
}

void makeDialog(const Array& rows, const Text& place) {
    const Shown& s = shown();
    const Value font = ui::newObject("TFONT", {Value("Tahoma"_t), Value(0LL), Value(-12LL)});
    std::vector<Value> a(19);
    a[4] = Value("VxXbase Depuración, Paso a Paso"_t);
    a[9] = Value(0LL);
    a[10] = Value(0xEFEFEFLL);
    a[12] = forms::callIfDefined("VXWNDMAIN");
    a[13] = Value(true);
    a[15] = font;
    a[17] = Value(520LL);
    a[18] = Value(440LL);
    const Value dialog = ui::newObject("TDIALOG", std::move(a));
    setMemberOf(dialog, "lHelpIcon", Value(false));
    label(dialog, 8, 10, 200, "Código Fuente:"_t);
    const auto statement = s.statement;
    std::vector<Value> m(22);
    m[0] = Value(28LL);
    m[1] = Value(10LL);
    m[2] = Value(Block::native(
        [statement](Args args) {
            if (args.count() && !args[0].isNil()) *statement = args[0];
            return *statement;
        },
        "{|u| If( u == NIL, oVx:cLine, oVx:cLine := u ) }"));
    m[3] = dialog;
    m[4] = Value(490LL);
    m[5] = Value(60LL);
    m[11] = Value(true);
    const Value memo = ui::newObject("TMULTIGET", m);
    setMemberOf(memo, "lReadOnly", Value(true));
    setMemberOf(dialog, "Cargo", memo);
    label(dialog, 96, 10, 200, "Variables:"_t);
    const Value grid = send(call("TXBROWSE"), "New", {dialog});
    showRows(grid, rows);
    send(grid, "CreateFromCode");
    label(dialog, 356, 10, 50, "Línea:"_t);
    vx::oBrw.setValue(grid);
    vx::oSay.setValue(label(dialog, 356, 62, 300, place));
    const Value go = Value(Block::native(
        [](Args) {
            vx::lNext.setValue(Value(true));
            return Value();
        },
        "{|| oVx:lNext := .T. }"));
    const auto stepped = s.script;
    const Value stop = Value(Block::native(
        [stepped](Args) {
            if (auto* sc = dynamic_cast<script::TScript*>(stepped->isObject() ? stepped->object() : nullptr))
                sc->bRun = Value();
            vx::lNext.setValue(Value(false));
            sendIf(vx::oDlg.value(), "End");
            return Value();
        },
        "{|| oScript:bRun := NIL, oVx:lNext := .F., oDlg:End() }"));
    button(dialog, 390, 300, "Seguir "_t, go);
    button(dialog, 390, 410, "Cerrar "_t, stop);
    vx::oDlg.setValue(dialog);
    // Closed any other way, the dialog stops the function as "Cerrar " would.
    const Value valid = Value(Block::native(
        [](Args) {
            if (vx::lNext.value().isNil()) vx::lNext.setValue(Value(false));
            vx::oDlg.setValue(Value());
            return Value(true);
        },
        "{|| If( oVx:lNext == NIL, oVx:lNext := .F., NIL ), oVx:oDlg := NIL, .T. }"));
    send(dialog, "Activate", {Value(), Value(), Value(), Value(false), valid, Value(false)});
    sendIf(grid, "Move", {Value(116LL), Value(10LL), Value(490LL), Value(230LL)});
}

void refresh(const Array& rows, const Text& place) {
    sendIf(memberOf(vx::oDlg.value(), "Cargo"), "Refresh");
    showRows(vx::oBrw.value(), rows);
    sendIf(vx::oBrw.value(), "Refresh");
    sendIf(vx::oSay.value(), "SetText", {Value(place)});
}

} // namespace

bool debugStep(const Value& lineValue, const Value& editor, const Value& /*window*/, const Value& watch) {
    auto* line = dynamic_cast<script::TScrLin*>(lineValue.isObject() ? lineValue.object() : nullptr);
    if (!line) return true;
    Ref<Object> hold(line);
    auto* function =
        dynamic_cast<script::TScrFun*>(line->oFunction().isObject() ? line->oFunction().object() : nullptr);
    script::TScript* script = function ? function->script() : script::runningScript();
    const Text program = script ? script->cProgram().trimmed() : Text();
    const Array rows = variableRows(function, watch);
    vx::cLine.setValue(line->cLine.value());
    vx::aData.setValue(Value(rows));
    *shown().statement = line->cLine.value();
    *shown().script = script ? Value(static_cast<Object*>(script)) : Value();
    const Text place = placeText(program, line->sourceLine);
    if (!vx::oDlg.value().isObject() || !forms::alive(vx::oDlg.value()))
        makeDialog(rows, place);
    else
        refresh(rows, place);
    moveToLine(editor, line->sourceLine);
    vx::lNext.setValue(Value());
    kit::runWhile([] { return vx::lNext.value().isNil() && forms::alive(vx::oDlg.value()); });
    *shown().script = Value();
    const Value next = vx::lNext.value();
    return !(next.isLogical() && !next.logical()) && !next.isNil();
}

void closeDebugger() {
    const Value dialog = vx::oDlg.value();
    if (dialog.isObject()) {
        vx::lNext.setValue(Value(false));
        sendIf(dialog, "End");
    }
    vx::oDlg.setValue(Value());
    vx::cLine.setValue(Value());
    vx::aData.setValue(Value());
    vx::oBrw.setValue(Value());
    vx::oSay.setValue(Value());
    shown() = Shown{};
}

void bindDebugger(Runtime& rt) {
    rt.function(
        "DEBUGDLG", +[](const Value& line, const Value& editor, const Value& window, const Value& watch) {
            return debugStep(line, editor, window, watch);
        });
}

} // namespace shell::editor
