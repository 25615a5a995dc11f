// The range and criteria steps' dialogs (RGODIALOG, CRIDIALOG over the pickers' common dialog)
// and the items' own dialogs (RGOEDIT, CRIEDIT with their bars RGOEDITBAR, CRIEDITBAR).
#include "core/messages.h"
#include "forms/kept_block.h"
#include "reports/calls.h"
#include "reports/range_criteria.h"
#include "ui/xbrowse.h"

#include <memory>
#include <utility>

namespace reports {

using namespace xb;

namespace {

// Null for Nil and for any object that is not a TXBrowse; callers must test it.
ui::TXBrowse* gridOf(const Value& v) {
    return v.isObject() ? dynamic_cast<ui::TXBrowse*>(v.object()) : nullptr;
}

// Wraps a button's action so that the picker travels as a kept value instead of a captured
// pointer. It is looked up again at each run, and the action answers Nil when it is no longer a
// picker.
template <class F> Value itemsBlock(TRepItems& picker, const char* text, F body) {
    return keptBlock(
        [body](Args a, const Kept& kept) {
            TRepItems* p = pickerOf(kept[0]);
            if (!p) return Value();
            // Holds the picker for the whole action, which may run script code.
            Ref<Object> hold(p);
            return body(*p, a);
        },
        text, {Value(static_cast<Object*>(&picker))});
}

// Whatever button closes the step, its rows go to the report and every row gets its item.
void keepItems(TRepSelect& s, bool, bool criteria) {
    // The cast relies on itemsDialog being the one that installs this step, and it does so on a
    // TRepItems only.
    auto& picker = static_cast<TRepItems&>(s);
    const Value report = picker.oGenRep();
    send(report, criteria ? "aCriterio" : "aRango", {Value(picker.chosenRows())});
    send(report, "Depura");
    // Comes last because building reads the report's own list: the rows must be there and Depura
    // must have run before items are attached.
    picker.BuildAll();
}

// The names chain the steps: OrderBy, Rango, Criterio, Ruptura. A range goes back to OrderBy and
// on to Criterio; a criterion goes back to Rango and on to Ruptura. Inserting a step means
// changing the names on both sides of it.
PickerStep itemsStep(bool criteria) {
    PickerStep s;
    s.helpTopic = criteria ? "CRITERIO"_t : core::translate("RANGO"_t, 412);
    s.bar = criteria ? "CRIPUTBAR" : "RGOPUTBAR";
    s.back = criteria ? "Rango" : "OrderBy";
    s.next = criteria ? "Ruptura" : "Criterio";
    if (criteria) s.nextArgs = {Value(true)};
    s.edit = true;
    // No row number is passed, so the row edited is the current one of the right grid, and its
    // item is made first if needed.
    s.editRow = [criteria](TRepSelect& p) {
        runByName(criteria ? "CRIBUILD" : "RGOBUILD", {p.oGenRep(), Value(true)});
    };
    s.finish = [criteria](TRepSelect& p, bool accepted) { keepItems(p, accepted, criteria); };
    return s;
}

// " Duplicar  " and " Parámetro ", enabled while the right grid has the focus.
void criteriaButtons(TRepSelect& s, const Value& dialog, long long top) {
    auto& picker = static_cast<TRepItems&>(s);
    // Shared by the two focus blocks and the buttons' condition, which all run after this function
    // has returned; a plain local would be gone by then.
    auto rightFocused = std::make_shared<bool>(false);
    // Chains a new block in front of the grid's bGotFocus: it records which grid was entered, lets
    // the dialog evaluate its conditions again, then runs the former block with the same
    // arguments. Without the last step the grid would lose the behaviour it already had.
    auto focus = [&picker, rightFocused](Field<Value> TRepSelect::*grid, bool right) {
        ui::TXBrowse* g = gridOf((picker.*grid)());
        if (!g) return;
        const Value before = g->bGotFocus();
        g->bGotFocus = keptBlock(
            [rightFocused, right](Args a, const Kept& kept) {
                *rightFocused = right;
                // Setting the flag alone would not change the buttons on screen; AEvalWhen on the
                // grid's window makes their bWhen run again.
                if (TRepItems* p = pickerOf(kept[0]); p && p->oBrwA().isObject()) {
                    const Value d = send(p->oBrwA(), "oWnd");
                    if (d.isObject()) send(d, "AEvalWhen");
                }
                return kept[1].isBlock() ? kept[1].block()(a) : Value();
            },
            "{|| lFocusB := .T., Eval( bGotFocus ) }", {Value(static_cast<Object*>(&picker)), before});
    };
    // Only entering a grid changes the flag. Moving from the right grid to one of the buttons
    // leaves it true, so the button stays enabled long enough to be pressed.
    focus(&TRepSelect::oBrwB, true);
    focus(&TRepSelect::oBrwA, false);
    const Value when =
        Value(Block::native([rightFocused](Args) { return Value(*rightFocused); }, "{|| lFocusB }"));
    const Value duplicate = newObject(
        "TBUTTON", {Value(top), Value(8LL), Value(100LL), Value(26LL), Value(" Duplicar  "_t), dialog,
                    itemsBlock(picker, "{|| CriDuplicar( oPicker ) }", [](TRepItems& p, Args) {
                        if (auto* c = dynamic_cast<TRepCri*>(&p)) duplicateCriterion(*c);
                        return Value();
                    })});
    setMemberOf(duplicate, "bWhen", when);
    const Value parameter = newObject(
        "TBUTTON", {Value(top), Value(116LL), Value(100LL), Value(26LL), Value(" Parámetro "_t), dialog,
                    itemsBlock(picker, "{|| RepCreaParam( aRow, oBrwB ) }", [](TRepItems& p, Args) {
                        // The current row is fetched before the list may be emptied. at1 counts
                        // from 1 and rows[0] from 0, so with a single row both mean the same one.
                        Array rows = p.chosen()().array();
                        const Value row = rows.at1(std::size_t(TRepSelect::currentRow(p.oBrwB())));
                        const bool placeholder = rows.size() == 1 && isEmptyFieldRow(rows[0]);
                        // A lone placeholder is taken out while REPCREAPARAM runs, and put back
                        // unless the answer is true, so that a refusal leaves the list as it was.
                        if (placeholder) rows.items().clear();
                        if (!isTrue(call("REPCREAPARAM", {row, p.oBrwB()})) && placeholder) rows.append(row);
                        p.refreshGrids();
                        return Value();
                    })});
    setMemberOf(parameter, "bWhen", when);
}

// Sets up the step, runs it, then finishes it, in that order: runPickerDialog works from p->step,
// and finishStep needs its answer. A value that is not a picker gives False and opens nothing.
Value itemsDialog(const Value& picker, bool criteria) {
    TRepItems* p = pickerOf(picker);
    if (!p) return Value(false);
    Ref<Object> hold(p);
    p->step = itemsStep(criteria);
    if (criteria) p->step.extras = &criteriaButtons;
    const bool accepted = runPickerDialog(*p);
    finishStep(*p, accepted);
    return Value(accepted);
}

// ---- The item dialogs ----

enum Slot : std::size_t {
    // Positions in the vector of edited values that the dialog's blocks, itemValues and storeItem
    // share. A range leaves sRelation Nil and a criterion leaves sTo Nil; storeItem reads neither
    // for that kind.
    sTitle,
    sPicture,
    sMsg,
    sAction,
    sFrom,
    sTo,
    sLogical,
    sRelation,
    sZero,
    sTitleFlag,
    sEmpty,
    // Must stay last, as itemValues sizes the vector with it.
    sCount
};

using Values = std::shared_ptr<std::vector<Value>>;

// The usual get and set block: called without an argument or with Nil it only reads, with any
// other value it stores first. It can therefore never set a slot to Nil. The block shares
// ownership of the vector, so the slot stays valid as long as a control keeps the block.
Value slotBlock(const Values& values, Slot slot) {
    return Value(Block::native(
        [values, slot](Args a) {
            if (a.count() > 0 && !a[0].isNil()) (*values)[slot] = a[0];
            return (*values)[slot];
        },
        "{|u| If( u == NIL, x, x := u ) }"));
}

// Only lengthens: "Total" at width 40 gains 35 blanks, while a longer text is returned whole. The
// blanks leave room to type in the field.
Text padded(const Value& v, std::size_t size) {
    Text t = textOf(v);
    if (t.size() < size) t += Text(size - t.size(), ' ');
    return t;
}

// Cuts a relation entry down to its sign: an entry such as "= Igual" gives "=", and one without a
// blank, such as ">=", comes back whole.
Text beforeBlank(const Text& text) {
    const Text t = text.trimmed();
    const std::size_t blank = t.find(' ');
    return blank == Text::npos ? t : Text(t.view().substr(0, blank));
}

// What "Grabar" stores.
void storeItem(TRangeItem& item, const std::vector<Value>& v, const Array& options) {
    // Removes the blanks that itemValues added for the dialog.
    auto text = [&v](Slot s) { return Value(textOf(v[s]).trimmed()); };
    item.cTitle = text(sTitle);
    item.cPicture = text(sPicture);
    item.cMsg = text(sMsg);
    item.cAction = text(sAction);
    item.cOperator = text(sLogical);
    item.lZero = Value(isTrue(v[sZero]));
    item.lTitle = Value(isTrue(v[sTitleFlag]));
    item.lEmpty = Value(isTrue(v[sEmpty]));
    const Text action = textIn(item.cAction()).upper();
    // A list needs both the lList flag and a list action. For example, COMBOBOX on a field without
    // options is not one, as editItem has cleared lList. COMBO_LOG is searched for inside the text
    // because it carries arguments, and it counts for criteria only.
    const bool listed =
        isTrue(item.lList()) &&
        (action == "COMBOBOX" || (item.criterion() && action.find("COMBO_LOG") != Text::npos));
    if (listed) {
        item.nEditType = Value(2LL);
        // Two separate copies, so that changing the shown texts later does not change the bound
        // values.
        item.aEditListTxt = Value(options.shallowCopy());
        item.aEditListBound = Value(options.shallowCopy());
    } else {
        // Types outside a list: 1 with no action, 5 with any other. The action was trimmed above,
        // so one of blanks only counts as none.
        item.nEditType = Value(action.empty() ? 1LL : 5LL);
    }
    if (auto* c = dynamic_cast<TCri*>(&item)) {
        c->cCriIni = text(sFrom);
        // The combo holds the whole entry; the item keeps just the sign, which itemValues later
        // matches back to its entry.
        c->cRelation = Value(beforeBlank(textOf(v[sRelation])));
    } else if (auto* r = dynamic_cast<TRgo*>(&item)) {
        r->cRgoIni = text(sFrom);
        r->cRgoFin = text(sTo);
    }
}

// What the dialog edits, taken from the item: its texts padded to their fields' widths, its
// values, operators and switches; for a criterion also its relations (the type's own, else the
// six comparisons), left in *relations.
std::shared_ptr<std::vector<Value>> itemValues(TRangeItem& item, bool criteria, Array* relations) {
    auto values = std::make_shared<std::vector<Value>>(sCount);
    auto& v = *values;
    v[sTitle] = Value(padded(item.cTitle(), 40));
    v[sPicture] = Value(padded(item.cPicture(), 30));
    // A blank message is offered as the title, so saving the dialog unchanged stores the title as
    // the message.
    v[sMsg] = Value(padded(textIn(item.cMsg()).trimmed().empty() ? item.cTitle() : item.cMsg(), 100));
    v[sAction] = Value(padded(item.cAction(), 200));
    if (auto* c = dynamic_cast<TCri*>(&item)) {
        // A new item's 120 blanks become 200 here, the same width that bounds() gives this field.
        v[sFrom] = Value(padded(c->cCriIni(), 200));
    } else if (auto* r = dynamic_cast<TRgo*>(&item)) {
        v[sFrom] = Value(padded(r->cRgoIni(), 120));
        v[sTo] = Value(padded(r->cRgoFin(), 120));
    }
    const Text op = textIn(item.cOperator()).trimmed();
    // An empty operator is offered as " And ": the combo matches it to its item trimmed, and
    // "Grabar" stores it trimmed.
    v[sLogical] = Value(op.empty() ? Text(" And ") : op);
    v[sZero] = Value(isTrue(item.lZero()));
    v[sTitleFlag] = Value(isTrue(item.lTitle()));
    v[sEmpty] = Value(isTrue(item.lEmpty()));
    if (criteria) {
        const Value listed = runByName("REPGETREL", {item.cType()});
        // REPGETREL's list is used when it has entries; otherwise the comparisons are appended to
        // the caller's array. Either way at least one relation exists, which the first-entry
        // default below depends on.
        if (listed.isArray() && !listed.array().empty())
            *relations = listed.array();
        else
            for (const char* r : {"=", "<>", ">", ">=", "<", "<="})
                relations->append(Value(Text(r)));
        const Text current = textIn(static_cast<TCri&>(item).cRelation()).trimmed();
        // The first relation stands unless the item's own is found in the list. An item with "="
        // selects an entry like "= Igual", since entries are compared by their sign; an empty
        // relation is looked up as "=".
        v[sRelation] = relations->at1(1);
        for (const Value& r : *relations)
            if (beforeBlank(textOf(r)) == (current.empty() ? Text("=") : current)) v[sRelation] = r;
    }
    return values;
}

} // namespace

// The report argument is not needed, because the picker already knows its report through oGenRep.
Value rangeDialog(const Value&, const Value& picker) {
    return itemsDialog(picker, false);
}

Value criteriaDialog(const Value&, const Value& picker) {
    return itemsDialog(picker, true);
}

namespace {

// The item's dialog, laid out a row at a time from `top` down: labels at the left, fields from
// `fieldLeft`, lookup buttons at the right end of their row.
class ItemDialog {
public:
    static constexpr long long width = 640, labelWidth = 130, fieldLeft = 140;

