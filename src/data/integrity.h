// Referential integrity: the links of the link table VXLINK, kept by source table, and TintRef,
// which remembers a record's values before an edit and afterwards carries changed keys over to the
// rows that refer to it, or tells whether the record may be deleted.
#pragma once

#include "platform/xbase/runtime.h"

#include <map>
#include <vector>

namespace data {

// One row of VXLINK: the source table's fields referred to by the destination table's fields, in
// the same order; the extra fields are copied along with the key.
struct TableLink {
    xb::Text source, destination;
    std::vector<xb::Text> sourceKey, destinationKey;
    std::vector<xb::Text> sourceExtra, destinationExtra;
    bool update = false;      // LNK_UPDATE=1: a key change is carried over
    bool allowDelete = false; // LNK_DELETE=1: the source may go while destination rows exist
    xb::Text sourceText, destinationText;

    std::size_t pairs() const { return std::min(sourceKey.size(), destinationKey.size()); }
    std::size_t extraPairs() const { return std::min(sourceExtra.size(), destinationExtra.size()); }
};

// The links a table takes part in as a source, followed along the chain of destinations, each
// pair of tables once. Read from VXLINK once per table until CLEARINTREF.
std::vector<TableLink> linksFrom(const xb::Text& table);
// ISINTREF: whether the table has links.
bool hasIntegrityLinks(const xb::Text& table);

// For SQLDELETE: whether every row of `table` under `condition` may be deleted. When they may,
// the dependent rows whose links allow it are deleted first; when not, the script DELETEMSG is
// told which tables refer to them and nothing is deleted.
bool integrityAllowsDelete(const xb::Text& table, const xb::Text& condition, const xb::Value& connection);

class TintRef : public xb::Object {
public:
    xb::Field<xb::Text> cTabla;
    xb::Field<bool> lWrite = false;
    xb::Field<xb::Value> aList = xb::Value(xb::Array{});
    xb::Field<xb::Value> aData = xb::Value(xb::Array{});
    xb::Field<xb::Value> aSql = xb::Value(xb::Array{});
    xb::Field<xb::Value> aLink = xb::Value(xb::Array{});

    xb::Value New(const xb::Value& table, const xb::Value& reset);
    bool Run(const xb::Value& table);
    bool PutRecord(const xb::Value& table, bool old);
    bool SetValue(const xb::Text& table, const xb::Text& field, xb::Value value, bool old, const xb::Value&);
    bool Write();
    bool IsTableRel();
    bool IsDelete();
    bool Delete();
    bool End();

private:
    struct Values {
        xb::Value old, current;
        bool hasOld = false, hasCurrent = false;
    };
    using TableValues = std::map<xb::Text, std::map<xb::Text, Values>>; // TABLE -> FIELD -> values

    // The values known in every linked table: the record's own, carried along the links (only
    // those that carry key changes over, when asked).
    TableValues known(bool updateLinksOnly) const;
    void publishData();

    std::vector<TableLink> links_;
    TableValues values_;
};

void bindIntegrity(xb::Runtime& runtime);

} // namespace data
