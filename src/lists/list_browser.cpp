// TVXLBX's creation: VXLBX, the definition read into the list, the query built from it and
// opened; the open lists (GETVXLBX, CLOSEALLVXLBX); and the list's small methods.
//
// A list reads every key of its definition while it is made, buttons and size included, so that
// what it shows later is its own file's even when other lists have been opened since.
#include "lists/list_browser.h"

#include "core/conversions.h"
#include "core/upcalls.h"
#include "data/table.h"
#include "lists/list_definition.h"
#include "lists/list_module.h"
#include "lists/settings.h"
#include "platform/xbase/array.h"
#include "platform/xbase/block.h"
#include "platform/xbase/cell.h"
#include "script/runner.h"
#include "script/script.h"
#include "script/script_class.h"

#include <utility>

namespace lists {

using namespace xb;

namespace {

constexpr char conditionMark = '\x1c'; // where the condition ends in cSqlFilter

// Null for a value that holds no object and for an object that is not a table. The callers test
// for null, so a cursor that was never opened or has been cleared needs no check before the call.
data::TTable* tableOf(const Value& v) {
    return v.isObject() ? dynamic_cast<data::TTable*>(v.object()) : nullptr;
}

// Gives a block that answers nil and carries "{|| NIL }" as its source text. New puts it in
// vx::bLbxRun before anything else can run, so a block left there by an earlier list is not met.
Value nothingBlock() {
    return keptBlock([](Args, const Kept&) { return Value(); }, "{|| NIL }", {});
}

Value answerBlock(bool answer) {
    return keptBlock([answer](Args, const Kept&) { return Value(answer); },
                     answer ? "{|| .T. }" : "{|| .F. }", {});
}

// " GROUP BY x" and " ORDER BY x" as the query takes them.
Text clause(const char* words, const Text& value) {
    // A blank value gives an empty text, so the query gets no clause. A value that already holds
    // the words is returned as written: "GROUP BY ZONA" stays so, while "ZONA" becomes " GROUP BY
    // ZONA".
    if (value.trimmed().empty()) return Text();
    if (value.upper().find(Text(words).trimmed().view()) != Text::npos) return value;
    return Text(words) + value;
}

// Upper case, with every line end and tab a blank, so that words are found however the text
// breaks its lines (the positions stay those of the text).
Text spacedUpper(const Text& text) {
    std::string up = text.upper().str();
    // One character replaces one character, so the length stays the same and an offset found here
    // can be used to cut the original text.
    for (char& c : up)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return Text(up);
}

// The end of the text counts as the end of a word, which also keeps up[at] within bounds. The text
// must come from spacedUpper, since only blanks and opening parentheses are recognised here.
bool endsWord(const Text& up, std::size_t at) {
    return at >= up.size() || up[at] == ' ' || up[at] == '(';
}

// The text without a leading word (WHERE, AND) however it is followed: a blank, a line end or a
// parenthesis.
Text withoutWord(const Text& text, std::string_view word) {
    Text t = text.trimmed();
    const Text up = spacedUpper(t);
    // The check of what follows keeps names that merely begin with the word: "WHERE(A=1)" gives
    // "(A=1)", but "ANDEN=1" is left whole because position 3 holds an E. One word is removed per
    // call, so joinConditions nests two calls to strip WHERE and then AND.
    if (up.startsWith(word) && endsWord(up, word.size())) return t.substr(word.size()).trimmed();
    return t;
}

// A field list without the sort direction of its fields (DESC, ASC in any letter case): the names
// alone, each piece as it was written otherwise.
Text withoutDirections(const Text& list) {
    Text out;
    bool first = true;
    for (const Text& piece : core::splitPieces(list, ",")) {
        Text name = piece;
        const Text up = spacedUpper(piece.trimmed());
        // The blank before each word is part of the match, so a field called CODDESC keeps its
        // name. "FECHA DESC,NUMERO" gives "FECHA,NUMERO": the first piece is 10 characters long
        // and loses the last 5.
        for (std::string_view word : {" DESC", " ASC"})
            if (up.endsWith(word)) {
                name = piece.trimmed();
                name = name.substr(0, name.size() - word.size()).trimmed();
                break;
            }
        out += (first ? Text() : Text(",")) + name;
        first = false;
    }
    return out.trimmed();
}

// Where the word WHERE stands in a join text as a word of its own; npos when it does not.
std::size_t whereWord(const Text& text) {
    const Text up = spacedUpper(text);
    // A hit must have a blank or a closing parenthesis before it and a word end after its five
    // letters. Otherwise the search goes on one character further, so a name that contains WHERE
    // does not hide the real word behind it.
    for (std::size_t at = up.find("WHERE"); at != Text::npos; at = up.find("WHERE", at + 1))
        if (at > 0 && (up[at - 1] == ' ' || up[at - 1] == ')') && endsWord(up, at + 5)) return at;
    return Text::npos;
}

// The text is padded with a blank at both ends, and the four separators cover a blank or a
// parenthesis on either side of OR. An OR inside a quoted literal counts too, which costs no more
// than an extra pair of brackets in joinConditions.
bool holdsOr(const Text& condition) {
    const Text up = " " + spacedUpper(condition) + " ";
    for (std::string_view sep : {" OR ", ")OR ", " OR(", ")OR("})
        if (up.find(sep) != Text::npos) return true;
    return false;
}

} // namespace

// ---- the module ----

ListModule& listModule() {
    return runtimeState<ListModule>();
}

Array& openLists() {
    return listModule().open;
}

// Finds an open list by the number New gave it. The result is null when no open list has that
// number, and it is a plain pointer, so a caller that runs other code must hold its own reference.
TVxLbx* listNumbered(long long number) {
    for (const Value& v : openLists()) {
        auto* list = v.isObject() ? dynamic_cast<TVxLbx*>(v.object()) : nullptr;
        if (list && numberOf(list->nNumLbx()) == number) return list;
    }
    return nullptr;
}

bool windowAlive(const Value& window) {
    return numberOf(memberOf(window, "hWnd")) > 0;
}

Text withoutFolder(const Text& file) {
    // The cut falls after the last backslash, slash or colon, so both "temp\CLIENTES.LBX" and
    // "C:CLIENTES.LBX" give "CLIENTES.LBX".
    std::size_t cut = file.view().find_last_of("\\/:");
    return cut == std::string_view::npos ? file : file.substr(cut + 1);
}

Text baseName(const Text& file) {
    // The folder goes first, so that a dot in a folder name is not taken for the extension. Only
    // the last extension is dropped: "A.B.LBX" gives "A.B".
    Text base = withoutFolder(file);
    std::size_t dot = base.rfind(".");
    return dot == Text::npos ? base : base.substr(0, dot);
}

Value evaluate(const Text& code) {
    // Blank code answers nil without reaching MACROEJE.
    if (code.trimmed().empty()) return Value();
    return data::call("MACROEJE", {Value(code)});
}

Value compileBlock(const Text& code) {
    Value block = data::call("BLOQUECOD", {Value(code)});
    // Whatever BLOQUECOD answers that is not a block becomes nil, and evalBlock answers nil for
    // that in turn, so the callers need only one test.
    return block.isBlock() ? block : Value();
}

Value ampersandForm(const Value& value) {
    // The ampersand must be the very first character, as nothing is trimmed here. The rest is
    // evaluated as code and may give a value of any type, which is why New checks the table name
    // for text afterwards.
    if (value.isText() && value.text().startsWith("&")) return evaluate(value.text().substr(1));
    return value;
}

Value quotedForm(const Value& value) {
    // A definition text that opens with a double quote, blanks before it allowed, is an expression
    // and is evaluated. Other text is taken literally, so a plain condition needs no quoting.
    if (value.isText() && value.text().trimmedLeft().startsWith("\"")) return evaluate(value.text());
    return value;
}

Value evalBlock(const Value& block, std::vector<Value> args) {
    return block.isBlock() ? block.block()(Args(args)) : Value();
}

void showError(const Text& text, const Text& title) {
    core::upcall::showError(text, title);
}

void showInfo(const Text& text, const Text& title) {
    core::upcall::callByName("MSGINFO", {Value(text), title.empty() ? Value() : Value(title)});
}

JoinedWhere joinConditions(const std::vector<Text>& pieces) {
    // Joins and conditions are gathered apart because SQL wants every join ahead of WHERE. "INNER
    // JOIN B ON B.X=A.X WHERE B.Y=1" and "AND A.Z=2 OR A.Z=3" give the joins "INNER JOIN B ON
    // B.X=A.X" and the condition "B.Y=1 AND (A.Z=2 OR A.Z=3)".
    JoinedWhere out;
    std::vector<Text> conditions;
    for (const Text& piece : pieces) {
        Text t = piece.trimmed();
        if (t.empty()) continue;
        const Text up = t.upper();
        if (up.find(" JOIN ") != Text::npos || up.startsWith("JOIN ") || up.startsWith("INNER ") ||
            up.startsWith("LEFT ") || up.startsWith("RIGHT ")) {
            // Join text, then its own conditions after the word WHERE.
            std::size_t at = whereWord(t);
            Text joins = at == Text::npos ? t : t.substr(0, at).trimmed();
            // The piece may read "WHERE AND ..." when its parts were put together from texts that
            // could be empty, so both words are taken off. Nothing is added to the conditions if
            // nothing is left.
            Text rest = at == Text::npos ? Text() : withoutWord(withoutWord(t.substr(at), "WHERE"), "AND");
            out.joins += (out.joins.empty() ? Text() : Text(" ")) + joins;
            if (!rest.empty()) conditions.push_back(rest);
            continue;
        }
        t = withoutWord(withoutWord(t, "WHERE"), "AND");
        if (!t.empty()) conditions.push_back(t);
    }
    for (const Text& c : conditions) {
        // AND binds tighter than OR in SQL, so a condition with an OR would change its meaning
        // once others are joined to it. A single condition has no neighbour and stays as written.
        const bool bracket = conditions.size() > 1 && holdsOr(c);
        out.condition += (out.condition.empty() ? Text() : Text(" AND ")) + (bracket ? "(" + c + ")" : c);
    }
    return out;
}

Value columnTotals(const Value& cursor) {
    // Without a table ATOTALES gets an empty array of rows.
    data::TTable* t = tableOf(cursor);
    return data::call("ATOTALES", {t ? Value(t->rows()) : Value(Array{})});
}

// ---- the class ----

TVxLbx::TVxLbx() {
    // The colours start from the global settings, and New replaces the pane colours only when the
    // definition names them. The current help file is kept in cFileRtfOld so that End and discard
    // can put it back.
    cScript = Value(Text());
    nClrPane1 = vx::nClrPane1.get();
    nClrPane2 = vx::nClrPane2.get();
    nClrText = vx::nGris.get();
    cFileRtfOld = vx::cHelpRtf.get();
}

void TVxLbx::publishCurrent() {
    // Only one list at a time stands under this name. New and GotFocus call this for their own
    // list, and openList calls it for the previous one when a new list fails.
    script::publishObject("oVxLbx"_t, this);
}

// Reads the definition's buttons: {bitmap, action, when, tool tip, message, option, type, control,
// caption} each, with their compiled action and enabling blocks.
void TVxLbx::readButtons() {
    // Needs cTable and lTablaAcc already set, as both go into the enabling conditions. The three
    // arrays are filled together, so one index means the same button in aBtns, aBtnRun and
    // aBtnWhen.
    Array buttons, runs, whens;
    const Text table = textIn(cTable()).trimmed().upper();
    // The function that tells whether the user may do what a button type stands for. A type not
    // found here gets no such check added.
    static const std::pair<const char*, const char*> rights[] = {
        {"NEW", "ISTABINC"},   {"VIEW", "ISTABCON"},  {"OPEN", "ISTABMOD"}, {"DELETE", "ISTABELI"},
        {"PRINT", "ISTABPRN"}, {"QUERY", "ISTABQRY"}, {"MENU", "ISTABMNU"}};
    static const std::pair<const char*, const char*> captions[] = {{"XPRINT.BMP", "Imprimir"},
                                                                   {"XTOP.BMP", "Primero"},
                                                                   {"XSIG.BMP", "Avance"},
                                                                   {"XANT.BMP", "Anterior"},
                                                                   {"PREVIEW.BMP", "PreView"}};
    for (int n = 1; n <= 30; ++n) {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "BTN%02d_", n);
        auto key = [&](const char* sub) { return std::string(prefix) + sub; };
        const Text bitmap = definitionText(key("BMP")).trimmed();
        // A number without a bitmap is skipped and leaves no gap: with only BTN01 and BTN03
        // defined, BTN03 becomes entry 2. The position in the arrays is therefore not the number
        // in the definition.
        if (bitmap.empty()) continue;
        const Text type = definitionText(key("TYPE")).trimmed().upper();
        // The line ends go so that code written over several lines is compiled as one expression.
        // A blank action or condition becomes ".T.", which gives a valid block that answers true.
        Text action = replaceAll(definitionText(key("ACTION")), "\r\n", "");
        if (action.trimmed().empty()) action = ".T.";
        Text when = definitionText(key("WHEN"));
        if (when.trimmed().empty()) when = ".T.";
        // While access checks are on, the right is joined to the button's own condition, so both
        // must hold. A NEW button without a condition gets ".T. .AND. ISTABINC(...)", with the
        // table name as CTOSQL writes it.
        if (truthOf(lTablaAcc(), true))
            for (const auto& [role, right] : rights)
                if (type == role)
                    when =
                        when + " .AND. " + right + "(" + textIn(data::call("CTOSQL", {Value(table)})) + ")";
        Text tip = definitionText(key("TOOLTIP")), message = definitionText(key("MESSAGE"));
        // Tool tip and message stand in for each other, so one of them in the definition is
        // enough.
        if (tip.empty()) tip = message;
        if (message.empty()) message = tip;
        Value option = Value(static_cast<long long>(definitionNumber(key("OPTION"))));
        Text caption = definitionText(key("TEXT"));
        if (caption.empty()) {
            // Without a text of its own the button takes a fixed caption by its bitmap name,
            // compared whole and in upper case. Failing that it takes the first word of the tip,
            // so "Incluir Cliente" gives "Incluir".
            for (const auto& [file, text] : captions)
                if (bitmap.upper() == file) caption = text;
            if (caption.empty()) {
                Text t = tip.trimmed();
                std::size_t blank = t.find(' ');
                caption = blank == Text::npos ? t : t.substr(0, blank);
            }
        }
        // The eighth element is the button's control, which does not exist yet and stays nil here.
        buttons.append(Value(Array{Value(bitmap), Value(action), Value(when), Value(tip), Value(message),
                                   option, Value(type), Value(), Value(caption)}));
        // The source text is kept beside the block, so it is still at hand when the code did not
        // compile and the block is nil.
        runs.append(Value(Array{compileBlock(action), Value(action)}));
        whens.append(Value(Array{compileBlock(when), Value(when)}));
    }
    aBtns = Value(buttons);
    aBtnRun = Value(runs);
    aBtnWhen = Value(whens);
    bar_.height = static_cast<long long>(definitionNumber("BTNHEIGHT"));
    bar_.width = static_cast<long long>(definitionNumber("BTNWITH"));
    if (bar_.height <= 0) bar_.height = 40;
    if (bar_.width <= 0) bar_.width = 40;
    bar_.shaded = definitionNumber("BTNCLRPANE") != 0 || definitionNumber("BTNCLRTEXT") != 0;
}

