// The standard commands of the scripts. Each command becomes one expression, which the script
// compiler takes as an expression statement; several calls are joined in brackets with commas.
//
// Markers: <x> an expression, <x,...> a list, <x: A, B> one of the words, <*x*> the rest of the
// line, <(x)> a name or an expression in brackets. In results, <"x"> and <(x)> quote what was
// written (<(x)> leaves names in brackets, strings, numbers and macros as they are), #<x> quotes
// always, <{x}> makes a code block, <.x.> tells whether the clause was given. Later rules are
// tried first, so the general form of a command comes before its special forms.

// ---- SET values, as Set() numbers them

#define _SET_EXACT        1
#define _SET_FIXED        2
#define _SET_DECIMALS     3
#define _SET_DATEFORMAT   4
#define _SET_EPOCH        5
#define _SET_PATH         6
#define _SET_DEFAULT      7
#define _SET_EXCLUSIVE    8
#define _SET_SOFTSEEK     9
#define _SET_UNIQUE       10
#define _SET_DELETED      11
#define _SET_CANCEL       12
#define _SET_DEBUG        13
#define _SET_TYPEAHEAD    14
#define _SET_COLOR        15
#define _SET_CURSOR       16
#define _SET_CONSOLE      17
#define _SET_ALTERNATE    18
#define _SET_ALTFILE      19
#define _SET_DEVICE       20
#define _SET_EXTRA        21
#define _SET_EXTRAFILE    22
#define _SET_PRINTER      23
#define _SET_PRINTFILE    24
#define _SET_MARGIN       25
#define _SET_BELL         26
#define _SET_CONFIRM      27
#define _SET_ESCAPE       28
#define _SET_INSERT       29
#define _SET_EXIT         30
#define _SET_INTENSITY    31
#define _SET_SCOREBOARD   32
#define _SET_DELIMITERS   33
#define _SET_DELIMCHARS   34
#define _SET_WRAP         35
#define _SET_MESSAGE      36
#define _SET_MCENTER      37
#define _SET_SCROLLBREAK  38
#define _SET_OPTIMIZE     39
#define _SET_AUTOPEN      41
#define _SET_AUTORDER     42
#define _SET_AUTOSHARE    43

// ---- Fields named by REPLACE: FIELD-><alias>-><name> is the field of that alias
#xtranslate FIELD-><a>-><f> => <a>-><f>

// ---- Memory variables
#command PUBLIC <v1> [:= <x1>] [, <vN> [:= <xN>]] => ( __MvPublic( <"v1"> [, <"vN">] ) [, <v1> := <x1>] [, <vN> := <xN>] )
#command PRIVATE &<v1> [, &<vN>]          => __MvPrivate( <v1> [, <vN>] )
#command RELEASE <v1> [, <vN>]            => __MvXRelease( <"v1"> [, <"vN">] )
#command RELEASE ALL                      => __MvRelease( "*", .T. )
#command RELEASE ALL LIKE <*p*>           => __MvRelease( #<p>, .T. )
#command RELEASE ALL EXCEPT <*p*>         => __MvRelease( #<p>, .F. )
#command CLEAR MEMORY                     => __MvClear()
#command SAVE TO <(f)> [ALL]              => __MvSave( <(f)>, "*", .T. )
#command SAVE TO <(f)> ALL LIKE <*p*>     => __MvSave( <(f)>, #<p>, .T. )
#command SAVE TO <(f)> ALL EXCEPT <*p*>   => __MvSave( <(f)>, #<p>, .F. )
#command RESTORE FROM <(f)> [<add: ADDITIVE>] => __MvRestore( <(f)>, <.add.> )
#command STORE <x> TO <v1> [, <vN>]       => <v1> := [ <vN> := ] <x>
#command DEFAULT <v1> TO <x1> [, <vN> TO <xN>] => ( iif( <v1> == NIL, <v1> := <x1>, NIL ) [, iif( <vN> == NIL, <vN> := <xN>, NIL )] )

// ---- SET: logical settings take ON, OFF, a macro or (an expression)

