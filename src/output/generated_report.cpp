// VXRPTBEGIN, VXRPTADDGROUP, VXRPTADDCOLUMN and VXRPTEND: how the program text of a stored report
// builds its band report. Where the report goes (file, printer, preview) and its standard header
// (the company and the installation's title and header lines) come from oVx, whatever the
// generated code passed, so that the run window decides. Reports under construction stand on a
// stack, so report code may build a second report while one is open; columns and groups join their
// report only at VXRPTEND, columns first, each in the order declared.
#include "core/upcalls.h"
#include "output/output.h"
#include "output/settings.h"
#include "platform/xbase/block.h"
#include "platform/xbase/errors_raised.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace output {

using xb::Args;
using xb::Text;
using xb::Value;

namespace {

struct Build {
    Value report; // NIL when its device could not be made
    std::vector<Value> columns, groups;
    unsigned long long serial = 0;
};

struct BuildStack {
    std::vector<Build> open;
    unsigned long long made = 0;
};

BuildStack& builds() {
    return xb::runtimeState<BuildStack>();
}

// Report code that an error broke off between VXRPTBEGIN and VXRPTEND leaves no build behind: a
// variable private to the procedure that began the build holds its ticket, which goes when that
// procedure ends. When an error was raised since the build began (or one unwinds the procedure),
// the build still open is dropped; otherwise it stays open, for code that ends it a level above.
class BuildTicket {
public:
    BuildTicket(unsigned long long serial, unsigned long long errors)
        : serial_(serial)
        , errors_(errors) {}
    ~BuildTicket() {
        if (std::uncaught_exceptions() == 0 && xb::errorsRaised() == errors_) return;
        std::vector<Build>& open = builds().open;
        std::erase_if(open, [this](const Build& b) { return b.serial == serial_; });
    }
    BuildTicket(const BuildTicket&) = delete;
    BuildTicket& operator=(const BuildTicket&) = delete;

private:
    unsigned long long serial_, errors_;
};

void holdTicket(unsigned long long serial) {
    auto ticket = std::make_shared<BuildTicket>(serial, xb::errorsRaised());
    xb::runtime().declarePrivate(xb::runtime().symbol("__VXRPTBUILD"),
                                 Value(xb::Block::native([ticket](Args) { return Value(); }, "{|| NIL }")));
}

Value make(std::string_view className, std::vector<Value> args) {
    Value object = xb::runtime().call(className, Args());
    return xb::runtime().send(object, "New", Args(args));
}

// A list member of oVx; NIL counts as an empty list and is stored as one.
xb::Array listSetting(xb::Setting<Value>& setting) {
    const Value v = setting.get();
    if (v.isArray()) return v.array();
    setting.setValue(Value(xb::Array{}));
    return xb::Array{};
}

Value lineBlock(const Value& expression) {
    Value text = expression;
    return xb::runtime().call("BLOQUECOD", Args(&text, 1));
}

Value vxRptBegin(Args args) {
    std::vector<Value> a(16);
    for (std::size_t i = 0; i < a.size() && i < args.size(); ++i)
        a[i] = args[i].deref();
    a[6] = vx::cRptFile.get();
    a[10] = vx::cFile.get();
    a[8] = vx::lPrint.get();
    a[9] = vx::lScreen.get();
    Value head = vx::lRepHead.get();
    if (head.isNil()) {
        head = Value(true);
        vx::lRepHead.setValue(head);
    }
    const xb::Array titles = listSetting(vx::aTitle), heads = listSetting(vx::aHead);
    if (head.isLogical() && head.logical()) {
        // Copies: the generated code's own lists stay as it made them.
        xb::Array title = a[0].isArray() ? a[0].array().deepCopy() : xb::Array{};
        xb::Array header = a[1].isArray() ? a[1].array().deepCopy() : xb::Array{};
        const Value company = vx::cEmpresa.get();
        const Text name = company.isText() ? company.text().trimmed() : Text();
        // No company, no company line: an empty first line would hide the header lines after it.
        if (!name.empty())
            header.append(
                Value(xb::Block::native([name](Args) { return Value(name); }, "{|| \"" + name + "\" }")));
        for (const Value& t : titles)
            title.append(lineBlock(t));
        for (const Value& h : heads)
            header.append(lineBlock(h));
        a[0] = Value(title);
        a[1] = Value(header);
    }
    Build build;
    build.report = make("TREPORT", a);
    build.serial = ++builds().made;
    builds().open.push_back(build);
    holdTicket(build.serial);
    return build.report;
}

Value topReport() {
    return builds().open.empty() ? Value() : builds().open.back().report;
}

Value vxRptAddGroup(Value group, Value header, Value footer, Value font, Value eject) {
    Value made = make("TRGROUP", {std::move(group), std::move(header), std::move(footer), std::move(font),
                                  std::move(eject), topReport()});
    if (!builds().open.empty()) builds().open.back().groups.push_back(made);
    return made;
}

Value vxRptAddColumn(Args args) {
    std::vector<Value> a(13);
    for (std::size_t i = 0; i < 12 && i < args.size(); ++i)
        a[i] = args[i].deref();
    a[12] = topReport();
    Value made = make("TRCOLUMN", a);
    if (!builds().open.empty()) builds().open.back().columns.push_back(made);
    return made;
}

Value vxRptEnd() {
    if (builds().open.empty()) return Value();
    Build build = builds().open.back();
    builds().open.pop_back();
    if (!build.report.isObject()) return Value();
    for (Value c : build.columns)
        xb::runtime().send(build.report, "AddColumn", Args(&c, 1));
    for (Value g : build.groups)
        xb::runtime().send(build.report, "AddGroup", Args(&g, 1));
    return build.report;
}

} // namespace

void bindGeneratedReport(xb::Runtime& rt) {
    rt.function("VXRPTBEGIN", &vxRptBegin);
    rt.function("VXRPTADDGROUP", &vxRptAddGroup);
    rt.function("VXRPTADDCOLUMN", &vxRptAddColumn);
    rt.function("VXRPTEND", &vxRptEnd);
}

} // namespace output