    ItemDialog(TRangeItem& item, Value itemValue, bool criteria, std::shared_ptr<std::vector<Value>> values)
        : item_(item)
        , itemValue_(std::move(itemValue))
        , criteria_(criteria)
        , values_(std::move(values)) {
        // The constructor's arguments go by position; entries not assigned stay Nil.
        std::vector<Value> a(16);
        a[2] = Value(criteria ? 25 : 26);
        a[3] = Value(width / 8);
        a[4] = Value(criteria ? "Definición de Criterio"_t : "Definición de Rango "_t);
        a[15] = newObject("TFONT", {Value("Tahoma"_t), Value(0), Value(-12)});
        dialog_ = newObject("TDIALOG", std::move(a));
    }

    // Where the item's column comes from, shown and not edited.
    void source() {
        label(top_, 8, labelWidth, "Tabla: "_t);
        label(top_, fieldLeft, 400, textIn(call("GETTABLENAME", {item_.cTable()})));
        top_ += 24;
        label(top_, 8, labelWidth, "Campo: "_t);
        label(top_, fieldLeft, 400, textIn(item_.cField()) + " " + textIn(item_.cType()));
        top_ += 28;
    }

    // The title, picture, message and action; the action's button edits it in its own dialog.
    void texts(bool hasOptions) {
        get("Título: "_t, sTitle, 40);
        get("Formato: "_t, sPicture, 30);
        get("Mensaje: "_t, sMsg, 100);
        const Value actionGet = get("Acción: "_t, sAction, 200);
        // Plain pointers serve here because lookup hands the get and the item to the block
        // together with the body.
        const Object* heldGet = actionGet.object();
        const Object* heldItem = &item_;
        const bool criteria = criteria_;
        lookup(actionGet, [heldGet, heldItem, criteria, hasOptions](Args) {
            // The same function that gives newItem its default, but called with the get in first
            // place and False in third. The fourth argument tells a criterion whether the field
            // has options; for a range it is always True.
            return runByName(criteria ? "REPEDTCRI" : "REPEDTRGO",
                             {Value(const_cast<Object*>(heldGet)), Value(const_cast<Object*>(heldItem)),
                              Value(false), Value(criteria ? hasOptions : true)});
        });
    }

