// What the developer of a script looks at while it runs: the inspector of a value (OINSPECT), the
// watch window of named values (VXDEBUG, DEBUGINI) that may hold the script until "Segir" is
// pressed, and the position of the running script statement with its trace (VXXGETPROCE).
#include "core/upcalls.h"
#include "platform/kit/control_contents.h"
#include "platform/kit/message_loop.h"
#include "platform/xbase/block.h"
#include "platform/xbase/setting.h"
#include "shell/interface/interface_parts.h"
#include "shell/interface/settings.h"
#include "ui/dialog.h"

#include <memory>

namespace shell::interface {

namespace {

Value oVx() {
    xb::Object* o = xb::settingsObject();
    return o ? ui::self(o) : Value();
}

Text typeLetter(const Value& v) {
    return textOf(forms::call("VALTYPE", {v}));
}

// A value as one line of text: objects by their class, arrays by their length.
Text shown(const Value& v) {
    const Value& x = v.deref();
    if (x.isNil()) return "NIL";
    if (x.isText()) return x.text();
    if (x.isLogical()) return x.logical() ? ".T." : ".F.";
    if (x.isNumber()) return textOf(forms::call("ALLTRIM", {forms::call("STR", {x})}));
    if (x.isDate()) return textOf(forms::call("DTOC", {x}));
    if (x.isArray()) return "{ ... } [" + Text(std::to_string(x.array().size())) + "]";
    if (x.isObject()) return classOf(x) + " Object";
    if (x.isBlock()) return "{|| ... }";
    return textOf(x);
}

Text padded(const Text& text, std::size_t width) {
    return text.size() >= width ? text : text + Text(std::string(width - text.size(), ' '));
}

// The entries of the inspector, and the values they stand for.
void entriesOf(const Value& value, Array& lines, Array& values) {
    if (value.isArray()) {
        std::size_t n = 0;
        for (const Value& item : value.array()) {
            ++n;
            lines.append(Value(padded("[" + Text(std::to_string(n)) + "]", 17) + "\t" + typeLetter(item) +
                               "  " + shown(item)));
            values.append(item);
        }
        return;
    }
    const Value members = forms::call("__OBJGETVALUELIST", {value});
    for (const Value& pair : members.isArray() ? members.array() : Array{}) {
        const Array p = pair.array();
        lines.append(
            Value(padded(textOf(p.at1(1)), 17) + "\t" + typeLetter(p.at1(2)) + "  " + shown(p.at1(2))));
        values.append(p.at1(2));
    }
}

Value oInspect(Value value);

// The entry (from 1) under a point of the list, else the selected one.
long long entryAt(const Value& list, long long row, long long col) {
    const auto h = kit::Handle(handleOf(list));
    for (int i = 0; h && row >= 0 && i < kit::listCount(h); ++i) {
        const kit::Rect r = kit::listItemRect(h, i);
        if (row >= r.top && row < r.bottom && col >= r.left && col < r.right) return i + 1;
    }
    return number(send(list, "GetPos"));
}

// The dialog of an object's members or of an array's elements; a double click inspects the entry.
void inspectDialog(const Value& value) {
    Array lines, values;
    entriesOf(value, lines, values);
    std::vector<Value> a(19);
    a[4] = Value(value.isArray() ? Text("ARRAY") : classOf(value));
    a[13] = Value(true);
    a[17] = Value(420LL);
    a[18] = Value(360LL);
    const Value dialog = made("TDIALOG", std::move(a));
    auto chosen = std::make_shared<Value>(Value(0LL));
    Value setGet(xb::Block::native(
        [chosen](Args args) {
            if (args.count() > 0 && !args[0].isNil()) *chosen = args[0];
            return *chosen;
        },
        "{|u| If( u == NIL, nAt, nAt := u ) }"));
    const Value list =
        made("TLISTBOX", {Value(6LL), Value(6LL), Value(400LL), Value(310LL), setGet, Value(lines), dialog});
    setMemberOf(list, "bLDblClick",
                keptBlock(
                    [](Args a, const Kept& k) {
                        const long long at = entryAt(k[1], a.count() > 0 ? number(a[0]) : -1,
                                                     a.count() > 1 ? number(a[1]) : -1);
                        if (at >= 1) oInspect(k[0].array().at1(std::size_t(at)));
                        return Value();
                    },
                    "{|| OINSPECT( aValues[ oLbx:GetPos() ] ) }", {Value(values), list}));
    // A fixed-pitch face keeps the names, types and values in columns; the list takes it once it
    // stands (a control made in a dialog takes the dialog's font when the dialog opens).
    const Value font = made("TFONT", {Value(Text("Courier New")), Value(0LL), Value(-12LL)});
    const Value init = keptBlock(
        [](Args, const Kept& k) {
            sendIf(k[0], "SetFont", {k[1]});
            return Value(true);
        },
        "{|| oLbx:SetFont( oFont ) }", {list, font});
    made("TBUTTON", {Value(322LL), Value(330LL), Value(76LL), Value(26LL), Value(Text("Cerrar")), dialog,
                     keptBlock(
                         [](Args, const Kept& k) {
                             send(k[0], "End");
                             return Value();
                         },
                         "{|| oDlg:End() }", {dialog}),
                     Value(true), Value(true)});
    send(dialog, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});
    sendIf(font, "End");
}

// OINSPECT(uValue): the inspector; a value that is neither an object nor an array in a box.
Value oInspect(Value value) {
    value = value.deref();
    if (!value.isObject() && !value.isArray()) {
        core::upcall::showError(typeLetter(value) + ": " + shown(value), "OINSPECT");
        return Value();
    }
    inspectDialog(value);
    return Value();
}

// ---- the watch window ----

// The watch window and its grid live in oVx; a caller held by a stop waits on this flag.
bool& waiting() {
    static bool flag = false;
    return flag;
}

Value watchDialog() {
    return vx::oDebug.value();
}

Value watchGrid() {
    return vx::oDebugBrw.value();
}

// The watch list, made when oVx has none.
Array debugList() {
    if (!vx::aDebug.value().isArray()) vx::aDebug.setValue(Value(Array{}));
    return vx::aDebug.value().array();
}

void refreshWatch() {
    const Value grid = watchGrid();
    if (!forms::alive(grid)) return;
    send(grid, "SetArray", {Value(debugList())});
    // The third element (the value itself) is what a double click inspects, not a column.
    while (number(send(grid, "GetActualCols")) > 2)
        send(grid, "DelCol", {Value(3LL)});
    const Value cols = memberOf(grid, "aCols");
    if (cols.isArray() && cols.array().size() >= 2) {
        setMemberOf(cols.array()[0], "cHeader", Value(Text("Variable ")));
        setMemberOf(cols.array()[0], "nWidth", Value(55LL));
        setMemberOf(cols.array()[1], "cHeader", Value(Text("Valor")));
        setMemberOf(cols.array()[1], "nWidth", Value(200LL));
    }
    sendIf(grid, "GoTop");
    sendIf(grid, "Refresh");
}

Value watchButton(const Value& dialog, long long left, const char* caption, const std::function<void()>& body,
                  const char* source) {
    return made("TBUTTON", {Value(272LL), Value(left), Value(80LL), Value(26LL), Value(Text(caption)), dialog,
                            Value(xb::Block::native(
                                [body](Args) {
                                    body();
                                    return Value();
                                },
                                source))});
}

void makeWatch() {
    std::vector<Value> a(19);
    a[4] = Value(Text("VxXbase <Depurador> "));
    a[13] = Value(true);
    a[17] = Value(300LL);
    a[18] = Value(340LL);
    const Value dialog = made("TDIALOG", std::move(a));
    const Value grid = made("TXBROWSE", {dialog});
    vx::oDebug.setValue(dialog);
    vx::oDebugBrw.setValue(grid);
    if (auto* g = dynamic_cast<ui::TWindow*>(grid.object())) g->setBounds(6, 6, 280, 258);
    send(grid, "SetArray", {Value(debugList())});
    refreshWatch();
    setMemberOf(grid, "bLDblClick",
                Value(xb::Block::native(
                    [](Args) {
                        const long long at = number(memberOf(watchGrid(), "nArrayAt"));
                        const Value row = debugList().at1(std::size_t(at));
                        if (row.isArray()) oInspect(row.array().at1(3));
                        return Value();
                    },
                    "{|| OINSPECT( oVx:aDebug[ oBrw:nArrayAt, 3 ] ) }")));
    send(grid, "CreateFromCode");
    watchButton(
        dialog, 8, " Segir   ", [] { waiting() = false; }, "{|| lWait := .F. }");
    watchButton(
        dialog, 106, " Ocultar ", [] { sendIf(watchDialog(), "Hide"); }, "{|| oDlg:Hide() }");
    watchButton(
        dialog, 204, " Iniciar ",
        [] {
            debugList().clear();
            refreshWatch();
        },
        "{|| oVx:aDebug := {}, oBrw:Refresh() }");
    setMemberOf(dialog, "bValid",
                Value(xb::Block::native(
                    [](Args) {
                        waiting() = false;
                        return Value(true);
                    },
                    "{|| lWait := .F., .T. }")));
    send(dialog, "Activate", {Value(), Value(), Value(), Value(false), Value(), Value(false)});
}

// VXDEBUG(cName, uValue, lStop): the value joins the watch list; with lStop the caller waits for
// "Segir" (or the window's close), the messages served meanwhile.
Value vxDebug(Value name, Value value, const Value& stop) {
    if (!name.isText()) name = Value(Text("oVx"));
    if (value.isNil()) value = oVx();
    value = value.deref();
    // An object's text carries its class name.
    const Text text = shown(value);
    debugList().append(Value(Array{name, Value(text), value}));
    if (forms::alive(watchDialog())) {
        sendIf(watchDialog(), "Show");
        refreshWatch();
    } else {
        makeWatch();
    }
    if (truth(stop)) {
        // A loop of its own that sleeps between messages: the window goes on working meanwhile.
        waiting() = true;
        kit::runWhile([] { return waiting() && forms::alive(watchDialog()); });
        waiting() = false;
    }
    return watchDialog();
}

// DEBUGINI(aList, oBrw): fills the watch grid; an empty list starts with oVx itself.
bool debugIni(Value list, Value grid) {
    list = list.deref();
    if (list.isArray()) {
        if (list.array().empty())
            list.array().append(Value(Array{Value(Text("oVx")), Value(shown(oVx())), oVx()}));
        vx::aDebug.setValue(list);
    }
    grid = grid.deref();
    if (grid.isObject()) vx::oDebugBrw.setValue(grid);
    refreshWatch();
    return true;
}

// VXXGETPROCE(lCurrent): with lCurrent the running statement's place is noted and the trace
// gathered so far handed over (and cleared); otherwise the place noted with the trace since.
Text vxxGetProce(const Value& current) {
    Text trace = textOf(vx::cTraceText.value());
    if (truth(current)) {
        const Value line = vx::oRunLine.value();
        const Text program = textOf(memberOf(memberOf(line, "oScript"), "cProgram"));
        const Text function = textOf(memberOf(memberOf(line, "oFunction"), "cName"));
        const Text at = Text(std::to_string(number(memberOf(line, "nLine"))));
        vx::cVxxOld.setValue(Value(program + ":" + function + "(" + at + ")"));
        vx::cTraceText.setValue(Value(Text()));
        return trace;
    }
    return textOf(vx::cVxxOld.value()) + "\r\n" + trace;
}

} // namespace

void bindInspector(xb::Runtime& rt) {
    rt.function("OINSPECT", &oInspect);
    rt.function("VXDEBUG", &vxDebug);
    rt.function("DEBUGINI", &debugIni);
    rt.function("VXXGETPROCE", &vxxGetProce);
}

} // namespace shell::interface
