// REPCREAPARAM(aRow, oBrw): a parameter criterion, one that asks the user for a value tied to no
// table field. Its field is "@" and a two-digit number, the first one free in the criteria grid;
// a small dialog asks the value's type, length and decimals; " Aceptar " appends the row to the
// grid, makes it current and runs the grid's double-click action, which makes the criterion's
// item and opens its editor. The row's type is always "C"; what the user chose follows the item
// slot as {type letter, length, decimals}, for the item and the report scripts to read.
#include "core/upcalls.h"
#include "data/values.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "reports/report_definition.h"
#include "reports/reports.h"

#include <memory>
#include <set>
#include <string>

namespace reports {

using namespace xb;
using data::call;
using data::send;

namespace {

enum CriteriaItem : std::size_t { criField = 1, criType, criAlias, criTable, criDescription, criItem };

const Text kTypes[] = {"Caracter"_t, "Numerico"_t, "Fecha"_t, "Lógico"_t};

Text twoDigits(int n) {
    return Text((n < 10 ? "0" : "") + std::to_string(n));
}

struct Choice {
    Value type = Value("Caracter"_t);
    Value length = Value(10LL);
    Value decimals = Value(0LL);
};

// A get's or combo's block over one value of the choice.
Value accessor(const std::shared_ptr<Choice>& choice, Value Choice::*slot) {
    return Value(Block::native(
        [choice, slot](Args args) {
            if (args.count() > 0 && !args[0].isNil()) (*choice).*slot = args[0];
            return (*choice).*slot;
        },
        "{|u| If(u == NIL, x, x := u) }"));
}

Value whenType(const std::shared_ptr<Choice>& choice, const std::set<Text>& types) {
    return Value(Block::native(
        [choice, types](Args) { return types.count(textOf(choice->type).trimmed()) > 0; }, "{|| .T. }"));
}

} // namespace

Text nextParameterField(const Array& criteria) {
    std::set<Text> used;
    for (const Value& row : criteria)
        if (row.isArray()) used.insert(textOf(row.array().at1(criField)).trimmed().upper());
    for (int n = 1; n <= 99; ++n)
        if (!used.count("@"_t + twoDigits(n))) return "@"_t + twoDigits(n);
    return Text(); // all 99 are taken
}

namespace {

Value createParameter(const Value& rowArg, const Value& grid) {
    if (!grid.isObject()) return Value(false);
    const Value shown = send(grid, "aArrayData");
    Array rows = shown.isArray() ? shown.array() : Array{};
    const Text field = nextParameterField(rows);
    if (field.empty()) {
        core::upcall::showError("Los 99 Parámetros ya están en uso"_t, "Parámetro para Criterio"_t);
        return Value(false);
    }
    Array row = rowArg.isArray() ? rowArg.array().shallowCopy() : Array(criItem - 1);
    while (row.size() < criItem)
        row.append(Value());
    row[criItem - 1] = Value();
    row[criField - 1] = Value(field);
    row[criType - 1] = Value("C"_t);
    Value described = call("MI", {Value("Parámetro "_t), Value(421)});
    row[criDescription - 1] = Value(textOf(described) + field.view().substr(1));

    auto choice = std::make_shared<Choice>();
    auto accepted = std::make_shared<bool>(false);
    Value dialog =
        send(call("TDIALOG"), "New",
             {Value(0), Value(0), Value(150), Value(300), Value("Parámetro ["_t + field + "] para Criterio"),
              Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(true)});
    auto label = [&dialog](long long top, const char* text) {
        send(call("TSAY"), "New", {Value(top), Value(10), Value(70), Value(20), Value(Text(text)), dialog});
    };
    label(12, "Tipo:");
    label(42, "Longitud:");
    label(72, "Decimal:");
    std::vector<Value> typeArgs(17);
    Value lengthGet, decimalsGet;
    typeArgs[0] = Value(10);
    typeArgs[1] = Value(90);
    typeArgs[2] = accessor(choice, &Choice::type);
    typeArgs[3] = Value(Array{Value(kTypes[0]), Value(kTypes[1]), Value(kTypes[2]), Value(kTypes[3])});
    typeArgs[4] = Value(120);
    typeArgs[5] = Value(100);
    typeArgs[6] = dialog;
    auto gets = std::make_shared<std::vector<Value>>();
    // A new type: decimals only for numbers; dates and logicals have their own length.
    typeArgs[8] = Value(Block::native(
        [choice, gets](Args) {
            const Text type = textOf(choice->type).trimmed();
            if (type != "Numerico") choice->decimals = Value(0LL);
            if (type == "Fecha") choice->length = Value(8LL);
            if (type == "Lógico"_t) choice->length = Value(1LL);
            for (const Value& get : *gets)
                send(get, "Refresh");
            return Value();
        },
        "{|| ParamTypeChange() }"));
    typeArgs[12] = Value(true);
    send(call("TCOMBOBOX"), "New", std::move(typeArgs));
    auto newGet = [&dialog](long long top, Value block, const char* picture, Value when) {
        std::vector<Value> a(24);
        a[0] = Value(top);
        a[1] = Value(90);
        a[2] = std::move(block);
        a[3] = dialog;
        a[4] = Value(40);
        a[5] = Value(20);
        a[6] = Value(Text(picture));
        a[13] = Value(true);
        a[16] = std::move(when);
        return send(call("TGET"), "New", std::move(a));
    };
    lengthGet =
        newGet(40, accessor(choice, &Choice::length), "999", whenType(choice, {"Caracter", "Numerico"}));
    decimalsGet = newGet(70, accessor(choice, &Choice::decimals), "9", whenType(choice, {"Numerico"}));
    gets->push_back(lengthGet);
    gets->push_back(decimalsGet);
    Object* held = dialog.object(); // the blocks hold the dialog where the collector sees it
    send(call("TBUTTON"), "New",
         {Value(110), Value(60), Value(90), Value(26), Value(" Aceptar "_t), dialog,
          Value(Block::native(
              [held, accepted](Args) {
                  *accepted = true;
                  send(Value(held), "End");
                  return Value();
              },
              "{|| lOk := .T., oDlg:End() }", {dialog})),
          Value(true)});
    send(call("TBUTTON"), "New",
         {Value(110), Value(160), Value(90), Value(26), Value(" Cerrar "_t), dialog,
          Value(Block::native(
              [held](Args) {
                  send(Value(held), "End");
                  return Value();
              },
              "{|| oDlg:End() }", {dialog})),
          Value(false), Value(true)});
    send(dialog, "Activate", {Value(), Value(), Value(), Value(true)});
    gets->clear();
    if (!*accepted) return Value(false);

    const Text type = textOf(choice->type).trimmed();
    row.append(Value(type.empty() ? Text("C") : Text(type.view().substr(0, 1))));
    row.append(choice->length);
    row.append(choice->decimals);
    if (!shown.isArray()) send(grid, "aArrayData", {Value(rows)});
    rows.append(Value(row));
    send(grid, "nArrayAt", {Value(static_cast<long long>(rows.size()))});
    send(grid, "Refresh");
    const Value action = send(grid, "bLDblClick");
    if (action.isBlock()) action.block()();
    return Value(true);
}

} // namespace

void bindParameterDialog(Runtime& rt) {
    rt.function("REPCREAPARAM", &createParameter);
}

} // namespace reports