    // A criterion's relation and value, or a range's two ends; then the logical operator.
    void bounds(const Array& relations) {
        // Both branches take 56 units, a combo and a get or two gets, so what follows starts at
        // the same height for either kind.
        if (criteria_) {
            label(top_, 8, labelWidth, "Operador Relacional: "_t);
            combo(slotBlock(values_, sRelation), Value(relations), 200, 160);
            top_ += 28;
            valueGet("Valor Inicial: "_t, sFrom, 200);
        } else {
            valueGet("Valor Desde: "_t, sFrom, 120);
            valueGet("Valor Hasta: "_t, sTo, 120);
        }
        label(top_, 8, labelWidth, "Operador Lógico: "_t);
        combo(slotBlock(values_, sLogical), Value(Array{Value("And"_t), Value("Or"_t), Value(Text())}), 100,
              100);
        top_ += 30;
    }

    // The three flags, side by side.
    void flags() {
        const Text emptyCaption = criteria_ ? "Criterio se Acepta Vacio"_t : "Rango se Acepta Vacio"_t;
        long long left = 8;
        // The boxes start at 8, 213 and 418 and are 190 wide, so the last ends at 608, inside the
        // width of 640. A fourth would not fit on this line.
        for (auto [caption, slot] :
             {std::pair{Text("Rellena de Cero"), sZero}, std::pair{"Indicarlo como Titulo"_t, sTitleFlag},
              std::pair{emptyCaption, sEmpty}}) {
            std::vector<Value> a(18);
            a[0] = Value(top_);
            a[1] = Value(left);
            a[2] = Value(caption);
            a[3] = slotBlock(values_, slot);
            a[4] = dialog_;
            a[5] = Value(190LL);
            a[6] = Value(20LL);
            a[14] = Value(true);
            newObject("TCHECKBOX", std::move(a));
            left += 205;
        }
    }

