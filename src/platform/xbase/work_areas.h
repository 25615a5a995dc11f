// What the runtime needs of the database work areas, which live in a layer above it: aliases,
// the selected area, and fields by name. The DBF layer installs its implementation in
// Runtime::workAreas; with none installed there are no areas and no fields.
#pragma once

#include "platform/xbase/symbol.h"
#include "platform/xbase/value.h"

namespace xb {

class WorkAreas {
public:
    virtual ~WorkAreas() = default;
    // The number of the area open under an alias, or the area that a number names; 0 when none.
    virtual int areaOf(const Value& aliasOrNumber) = 0;
    virtual int selected() const = 0;
    virtual void select(int area) = 0;
    // Reads a field of an area; false when the area is not in use or has no such field.
    virtual bool getField(int area, Symbol* field, Value& out) = 0;
    // Writes a field of an area; false when the area is not in use or has no such field. Type and
    // lock errors are raised as script errors.
    virtual bool putField(int area, Symbol* field, const Value& value) = 0;
};

} // namespace xb