#command SET EXACT <x: ON, OFF, &>       => Set( _SET_EXACT, <(x)> )
#command SET EXACT (<x>)                 => Set( _SET_EXACT, <x> )
#command SET FIXED <x: ON, OFF, &>       => Set( _SET_FIXED, <(x)> )
#command SET FIXED (<x>)                 => Set( _SET_FIXED, <x> )
#command SET EXCLUSIVE <x: ON, OFF, &>   => Set( _SET_EXCLUSIVE, <(x)> )
#command SET EXCLUSIVE (<x>)             => Set( _SET_EXCLUSIVE, <x> )
#command SET SOFTSEEK <x: ON, OFF, &>    => Set( _SET_SOFTSEEK, <(x)> )
#command SET SOFTSEEK (<x>)              => Set( _SET_SOFTSEEK, <x> )
#command SET UNIQUE <x: ON, OFF, &>      => Set( _SET_UNIQUE, <(x)> )
#command SET UNIQUE (<x>)                => Set( _SET_UNIQUE, <x> )
#command SET DELETED <x: ON, OFF, &>     => Set( _SET_DELETED, <(x)> )
#command SET DELETED (<x>)               => Set( _SET_DELETED, <x> )
#command SET CANCEL <x: ON, OFF, &>      => Set( _SET_CANCEL, <(x)> )
#command SET CANCEL (<x>)                => Set( _SET_CANCEL, <x> )
#command SET DEBUG <x: ON, OFF, &>       => Set( _SET_DEBUG, <(x)> )
#command SET DEBUG (<x>)                 => Set( _SET_DEBUG, <x> )
#command SET CONSOLE <x: ON, OFF, &>     => Set( _SET_CONSOLE, <(x)> )
#command SET CONSOLE (<x>)               => Set( _SET_CONSOLE, <x> )
#command SET ALTERNATE <x: ON, OFF, &>   => Set( _SET_ALTERNATE, <(x)> )
#command SET ALTERNATE (<x>)             => Set( _SET_ALTERNATE, <x> )
#command SET PRINTER <x: ON, OFF, &>     => Set( _SET_PRINTER, <(x)> )
#command SET PRINTER (<x>)               => Set( _SET_PRINTER, <x> )
#command SET BELL <x: ON, OFF, &>        => Set( _SET_BELL, <(x)> )
#command SET BELL (<x>)                  => Set( _SET_BELL, <x> )
#command SET CONFIRM <x: ON, OFF, &>     => Set( _SET_CONFIRM, <(x)> )
#command SET CONFIRM (<x>)               => Set( _SET_CONFIRM, <x> )
#command SET ESCAPE <x: ON, OFF, &>      => Set( _SET_ESCAPE, <(x)> )
#command SET ESCAPE (<x>)                => Set( _SET_ESCAPE, <x> )
#command SET INSERT <x: ON, OFF, &>      => Set( _SET_INSERT, <(x)> )
#command SET INSERT (<x>)                => Set( _SET_INSERT, <x> )
#command SET EXIT <x: ON, OFF, &>        => Set( _SET_EXIT, <(x)> )
#command SET EXIT (<x>)                  => Set( _SET_EXIT, <x> )
#command SET INTENSITY <x: ON, OFF, &>   => Set( _SET_INTENSITY, <(x)> )
#command SET INTENSITY (<x>)             => Set( _SET_INTENSITY, <x> )
#command SET SCOREBOARD <x: ON, OFF, &>  => Set( _SET_SCOREBOARD, <(x)> )
#command SET SCOREBOARD (<x>)            => Set( _SET_SCOREBOARD, <x> )
#command SET DELIMITERS <x: ON, OFF, &>  => Set( _SET_DELIMITERS, <(x)> )
#command SET DELIMITERS (<x>)            => Set( _SET_DELIMITERS, <x> )
#command SET WRAP <x: ON, OFF, &>        => Set( _SET_WRAP, <(x)> )
#command SET WRAP (<x>)                  => Set( _SET_WRAP, <x> )
#command SET MCENTER <x: ON, OFF, &>     => Set( _SET_MCENTER, <(x)> )
#command SET MCENTER (<x>)               => Set( _SET_MCENTER, <x> )
#command SET SCROLLBREAK <x: ON, OFF, &> => Set( _SET_SCROLLBREAK, <(x)> )
#command SET SCROLLBREAK (<x>)           => Set( _SET_SCROLLBREAK, <x> )
#command SET OPTIMIZE <x: ON, OFF, &>    => Set( _SET_OPTIMIZE, <(x)> )
#command SET OPTIMIZE (<x>)              => Set( _SET_OPTIMIZE, <x> )
#command SET AUTOPEN <x: ON, OFF, &>     => Set( _SET_AUTOPEN, <(x)> )
#command SET AUTOPEN (<x>)               => Set( _SET_AUTOPEN, <x> )
#command SET CURSOR <x: ON, OFF, &>      => Set( _SET_CURSOR, <(x)> )
#command SET CURSOR (<x>)                => Set( _SET_CURSOR, <x> )
#command SET CENTURY <x: ON, OFF, &>        => __SetCentury( <(x)> )
#command SET CENTURY (<x>)                  => __SetCentury( <x> )

