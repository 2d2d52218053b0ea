// Everything a program of the dialog framework uses, in one include.
#pragma once

#include "platform/framework/CComboBox.h"
#include "platform/framework/CDC.h"
#include "platform/framework/CDialog.h"
#include "platform/framework/CEdit.h"
#include "platform/framework/CMenu.h"
#include "platform/framework/CPaintDC.h"
#include "platform/framework/CPoint.h"
#include "platform/framework/CSliderCtrl.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"
#include "platform/framework/message_map.h"
#include "platform/framework/win_controls.h"
#include "platform/framework/win_gdi.h"
#include "platform/framework/win_messages.h"
#include "platform/framework/win_styles.h"
#include "platform/framework/win_types.h"
