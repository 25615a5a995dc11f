// The members of oVx that the window classes read and write.
#pragma once

#include "platform/xbase/setting.h"

namespace ui {

inline xb::Setting<xb::Value> nTimerRun{
    "nTimerRun"};                                   // seconds since midnight when a window last got the focus
inline xb::Setting<xb::Value> oControl{"oControl"}; // the control that last got the focus
inline xb::Setting<xb::Value> lDialog{"lDialog"};   // a dialog made by TDialog:New is open
inline xb::Setting<xb::Value> lKeyOn{"lKeyOn"};     // false while a dialog is open
inline xb::Setting<xb::Value> nGris{"nGris"};       // the form colour
// The array browse: its window kind, its two row colours and the header colours of lists.
inline xb::Setting<xb::Value> lViewArrayMdi{"lViewArrayMdi"}; // an MDI child, else a dialog
inline xb::Setting<xb::Value> nClrPane1{"nClrPane1"};
inline xb::Setting<xb::Value> nClrPane2{"nClrPane2"};
inline xb::Setting<xb::Value> nLbxClrHeaderText{"nLbxClrHeaderText"};
inline xb::Setting<xb::Value> nLbxClrHeaderPane{"nLbxClrHeaderPane"};
inline xb::Setting<xb::Value> nMsgToolClrPane{"nMsgToolClrPane"}; // a tool message's pane colour
inline xb::Setting<xb::Value> nMsgToolClrText{"nMsgToolClrText"}; // and its text colour
inline xb::Setting<xb::Value> oVxToolMsg{"oToolMsg"};             // the tool message shown last

} // namespace ui