// ---- SET ... TO
#command SET DECIMALS TO [<n>]              => Set( _SET_DECIMALS, <n> )
#command SET EPOCH TO <n>                   => Set( _SET_EPOCH, <n> )
#command SET MARGIN TO [<n>]                => Set( _SET_MARGIN, <n> )
#command SET TYPEAHEAD TO <n>               => Set( _SET_TYPEAHEAD, <n> )
#command SET MESSAGE TO [<n> [<c: CENTER, CENTRE>]] => ( Set( _SET_MESSAGE, <n> ), Set( _SET_MCENTER, <.c.> ) )
#command SET PATH TO [<*p*>]                => Set( _SET_PATH, #<p> )
#command SET PATH TO (<p>)                  => Set( _SET_PATH, <p> )
#command SET DEFAULT TO [<*p*>]             => Set( _SET_DEFAULT, #<p> )
#command SET DEFAULT TO (<p>)               => Set( _SET_DEFAULT, <p> )
#command SET COLOR TO [<*c*>]               => Set( _SET_COLOR, #<c> )
#command SET COLOR TO (<c>)                 => Set( _SET_COLOR, <c> )
#command SET DELIMITERS TO [<c>]            => Set( _SET_DELIMCHARS, <c> )
#command SET DELIMITERS TO DEFAULT          => Set( _SET_DELIMCHARS, "::" )
#command SET ALTERNATE TO [<(f)>] [<add: ADDITIVE>] => Set( _SET_ALTFILE, <(f)>, <.add.> )
#command SET PRINTER TO [<(f)>] [<add: ADDITIVE>]   => Set( _SET_PRINTFILE, <(f)>, <.add.> )
#command SET DEVICE TO <d: SCREEN, PRINTER> => Set( _SET_DEVICE, <(d)> )
#command SET DATE FORMAT [TO] <c>           => Set( _SET_DATEFORMAT, <c> )
#command SET DATE [TO] AMERICAN             => Set( _SET_DATEFORMAT, iif( __SetCentury(), "mm/dd/yyyy", "mm/dd/yy" ) )
#command SET DATE [TO] ANSI                 => Set( _SET_DATEFORMAT, iif( __SetCentury(), "yyyy.mm.dd", "yy.mm.dd" ) )
#command SET DATE [TO] BRITISH              => Set( _SET_DATEFORMAT, iif( __SetCentury(), "dd/mm/yyyy", "dd/mm/yy" ) )
#command SET DATE [TO] FRENCH               => Set( _SET_DATEFORMAT, iif( __SetCentury(), "dd/mm/yyyy", "dd/mm/yy" ) )
#command SET DATE [TO] GERMAN               => Set( _SET_DATEFORMAT, iif( __SetCentury(), "dd.mm.yyyy", "dd.mm.yy" ) )
#command SET DATE [TO] ITALIAN              => Set( _SET_DATEFORMAT, iif( __SetCentury(), "dd-mm-yyyy", "dd-mm-yy" ) )
#command SET DATE [TO] JAPANESE             => Set( _SET_DATEFORMAT, iif( __SetCentury(), "yyyy/mm/dd", "yy/mm/dd" ) )
#command SET DATE [TO] USA                  => Set( _SET_DATEFORMAT, iif( __SetCentury(), "mm-dd-yyyy", "mm-dd-yy" ) )
#command SET KEY <n> TO <f>                 => SetKey( <n>, {|p, l, v| <f>( p, l, v ) } )
#command SET KEY <n> TO                     => SetKey( <n>, NIL )
#command SET KEY <n> TO (<b>)               => SetKey( <n>, <b> )

