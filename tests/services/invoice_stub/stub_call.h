// What the stand-in invoice libraries do on each call, shared by the entries that
// stub_writer generates from the binding table. Each call appends one line to
// "invoice_calls.log" in the current folder: the entry's name, its arguments in order
// ("h:5", "n:7", "s:[text]", or "s:null" for a null pointer) and " -> " with the answer.
// Answers go by the result kind:
//   a handle   a new number (from 1001), alive until its own family's Free takes it;
//   a number   the entry's line in "invoice_answers.txt" ("Entry=-5"), else its count of arguments;
//   a text     its line there ("Entry=text"), else a null pointer;
//   none       nothing; a Free says whether it freed a live handle of its own family.
#pragma once

#include <cstdint>
#include <string>

namespace invoice_stub {

class Call {
public:
    explicit Call(const char* entry)
        : entry_(entry)
        , line_(entry) {}
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    void handle(std::int32_t h);
    void number(std::int32_t n);
    void text(const char* s);

    // The answers; each ends the call and writes its line.
    std::int32_t newHandle(const char* family);
    std::int32_t answerNumber();
    const char* answerText();
    void answerNone();
    void free(const char* family, std::int32_t h);

private:
    void write(const std::string& answer);

    const char* entry_;
    std::string line_;
    int arguments_ = 0;
};

} // namespace invoice_stub
