// The members of oVx that the edit forms read and write. They share many names with the form's
// own members, so they stand in a namespace of their own: vx::nNumLbx is oVx:nNumLbx.
#pragma once

#include "platform/xbase/setting.h"

namespace forms::vx {

inline xb::Setting<xb::Value> oForm{"oForm"};               // the form that published itself last
inline xb::Setting<xb::Value> nNumLbx{"nNumLbx"};           // the list browser that opens the next form
inline xb::Setting<xb::Value> lLbxDialog{"lLbxDialog"};     // the form opened last is a dialog
inline xb::Setting<xb::Value> aLevel{"aLevel"};             // the user's levels
inline xb::Setting<xb::Value> oFocus{"oFocus"};             // a control waiting to take the focus
inline xb::Setting<xb::Value> aId{"aId"};                   // the ids of the controls being made
inline xb::Setting<xb::Value> lBotar{"lBotar"};             // errors leave the action that raised them
inline xb::Setting<xb::Value> cPathEdt{"cPathEdt"};         // the folder of the layout files
inline xb::Setting<xb::Value> lErrorSave{"lErrorSave"};     // a form's default for reporting a failed save
inline xb::Setting<xb::Value> cHelpRtf{"cHelpRtf"};         // the help text file
inline xb::Setting<xb::Value> cInc{"cInc"};                 // the caption's prefix in include
inline xb::Setting<xb::Value> cMod{"cMod"};                 // ... in modify
inline xb::Setting<xb::Value> cBus{"cBus"};                 // ... in find
inline xb::Setting<xb::Value> cHelpTopic{"cHelpTopic"};     // the help topic of the form in front
inline xb::Setting<xb::Value> cFileChm{"cFileChm"};         // ... and its help file
inline xb::Setting<xb::Value> lKeyOn{"lKeyOn"};             // keys are served (false while a dialog opens)
inline xb::Setting<xb::Value> oIco{"oIco"};                 // the program's icon
inline xb::Setting<xb::Value> cFileSource{"cFileSource"};   // where missing layout files are copied from
inline xb::Setting<xb::Value> aFonts{"aFonts"};             // the fonts of the layout being applied
inline xb::Setting<xb::Value> aPutControls{"aPutControls"}; // the rows of the layout being applied
inline xb::Setting<xb::Value> lServerDown{"lServerDown"};   // the update service may be asked for files
inline xb::Setting<xb::Value> nGris2{"nGris2"};             // the pane colour that layouts may follow
inline xb::Setting<xb::Value> nGris{"nGris"};               // the form colour
inline xb::Setting<xb::Value> nClrPane1{"nClrPane1"};       // the two row colours of grids
inline xb::Setting<xb::Value> nClrPane2{"nClrPane2"};
inline xb::Setting<xb::Value> nComboHeight{"nComboHeight"}; // the least height of a laid-out combo box
inline xb::Setting<xb::Value> lLabel{"lLabel"};             // labels take their layout's caption
inline xb::Setting<xb::Value> cExeRev{"cExeRev"};           // the program revision ("" until the login)
inline xb::Setting<xb::Value> lVxXbase{"lVxXbase"};         // the script tools are offered
inline xb::Setting<xb::Value> nLang{"nLang"};               // the language (3: Spanish)
inline xb::Setting<xb::Value> cLanguage{"cLanguage"};       // its name
inline xb::Setting<xb::Value> lTracer{"lTracer"};           // scripts are traced
inline xb::Setting<xb::Value> lTracerSql{"lTracerSql"};     // statements are traced
inline xb::Setting<xb::Value> cTrazaSql{"cTrazaSql"};       // ... into this file
inline xb::Setting<xb::Value> cFileToScr{"cFileToScr"};     // the script trace file
inline xb::Setting<xb::Value> nTopCopy{"nTopCopy"};         // attributes copied from a control in design
inline xb::Setting<xb::Value> nLeftCopy{"nLeftCopy"};
inline xb::Setting<xb::Value> nClrPaneCopy{"nClrPaneCopy"};
inline xb::Setting<xb::Value> nClrTextCopy{"nClrTextCopy"};
inline xb::Setting<xb::Value> nWidthCopy{"nWidthCopy"};
inline xb::Setting<xb::Value> nHeightCopy{"nHeightCopy"};

inline xb::Setting<xb::Value> oScrollGet{"oScrollGet"};       // the field grid made last
inline xb::Setting<xb::Value> oTxScroll{"oTxScroll"};         // the field grid evaluating a row's expression
inline xb::Setting<xb::Value> nClrScrollOff{"nClrScrollOff"}; // the ink of a field grid's rows without access
inline xb::Setting<xb::Value> bLbxRun{"bLbxRun"};             // where a list browser hands its choice
inline xb::Setting<xb::Value> lLbxTable{"lLbxTable"};         // ... and whether it hands a table row
inline xb::Setting<xb::Value> GET_nClrText{"GET_nClrText"};   // the entry fields' focus colours
inline xb::Setting<xb::Value> GET_nClrPane{"GET_nClrPane"};
inline xb::Setting<xb::Value> cMsgGetProce{"cMsgGetProce"}; // the call stack of the last error

} // namespace forms::vx
