/*
 * Counts a key's rows through COUNT, called by name, and words the refusal; neither function stops
 * the caller, which must compare the count itself.
 */
#include "lists/key_rows.h"

#include "core/upcalls.h"
#include "data/values.h"

#include <string>

namespace lists {

using namespace xb;

std::optional<long long> rowsNamed(const Text& table, const Text& condition, const Value& connection) {
    const Value count = data::call("COUNT", {Value(table), Value(condition), connection});
    // Kept apart from 0, which would read as a key that matches no row.
    if (!count.isNumber()) return std::nullopt;
    return count.integer();
}

void refuseSeveralRows(const Text& key, long long rows, const Text& table, const Text& doing,
                       const Text& title) {
    // `doing` lands between "no se" and "ninguno", so "borra" ends the message "no se borra
    // ninguno".
    core::upcall::showError("La clave "_t + key + " corresponde a " + Text(std::to_string(rows)) +
                                " registros de " + table + "; no se " + doing + " ninguno",
                            title);
}

} // namespace lists
