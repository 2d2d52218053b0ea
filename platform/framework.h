// Everything a program of the dialog framework uses, in one include.
#pragma once

#include "platform/CDC.h"
#include "platform/CDialog.h"
#include "platform/CPaintDC.h"
#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/message_map.h"
#include "platform/win_gdi.h"
#include "platform/win_messages.h"
#include "platform/win_styles.h"
#include "platform/win_types.h"