    // Shows the dialog with its bar; answers whether "Grabar" closed it.
    bool run() {
        // Stays false unless the save block runs, so closing with "Salir" counts as not saved.
        auto saved = std::make_shared<bool>(false);
        const Value save = keptBlock(
            [saved](Args, const Kept& kept) {
                *saved = true;
                send(kept[0], "End");
                return Value();
            },
            "{|| lSave := .T., oDlg:End() }", {dialog_});
        const bool criteria = criteria_;
        // The bar is made by name during activation and receives the save block as an argument;
        // itemBar puts it on "Grabar".
        const Value init = keptBlock(
            [criteria](Args, const Kept& kept) {
                runByName(criteria ? "CRIEDITBAR" : "RGOEDITBAR", {kept[0], kept[1], kept[2]});
                return Value();
            },
            "{|| RgoEditBar( oDlg, oItem, bSave ) }", {dialog_, itemValue_, save});
        // The result is read right after this call, so the method depends on Activate returning
        // only when the dialog has closed.
        send(dialog_, "Activate", {Value(), Value(), Value(), Value(true), Value(), Value(true), init});
        return *saved;
    }

private:
    Value label(long long row, long long left, long long w, const Text& text) const {
        return newObject("TSAY", {Value(row + 3), Value(left), Value(w), Value(20LL), Value(text), dialog_});
    }