// ---- Work areas
#command SELECT <(a)>                       => DbSelectArea( <(a)> )
#command USE                                => DbCloseArea()
#command USE <(db)> [VIA <rdd>] [ALIAS <(a)>] [<new: NEW>] [<ex: EXCLUSIVE>] [<sh: SHARED>] [<ro: READONLY>] [INDEX <(index1)> [, <(indexN)>]] => ( DbUseArea( <.new.>, <rdd>, <(db)>, <(a)>, iif( <.sh.> .OR. <.ex.>, !<.ex.>, NIL ), <.ro.> ) [, OrdListAdd( <(index1)> )] [, OrdListAdd( <(indexN)> )] )
#command CLOSE                              => DbCloseArea()
#command CLOSE <a>                          => <a>->( DbCloseArea() )
#command CLOSE DATABASES                    => DbCloseAll()
#command CLOSE ALL                          => DbCloseAll()
#command CLOSE INDEXES                      => OrdListClear()
#command CLOSE ALTERNATE                    => Set( _SET_ALTFILE, "" )
#command SET FILTER TO                      => DbClearFilter()
#command SET FILTER TO <x>                  => DbSetFilter( <{x}>, <"x"> )
#command SET RELATION TO                    => DbClearRelation()
#command SET RELATION TO <key1> INTO <(a1)> [, [TO] <keyN> INTO <(aN)>] [<add: ADDITIVE>] => ( iif( <.add.>, NIL, DbClearRelation() ), DbSetRelation( <(a1)>, <{key1}>, <"key1"> ) [, DbSetRelation( <(aN)>, <{keyN}>, <"keyN"> )] )
#command SET INDEX TO [<(i1)> [, <(iN)>]] [<add: ADDITIVE>] => ( iif( <.add.>, NIL, OrdListClear() ) [, OrdListAdd( <(i1)> )] [, OrdListAdd( <(iN)> )] )
#command SET ORDER TO                       => OrdSetFocus( 0 )
#command SET ORDER TO <n>                   => OrdSetFocus( <n> )
#command SET ORDER TO TAG <(tag)> [IN <(bag)>] => OrdSetFocus( <(tag)> [, <(bag)>] )

// ---- Moving in a work area
#command SKIP                               => DbSkip( 1 )
#command SKIP <n>                           => DbSkip( <n> )
#command SKIP ALIAS <a>                     => <a>->( DbSkip( 1 ) )
#command SKIP <n> ALIAS <a>                 => <a>->( DbSkip( <n> ) )
#command GO <n>                             => DbGoto( <n> )
#command GOTO <n>                           => DbGoto( <n> )
#command GO TOP                             => DbGoTop()
#command GOTO TOP                           => DbGoTop()
#command GO BOTTOM                          => DbGoBottom()
#command GOTO BOTTOM                        => DbGoBottom()
#command SEEK <x> [<soft: SOFTSEEK>] [<last: LAST>] => DbSeek( <x>, iif( <.soft.>, .T., NIL ), iif( <.last.>, .T., NIL ) )
#command FIND <*x*>                         => DbSeek( <(x)> )
#command LOCATE [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [ALL] => __DbLocate( <{for}>, <{while}>, <next>, <rec>, <.rest.> )
#command CONTINUE                           => __DbContinue()

// ---- Changing records
#command APPEND BLANK                       => DbAppend()
#command REPLACE <f1> WITH <x1> [, <fN> WITH <xN>] [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [ALL] => DbEval( {|| FIELD-><f1> := <x1> [, FIELD-><fN> := <xN>] }, <{for}>, <{while}>, <next>, <rec>, <.rest.> )
#command REPLACE <f1> WITH <x1> [, <fN> WITH <xN>] => ( FIELD-><f1> := <x1> [, FIELD-><fN> := <xN>] )
#command DELETE [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [ALL] => DbEval( {|| DbDelete() }, <{for}>, <{while}>, <next>, <rec>, <.rest.> )
#command DELETE                             => DbDelete()
#command RECALL [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [ALL] => DbEval( {|| DbRecall() }, <{for}>, <{while}>, <next>, <rec>, <.rest.> )
#command RECALL                             => DbRecall()
#command PACK                               => __DbPack()
#command ZAP                                => __DbZap()
#command COMMIT                             => DbCommitAll()
#command UNLOCK                             => DbUnlock()
#command UNLOCK ALL                         => DbUnlockAll()

