// Objects whose members a script adds one object at a time: the edit form's table columns and
// controls, a scripted MDI form's columns. A name the class declares is its member; any other a
// script assigns belongs to this object alone, so another object of the class does not answer it.
#pragma once

#include "platform/xbase/runtime.h"

#include <optional>
#include <unordered_map>

namespace forms {

class OwnMembers : public xb::Object {
public:
    // The object's own member of that name, or null.
    xb::Value* ownSlot(xb::Symbol* name);
    void setOwn(xb::Symbol* name, const xb::Value& value);
    // Whether the class declares a member (not a method) of that name.
    bool declared(xb::Symbol* name);
    // Any member by name, declared or the object's own; NIL when it has none.
    xb::Value member(xb::Symbol* name);
    bool hasMember(xb::Symbol* name);
    // Assigns a declared member, else the object's own (added when missing).
    void setMember(xb::Symbol* name, const xb::Value& value);
    // One name (of a list split at "," or "+") gives its member; several, their values as text
    // joined.
    xb::Value joinedValues(const xb::Value& names);

    // The messages the object answers from its members before its script is asked. "_X" (an
    // assignment to a name the class does not define) assigns X and gives the value; a message
    // named after one of the object's own members reads it, or with an argument assigns it.
    // Nothing for any other message.
    std::optional<xb::Value> assignment(xb::Symbol* message, xb::Args args);
    std::optional<xb::Value> ownMemberMessage(xb::Symbol* message, xb::Args args);

    void traverse(xb::Visitor& visitor) const override;
    void clear() override;

private:
    std::unordered_map<xb::Symbol*, xb::Value> own_;
};

} // namespace forms
