// GRAFICO: the demonstration chart, the payroll workers of each group as a line chart in a
// chart window, with its menu, on a picture background.
#include "data/open_table.h"
#include "data/table.h"
#include "platform/host/path.h"
#include "platform/xbase/convert.h"
#include "reports/calls.h"
#include "reports/reports.h"
#include "reports/settings.h"

namespace reports {

using namespace xb;

namespace {

constexpr long long rgb(long long r, long long g, long long b) {
    return r | (g << 8) | (b << 16);
}

Value send(const Value& to, std::string_view message, std::vector<Value> args = {}) {
    return runtime().send(to, message, Args(args));
}

// A TFONT of the face and height (bold and italic as asked).
Value font(const Text& face, long long height, bool bold, bool italic) {
    std::vector<Value> a(9);
    a[0] = Value(face);
    a[1] = Value(0LL);
    a[2] = Value(height);
    a[3] = Value(false);
    a[4] = Value(bold);
    a[8] = Value(italic);
    return send(runtime().call("TFONT", Args()), "New", a);
}

void setMember(const Value& object, std::string_view name, const Value& value) {
    object.object()->set(runtime().symbol(name), value);
}

// The groups and how many workers each has: {labels, counts}.
std::pair<Array, Array> workersPerGroup() {
    Array labels, counts;
    Value opened =
        data::openTable(Value("SELECT GRUPO,COUNT(*) AS CUANTOS FROM NMTRABAJADOR GROUP BY GRUPO"_t),
                        Value(true), Value(), Value(false), Value(false), Value(false), Value(), Value());
    auto* table = opened.isObject() ? dynamic_cast<data::TTable*>(opened.object()) : nullptr;
    if (!table) return {labels, counts};
    Ref<Object> hold(table);
    const Value rows = table->aDataFill();
    if (rows.isArray())
        for (const Value& row : rows.array().items()) {
            if (!row.isArray() || row.array().size() < 2) continue;
            labels.append(Value(textOf(row.array().at1(1)).trimmed()));
            counts.append(row.array().at1(2));
        }
    table->End(true);
    return {labels, counts};
}

// The background picture: in the installation's folder, or else among its bitmaps.
Text background() {
    Text name = "beige2.bmp"_t;
    if (host::fileExists(name.view())) return name;
    Text folder = textIn(vx::cPathBitmaps.value()).trimmed();
    if (folder.empty()) return name;
    if (!folder.endsWith("\\") && !folder.endsWith("/")) folder += "\\";
    return host::fileExists((folder + name).view()) ? folder + name : name;
}

Value grafico() {
    const auto [labels, counts] = workersPerGroup();
    Value window = send(runtime().call("TGRAPHWINDOW", Args()), "New",
                        {Value("Distribución de Trabajadores por Grupo"_t), Value(620LL), Value(420LL),
                         font("MS Sans Serif", -10, false, false)});
    const Value chart = window.object()->get(runtime().symbol("oGraph"));
    setMember(chart, "cTitle", Value("Trabajadores por Grupo"_t));
    setMember(chart, "lcTitle", Value(false));
    Value fonts = chart.object()->get(runtime().symbol("aFont"));
    if (fonts.isArray() && fonts.array().size() >= 3) {
        // The chart's own fonts give way to the demonstration's.
        for (std::size_t i = 0; i < 3; ++i)
            if (fonts.array()[i].isObject()) send(fonts.array()[i], "End");
        fonts.array().items()[0] = font("Times New Roman", -18, true, true);
        fonts.array().items()[1] = font("Times New Roman", -10, false, false);
        fonts.array().items()[2] = font("Times New Roman", -10, false, false);
    }
    setMember(chart, "nClrT", Value(rgb(55, 55, 55)));
    // The values stand up the Y axis, the groups along the X axis.
    setMember(chart, "nClrX", Value(rgb(0, 0, 128)));
    setMember(chart, "nClrY", Value(rgb(128, 0, 0)));
    setMember(chart, "nClrZero", Value(rgb(128, 128, 128)));
    setMember(chart, "cPicture", Value("999,999"_t));
    setMember(chart, "cBitmap", Value(background()));
    setMember(chart, "lDotted", Value(false));
    setMember(chart, "nType", Value(2LL));
    setMember(chart, "lPopUp", Value(true));
    send(chart, "SetYVals", {Value(labels)});
    // The query gives one count per group: "Grupo 1" draws it, "Grupo 2" has no values and shows
    // in the legend only.
    send(chart, "AddSerie", {Value(counts), Value("Grupo 1"_t), Value(rgb(150, 150, 150))});
    send(chart, "AddSerie", {Value(Array{}), Value("Grupo 2"_t), Value(rgb(0, 200, 100))});
    send(window, "Activate");
    return Value();
}

} // namespace

void bindReportChart(Runtime& rt) {
    rt.function("GRAFICO", &grafico);
}

} // namespace reports
