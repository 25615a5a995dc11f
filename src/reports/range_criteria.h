// The range and criteria steps of a report: TREPRGO and TREPCRI pick fields as the order step
// does, and attach to each chosen row an item (TRGO, TCRI) that says how the run window asks
// for its values: title, picture, lookup action, default values, logical operator. Items are
// made with defaults from the data dictionary and edited in a small dialog of their own.
//
// range_criteria.cpp holds the items, their building and the script face,
// range_criteria_dialogs.cpp the step and item dialogs.
#pragma once

#include "reports/field_picker.h"

namespace reports {

// What a range's and a criterion's items share.
class TRangeItem : public xb::Object {
public:
    xb::Field<xb::Value> oGenRep, oBtnBajar, oBtnSubir;
    xb::Field<xb::Value> cTitle, cType, cTable, cField,
        cPicture = xb::Value(xb::Text()), cValid = xb::Value(xb::Text()), cAction = xb::Value(xb::Text()),
        cWhen = xb::Value(xb::Text());
    xb::Field<xb::Value> cOperator = xb::Value("And");
    xb::Field<xb::Value> cMsg = xb::Value(xb::Text());
    xb::Field<xb::Value> nLen = xb::Value(0LL), nDec = xb::Value(0LL), nEditType = xb::Value(1LL), nAling;
    xb::Field<xb::Value> lZero = xb::Value(false), lList = xb::Value(false), lTitle = xb::Value(false),
                         lEmpty = xb::Value(false);
    xb::Field<xb::Value> aEditListTxt = xb::Value(xb::Array{}), aEditListBound = xb::Value(xb::Array{});

    virtual bool criterion() const = 0;
};

class TRgo final : public TRangeItem {
public:
    xb::Field<xb::Value> oRango;
    xb::Field<xb::Value> uRgoIni, uRgoFin, cRgoOpe;
    xb::Field<xb::Value> cRgoIni = xb::Value(xb::Text(120, ' ')), cRgoFin = xb::Value(xb::Text(120, ' '));
    bool criterion() const override { return false; }
};

class TCri final : public TRangeItem {
public:
    xb::Field<xb::Value> oCriterio;
    xb::Field<xb::Value> cRelation = xb::Value(xb::Text("="));
    xb::Field<xb::Value> uCRIIni, uCRIFin, cCRIOpe;
    xb::Field<xb::Value> cCriIni = xb::Value(xb::Text(120, ' '));
    bool criterion() const override { return true; }
};

// TREPRGO and TREPCRI: the order step's picker over the report's aRango or aCriterio.
class TRepItems : public TRepOrderBy {
public:
    xb::Field<xb::Value> lCancel = xb::Value(false), oBtnSel;

    xb::Value New(const xb::Value& report) override;
    xb::Value Dialog() override { return Dialogx(); }
    virtual xb::Value Dialogx() = 0;
    virtual void BuildAll() = 0;
    void End() override;
    virtual bool criteria() const = 0;
};

class TRepRgo final : public TRepItems {
public:
    xb::Field<xb::Value> aRango;

    TRepRgo();
    xb::Value Dialogx() override;
    void BuildAll() override;
    bool criteria() const override { return false; }
    xb::Field<xb::Value>& chosen() override { return aRango; }
    const char* reportList() const override { return "aRango"; }
};

class TRepCri final : public TRepItems {
public:
    xb::Field<xb::Value> aCriterio;

    TRepCri();
    xb::Value Dialogx() override;
    void BuildAll() override;
    bool criteria() const override { return true; }
    xb::Field<xb::Value>& chosen() override { return aCriterio; }
    const char* reportList() const override { return "aCriterio"; }
};

// RGOBUILD and CRIBUILD (report, lEdit, n): the item of a row, made when the row has none; with
// lEdit its dialog opens. n names a row of the report's list; without it the current row of
// the open picker's right grid (an empty placeholder first takes the left grid's row).
xb::Value buildItem(bool criteria, const xb::Value& report, bool edit, const xb::Value& n);
// RGOBUILDALL and CRIBUILDALL: every row of the report's list gets its item; nothing is edited.
void buildAllItems(bool criteria, const xb::Value& report);
// A new item for a field row, with the dictionary's defaults.
xb::Value newItem(bool criteria, const xb::Value& report, const xb::Array& row);

// RGOEDIT and CRIEDIT (item, lNew): the item's dialog; "Grabar" stores what it shows.
bool editItem(const xb::Value& item, bool isNew);
// The step dialogs RGODIALOG and CRIDIALOG (report, picker), their bars, the item dialogs' bars.
xb::Value rangeDialog(const xb::Value& report, const xb::Value& picker);
xb::Value criteriaDialog(const xb::Value& report, const xb::Value& picker);
// " Duplicar  ": a copy of the current criterion, with a new default item, after the rows; the
// current row's item takes the operator "Or".
void duplicateCriterion(TRepCri& picker);

// RGOEDITBAR and CRIEDITBAR (range_criteria_dialogs.cpp).
void bindItemDialogs(xb::Runtime& runtime);

// The texts of a field's coded options (none when it has no options).
xb::Array optionTexts(const xb::Value& table, const xb::Value& field);

// The item or the picker a value holds, or nullptr.
inline TRangeItem* itemOf(const xb::Value& v) {
    return v.isObject() ? dynamic_cast<TRangeItem*>(v.object()) : nullptr;
}
inline TRepItems* pickerOf(const xb::Value& v) {
    return v.isObject() ? dynamic_cast<TRepItems*>(v.object()) : nullptr;
}

} // namespace reports
