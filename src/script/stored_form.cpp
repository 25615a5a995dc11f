// The stored text form of a compiled script (.ZXB), its compressed twin (.zxbx) and the
// conversion between them. A text form holds, one line each, the script-level variables, every
// function's header and every statement as its code and its already rewritten expression, so
// loading rebuilds the statements without the preprocessor or the include files.
#include "platform/host/path.h"
#include "script/engine_state.h"
#include "script/function_compiler.h"
#include "script/runner.h"
#include "script/settings.h"
#include "script/statement_text.h"
#include "script/stored_file.h"
#include "script/upcalls.h"

#include <cstdio>

namespace script {

namespace {

// Parts the two fields of a stored line: statement code and expression, or function name and
// parameters. Readers split at the first mark, so a further one would stay in the second field.
constexpr char fieldMark = '\x01';

// The compressed twin of a stored form: only the extension is replaced.
std::string compressedTwin(std::string_view file) {
    std::string folder = folderOf(file);
    // A bare name is looked for in VXXBASE\, the same default that toCompressed() writes to: A.ZXB
    // gives VXXBASE\A.zxbx.
    if (folder.empty()) folder = "VXXBASE\\";
    return folder + baseName(file) + ".zxbx";
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> out;
    std::string line;
    for (char c : text) {
        // Every carriage return is dropped, wherever it stands, and empty lines are kept, so that
        // an index plus one is the line's number in the text.
        if (c == '\r') continue;
        if (c == '\n') {
            out.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    // A last line without a line end still counts.
    if (!line.empty()) out.push_back(std::move(line));
    return out;
}

} // namespace

Text TScrLin::GetPCode() const {
    char code[4];
    // Code 5 gives two blanks and the 5, then the mark and the expression. The buffer has room for
    // three digits and the closing zero. AddPLine() trims the blanks away again.
    std::snprintf(code, sizeof code, "%2d", this->code);
    return " " + Text(code) + Text(std::string_view(&fieldMark, 1)) + cCode();
}

Text TScrFun::GetPCode() const {
    // The parameters are stored without parentheses, which NewPCode() puts back. No line closes a
    // function: it ends at the next FUNCTION line or with the text.
    Text out = "FUNCTION " + cName() + Text(std::string_view(&fieldMark, 1)) + cParams() + "\r\n";
    for (const Ref<TScrLin>& l : lines_)
        out += l->GetPCode() + "\r\n";
    return out;
}

// Rebuilds a source-like header for the compiler: the name Suma, the mark and a,b become FUNCTION
// Suma(a,b). The loader made here takes the statements of AddPLine() until closeBuild() drops it.
// After a failed header there is no loader, so later calls do nothing.
bool TScrFun::NewPCode(const Text& header, TScript* owner) {
    if (!owner) return false;
    std::string h(header.view());
    std::size_t mark = h.find(fieldMark);
    std::string name = trim(h.substr(0, mark));
    std::string params = mark == std::string::npos ? std::string() : h.substr(mark + 1);
    loader_ = std::make_shared<FunctionCompiler>(*owner, Ref<TScrFun>(this));
    // Set before header(), so that the whole build runs in this mode; beginBuild(), which takes
    // source text, leaves it alone.
    loader_->loading = true;
    bool ok = loader_->header("FUNCTION " + name + "(" + params + ")");
    if (!ok) loader_.reset();
    return ok;
}

// Has three results, which loadText() tells apart: the new line object, logical false when the
// compiler refuses the statement, and an empty value when there is nothing to add.
Value TScrFun::AddPLine(const Text& stored) {
    if (!loader_) return Value();
    std::string line(stored.view());
    std::size_t mark = line.find(fieldMark);
    long long code = std::atoll(trim(line.substr(0, mark)).c_str());
    std::string text = mark == std::string::npos ? std::string() : line.substr(mark + 1);
    // atoll() gives 0 for a blank or non-numeric field, so an empty stored line is passed over
    // without an error.
    if (code == 0) return Value();
    std::string statement = trim(statementKeyword(code).str() + " " + text);
    std::size_t before = lines_.size();
    if (!loader_->addLine(statement, script_ ? script_->nLine() : 0)) return Value(false);
    // addLine() reports only success, so growth of lines_ shows whether the statement made a line
    // object of its own.
    return lines_.size() > before ? Value(lines_.back().get()) : Value();
}

bool TScrFun::PClose() {
    return closeBuild();
}

// The source-text counterpart of NewPCode(): the header comes as written, and addStatement() and
// closeBuild() follow in that order.
bool TScrFun::beginBuild(const Text& header, TScript& owner) {
    loader_ = std::make_shared<FunctionCompiler>(owner, Ref<TScrFun>(this));
    bool ok = loader_->header(std::string(header.trimmed().view()));
    if (!ok) loader_.reset();
    return ok;
}

Value TScrFun::addStatement(const Text& text) {
    // Without an open build this is a failure, unlike in AddPLine(), which returns an empty value.
    if (!loader_) return Value(false);
    std::size_t before = lines_.size();
    if (!loader_->addLine(std::string(text.trimmed().view()),
                          script_ ? static_cast<int>(script_->nLine()) : 0))
        return Value(false);
    return lines_.size() > before ? Value(lines_.back().get()) : Value();
}

bool TScrFun::closeBuild() {
    if (!loader_) return false;
    bool ok = loader_->close();
    // Dropped whether close() succeeded or not, so a second close returns false.
    loader_.reset();
    return ok;
}

// Without a file the stored text itself is returned. With one, the result is an empty text on
// success and logical false when the file could not be replaced, so a caller must test the type
// and not just for emptiness.
Value TScript::SavePCode(std::optional<Text> file) {
    Text out;
    if (!aPublics().empty()) {
        Text publics = cPublics();
        // A list such as "a,b," loses its last comma, and the line reads PUBLIC a,b.
        if (publics.endsWith(",")) publics = publics.substr(0, publics.size() - 1);
        out += "PUBLIC " + publics + "\r\n";
    }
    for (const Value& row : aFunctions().items()) {
        // A row holds the function object as its second element; shorter rows and other objects
        // are left out of the stored form.
        if (!row.isArray() || row.array().size() < 2) continue;
        if (auto* f = dynamic_cast<TScrFun*>(row.array()[1].object())) out += f->GetPCode();
    }
    if (!file) return Value(out);
    std::string path(file->trimmed().view());
    // Written beside the old form and renamed over it: a reader sees the old form or the new.
    if (host::replaceFile(path, out.view()) != 0) return Value(false);
    // Without settings the language counts as 3, and the translator script is not run. Any other
    // value, a non-number included, runs it once the new form is in place.
    Value lang = settings::present() ? settings::nLang.value() : Value(3);
    if (!(lang.isNumber() && lang.number() == 3))
        runInstallationScript("VXTRANSLATOR", {Value(Text(baseName(path))), Value(false)});
    if (host::fileExists(path)) {
        // A stale compressed form must never be preferred to the new text form.
        std::string twin = withoutExtension(path) + ".ZXBX";
        if (host::fileExists(twin)) host::removeFile(twin);
    }
    return Value(Text());
}

// Rebuilds the script from its stored lines: PUBLIC lines become STATIC variables, a FUNCTION line
// opens a function, and the lines after it are its statements. Lines before the first FUNCTION
// that are neither are ignored. Source text is put together along the way, for cText when keepText
// is off.
bool TScript::loadText(std::string_view text, bool keepText) {
    cError = Text();
    cLine = Text();
    cText = Text();
    nLine = 1;
    Text rebuilt;
    Ref<TScrFun> open;
    // The error, line and number are copied before Reset() and put back after it, so the caller
    // can still see where loading stopped. The loader of a half-built function is dropped too.
    auto failed = [&] {
        Text error = cError();
        Text line = cLine();
        int number = nLine();
        if (open) open->loader_.reset();
        Reset();
        cError = error;
        cLine = line;
        nLine = number;
        return false;
    };
    std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Counted from 1, and set before the line is handled, because AddPLine() passes this
        // number to the compiler.
        nLine = static_cast<int>(i + 1);
        if (line.compare(0, 6, "PUBLIC") == 0) {
            // The six letters and one blank are skipped: PUBLIC a,b leaves a,b.
            std::string rest = line.size() > 7 ? line.substr(7) : std::string();
            if (!AddPublic(Text("STATIC " + rest))) return failed();
            rebuilt += "STATIC " + Text(rest) + "\r\n";
        } else if (line.compare(0, 8, "FUNCTION") == 0) {
            // The previous function must be closed before the next one opens, as its end has no
            // line of its own.
            if (open && !open->PClose()) return failed();
            open = xb::make<TScrFun>();
            std::string header = line.size() > 9 ? line.substr(9) : std::string();
            if (!open->NewPCode(Text(header), this)) return failed();
            std::size_t mark = header.find(fieldMark);
            std::string params = mark == std::string::npos ? std::string() : header.substr(mark + 1);
            rebuilt += "FUNCTION " + open->cName() + "(" + Text(params) + ")\r\n";
        } else if (open) {
            // Set ahead of the compile, so that a refused statement is the line reported.
            cLine = Text(line);
            Value made = open->AddPLine(Text(line));
            if (made.isLogical() && !made.logical()) return failed();
            // Only statements with a line object of their own add to the rebuilt source.
            if (auto* l = dynamic_cast<TScrLin*>(made.object())) rebuilt += l->cLine() + "\r\n";
        }
    }
    // No header follows the last function, so it is closed here.
    if (open && !open->PClose()) return failed();
    cText = keepText ? Text(text) : rebuilt;
    return true;
}

// Tries the sources in order until one gives a text: the compressed twin, the text form on disk,
// then the packed store. A damaged twin first starts a rebuild from source and, failing that, a
// download. noCompressed skips the twin and lets the text form be read even with the packed store
// on. The result is cText(), and a message left by a failed load stays in cError.
Text TScript::LoadPCode(const Text& file, bool noCompressed, bool keepText) {
    std::optional<std::string> text;
    std::string path(file.trimmed().view());
    // A line break cannot be part of a path, so such an argument is the stored text itself and no
    // file is looked for.
    if (file.find("\r\n") != std::string::npos) {
        text = std::string(file.view());
    } else {
        std::string twin = compressedTwin(path);
        auto readTwin = [&]() -> std::optional<std::string> {
            auto bytes = readFile(twin);
            // An empty file counts as damaged; it also has no last byte for pop_back() to take.
            if (!bytes || bytes->empty()) return std::nullopt;
            bytes->pop_back(); // the closing "x"
            return unpack(*bytes);
        };
        if (!noCompressed && host::fileExists(twin)) {
            text = readTwin();
            if (!text) {
                // Damaged: rebuilt from the source, which writes the text form anew (and erases
                // the twin), read below; only without a source is the twin fetched again.
                Text name = Text(baseName(path)).upper();
                // text stays empty even after a successful rebuild; the new text form is picked up
                // by the read further down.
                const bool rebuilt = static_cast<bool>(rebuildFromSource(name));
                if (!rebuilt && updateHostSet()) {
                    Text component = relativePath(Text(twin));
                    Value fetch(xb::Block::native(
                        [component](Args) {
                            upcall::fetchComponent(component);
                            return Value();
                        },
                        "{|| VXAPTGET() }"));
                    upcall::inProgressMessage("Será descargado desde Kalmora Server"_t,
                                              "Programa " + Text(path) + " no Compatible VxXbase", fetch);
                    // Read once more after the download. If this fails as well, the text form and
                    // the packed store are still tried.
                    text = readTwin();
                }
            }
        }
        // Asked for the twin itself, the text form is its sibling: a rebuild of a damaged twin
        // leaves the text form there.
        const bool askedForTwin =
            Text(extensionOf(path)).upper() == "ZXBX" || host::resolve(path) == host::resolve(twin);
        std::string textForm = askedForTwin ? folderOf(path) + baseName(path) + ".ZXB" : path;
        // With the packed store on, a text form on disk is passed over unless noCompressed asks
        // for it.
        if (!text && (!packedStoreOn() || noCompressed) && host::fileExists(textForm)) {
            text = readFile(textForm);
            if (text && text->empty()) {
                // An empty text form is treated as missing: it is rebuilt from source and read one
                // more time, without a further retry.
                text.reset();
                if (rebuildFromSource(Text(baseName(path)).upper())) text = readFile(textForm);
            }
        }
        if (!text && packedStoreOn()) {
            Text member = standardFile(Text(path), false, true, false);
            if (!member.empty()) text = std::string(member.view());
        }
    }
    if (!text) {
        Reset();
        // Set after Reset(), the same order as in loadText(), so that the message outlasts it.
        cError = "Programa " + Text(path) + " no Existe";
        return Text();
    }
    loadText(*text, keepText);
    return cText();
}

namespace {

// CTOZXBX(file, unused, lMsg): the compressed twin of a text-form file.
bool toCompressed(const Text& file, const Value&, bool message) {
    std::string path(file.trimmed().view());
    std::string folder = folderOf(path);
    if (folder.empty()) {
        // The default folder goes in front of the path as well, so the text form is read from the
        // folder the twin is written to.
        folder = "VXXBASE\\";
        path = folder + path;
    }
    if (!host::fileExists(path)) {
        if (message) {
            // Settings may not be there yet, and the message then goes out without the program
            // line.
            Value line = settings::present() ? settings::cVxXbaseLine.value() : Value();
            upcall::showError(Text(path) + " no Existe en FUNCTION CTOZXBX() " + Text(folder) + "<-cDir" +
                                  "\r\n" + (line.isText() ? line.text() : Text()) + callStackText(),
                              "CTOZXBX");
        }
        return false;
    }
    auto bytes = readFile(path);
    if (!bytes) return false;
    std::string twin = folder + baseName(path) + ".zxbx";
    // Replaced in one step: the old twin stays until the new one is complete.
    if (host::replaceFile(twin, pack(*bytes) + "x") != 0) return false;
    // A copy of the text form under a fixed name, overwritten by each conversion. Its result is
    // not looked at, so a failure here does not undo the finished twin.
    host::replaceFile("VXXBASE\\PP.PPO", *bytes);
    return true;
}

} // namespace

void bindStoredForms(xb::Runtime& rt) {
    rt.function("CTOZXBX", &toCompressed);
}

} // namespace script