// Removes this list from the open lists, and nothing else.
void TVxLbx::leaveOpenLists() {
    Array& open = openLists();
    auto& items = open.items();
    // The match is by object identity, not by number. The loop stops right after the erase because
    // the positions have shifted. The array may have held the last reference, so callers keep one
    // of their own.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].isObject() && items[i].object() == this) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
}

// New: the query of the definition, opened; then the window (list_window.cpp). The result is
// this list, another open list of the same query, or this list with lSqlOk false.
Value TVxLbx::New(const Value& file, const Value& title, const Value& where, const Value& page,
                  const Value& fieldFind, const Value& find, const Value& param, const Value& dialog,
                  const Value& db, const Value& get, const Value& window, const Value& block) {
    // Scripts, blocks and evaluated code run during New and may let go of the list; this reference
    // keeps it alive until the return.
    Ref<TVxLbx> self(this);
    Value me(this);
    // Stays false until the cursor is open and has columns. Each early return below relies on
    // this, since openList tells a failed list by this member alone.
    lSqlOk = Value(false);
    oLbx = me;
    vx::bLbxRun = nothingBlock();
    // The number is used up even if the list fails later, so open lists may have gaps in their
    // numbering.
    nNumLbx = Value(++listModule().counter);
    if (param.isArray() && !param.array().empty()) {
        const Array p = param.array();
        uData1 = p.at1(1);
        uData2 = p.at1(2);
        uData3 = p.at1(3);
        // A copy of the array, so elements the caller later replaces in its own array do not
        // change the list's parameters.
        aParam = Value(p.shallowCopy());
    }
    oFocusOld = vx::oFocus.get();
    bStart = answerBlock(false);
    bValid = keptBlock(
        [](Args, const Kept& kept) { return script::runInstallationScript("LBXSAVEPAR", {kept[0]}); },
        "{|| EJECUTAR('LBXSAVEPAR', oLbx) }", {me});
    publishCurrent();
    lPage = Value(truthOf(page));
    lDialog = Value(truthOf(dialog));
    cTitle = title;
    cFieldFind = fieldFind;
    uFind = find;
    oDb = db;
    oGet = get;
    oWndMain = window;
    // The caller's block runs before the definition is read. A member that the definition fills
    // below, such as nWidth, is overwritten, while cScope is not touched in New and is still used
    // when the conditions are joined.
    evalBlock(block, {me});
    // The list joins the open lists before it is known to work. When New gives up, discard takes
    // it out again.
    openLists().append(me);

    // The definition.
    cFileLbx = Value(loadListFile(textIn(file)));
    cMemo = Value(definitionSource());
    cFileSql = Value("temp\\"_t + baseName(textIn(cFileLbx())) + ".SQL");
    oFontMsg_ = data::call("TFONT");
    oFontMsg_ = sendIf(
        oFontMsg_, "New",
        {Value(Text("Tahoma")), Value(0), Value(textIn(vx::cModeVideo.get()).trimmed().empty() ? -10 : -12)});

    // The general keys.
    if (!cTitle().isText() || cTitle().text().empty())
        cTitle = definitionValue("TITLE") ? Value(definitionText("TITLE")) : Value();
    cTopic = definitionValue("TOPIC") ? Value(definitionText("TOPIC")) : Value();
    cFileChm = definitionValue("FILECHM") ? Value(definitionText("FILECHM")) : Value();
    Value table = ampersandForm(Value(definitionText("TABLE")));
    // An ampersand further inside the name makes the whole text an expression: the ampersands are
    // taken out and the rest is evaluated.
    if (table.isText() && table.text().find("&") != Text::npos)
        table = evaluate(replaceAll(table.text(), "&", ""));
    // No query can be built without a table, and an evaluated name may have come back as something
    // other than text.
    if (!table.isText() || table.text().trimmed().empty()) {
        showError("Llamada VXLBX "_t + textIn(cFileLbx()));
        return me;
    }
    cTable = Value(table.text().trimmed().upper());
    for (int n = 1; n <= 10; ++n) {
        char key[8];
        std::snprintf(key, sizeof key, "SUB%02d", n);
        // The digits after "SUB" name the member, so SUB01 goes to cSub01. These texts replace the
        // &SUB marks once the query is put together.
        setMemberOf(me, "cSub" + std::string(key + 3), Value(definitionText(key)));
    }
    const Text select = definitionValue("SELECT") ? definitionText("SELECT") : Text("*");
    std::vector<Text> inners;
    for (const char* k : {"INNER", "INNER2", "INNER3", "INNER4", "INNER5"})
        inners.push_back(textIn(quotedForm(Value(definitionText(k)))));
    const Text definedWhere = textIn(quotedForm(Value(definitionText("WHERE"))));
    deleted_.clear();
    {
        // The added comma closes the last name, so the loop needs no extra step after it. Blank
        // pieces are dropped: "codigo, ,nombre" gives CODIGO and NOMBRE.
        Text names = definitionText("DELETECOL") + ",";
        Text piece;
        for (char c : names.view()) {
            if (c == ',') {
                if (!piece.trimmed().empty()) deleted_.push_back(piece.trimmed().upper());
                piece = Text();
            } else {
                piece += Text(std::string_view(&c, 1));
            }
        }
    }
    cIniFilter = Value(definitionText("INIFILTER"));
    lIniFilter = Value(!textIn(cIniFilter()).trimmed().empty());
    lBtnText = Value(definitionSwitch("BTNTEXT") || truthOf(vx::lBtnText.get()));
    bar_.captions = truthOf(lBtnText());
    // A key that is present but blank means true, and a missing key leaves lTablaAcc as it was.
    // This has to come before readButtons, which decides by it whether rights are added.
    if (auto acc = definitionValue("ISTABLAACC")) {
        const Text v = acc->trimmed().upper();
        lTablaAcc = Value(v.empty() || v == ".T.");
    }
    nBtnDblClic = Value(static_cast<long long>(definitionNumber("BTNDBLCLIC")));
    cFileRtf = Value(definitionText("FILERTF"));
    const Text groupBy = clause(" GROUP BY ", definitionText("GROUP BY"));
    const Text orderValue = definitionText("ORDER BY");
    const Text orderBy = orderValue.trimmed().empty() ? Text() : " ORDER BY " + orderValue;
    const Text having = definitionText("HAVING");
    // Without a PRIMARYKEY the order fields serve as the key. Their sort directions are removed
    // because cPrimary holds field names alone.
    Text primary = definitionValue("PRIMARYKEY") ? definitionText("PRIMARYKEY") : orderValue;
    cPrimary = Value(withoutDirections(primary));
    nWidth = Value(static_cast<long long>(definitionNumber("WIDTH")));
    nHeight = Value(static_cast<long long>(definitionNumber("HEIGHT")));
    nStyle = Value(static_cast<long long>(definitionNumber("STYLE")));
    clrText_ = Value(static_cast<long long>(definitionNumber("COLORTEXT")));
    // COLORPANE2 is read only when COLORPANE1 is not zero; otherwise both colours from the
    // constructor stay.
    if (definitionNumber("COLORPANE1") != 0) {
        nClrPane1 = Value(static_cast<long long>(definitionNumber("COLORPANE1")));
        nClrPane2 = Value(static_cast<long long>(definitionNumber("COLORPANE2")));
    }
    nFrezer = Value(static_cast<long long>(definitionNumber("FREEZE")));
    lDeleteRef = Value(definitionSwitch("DELETEREF"));
    // The query is checked unless LCHKSQL is present, has a text and is switched off; a missing or
    // blank key means that it is checked.
    const bool checkSql = !definitionValue("LCHKSQL") || definitionText("LCHKSQL").trimmed().empty() ||
                          definitionSwitch("LCHKSQL");
    cPrgIni = Value(definitionText("PRGINI"));
    // Never below one line, so a missing or zero value in the definition still gives a header and
    // data row of normal height.
    nHeaderLines = Value(std::max(1LL, static_cast<long long>(definitionNumber("HEADERLINES"))));
    nDataLines = Value(std::max(1LL, static_cast<long long>(definitionNumber("DATALINES"))));
    hScroll_ = definitionSwitch("LHSCROLL", true);
    lFullSize = Value(definitionSwitch("LFULLSIZE"));
    lFullHight = Value(definitionSwitch("LFULLHIGHT"));
    lFullWidht = Value(definitionSwitch("LFULLWIDHT"));
    // This is a global, changed only when the key has a text. Otherwise it keeps the value it had
    // before this list.
    if (auto exclude = definitionValue("LEXCLUYE"); exclude && !exclude->trimmed().empty())
        vx::lExcluye = Value(exclude->trimmed().upper() == ".T.");
    cFilter_Log = Value(definitionText("FILTER_LOG"));
    cFilter_text = Value(definitionValue("FILTER_TEXT") ? definitionText("FILTER_TEXT") : Text("Activos"));
    cMessage = ampersandForm(Value(definitionText("MESSAGE")));
    cItem1 = ampersandForm(Value(definitionText("ITEM1")));
    cItem2 = ampersandForm(Value(definitionText("ITEM2")));
    nItemLen1 = Value(static_cast<long long>(definitionNumber("NITEMLEN1")));
    nItemLen2 = Value(static_cast<long long>(definitionNumber("NITEMLEN2")));
    lGoBottom = Value(definitionSwitch("GOBOTTOM"));
    readButtons();

    // The INIGET code: an empty answer (not NIL) cancels; a text is one more condition.
    Text iniGet;
    if (auto code = definitionValue("INIGET"); code && !code->trimmed().empty()) {
        // Set before the code runs, so that INIGET code can reach the control that was active when
        // the list was asked for.
        vx::oGetLbx = vx::oControl.get();
        Value answer = evaluate(*code);
        // An empty answer, such as a blank text or .F., ends New here with lSqlOk still false, so
        // VXLBX answers nil. A nil answer goes on without an extra condition.
        if (!answer.isNil() && truthOf(data::call("EMPTY", {answer}))) return me;
        if (answer.isText()) iniGet = answer.text();
    }
    if (truthOf(vx::lLbxIniFind.get())) {
        Object* settings = settingsObject();
        Symbol* flag = runtime().symbol(("L" + textIn(cTable()).str()).c_str());
        // The flag's name is L followed by the table, so LCLIENTES for CLIENTES. The class is
        // asked for the member first, because not every table has one.
        if (settings && settings->klass() && settings->klass()->find(flag) && truthOf(settings->get(flag))) {
            // A logical value here, not a text. The LIMIT 1 test further down accepts text only,
            // so a list that filters at the start because of this setting still reads all its
            // rows.
            cIniFilter = Value(true);
            lIniFilter = Value(true);
        }
    }

    // The filter log prepares a condition of its own.
    cWhereLog = Value(Text());
    lFilterLog = Value(false);
    // The script gets the list itself. It must run before the conditions are gathered, as
    // cWhereLog is read just below.
    if (!textIn(cFilter_Log()).trimmed().empty()) script::runInstallationScript("LBXFILTERLOG", {me});

    // One condition from the definition's, the caller's, INIGET's, the filter log's and the scope.
    const Text callerWhere = textIn(where);
    std::vector<Text> pieces;
    // A text that brings joins goes ahead of the plain conditions, one without them goes after the
    // definition's. The paired tests below add each text once, in one place or the other.
    const bool callerJoins = callerWhere.find(" JOIN ") != Text::npos;
    const bool iniJoins = iniGet.upper().find("JOIN") != Text::npos;
    if (iniJoins) pieces.push_back(iniGet);
    if (callerJoins) pieces.push_back(callerWhere);
    pieces.push_back(textIn(cWhereLog()));
    pieces.push_back(definedWhere);
    if (!callerJoins) pieces.push_back(callerWhere);
    if (!iniJoins) pieces.push_back(iniGet);
    pieces.push_back(textIn(cScope()));
    const JoinedWhere joined = joinConditions(pieces);
    // Despite its name this text can start with joins: the pieces' joins, then WHERE and the
    // conditions. It follows the definition's own INNER texts in the query, so it may refer to
    // their tables.
    Text condition = joined.joins.empty() ? Text() : " " + joined.joins;
    if (!joined.condition.empty()) condition += " WHERE " + joined.condition + " ";

    Text joins;
    for (const Text& j : inners)
        joins += (joins.empty() ? Text() : Text(" ")) + j;
    joins = joins.trimmed().empty() ? Text() : " " + joins + " ";

    Text sql = "SELECT "_t + select + " FROM " + textIn(cTable()) + " " + joins + " " + condition +
               Text(std::string_view(&conditionMark, 1)) + " " + groupBy + " " + having + " " + orderBy + " ";
    for (int n = 1; n <= 20; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "%02d", n);
        // Each mark from &SUB01 to &SUB20 is replaced by what BUILDSUBC makes of the matching
        // member. An answer that is not text removes the mark, so none of them reaches the
        // database.
        const Value sub = data::call("BUILDSUBC", {memberOf(me, "cSub" + std::string(name))});
        sql = replaceAll(sql, std::string("&SUB") + name,
                         sub.isText() ? sub.text().view() : std::string_view());
    }
    // WHERE_VAR sees the query with the condition mark still in it. An answer that is not text
    // leaves the query unchanged.
    if (Value resolved = script::runInstallationScript("WHERE_VAR", {Value(sql)}); resolved.isText())
        sql = resolved.text();
    // This copy keeps the mark, which shows where another condition can be put in ahead of GROUP
    // BY, and it never gets the LIMIT added below.
    cSqlFilter = Value(sql);
    sql = replaceAll(sql, std::string_view(&conditionMark, 1), "");
    // With an initial filter given as text the list opens on a single row. A filter text that
    // contains .F. is excepted and loads everything.
    if (cIniFilter().isText() && !textIn(cIniFilter()).trimmed().empty() &&
        textIn(cIniFilter()).upper().find(".F.") == Text::npos)
        sql += " LIMIT 1";
    cWhere = Value(condition);
    cSql = Value(sql);

    // Another open list of the same query is shown instead, unless lists may stand twice.
    if (!truthOf(vx::lMdiLbx.get()))
        for (const Value& v : openLists()) {
            auto* other = v.isObject() ? dynamic_cast<TVxLbx*>(v.object()) : nullptr;
            if (other && other != this && truthOf(other->lSqlOk()) && textIn(other->cSql()) == sql) {
                leaveOpenLists();
                return v;
            }
        }

    // After a first refusal the CHKSQL script runs and the same text is checked once more. Only a
    // second refusal ends New: the query is shown and copied if CLPCOPY exists, and the definition
    // is handed to LBXEDITLBX.
    if (checkSql && !truthOf(data::call("CHKSQL", {Value(sql)}))) {
        script::runInstallationScript("CHKSQL", {Value(sql), Value(false), Value(true)});
        if (!truthOf(data::call("CHKSQL", {Value(sql)}))) {
            showError(sql, "Expresión SQL no Válido"_t);
            callIfDefined("CLPCOPY", {Value(sql)});
            script::runInstallationScript("LBXEDITLBX", {cFileLbx()});
            return me;
        }
    }

    script::runInstallationScript("LBXCOMPILA", {me});
    // These defaults come after LBXCOMPILA, so a topic or help file set by that script is kept.
    // The globals below then take the final values.
    if (!cTopic().isText() || cTopic().text().trimmed().empty()) cTopic = cTable();
    if (!cFileChm().isText() || cFileChm().text().trimmed().empty())
        cFileChm = callIfDefined("GETFILECHM", {cTable()});
    vx::cHelpTopic = cTopic();
    vx::cFileChm = cFileChm();

    if (!oDb().isObject()) oDb = data::call("GETODBC", {cTable()});
    // openCursor reads this text to decide on a second attempt, so an error left by an earlier
    // query must not be found there.
    vx::cSqlErr = Value(Text());
    const Text sqlFile = "temp\\"_t + baseName(textIn(cFileLbx())) + ".sql";
    // Written before the cursor is opened, so the text of the query is on disk even when opening
    // it fails.
    data::call("VXWRITE", {Value(sqlFile), Value(sql)});
    openCursor(sql);
    // A query that gave no fields failed: it shows no list.
    data::TTable* cursor = tableOf(oCursor());
    // A query that found no rows still has its columns and goes on; only a cursor without columns
    // is a failure.
    if (!cursor || cursor->columns().empty()) {
        core::upcall::callByName("MSGALERT", {Value("Cursor "_t + sql), Value()});
        return me;
    }
    aFields = cursor->aFields();
    canModify_ = truthOf(data::call("ISTABMOD", {cTable()}), true);
    Array colours;
    const Array columns = cursor->columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Value name = columns[i].array().at1(data::colName);
        Value options = data::call("GETOPTIONS", {cTable(), name});
        // Columns count from 1 here while the loop counts from 0, so the first column is entered
        // as 1. Only columns for which GETOPTIONS gives a filled array are listed.
        if (options.isArray() && !options.array().empty())
            colours.append(Value(Array{Value(static_cast<long long>(i + 1)), cTable(), name}));
    }
    aColColor = Value(colours);
    totals_ = columnTotals(oCursor());
    cOrderBy = Value(orderValue.trimmed());
    cOrder = cOrderBy();
    data::call("VXWRITE", {cFileSql(), Value(sql)});
    // Set before the window is built, so code that runs meanwhile finds a list that counts as
    // open.
    lSqlOk = Value(true);
    buildWindow();
    followQueryOrder();
    return me;
}

