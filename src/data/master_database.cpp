// MS_CREATEDATABASE: a new database on the server of the ODBC data source "master". The name
// must be a plain name (letters, digits, "_", "$", "#", "@"): it becomes part of the statement.
#include "core/upcalls.h"
#include "data/server_setup.h"
#include "data/settings.h"
#include "data/todbc.h"

#include <cctype>

namespace data {

using namespace xb;

namespace {

bool plainName(const Text& name) {
    if (name.empty()) return false;
    for (char c : name.view())
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$' && c != '#' && c != '@')
            return false;
    return true;
}

} // namespace

// Whether the database was created; the outcome and the statement are shown in a box.
bool msCreateDatabase(Text name) {
    name = name.trimmed();
    const Text statement = "CREATE DATABASE " + name;
    if (!plainName(name)) {
        core::upcall::showInformation(".F.\r\n" + statement, "Nombre de Base de Datos no Válido"_t);
        return false;
    }
    Ref<TOdbc> master = make<TOdbc>();
    master->New("master", textOf(cLogin.value()).trimmed(), textOf(cPass.value()).trimmed());
    const bool created = master->lSuccess() && master->Execute(statement, "CREATE DATABASE", Value());
    core::upcall::showInformation(Text(created ? ".T." : ".F.") + "\r\n" + statement, "MS_CREATEDATABASE");
    master->End();
    return created;
}

void bindMasterDatabase(Runtime& rt) {
    rt.function("MS_CREATEDATABASE", &msCreateDatabase);
}

} // namespace data
