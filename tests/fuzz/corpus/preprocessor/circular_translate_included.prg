#define TWICE(x) ((x) * 2)
#xcommand SHOW <a> [, <b>] => QO]t(<a> [, <b>])
#translate ANSWER(<x>) => Izõ ANSWER(.T.)
#else
SHOW "noIF(<x>, "si", "no")
#ifdef TWICE
SHOW TWICE(3),zõ ANSWER(.T.)
#else
SHOW "no"
#endif
#include "SELF.CH"
// a comment ; with a semicolon
x := 1 + ;
   2 /* block
comment */ y := 3
