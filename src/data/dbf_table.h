// TTABLA: a table of an ADS or DBF data source that is a DBF file in the data source's folder,
// opened in a work area (with its CDX index when there is one) and walked as a list walks it.
// The aliases it opens form one list, closed together by CERRARDBF. REC_LOCK and BLOC lock the
// current record, waiting while another workstation holds it.
#pragma once

#include "platform/xbase/field.h"
#include "platform/xbase/runtime.h"

namespace data {

class TTabla : public xb::Object {
public:
    xb::Field<xb::Value> nRecno = xb::Value(0LL), nOrder = xb::Value(0LL), nFields = xb::Value(0LL);
    xb::Field<xb::Value> lAutoAlias = xb::Value(false), lShared = xb::Value(true);
    xb::Field<xb::Value> cAlias = xb::Value(xb::Text()), cTabla = xb::Value(xb::Text()),
                         cPath = xb::Value(xb::Text()), cIndex = xb::Value(xb::Text()),
                         cError = xb::Value(xb::Text());
    xb::Field<xb::Value> aData, aBuffers, aStatus, oOdbc;

    xb::Value New(const xb::Text& table, bool shared, bool autoAlias);
    bool GoTop();
    bool GoBottom();
    long long Skip(long long rows);
    bool GoTo(const xb::Value& record);
    bool Eof();
    bool Bof();
    long long nRecCount();
    bool GotoId(long long n);
    xb::Value FieldGet(const xb::Value& field);
    xb::Value FieldName(long long n);
    long long FieldPos(const xb::Text& name);
    bool Open();
    bool Check() {
        Open();
        return true;
    }
    bool SaveStatus();
    void End(bool close);
    xb::Value otherMessage(xb::Symbol* message, xb::Args args);

    // The work area's number; 0 when the alias is not open.
    int area();
    // Selects the work area, opening it again when it was closed; false when it cannot be had.
    bool select();
};

void bindDbfTable(xb::Runtime& runtime); // TTABLA, CERRARDBF, REC_LOCK, BLOC

} // namespace data