// ---- Indexes
#command INDEX ON <key> [TAG <(tag)>] [TO <(bag)>] [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [<all: ALL>] [EVAL <eval>] [EVERY <every>] [<u: UNIQUE>] [<asc: ASCENDING>] [<desc: DESCENDING>] [<add: ADDITIVE>] => ( OrdCondSet( <"for">, <{for}>, <.all.>, <{while}>, <{eval}>, <every>, RecNo(), <next>, <rec>, <.rest.>, <.desc.>, <.add.> ), OrdCreate( <(bag)>, <(tag)>, <"key">, <{key}>, iif( <.u.>, .T., NIL ) ) )
#command REINDEX                            => OrdListRebuild()
#command DELETE TAG <(tag)> [IN <(bag)>]    => OrdDestroy( <(tag)> [, <(bag)>] )

// ---- Copying between tables and text files
#command COPY TO <(f)> [FIELDS <fields,...>] [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [ALL] [VIA <rdd>] => __DbCopy( <(f)>, { <(fields)> }, <{for}>, <{while}>, <next>, <rec>, <.rest.>, <rdd> )
#command COPY TO <(f)> [FIELDS <fields,...>] [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [ALL] SDF => __DbSdf( .T., <(f)>, { <(fields)> }, <{for}>, <{while}>, <next>, <rec>, <.rest.> )
#command COPY TO <(f)> [FIELDS <fields,...>] [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [ALL] DELIMITED [WITH <(delim)>] => __DbDelim( .T., <(f)>, <(delim)>, { <(fields)> }, <{for}>, <{while}>, <next>, <rec>, <.rest.> )
#command COPY STRUCTURE TO <(f)> [FIELDS <fields,...>] => __DbCopyStruct( <(f)>, { <(fields)> } )
#command COPY STRUCTURE EXTENDED TO <(f)>  => __DbCopyXStruct( <(f)> )
#command COPY FILE <(from)> TO <(to)>       => __CopyFile( <(from)>, <(to)> )
#command APPEND FROM <(f)> [FIELDS <fields,...>] [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [ALL] [VIA <rdd>] => __DbApp( <(f)>, { <(fields)> }, <{for}>, <{while}>, <next>, <rec>, <.rest.>, <rdd> )
#command APPEND FROM <(f)> [FIELDS <fields,...>] [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [ALL] SDF => __DbSdf( .F., <(f)>, { <(fields)> }, <{for}>, <{while}>, <next>, <rec>, <.rest.> )
#command APPEND FROM <(f)> [FIELDS <fields,...>] [FOR <for>] [WHILE <while>] [NEXT <next>] [RECORD <rec>] [<rest: REST>] [ALL] DELIMITED [WITH <(delim)>] => __DbDelim( .F., <(f)>, <(delim)>, { <(fields)> }, <{for}>, <{while}>, <next>, <rec>, <.rest.> )
#command ERASE <(f)>                        => FErase( <(f)> )
#command DELETE FILE <(f)>                  => FErase( <(f)> )
#command RENAME <(from)> TO <(to)>          => FRename( <(from)>, <(to)> )

// ---- Console and program
#command ? [<list,...>]                     => QOut( <list> )
#command ?? [<list,...>]                    => QQOut( <list> )
#command QUIT                               => __Quit()
#command CANCEL                             => __Quit()
#command WAIT [<msg>] [TO <v>]              => [ <v> := ] __Wait( <msg> )
#command KEYBOARD <x>                       => __Keyboard( <x> )
#command CLEAR TYPEAHEAD                    => __Keyboard()
#command CLEAR SCREEN                       => ( Scroll(), SetPos( 0, 0 ) )
#command CLS                                => ( Scroll(), SetPos( 0, 0 ) )
#command CLEAR                              => ( Scroll(), SetPos( 0, 0 ) )