    // Lays a caption and its field on the current line, then moves top_ down by 28. Anything
    // belonging to the same line afterwards has to subtract that again, as lookup does.
    Value get(const Text& caption, Slot slot, long long chars, Value valid = Value()) {
        label(top_, 8, labelWidth, caption);
        std::vector<Value> a(24);
        a[0] = Value(top_);
        a[1] = Value(fieldLeft);
        a[2] = slotBlock(values_, slot);
        a[3] = dialog_;
        // Seven units a character, at most 640 - 140 - 60 = 440. A 40-character title gets 280;
        // the 100-character message would need 700 and is cut to 440. The widest field ends at
        // 580, clear of the lookup button at 588.
        a[4] = Value(std::min<long long>(chars * 7, width - fieldLeft - 60));
        a[5] = Value(22LL);
        a[7] = std::move(valid);
        a[13] = Value(true);
        Value made = newObject("TGET", std::move(a));
        top_ += 28;
        return made;
    }

    // A get's lookup button, at the end of the row just laid.
    void lookup(const Value& forGet, NativeBlock::Body body) const {
        // Must directly follow its get, before anything else moves top_.
        newObject("TBUTTON",
                  {Value(top_ - 28), Value(width - 52), Value(28LL), Value(22LL), Value("..."_t), dialog_,
                   Value(Block::native(std::move(body), "{|| Lookup( oGet ) }", {forGet, itemValue_}))});
    }

