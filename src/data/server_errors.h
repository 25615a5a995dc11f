// What the server said about the statements sent on one connection since a point: the last
// report the ODBC connection kept, or the native connection's text (oVx:cError); for any other
// connection, the driver's report in oVx:cMsgOdbc. Statements that fail leave
// their text there, and the boxes of the query functions show it with the statement.
#pragma once

#include "data/ms_database.h"
#include "data/settings.h"
#include "data/todbc.h"

namespace data {

class ServerErrors {
public:
    explicit ServerErrors(const xb::Value& connection)
        : connection_(connection.deref()) {
        if (auto* odbc = dynamic_cast<TOdbc*>(connection_.object())) {
            if (odbc->aErrors().size()) last_ = odbc->aErrors()[odbc->aErrors().size() - 1];
        } else if (dynamic_cast<TMSDataBase*>(connection_.object())) {
            cErrorSetting.setValue(xb::Value(xb::Text())); // a failure sets it again
        }
    }

    // The server's text of a failure since then; "" when it said nothing new.
    xb::Text since() const {
        if (auto* odbc = dynamic_cast<TOdbc*>(connection_.object())) {
            const xb::Array entries = odbc->aErrors();
            if (!entries.size()) return xb::Text();
            const xb::Value entry = entries[entries.size() - 1];
            if (entry.isSame(last_) || !entry.isArray() || entry.array().size() < 3) return xb::Text();
            const xb::Value text = entry.array()[2];
            return text.isText() ? text.text() : xb::Text();
        }
        const xb::Value text = dynamic_cast<TMSDataBase*>(connection_.object()) ? cErrorSetting.value()
                                                                                : cMsgOdbcSetting.value();
        return text.isText() ? text.text() : xb::Text();
    }

private:
    xb::Value connection_;
    xb::Value last_;
};

} // namespace data