// The cursor: on dynamic cursors for the engines and counts that need them; otherwise opened
// quietly, and once more when it came back without fields after an error.
void TVxLbx::openCursor(const Text& sql) {
    Text type = textIn(memberOf(oDb(), "cType")).trimmed().upper();
    // The connection's own type decides, and the global type serves only when the connection names
    // none.
    if (type.empty()) type = textIn(vx::cTypeBD.get()).trimmed().upper();
    if (type == "MSSQL" || type == "ADS" || sql.upper().find("COUNT(*") != Text::npos) {
        if (oDb().isObject()) setMemberOf(oDb(), "lCsrDyn", Value(true));
        oCursor = data::call("OPENTABLE", {Value(sql), Value(true), oDb()});
        // On this path the table may have its own form of the query, and cSql takes it over. It
        // can then differ from the text New built.
        if (data::TTable* t = tableOf(oCursor())) cSql = Value(t->cSql());
        return;
    }
    // Messages are turned off for both attempts, and the saved setting is put back, whatever it
    // was, so later queries report as before.
    const Value sayErrors = vx::lSqlSayErr.get();
    vx::lSqlSayErr = Value(false);
    oCursor = data::call("OPENTABLE", {Value(sql), Value(true), oDb()});
    data::TTable* t = tableOf(oCursor());
    // The second attempt needs both signs of failure, no columns and a recorded error. It is made
    // once, and its result stands whatever it is.
    if ((!t || t->columns().empty()) && !textIn(vx::cSqlErr.get()).trimmed().empty())
        oCursor = data::call("OPENTABLE", {Value(sql), Value(true), oDb()});
    vx::lSqlSayErr = sayErrors;
}

