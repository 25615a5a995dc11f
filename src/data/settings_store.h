// TDataSet: named settings of a group for one scope (the whole installation, one user or one
// workstation) kept in a table, one row a setting, held as members of the object named after
// them. Save inserts the settings the table lacked and updates the ones that changed; each is then
// taken as stored, so a second Save sends nothing.
#pragma once

#include "platform/xbase/runtime.h"

namespace data {

// Positions in an entry of _aVarMem: {NAME, value as loaded or first set, new}.
enum HeldSettingItem : std::size_t { heldName = 1, heldValue, heldNew };

class TDataSet : public xb::Object {
public:
    xb::Field<xb::Value> aVars = xb::Value(xb::Array{});
    xb::Field<xb::Text> cName;
    xb::Field<xb::Value> nPos;
    xb::Field<xb::Text> _cTable, _cGroup, _cScope, _cMode;
    xb::Field<bool> _lSaved = false;
    xb::Field<xb::Value> _nAt;
    xb::Field<bool> _lIsDef = false;
    xb::Field<xb::Value> _aVarMem = xb::Value(xb::Array{});
    xb::Field<bool> _lDelete = false;
    xb::Field<xb::Text> _cUser;
    xb::Field<xb::Value> _aVarName = xb::Value(xb::Array{});
    xb::Field<xb::Text> _cSql, _cWhere;

    xb::Value New(const xb::Value& group, const xb::Value& table, const xb::Value& scope);
    xb::Value Add(const xb::Text& name, xb::Value value, bool isNew);
    xb::Value Get(const xb::Text& name, const xb::Value& fallback, const xb::Value& type);
    xb::Value Set(const xb::Text& name, const xb::Value& value, const xb::Value& type);
    bool Del(const xb::Text& name);
    bool Delete();
    bool DelGroup();
    bool MoveMode(const xb::Text& mode);
    bool IsDef(const xb::Text& name);
    bool Load();
    bool Save();
    bool End(bool save);
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

    // "USER", "PC" or a value as the scope stored in DAT_MODE.
    xb::Text resolveMode(const xb::Text& mode, const xb::Text& pc);

private:
    xb::Array held();
    xb::Array namesFromTable();
    std::size_t heldAt(const xb::Text& name); // 1-based; 0 when not held
    xb::Value connection();
    xb::Text equals(const xb::Value& value); // " = " and its literal, for the connection's engine
    xb::Text groupCondition();
};

void bindSettingsStore(xb::Runtime& runtime);

} // namespace data
