// VXMNUTOSTD: the menu tables of an installation (DBF files under MENUAPL) turned into the
// compressed menu files that ship in their place. A menu file is the zlib stream of a text of LF
// lines: "[" + application + "]", the fields as name,type joined by TAB, "[DATA]", then one line
// for each row with its values as text joined by TAB.
#include "core/value_text.h"
#include "platform/dbf/bind.h"
#include "platform/host/path.h"
#include "script/runner.h"
#include "script/settings.h"
#include "script/stored_file.h"
#include "script/upcalls.h"

namespace script {

namespace {

struct MenuTable {
    dbf::WorkArea& area;
    int field(std::string_view name) const { return area.table->fieldIndex(name); }
    bool isText(int f) const {
        char t = area.table->fields()[static_cast<std::size_t>(f)].type;
        return t == 'C' || t == 'M';
    }
    // Fills the cell when the field exists, holds text and is empty.
    void fill(std::string_view name, const Value& value) {
        int f = field(name);
        if (f < 0 || !isText(f) || !core::isEmpty(area.get(f))) return;
        area.put(f, value);
    }
};

bool isMenuEntry(const Value& type) {
    return (type.isNumber() && type.number() == 2) || (type.isText() && type.text().trimmed() == "2");
}

// The cells that a menu needs and that older tables leave empty.
void fillDefaults(MenuTable& menu, const Text& application) {
    int type = menu.field("MNU_TIPO");
    if (type >= 0 && isMenuEntry(menu.area.get(type))) menu.fill("MNU_ACCION", Value("1=1"_t));
    menu.fill("MNU_CONDIC", Value("1=1"_t));
    menu.fill("MNU_AUDITA", Value("S"_t));
    menu.fill("MNU_HORA", Value("00:00:00"_t));
    int code = menu.field("MNU_CODIGO");
    if (code >= 0) menu.fill("MNU_AYUDA", menu.area.get(code));
    menu.fill("MNU_APLVER", Value("0.0"_t));
    menu.fill("MNU_CODAPL", Value(application));
}

Text cellText(const Value& v) {
    std::string t(core::valueText(v).view());
    std::erase_if(t, [](char c) { return c == '\t' || c == '\n'; });
    return Text(t).trimmed();
}

std::vector<Text> split(const Text& line, char separator) {
    std::vector<Text> out;
    std::size_t start = 0;
    for (std::size_t at = line.find(separator); at != Text::npos; at = line.find(separator, start)) {
        out.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    out.push_back(line.substr(start));
    return out;
}

// The menu text of the open table; its data lines also go to dataLines.
Text menuText(MenuTable& menu, const Text& application, const Text& file, std::vector<Text>& dataLines) {
    const auto& fields = menu.area.table->fields();
    Text text = "[" + application + "]\n";
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? "\t"_t : Text()) + fields[i].name + "," + Text(std::string(1, fields[i].type));
    text += "\n[DATA]\n";
    for (menu.area.goTop(); !menu.area.eof(); menu.area.skip(1)) {
        fillDefaults(menu, application);
        Text line;
        for (std::size_t i = 0; i < fields.size(); ++i)
            line += (i ? "\t"_t : Text()) + cellText(menu.area.get(static_cast<int>(i)));
        std::size_t values = split(line, '\t').size();
        if (values != fields.size()) {
            upcall::showError(file + ": registro " + Text(std::to_string(menu.area.recno())) + " con " +
                                  Text(std::to_string(values)) + " valores para " +
                                  Text(std::to_string(fields.size())) + " campos",
                              "VXMNUTOSTD");
            break;
        }
        text += line + "\n";
        dataLines.push_back(line);
    }
    return text;
}

// oVx:aMenuStd: the rows and their values; rows whose count differs from the first are shown.
void publishRows(const std::vector<Text>& lines, const Text& file) {
    Array rows;
    std::size_t first = 0;
    for (const Text& line : lines) {
        std::vector<Text> values = split(line, '\t');
        if (rows.size() == 0) first = values.size();
        if (values.size() != first)
            upcall::showError(file + ": " + xb::replaceAll(line, "\t", " | "), "VXMNUTOSTD");
        Array row;
        for (const Text& v : values)
            row.append(Value(v));
        rows.append(Value(row));
    }
    settings::put(settings::aMenuStd, Value(rows));
}

// Converts one table; false when it cannot be opened or its menu file cannot be written.
bool convertTable(const Text& folder, const Text& name, const Text& application) {
    xb::Runtime& rt = xb::runtime();
    int selectedBefore = dbf::areas().selected();
    Text path = folder + name;
    Value open[] = {Value(true), Value(), Value(path), Value("MNUTOSTD"_t), Value(false), Value(false)};
    Value opened = rt.call("DBUSEAREA", Args(open, 6));
    dbf::DbfWorkAreas& areas = dbf::areas();
    if (!opened.isLogical() || !opened.logical() || !areas.current()) {
        areas.select(selectedBefore);
        upcall::showError("Archivo " + path + " en Uso", "VXMNUTOSTD");
        return false;
    }
    struct Close {
        dbf::DbfWorkAreas& areas;
        int number, previous;
        ~Close() {
            areas.closeArea(number);
            areas.select(previous);
        }
    } close{areas, areas.selected(), selectedBefore};
    MenuTable menu{*areas.current()};
    std::vector<Text> lines;
    Text text = menuText(menu, application, path, lines);
    publishRows(lines, path);
    Text target = folder + Text(baseName(name.view())) + ".MNU";
    return core::writeWholeFile(target.view(), pack(text.view()));
}

// VXMNUTOSTD(cBase, cMask, cApplication): every table of cBase + "MENUAPL\" matching the mask.
bool menusToStandardFiles(std::optional<Text> base, std::optional<Text> mask,
                          std::optional<Text> application) {
    Text folder = (base ? *base : settings::textOf(settings::cBin)) + "MENUAPL\\";
    Text pattern = mask && !mask->trimmed().empty() ? mask->trimmed() : "*.DBF"_t;
    Text code = application ? *application : settings::textOf(settings::cCodApl);
    bool all = true;
    for (const host::DirEntry& e : host::listFolder((folder + pattern).view()))
        if (!e.folder && !convertTable(folder, Text(e.name), code)) all = false;
    return all;
}

} // namespace

void bindMenuFiles(xb::Runtime& rt) {
    rt.function("VXMNUTOSTD", &menusToStandardFiles);
}

} // namespace script