// ---- the small methods ----

Value TVxLbx::Replace(Value p1, Value p2, Value p3) {
    return script::runInstallationScript("LBXREPLACE",
                                         {Value(this), std::move(p1), std::move(p2), std::move(p3)});
}

void TVxLbx::Set(const Value& name, Value value) {
    Add(name, std::move(value));
}

bool TVxLbx::IsDef(const Value& name) {
    return TVxClass::IsDef(name);
}

void TVxLbx::Gotop() {
    sendIf(oBrw(), "GoTop");
    sendIf(oBrw(), "Refresh");
}

void TVxLbx::GotFocus() {
    Ref<TVxLbx> self(this);
    // The global, the help file and the published name are set before LBXGOTFOCUS runs, so the
    // script finds this list as the current one. The font follows the script and is therefore sent
    // as the script left it.
    vx::oLbx = Value(this);
    vx::cHelpRtf = cFileRtf();
    publishCurrent();
    sendIf(oBrw(), "SetFocus");
    script::runInstallationScript("LBXGOTFOCUS", {Value(this)});
    if (oFontBrw().isObject()) sendIf(oBrw(), "SetFont", {oFontBrw()});
    refreshButtons();
}

void TVxLbx::Query() {
    script::runInstallationScript("BRWMAKERRUN", {cTable()});
}

