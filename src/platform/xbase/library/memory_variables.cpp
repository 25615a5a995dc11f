// Public and private memory variables by name and by mask, and their .MEM files. The standard
// commands PUBLIC, PRIVATE, RELEASE, SAVE and RESTORE expand to these functions.
#include "platform/host/file.h"
#include "platform/host/name_mask.h"
#include "platform/host/path.h"
#include "platform/xbase/library/library.h"
#include "platform/xbase/mem_file.h"

#include <utility>

namespace xb {

namespace {

// Names given one by one or as arrays of names; a name may carry its initial value as
// "name := value" only through the compiler, so here a name is a name.
void forEachName(Args args, const std::function<void(Symbol*)>& each) {
    Runtime& rt = runtime();
    for (const Value& v : args) {
        const Value& x = v.deref();
        if (x.isText()) {
            Text name = x.text().trimmed();
            if (!name.empty()) each(rt.symbol(name.view()));
        } else if (x.isArray()) {
            for (const Value& item : x.array())
                if (item.isText() && !item.text().trimmed().empty())
                    each(rt.symbol(item.text().trimmed().view()));
        }
    }
}

void mvPublic(Args args) {
    forEachName(args, [](Symbol* name) { runtime().declarePublic(name); });
}

void mvPrivate(Args args) {
    forEachName(args, [](Symbol* name) { runtime().declarePrivate(name); });
}

void mvXRelease(Args args) {
    forEachName(args, [](Symbol* name) { runtime().releaseVariable(name); });
}

bool matches(Symbol* name, const Text& mask, bool include) {
    if (mask.empty() || mask == "*") return include;
    return host::matchesMask(name->name.view(), mask.view()) == include;
}

// __MvRelease(mask, lInclude): RELEASE ALL [LIKE | EXCEPT mask], on the private variables of the
// current procedure.
void mvRelease(const Text& mask, bool include) {
    Runtime& rt = runtime();
    for (Symbol* name : rt.procedurePrivateNames())
        if (matches(name, mask.trimmed(), include)) rt.releaseVariable(name);
}

// 1 public, 2 private, 0 not a variable (as __MvScope answers).
int mvScope(const Text& name) {
    Symbol* s = runtime().findSymbol(name.trimmed().view());
    if (!s || !s->variable) return 0;
    return s->publicCell && s->variable == s->publicCell.get() ? 1 : 2;
}

bool mvExist(const Text& name) {
    return mvScope(name) != 0;
}

Value mvGet(const Text& name) {
    return runtime().read(runtime().symbol(name.trimmed().view()));
}

Value mvPut(const Text& name, Value value) {
    runtime().assign(runtime().symbol(name.trimmed().view()), value);
    return value;
}

// CLEAR MEMORY: every private and public variable becomes NIL.
void mvClear() {
    Runtime& rt = runtime();
    for (Symbol* name : rt.privateNames())
        rt.releaseVariable(name);
    for (Symbol* name : rt.publicNames())
        rt.releaseVariable(name);
}

Text memFileName(const Text& file) {
    Text name = file.trimmed();
    std::string_view v = name.view();
    std::size_t slash = v.find_last_of("\\/");
    std::size_t dot = v.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) name += ".mem";
    return name;
}

[[noreturn]] void fileError(std::string_view operation, const Text& file, int osCode, int genCode) {
    ErrorInfo e;
    e.genCode = genCode;
    e.subCode = 2006;
    e.operation = Text(operation);
    e.fileName = file;
    e.osCode = osCode;
    e.canDefault = true;
    fail(e);
}

// __MvSave(file, mask, lInclude): SAVE TO file [ALL [LIKE | EXCEPT mask]].
void mvSave(const Text& file, const Text& mask, bool include) {
    Runtime& rt = runtime();
    std::vector<SavedVariable> saved;
    std::vector<Symbol*> names = rt.privateNames();
    for (Symbol* p : rt.publicNames())
        if (std::find(names.begin(), names.end(), p) == names.end()) names.push_back(p);
    for (Symbol* name : names)
        if (name->variable && matches(name, mask.trimmed(), include))
            saved.push_back(SavedVariable{name->name, name->variable->value});
    Text path = memFileName(file);
    Text tooLong;
    std::optional<std::string> bytes = encodeMemFile(saved, &tooLong);
    if (!bytes) {
        // Nothing is written rather than a text cut short.
        ErrorInfo e;
        e.genCode = EG_DATAWIDTH;
        e.subCode = 2007;
        e.operation = "__MVSAVE";
        e.description = describeGenCode(EG_DATAWIDTH) + ": " + tooLong;
        e.fileName = path;
        fail(e);
    }
    if (int error = host::replaceFile(path.view(), *bytes)) fileError("__MVSAVE", path, error, EG_CREATE);
}

// __MvRestore(file, lAdditive): RESTORE FROM file [ADDITIVE]. The variables become private to the
// procedure that restores them, unless a public of the name exists; without ADDITIVE the
// variables there were are released first. A damaged file changes nothing.
void mvRestore(const Text& file, bool additive) {
    Runtime& rt = runtime();
    Text path = memFileName(file);
    host::IoResult result;
    host::File f = host::File::open(path.view(), host::Access::Read, host::Share::DenyWrite, &result);
    if (!f.isOpen()) fileError("__MVRESTORE", path, result.error, EG_OPEN);
    std::optional<std::uint64_t> size = f.size();
    if (!size || *size > (std::uint64_t{1} << 30)) fileError("__MVRESTORE", path, 0, EG_CORRUPTION);
    std::string bytes = f.readAt(0, static_cast<std::size_t>(*size), &result);
    if (!result) fileError("__MVRESTORE", path, result.error, EG_READ);
    std::optional<std::vector<SavedVariable>> variables = decodeMemFile(bytes);
    if (!variables) fileError("__MVRESTORE", path, 0, EG_CORRUPTION);
    if (!additive) mvClear();
    for (const SavedVariable& v : *variables) {
        Symbol* name = rt.symbol(v.name.view());
        if (name->variable && name->publicCell && name->variable == name->publicCell.get())
            name->variable->value = v.value;
        else
            rt.declarePrivate(name, v.value);
    }
}

} // namespace

void bindMemoryVariables(Runtime& rt) {
    rt.function("__MVPUBLIC", &mvPublic);
    rt.function("__MVPRIVATE", &mvPrivate);
    rt.function("__MVXRELEASE", &mvXRelease);
    rt.function("__MVRELEASE", &mvRelease, defaults("*", true));
    rt.function("__MVSCOPE", &mvScope);
    rt.function("__MVEXIST", &mvExist);
    rt.function("__MVGET", &mvGet);
    rt.function("__MVPUT", &mvPut);
    rt.function("__MVCLEAR", &mvClear);
    rt.function("__MVSAVE", &mvSave, defaults(Value(), "*", true));
    rt.function("__MVRESTORE", &mvRestore, defaults(Value(), false));
}

} // namespace xb
