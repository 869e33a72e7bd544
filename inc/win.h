// The window system of the module's dialogs and panes: Windows types and constants, CString, CWnd and
// message maps, dialogs and their templates, common controls, GDI and message boxes; the collections,
// system services, files, OLE data transfer and printing that the grid uses.
#pragma once

#include "win/types.h"
#include "win/cstring.h"
#include "win/geometry.h"
#include "win/object.h"
#include "win/wnd.h"
#include "win/dialog.h"
#include "win/controls.h"
#include "win/gdi.h"
#include "win/resources.h"
#include "win/msgbox.h"
#include "win/clipboard.h"
#include "win/exceptions.h"
#include "win/containers.h"
#include "win/system.h"
#include "win/extended_controls.h"
#include "win/files.h"
#include "win/ole.h"
#include "win/print.h"
#include "win/accessible.h"