void TVxLbx::Find(const Value& find) {
    script::runInstallationScript("LBXSETFIND", {Value(this), Value(truthOf(find, true))});
}

void TVxLbx::SetFilter() {
    script::runInstallationScript("LBXSETFILTER", {Value(this)});
}

bool TVxLbx::Reporte(const Value& code) {
    const Text report =
        code.isText() && !code.text().trimmed().empty() ? code.text().trimmed() : textIn(cTable());
    // Where ISREPORTE is not defined the report counts as not stored and the message is shown. The
    // method answers false in both cases.
    const bool stored =
        core::upcall::defined("ISREPORTE") ? truthOf(data::call("ISREPORTE", {Value(report)})) : false;
    if (stored)
        data::call("REPORTE", {Value(report)});
    else
        showError("No Existe Reporte para "_t + report);
    return false;
}

Array TVxLbx::GetRowSql() {
    data::TTable* t = tableOf(oCursor());
    if (!t || t->RecCount() == 0) return Array{};
    // The cursor can stand outside its rows, for example past the end, so the position is brought
    // into 1 to RecCount before it becomes an index from 0. With 5 rows and position 6 the last
    // row is given.
    const long long at = std::clamp<long long>(t->Recno(), 1, t->RecCount());
    const Value row = t->rows()[static_cast<std::size_t>(at - 1)];
    // A copy, so that changes by the caller do not reach the cursor's row.
    return row.isArray() ? row.array().shallowCopy() : Array{};
}

