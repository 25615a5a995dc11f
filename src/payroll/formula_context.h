// What the formula functions share: the running engine (the public oNm), the current worker (the
// public oTrabajador, a row of NMTRABAJADOR), the period, memory variables, and the small queries
// they make. Every function reads these live, so that a script that swaps the engine or the
// worker between two calls is seen at once.
#pragma once

#include "data/table.h"
#include "payroll/payroll_engine.h"
#include "platform/xbase/runtime.h"

#include <string_view>
#include <vector>

namespace payroll::formula {

using xb::Array;
using xb::Date;
using xb::Text;
using xb::Value;

// The engine in oNm, nullptr when none runs.
TNomina* engine();

// A memory variable's value; NIL when no variable has the name.
Value variable(std::string_view name);
// Creates the public variable when no variable of that name is visible, and assigns it.
void publish(std::string_view name, const Value& value);

// The worker's row (oTrabajador), nullptr when none.
data::TTable* worker();
// A column of the worker: from oTrabajador when it has the column, else the memory variable.
Value workerValue(std::string_view column);
// The worker's code, trimmed.
Text workerCode();

// The engine's period; empty dates without an engine.
Date periodFrom();
Date periodTo();
// A date argument (a date, a date text through oVx:bFecha, or NIL for the fallback).
Date dateOr(const Value& given, Date fallback, std::string_view function);

// A logical, or a number (TINYINT columns), as truth.
bool truthy(const Value& v);
double number(const Value& v);
Text text(const Value& v); // trimmed text; "" for any other type
// A number written with `width` digits and leading zeros ("001").
Text zeroPadded(long long n, std::size_t width);
// The comma list as trimmed upper-case codes, blanks dropped.
std::vector<Text> codeList(const Value& list);

// The rows of a query as an open table (NIL when the data layer gives none).
Value query(const Text& sql);
// The open table in a value, nullptr when none.
data::TTable* table(const Value& v);
// The rows of a query, each an array of its columns.
Array rows(const Text& sql);
// " = " and the literal of a value.
Text equals(const Value& v);
// Whether a table has a column of that (upper-case) name; names go into statements, so only
// plain names pass.
bool hasColumn(const Text& table, const Text& column);

// Column values to write, by name.
using Columns = std::vector<std::pair<Text, Value>>;
// Writes the row of `table` that `condition` selects: updates it with `values` when it exists,
// else appends one with `keys` and `values` (only when `append`). Whether a row was written.
bool saveRow(const Text& table, const Text& condition, const Columns& keys, const Columns& values,
             bool append = true);

// MENSAJEERR(text, title).
void showError(const Text& text, const Text& title);

// How a variation row keys its payroll: the type's letter, and the other payroll's two characters
// for type "O" only ("" for any other type).
Text variationType(const Value& type);
Text variationOther(const Value& type, const Value& other);

// A write that a formula function makes for the running update failed: the engine's cError says
// what, and the worker's receipt goes with the rest of his writes (the run then ends with false).
void failedWrite(TNomina& nm, const Text& message);

// The shifts of NMJORNADAS as the engine keeps them in aJornadas: {code, seven weights, seven
// marks}, Sunday first (formula_days.cpp).
Array shiftRows();
// The holiday calendar of NMFERIADOS as the engine keeps it in cCalendar ("dd/mm" joined by "."),
// with the Easter days of `year` (NIL: the working date's) when oVx:lPascua is on.
Text holidayCalendar(const Value& year);

} // namespace payroll::formula
