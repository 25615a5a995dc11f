// Amounts in Spanish words, for cheques and receipts: "UN MIL UNO CON 50/100". The blanks that
// the writing leaves (after an exact hundred, before an empty group) are part of the form that
// printed cheques are laid out for, and stay.
#include "core/core.h"
#include "platform/xbase/number_text.h"

#include <cmath>
#include <string>

namespace core {

using namespace xb;

namespace {

constexpr const char* units[] = {"",      "UNO",  "DOS",   "TRES", "CUATRO",
                                 "CINCO", "SEIS", "SIETE", "OCHO", "NUEVE"};
constexpr const char* teens[] = {"DIEZ",      "ONCE",       "DOCE",      "TRECE",      "CATORCE", "QUINCE",
                                 "DIECISEIS", "DIECISIETE", "DIECIOCHO", "DIECINUEVE", "VEINTE"};
constexpr const char* tens[] = {"",          "DIEZ",    "VEINTE",  "TREINTA", "CUARENTA",
                                "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
constexpr const char* hundreds[] = {
    "",           "CIEN",        "DOSCIENTOS",  "TRESCIENTOS", "CUATROCIENTOS",
    "QUINIENTOS", "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};

// 0 to 999.
std::string belowThousand(int n) {
    if (n < 10) return units[n];
    if (n <= 20) return teens[n - 10];
    if (n < 30) return std::string("VEINTI") + units[n - 20];
    if (n < 100) return n % 10 ? std::string(tens[n / 10]) + " Y " + units[n % 10] : tens[n / 10];
    std::string head = n == 100 ? "CIEN" : n < 200 ? "CIENTO" : hundreds[n / 100];
    return head + " " + belowThousand(n % 100);
}

// Before MIL and MILLONES a final UNO is written UN ("VEINTIUN MIL").
std::string shortened(std::string words) {
    if (words.size() >= 3 && words.compare(words.size() - 3, 3, "UNO") == 0) words.pop_back();
    return words;
}

// A group of six digits: thousands and the rest. An empty thousands group writes no MIL.
std::string sixDigits(long long n) {
    int high = static_cast<int>(n / 1000), low = static_cast<int>(n % 1000);
    if (high == 0) return belowThousand(low);
    return shortened(belowThousand(high)) + " MIL " + belowThousand(low);
}

std::string wholeInWords(const std::string& digits);

// Below a million: up to 99,999 as "<thousands> MIL <rest>" (UN MIL for one thousand), above as
// six digits.
std::string belowMillion(long long n) {
    if (n < 1000) return belowThousand(static_cast<int>(n));
    if (n < 100000) {
        int high = static_cast<int>(n / 1000);
        std::string thousands = high == 1 ? "UN MIL" : shortened(belowThousand(high)) + " MIL";
        return thousands + " " + belowThousand(static_cast<int>(n % 1000));
    }
    return sixDigits(n);
}

// Any number of digits: the millions, then the last six digits.
std::string wholeInWords(const std::string& digits) {
    if (digits.size() <= 6) return belowMillion(std::stoll(digits));
    std::string millionsDigits = digits.substr(0, digits.size() - 6);
    long long rest = std::stoll(digits.substr(digits.size() - 6));
    std::size_t first = millionsDigits.find_first_not_of('0');
    if (first == std::string::npos) return belowMillion(rest);
    millionsDigits.erase(0, first);
    std::string millions;
    if (millionsDigits == "1")
        millions = "UN MILLON";
    else if (millionsDigits.size() <= 6)
        millions = shortened(sixDigits(std::stoll(millionsDigits))) + " MILLONES";
    else
        millions = shortened(wholeInWords(millionsDigits)) + " MILLONES";
    return millions + " " + sixDigits(rest);
}

// ENLETRAS(amount, width, withCents): the whole part in words, " CON cc/100" for the cents, and
// blanks up to the width (a longer text is not cut: the amount must stay whole).
Text amountInWords(double amount, long long width, bool withCents) {
    std::string digits = decimalDigits(std::fabs(amount), 2);
    std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string cents = point == std::string::npos ? "00" : digits.substr(point + 1, 2);
    std::string words = wholeInWords(whole);
    if (withCents) words += " CON " + cents + "/100";
    if (width > 0 && words.size() < static_cast<std::size_t>(width))
        words.resize(static_cast<std::size_t>(width), ' ');
    return Text(words);
}

} // namespace

void bindAmountInWords(Runtime& rt) {
    rt.function({"ENLETRAS", "NTOSTR"}, &amountInWords, defaults(90, true));
}

} // namespace core