Value TVxLbx::ClassName() {
    return Value(Text("TVXLBX"));
}

bool TVxLbx::ChkData() {
    data::TTable* t = tableOf(oCursor());
    // A list without rows closes its window. The answer is true either way, so it does not tell
    // whether there was data.
    if ((!t || t->RecCount() == 0) && windowAlive(oWnd())) sendIf(oWnd(), "End");
    return true;
}

void TVxLbx::Preview() {
    script::runInstallationScript("BRWPREVIEW", {oBrw()});
}

Value TVxLbx::CTOHTML(Value x) {
    return oCursor().isObject() ? data::send(oCursor(), "CTOHTML", {std::move(x)}) : Value();
}

void TVxLbx::SetMsg(Value text) {
    if (!oMsgBar().isObject()) return;
    sendIf(oMsgBar(), "SetMsg", {std::move(text)});
    sendIf(oMsgBar(), "Refresh");
}

bool TVxLbx::LbxChange() {
    Ref<TVxLbx> self(this);
    data::TTable* t = tableOf(oCursor());
    const long long rows = t ? t->RecCount() : 0;
    // Without rows the position is shown as 0, giving "R:0/0"; on the third of twenty rows the
    // text is "R:3/20".
    const long long at = t && rows ? t->Recno() : 0;
    cItem = Value("R:"_t + Text(std::to_string(at)) + "/" + Text(std::to_string(rows)));
    if (oItem().isObject()) sendIf(oItem(), "SetText", {cItem()});
    // A search still open in the grid belongs to the row just left, so it is ended before the
    // script hears of the change.
    CancelFind();
    script::runInstallationScript("LBXCHANGE", {Value(this)});
    return true;
}

