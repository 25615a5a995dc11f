// The core library that every later folder and every script builds on. Each family of functions
// lives in its own file and registers itself; bindCore registers them all.
#pragma once

#include "platform/xbase/runtime.h"

namespace core {

void bindSettingsObject(xb::Runtime& runtime);  // TPublic, TVAR, TParam
void bindBusinessDates(xb::Runtime& runtime);   // month and quarter bounds, months, seniority
void bindDateText(xb::Runtime& runtime);        // day and month names, date forms, server dates
void bindWorkingDate(xb::Runtime& runtime);     // the working date and time
void bindTimeOfDay(xb::Runtime& runtime);       // twelve-hour times
void bindHolidays(xb::Runtime& runtime);        // Easter and the feasts counted from it
void bindAmountInWords(xb::Runtime& runtime);   // amounts in Spanish words
void bindRounding(xb::Runtime& runtime);        // division, percentages, rounding, prices
void bindDisplayPictures(xb::Runtime& runtime); // pictures and European amounts
void bindSettingsFile(xb::Runtime& runtime);    // GETINI
void bindTranslation(xb::Runtime& runtime);     // MI
void bindMessages(xb::Runtime& runtime);        // MENSAJEERR and the boxes
void bindCallStack(xb::Runtime& runtime);       // GETPROCE
void bindNamedValues(xb::Runtime& runtime);     // VP
void bindTimers(xb::Runtime& runtime);          // VXSETTIMER and the tick
void bindErrorSystem(xb::Runtime& runtime);     // ERRORSYS, ERRORDIALOG and the report

void bindCore(xb::Runtime& runtime);

} // namespace core
