#include "core/password_masking.h"

#include "platform/xbase/setting.h"

namespace core {

using namespace xb;

namespace {

// The password's place in a data-source entry {section, user, password, type, ...}.
constexpr std::size_t dsnPassword = 2;

} // namespace

// Case-blind, without an upper-case copy: the statement files ask it of every word and literal.
// The words are plain letters, which no other character turns into in upper case.
bool namesPassword(std::string_view name) {
    for (std::string_view word : {"PASS", "PWD", "CLAVE", "CONTRASE", "SECRET"}) {
        for (std::size_t at = 0; at + word.size() <= name.size(); ++at) {
            std::size_t i = 0;
            while (i < word.size() && upperChar(name[at + i]) == word[i])
                ++i;
            if (i == word.size()) return true;
        }
    }
    return false;
}

void Secrets::add(const Text& secret) {
    if (!secret.trimmed().empty()) secrets_.push_back(secret);
}

bool Secrets::holds(const Value& value) const {
    const Value& v = value.deref();
    if (!v.isText() || v.text().trimmed().empty()) return false;
    for (const Text& s : secrets_)
        if (v.text() == s || v.text().trimmed() == s.trimmed()) return true;
    return false;
}

Secrets Secrets::withVariables() const {
    Secrets all = *this;
    Runtime& rt = runtime();
    for (std::size_t level = 0; rt.frameAt(level); ++level)
        for (const auto& [name, value] : rt.privatesOfFrame(level))
            if (namesPassword(name->name.view()) && value.deref().isText()) all.add(value.deref().text());
    return all;
}

Secrets Secrets::fromSettings() {
    Secrets found;
    Object* settings = settingsObject();
    if (!settings) return found;
    for (Symbol* member : settings->klass()->memberNames()) {
        if (!settings->has(member)) continue;
        Value v = settings->get(member);
        if (namesPassword(member->name.view()) && v.isText()) found.add(v.text());
    }
    Value dsn = Setting<Value>("aDsn").value();
    if (dsn.isArray())
        for (const Value& entry : dsn.array())
            if (entry.isArray() && entry.array().size() > dsnPassword && entry.array()[dsnPassword].isText())
                found.add(entry.array()[dsnPassword].text());
    return found;
}

} // namespace core