void TVxLbx::Reload() {
    if (data::TTable* t = tableOf(oCursor())) {
        t->Reload();
        followQueryOrder();
        showRows();
    }
}

void TVxLbx::Inspect() {
    script::runInstallationScript("INSPECT", {Value(this)});
}

// Another query in the list: its cursor takes the old one's place, in the columns too (they read
// the cursor that took the place of the one they were built over), and the old one is ended.
void TVxLbx::OpenTable(Value sql) {
    Ref<TVxLbx> self(this);
    Value other = data::call("OPENTABLE", {std::move(sql), Value(true), oDb()});
    // If the new query gives no table the list keeps its old cursor and nothing has changed yet.
    if (!tableOf(other)) return;
    const Value old = oCursor();
    oCursor = other;
    // The old cursor is marked with this list before it is ended, so that columns built over it
    // can find the way to the new one. Nothing is ended when the same table came back, as it is
    // the one in use.
    if (data::TTable* was = tableOf(old); was && was != tableOf(other)) {
        was->setOrAdd(runtime().symbol(kReplacedBy), Value(this));
        was->End(false);
        // An action's oCursor names the list's cursor.
        if (Symbol* s = runtime().symbol("oCursor"); runtime().variable(s) &&
                                                     runtime().variable(s)->value.isObject() &&
                                                     runtime().variable(s)->value.object() == was)
            runtime().assign(s, other);
    }
    // The old row number means nothing in the new cursor and could lie beyond its last row.
    setMemberOf(oBrw(), "nArrayAt", Value(1));
    showRows();
}

bool TVxLbx::CancelFind() {
    return endGridEdits(oBrw());
}

// A function of the list's script, with the errors it leaves shown.
Value TVxLbx::RunScript(const Value& function, Args args) {
    Ref<TVxLbx> self(this);
    auto* s = dynamic_cast<script::TScript*>(oScript().object());
    const Text name = textIn(function).trimmed().upper();
    if (!s) {
        showError("Script"_t + textIn(cScript()), "No Está Compilado en Memoria "_t);
        return Value();
    }
    // Keeps the script alive while its function runs, even if that function makes the list drop
    // it.
    Ref<script::TScript> hold(s);
    if (!s->IsFunction(name)) {
        showError("Función : "_t + name + " No Existe en  " + s->cProgram());
        return Value();
    }
    // Cleared first, so that an error shown after the run comes from this call and not from an
    // earlier one.
    s->cError = Text();
    std::vector<Value> call{Value(name)};
    // The function name goes first, then at most eleven arguments; further ones are not passed on.
    for (std::size_t i = 0; i < args.count() && i < 11; ++i)
        call.push_back(args.raw(i));
    Value result = script::TScript::Run(*s, Args(call));
    if (!s->cError().empty()) showError(s->cError(), textIn(cScript()) + "FUNCTION " + name);
    return result;
}

bool TVxLbx::IsFunction(const Value& name) {
    auto* s = dynamic_cast<script::TScript*>(oScript().object());
    return s && s->IsFunction(textIn(name).trimmed().upper());
}

Value TVxLbx::HandleEvent(Value message, Value wParam, Value lParam) {
    return sendIf(oWnd(), "HandleEvent", {std::move(message), std::move(wParam), std::move(lParam)});
}