    // A value's get: checked as an expression, its button offers the public variables.
    void valueGet(const Text& caption, Slot slot, long long chars) {
        const Value valid =
            Value(Block::native([](Args a) { return call("VALEXP", {a.count() ? a[0] : Value()}); },
                                "{|o| ValExp( o:VarGet() ) }"));
        const Value g = get(caption, slot, chars, valid);
        const Object* held = g.object();
        // Copied when the dialog is laid out, so the button's block does not need the ItemDialog
        // object.
        const Value type = item_.cType();
        lookup(g, [held, type](Args) {
            return runByName("REPVARPUB", {Value(const_cast<Object*>(held)), type});
        });
    }

    // A list at the current line: its value's block, its entries, its width and dropped height.
    void combo(Value block, Value items, long long w, long long height) const {
        // Unlike get, this leaves top_ alone: the caller moves on after the combo.
        std::vector<Value> a(17);
        a[0] = Value(top_);
        a[1] = Value(fieldLeft);
        a[2] = std::move(block);
        a[3] = std::move(items);
        a[4] = Value(w);
        a[5] = Value(height);
        a[6] = dialog_;
        a[12] = Value(true);
        newObject("TCOMBOBOX", std::move(a));
    }

    // A reference, so the item must outlive the dialog; editItem holds it for that time.
    TRangeItem& item_;
    Value itemValue_;
    bool criteria_;
    std::shared_ptr<std::vector<Value>> values_;
    Value dialog_;
    // The next free line. From 56, source() moves it to 108, texts() to 220 and bounds() to 306,
    // where the flags stand. Calling them in another order changes the layout.
    long long top_ = 56;
};

} // namespace

bool editItem(const Value& itemValue, bool isNew) {
    TRangeItem* item = itemOf(itemValue);
    if (!item) return false;
    Ref<Object> hold(item);
    const bool criteria = item->criterion();
    const Array options = optionTexts(item->cTable(), item->cField());
    // A new item with options starts as a list, and an existing one keeps its own setting. Without
    // options the flag is cleared for both, which keeps storeItem from filling an empty list.
    if (isNew && !options.empty()) item->lList = Value(true);
    if (options.empty()) item->lList = Value(false);

    Array relations;
    const std::shared_ptr<std::vector<Value>> values = itemValues(*item, criteria, &relations);
    ItemDialog dialog(*item, itemValue, criteria, values);
    dialog.source();
    dialog.texts(!options.empty());
    dialog.bounds(relations);
    dialog.flags();
    // The blocks have written only to `values` so far, so leaving here drops what was typed in the
    // fields.
    if (!dialog.run()) return false;
    storeItem(*item, *values, options);
    return true;
}

namespace {

// RGOEDITBAR and CRIEDITBAR (dialog, item, bSave): "Grabar" runs bSave, "Salir" closes.
Value itemBar(const Value& dialog, const Value&, const Value& save) {
    // The item argument is accepted but not used; the bar needs just the dialog and the save
    // block.
    if (!dialog.isObject()) return Value();
    Value bar = newObject("TBAR", {dialog, Value(56LL), Value(46LL), Value(true)});
    auto button = [&bar](const char* bitmap, const Text& caption, const Value& action) {
        const Value b = call("TBTNBMP");
        send(b, "NewBar", {Value("BITMAPS\\"_t + Text(bitmap)), Value(caption), Value(caption), bar, action});
    };
    button("xSave.BMP", "Grabar"_t, save);
    button("xSalir.BMP", "Salir"_t,
           keptBlock(
               [](Args, const Kept& kept) {
                   send(kept[0], "End");
                   return Value();
               },
               "{|| oDlg:End() }", {dialog}));
    return bar;
}

} // namespace

// One function serves both names, since the two bars are alike. ItemDialog::run calls them by
// these strings.
void bindItemDialogs(Runtime& rt) {
    rt.function("RGOEDITBAR", &itemBar);
    rt.function("CRIEDITBAR", &itemBar);
}

} // namespace reports
