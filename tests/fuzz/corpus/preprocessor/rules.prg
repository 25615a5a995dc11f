#define TWICE(x) ((x) * 2)
#xcommand SHOW <a> [, <b>] => QOut(<a> [, <b>])
#translate ANSWER(<x>) => IIF(<x>, "si", "no")
#ifdef TWICE
SHOW TWICE(3), ANSWER(.T.)
#else
SHOW "no"
#endif
#include "SELF.CH"
// a comment ; with a semicolon
x := 1 + ;
   2 /* block
comment */ y := 3