void TVxLbx::End() {
    // Ending the window can release the last outside reference to the list, and cFileRtfOld is
    // still read afterwards.
    Ref<TVxLbx> self(this);
    if (windowAlive(oWnd())) sendIf(oWnd(), "End");
    vx::cHelpRtf = cFileRtfOld();
}

Value TVxLbx::otherMessage(Symbol* message, Args args) {
    const Text name = message->name.trimmed().upper();
    // A name with a leading underscore and a value is an assignment: _NOTA with one argument
    // stores it in the member NOTA, creating it if needed. A lone underscore is not taken as one.
    if (name.size() > 1 && name[0] == '_' && args.count() >= 1) {
        setOrAdd(runtime().symbol(name.view().substr(1)), args[0]);
        return Value();
    }
    // While lIsDef is true an unknown name answers nil quietly. Otherwise it is run as a function
    // of the list's script, and RunScript shows an error if there is none.
    if (lIsDef()) return Value();
    return RunScript(Value(name), args);
}

// ---- VXLBX and the open lists ----

namespace {

Value openList(const Value& file, const Value& title, const Value& where, const Value& page,
               const Value& fieldFind, Value find, const Value& param, Value dialog, Value db, Value get,
               const Value& window, const Value& block) {
    // The global setting counts only when the caller passed no dialog value. It is cleared in any
    // case, so it holds for one list and not for the next.
    if (dialog.isNil()) dialog = Value(truthOf(vx::lSetDialog.get()));
    vx::lSetDialog = Value(false);
    vx::lLbxRun = Value(true);
    // Without a calling field the active control is used, but only if its class name contains
    // BMPGET.
    if (!get.isObject()) {
        Value control = vx::oControl.get();
        if (control.isObject() && control.object()->klass() &&
            control.object()->klass()->name().upper().find("BMPGET") != Text::npos)
            get = control;
    }
    if (!db.isObject() && vx::oDbServer.get().isObject()) {
        // The waiting connection is used up by the list that takes it. A caller that passes its
        // own leaves it in place.
        db = vx::oDbServer.get();
        vx::oDbServer = Value();
    }
    vx::aRowSql = Value(Array{});
    // Without a value to find the calling field's text is sought, as the user sees it.
    if (truthOf(data::call("EMPTY", {find})) && get.isObject()) {
        find = sendIf(get, "cText");
        if (!find.isText()) find = sendIf(get, "VarGet");
    }

    // Kept so that a list that fails can hand its place back to the one that was current.
    const Value before = vx::oLbx.get();
    Value made = data::call("TVXLBX");
    auto* list = dynamic_cast<TVxLbx*>(made.object());
    if (!list) return Value();
    Value answer = list->New(file, title, where, Value(truthOf(page)), fieldFind, find, param, dialog, db,
                             get, window, block);
    auto* shown = answer.isObject() ? dynamic_cast<TVxLbx*>(answer.object()) : nullptr;
    // Covers each early return of New. The test is on the returned list, which can be another one
    // already open on the same query.
    if (!shown || !truthOf(shown->lSqlOk())) {
        // Nothing of this list stays; the list that was current stays current.
        list->discard();
        vx::oLbx = before;
        if (auto* previous = before.isObject() ? dynamic_cast<TVxLbx*>(before.object()) : nullptr)
            previous->publishCurrent();
        return Value();
    }
    // Set before Activate, so that code run while the window comes up finds this list as the
    // current one.
    vx::oLbx = answer;
    if (shown != list) {
        // The list open on the same query is shown again: its window stands, so it is not built
        // twice, and the installation hears of it as of a list opened now.
        sendIf(shown->oWnd(), "SetFocus");
        script::runInstallationScript("LBXINIRUN", {answer});
        return answer;
    }
    list->Activate();
    // The window may already be gone when Activate returns, and then there is no font to take from
    // the grid.
    if (windowAlive(list->oBrw())) list->oFontBrw = memberOf(list->oBrw(), "oFont");
    script::runInstallationScript("LBXINIRUN", {answer});
    return answer;
}

Value openListByName(Args a) {
    // Arguments the caller left out arrive as nil, so openList can apply its defaults to them.
    auto at = [&](std::size_t i) { return i < a.count() ? a[i] : Value(); };
    return openList(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11));
}

Value listOfNumber(const Value& number) {
    // Without a number the answer is a copy of the open lists, so a script can go through it while
    // lists open and close. A number that is not open answers nil.
    if (number.isNil()) return Value(openLists().shallowCopy());
    TVxLbx* list = listNumbered(numberOf(number));
    return list ? Value(list) : Value();
}

bool closeAll() {
    // Ending a window can change the open lists, so the loop runs over a copy, from the newest to
    // the oldest. A list without a living window is taken out directly.
    Array all = openLists().shallowCopy();
    for (std::size_t i = all.size(); i-- > 0;) {
        auto* list = all[i].isObject() ? dynamic_cast<TVxLbx*>(all[i].object()) : nullptr;
        if (!list) continue;
        Ref<TVxLbx> hold(list);
        if (windowAlive(list->oWnd()))
            sendIf(list->oWnd(), "End");
        else
            list->leaveOpenLists();
    }
    openLists().items().clear();
    return true;
}

} // namespace

// A list that did not open: out of the open lists, with no window of its own left.
void TVxLbx::discard() {
    Ref<TVxLbx> self(this);
    // Order matters here: the list leaves the open lists first, then its window ends while the
    // cursor is still there, and only then is the cursor ended and cleared. The help file from
    // before the list comes back last.
    leaveOpenLists();
    if (windowAlive(oWnd())) sendIf(oWnd(), "End");
    if (data::TTable* t = tableOf(oCursor())) t->End(false);
    oCursor = Value();
    vx::cHelpRtf = cFileRtfOld();
}

void bindListModule(Runtime& rt) {
    // Scripts reach these functions by the names given here, and VXLBX takes its arguments by
    // position, in the order of openList.
    rt.function("VXLBX", &openListByName);
    rt.function("GETVXLBX", &listOfNumber);
    rt.function("CLOSEALLVXLBX", &closeAll);
}

} // namespace lists
