// The GET buffer: one value edited as text through a display picture, free of any window. The
// entry field of the kit drives it key by key and shows `buffer`; scripts see it as the class
// "GET" with the usual members.
//
// The value is reached through a block (`block`): called with no argument it answers the value,
// called with one it stores it. While the buffer has the focus, the value is in `buffer` as text;
// Assign() writes it back.
#pragma once

#include "platform/xbase/object.h"
#include "platform/xbase/picture.h"
#include "platform/xbase/runtime.h"

namespace xb {

class GetBuffer : public Object {
public:
    Field<Value> block; // the value's get/set block
    Field<Text> name;
    Field<Value> picture; // text or NIL
    Field<Text> buffer;
    Field<long long> pos; // 1-based place of the cursor in the buffer
    Field<Text> type;     // "C", "N", "D", "L"
    Field<bool> hasFocus;
    Field<bool> changed;
    Field<bool> rejected; // the last character typed was refused
    Field<bool> typeOut;  // the cursor went past the last editable place
    Field<bool> badDate;
    Field<bool> clear;       // the next character typed clears the buffer first
    Field<bool> minus;       // a number being edited is negative
    Field<long long> decPos; // place of the decimal point of a number; 0 when none
    Field<Value> original;   // the value when editing began, for Undo
    Field<long long> row;
    Field<long long> col;
    Field<Value> colorSpec;
    Field<Value> cargo;
    Field<Value> preBlock;
    Field<Value> postBlock;
    Field<long long> exitState;

    Value varGet();
    void varPut(const Value& value);

    void SetFocus();
    void KillFocus();
    void Reset();        // buffer rebuilt from the value, cursor at the first editable place
    void UpdateBuffer(); // buffer rebuilt from the value, cursor kept
    void Assign();       // the buffer's value stored through the block
    void Undo();
    Value UnTransform(); // the value the buffer holds

    void Insert(const Text& c);
    void OverStrike(const Text& c);
    void Left();
    void Right();
    void Home();
    void End();
    void WordLeft();
    void WordRight();
    void BackSpace();
    void Delete();
    void DelLeft() { BackSpace(); }
    void DelRight() { Delete(); }
    void DelEnd();
    void ToDecPos();
    void SetPosition(long long position);

    // Whether a place of the buffer takes typed characters (literals of the picture do not).
    bool editable(long long place) const;

private:
    void build(bool keepPosition);
    void typeChar(char c, bool insert);
    void checkDate();
    bool accepts(long long place, char& c) const;
    long long firstEditable() const;
    long long lastEditable() const;
    long long nextEditable(long long from) const;
    long long previousEditable(long long from) const;
    // The end of the run of editable places that holds `place` (inclusive).
    long long runEnd(long long place) const;
    char templateAt(long long place) const;

    Picture picture_;
    std::string mask_; // the template, as long as the buffer when there is one
};

void bindGetBuffer(Runtime& runtime);

} // namespace xb
